// vesk design as a separate process: the file it writes, what it says, its
// exit status, and nothing written when it refuses.
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include "process_runner.h"
#include "temporary_folder.h"
#include "text_files.h"

namespace vesk {
namespace {

using testing::ReadFile;
using testing::RunVesk;

// std::regex_match must cover the whole standard error, so this is the only line allowed there,
// and it must end in its line feed. The deviation may be written in any decimal or exponent form,
// but the count of checked points is fixed at 10001.
const std::regex kVerified("verified: largest deviation [0-9.e+-]+ dB over 10001 points\n");

// Without -o the design goes to standard output, and the verification line goes to standard error.
TEST(DesignCommand, WritesTheDesignToStandardOutputAndSaysItWasVerified) {
    const auto r = RunVesk({"design", "butterworth", "lowpass", "--order", "3", "--cutoff", "1k"});
    EXPECT_EQ(r.exit_status, 0);
    EXPECT_TRUE(std::regex_match(r.err, kVerified)) << r.err;
    // rfind from position 0 can only match at position 0, so this is a starts-with test: the first
    // line echoes the command as a comment.
    EXPECT_EQ(r.out.rfind("# vesk design butterworth lowpass --order 3 --cutoff 1k\n", 0), 0u);
    // A third-order Butterworth prototype has the element values 1, 2, 1, so the middle one, g2,
    // is 2.
    EXPECT_NE(r.out.find("\n#   g2 2\n"), std::string::npos) << r.out;
    // f_max 3000 is three times the 1 kHz cutoff. gain_hosei 6.020599913279624 is 20 log10 2, the
    // level of A = 2 that equal source and load give at 0 Hz.
    EXPECT_NE(r.out.find("\nf_min 0\nf_max 3000\nY_max 80\nY_memori 10\ngain_hosei 6.020599913279624\n"),
              std::string::npos);
}

// The file analysed by vesk freq shows the response designed: the edge
// level at the passband edge.
TEST(DesignCommand, WritesAFileThatFreqAnalysesAsDesigned) {
    testing::TemporaryFolder folder;
    const std::string out = folder.Path("cheb.txt").string();
    // A 75 ohm load against the source gives unequal ends, which the check at 0 Hz below depends
    // on.
    const auto r = RunVesk({"design", "chebyshev", "lowpass", "--order", "5", "--ripple", "0.5", "--cutoff", "2.2k",
                            "--load", "75", "-o", out});
    ASSERT_EQ(r.exit_status, 0) << r.err;
    // With -o the design goes only to the file, so standard output stays empty.
    EXPECT_EQ(r.out, "");
    // Two points from 0 to 2200 give exactly two data rows, one at 0 Hz and one at the passband
    // edge.
    const auto freq = RunVesk({"freq", out, "--from", "0", "--to", "2200", "--points", "2", "--csv", "-"});
    ASSERT_EQ(freq.exit_status, 0);
    // level = 20 log10|A| - gain_hosei: 0 dB at 0 Hz with unequal ends too,
    // the ripple below that at the edge.
    const std::string expected_head = "frequency_hz,level_db\n0,";
    ASSERT_EQ(freq.out.rfind(expected_head, 0), 0u);
    // std::stod reads the number after "0," and stops at the line feed.
    const double at_zero = std::stod(freq.out.substr(expected_head.size()));
    // The last comma in the output belongs to the last row, so this is the level at 2200 Hz.
    const double at_edge = std::stod(freq.out.substr(freq.out.rfind(',') + 1));
    EXPECT_NEAR(at_zero, 0.0, 1e-12);
    // The tolerance is absolute, so the edge must sit 0.5 dB above the 0 Hz level to within 1e-9
    // dB.
    EXPECT_NEAR(at_edge - at_zero, 0.5, 1e-9);
}

// An elliptic low-pass: the ripple at the edge, the attenuation exactly
// where the file says this order reaches it, and a notch at its zeros.
TEST(DesignCommand, WritesAnEllipticLowpassThatReachesItsAttenuationAtItsEdge) {
    testing::TemporaryFolder folder;
    const std::string out = folder.Path("ell.txt").string();
    // --first series selects series L-C branches, which the check for type 6 below relies on.
    const auto r = RunVesk({"design", "elliptic", "lowpass", "--order", "5", "--ripple", "0.5", "--attenuation", "60",
                            "--cutoff", "1k", "--first", "series", "-o", out});
    ASSERT_EQ(r.exit_status, 0) << r.err;
    const std::string text = ReadFile(out);
    const std::string marker = "attenuation 60 dB from ";
    const std::size_t at = text.find(marker);
    ASSERT_NE(at, std::string::npos);
    // The edge frequency is taken as a string up to the next space (its length is that space's
    // position minus the start) and passed unchanged to freq. The sweep therefore ends exactly at
    // the frequency the file prints.
    const std::string edge = text.substr(at + marker.size(), text.find(' ', at + marker.size()) - at - marker.size());
    EXPECT_NE(text.find("\ntype 6\n"), std::string::npos);  // series L-C branches across the line
    // Two points from the 1 kHz cutoff to the stated edge give one row at each end.
    const auto freq = RunVesk({"freq", out, "--from", "1000", "--to", edge, "--points", "2", "--csv", "-"});
    ASSERT_EQ(freq.exit_status, 0);
    // first_row is the start of the first data line after the header, and second_row is the start
    // of the line after it.
    const std::size_t first_row = freq.out.find('\n') + 1;
    const std::size_t second_row = freq.out.find('\n', first_row) + 1;
    EXPECT_NEAR(std::stod(freq.out.substr(freq.out.find(',', first_row) + 1)), 0.5, 1e-9);
    // The tolerance of 1e-8 dB means the file's printed edge must carry enough digits for 60 dB to
    // be hit at that frequency.
    EXPECT_NEAR(std::stod(freq.out.substr(freq.out.find(',', second_row) + 1)), 60.0, 1e-8);
}

// One wrong command line, with the message vesk must print for it.
struct UsageCase {
    std::vector<std::string> arguments;  // after "design"
    // The message without the "vesk: " prefix and the help hint, which the test adds.
    std::string problem;
};

// Every row breaks one rule and must be stopped as a usage error: exit status 2, an exact message
// and no output.
TEST(DesignCommand, RefusesBadArgumentsAsUsageErrors) {
    const UsageCase cases[] = {
        {{"butterworth"}, "design needs FAMILY and KIND: vesk design FAMILY KIND [options]"},
        {{"gauss", "lowpass", "--order", "3", "--cutoff", "1k"},
         "design needs FAMILY butterworth, chebyshev, bessel, legendre or elliptic, not \"gauss\""},
        {{"bessel", "allpass", "--order", "3"}, "design needs KIND lowpass, highpass, bandpass or bandstop, not \"allpass\""},
        {{"elliptic", "bandstop", "--order", "3"}, "elliptic designs a lowpass or a highpass, not a bandstop"},
        {{"butterworth", "lowpass", "--order", "21", "--cutoff", "1k"},
         "--order needs a whole number from 1 to 20 for butterworth, not 21"},
        {{"bessel", "lowpass", "--order", "13", "--cutoff", "1k"}, "--order needs a whole number from 1 to 12 for bessel, not 13"},
        {{"elliptic", "lowpass", "--order", "4", "--ripple", "1", "--attenuation", "40", "--cutoff", "1k"},
         "--order needs an odd whole number from 3 to 15 for elliptic, not 4"},
        {{"butterworth", "lowpass", "--order", "three", "--cutoff", "1k"}, "--order needs a whole number, not \"three\""},
        {{"butterworth", "lowpass", "--cutoff", "1k"}, "design needs --order N, or --stopband HZ with --attenuation DB"},
        {{"butterworth", "lowpass", "--order", "3", "--stopband", "2k", "--attenuation", "20", "--cutoff", "1k"},
         "--order and --stopband exclude each other: give one"},
        {{"butterworth", "lowpass", "--stopband", "2k", "--cutoff", "1k"}, "--stopband needs --attenuation DB"},
        {{"butterworth", "lowpass", "--order", "3", "--attenuation", "20", "--cutoff", "1k"},
         "--attenuation goes with --stopband for butterworth"},
        {{"butterworth", "lowpass", "--order", "3"}, "lowpass needs --cutoff HZ"},
        {{"butterworth", "bandpass", "--order", "3", "--center", "1k"}, "bandpass needs --center HZ and --bandwidth HZ"},
        {{"butterworth", "bandstop", "--order", "3", "--cutoff", "1k"},
         "--cutoff goes with lowpass and highpass; bandstop takes --center and --bandwidth"},
        {{"chebyshev", "lowpass", "--order", "3", "--cutoff", "1k"}, "chebyshev needs --ripple DB"},
        {{"legendre", "lowpass", "--order", "3", "--cutoff", "1k", "--ripple", "1"},
         "--ripple goes with chebyshev and elliptic, not legendre"},
        {{"butterworth", "lowpass", "--order", "3", "--cutoff", "1kHz"},
         "--cutoff needs a number of hertz above 0 (plain or with p n u m k M G), not \"1kHz\""},
        {{"butterworth", "lowpass", "--order", "3", "--cutoff", "1k", "--load", "-50"},
         "--load needs a number of ohms above 0 (plain or with p n u m k M G), not \"-50\""},
        {{"butterworth", "lowpass", "--order", "3", "--cutoff", "1k", "--first", "middle"},
         "--first needs shunt or series, not \"middle\""},
        {{"butterworth", "lowpass", "--order", "3", "--cutoff", "1k", "--cutoff", "2k"}, "--cutoff is given twice"},
        {{"butterworth", "lowpass", "--order", "3", "--cutoff", "1k", "--csv", "x"}, "unknown option for design: --csv"},
        {{"butterworth", "lowpass", "--stopband", "500", "--attenuation", "20", "--cutoff", "1k"},
         "--stopband of a lowpass needs a frequency above --cutoff"},
        {{"butterworth", "bandstop", "--stopband", "20k", "--attenuation", "20", "--center", "10k", "--bandwidth", "2k"},
         "--stopband of a bandstop needs a frequency inside the band of --center and --bandwidth"},
    };
    // One folder is shared by all cases, so a file left by any case fails the check at the end.
    testing::TemporaryFolder folder;
    for (const UsageCase& c : cases) {
        std::vector<std::string> arguments{"design"};
        arguments.insert(arguments.end(), c.arguments.begin(), c.arguments.end());
        // -o is appended to every case, so each refusal had a place to write. The empty folder
        // afterwards shows that nothing was written.
        arguments.insert(arguments.end(), {"-o", folder.Path("out.txt").string()});
        const auto r = RunVesk(arguments);
        // Status 2 marks a usage error, apart from status 1 for a design that cannot be made.
        EXPECT_EQ(r.exit_status, 2) << c.problem;
        // The whole of standard error is compared, so no extra line is allowed.
        EXPECT_EQ(r.err, "vesk: " + c.problem + "\nTry 'vesk --help'.\n");
        EXPECT_EQ(r.out, "");
    }
    EXPECT_TRUE(folder.Names().empty());
}

// A design that is well formed but cannot be built, with the start of the message vesk prints for
// it.
struct RefusalCase {
    std::vector<std::string> arguments;  // after "design"
    // A prefix of standard error: the Bessel case stops after "reaches" so that the computed
    // figure after it is not compared.
    std::string message;
};

TEST(DesignCommand, RefusesDesignsThatCannotBeMadeAndWritesNothing) {
    const RefusalCase cases[] = {
        {{"butterworth", "lowpass", "--order", "4", "--cutoff", "1k", "--load", "100"},
         "vesk: order 4 with --first shunt needs a load at most the source's 50 ohms, not 100 ohms; use --first series "
         "or an odd order\n"},
        {{"legendre", "highpass", "--order", "2", "--cutoff", "1k", "--load", "10", "--first", "series"},
         "vesk: order 2 with --first series needs a load at least the source's 50 ohms, not 10 ohms; use --first shunt "
         "or an odd order\n"},
        {{"chebyshev", "lowpass", "--order", "4", "--ripple", "0.5", "--cutoff", "1k", "--load", "50"},
         "vesk: an even-order chebyshev (order 4) ends only in a load of 25.200905240492546 ohms with this --first and "
         "--source, not 50 ohms (leave out --load or give that)\n"},
        {{"bessel", "lowpass", "--stopband", "1.2k", "--attenuation", "60", "--cutoff", "1k"},
         "vesk: --attenuation is out of reach at --stopband: order 12, the highest, reaches"},
    };
    testing::TemporaryFolder folder;
    // These cases run after option checking has passed, so nothing may be written even though the
    // design had begun.
    for (const RefusalCase& c : cases) {
        std::vector<std::string> arguments{"design"};
        arguments.insert(arguments.end(), c.arguments.begin(), c.arguments.end());
        arguments.insert(arguments.end(), {"-o", folder.Path("out.txt").string()});
        const auto r = RunVesk(arguments);
        EXPECT_EQ(r.exit_status, 1) << c.message;
        // If err is shorter than the message, substr returns all of err, and the comparison fails
        // as it should.
        EXPECT_EQ(r.err.substr(0, c.message.size()), c.message);
    }
    EXPECT_TRUE(folder.Names().empty());
}

// 25.2009052405 differs from the exact 25.200905240492546 in the refusal above by about 8e-12 ohm,
// yet it is accepted. The header then echoes the load as typed.
TEST(DesignCommand, TakesTheLoadAnEvenChebyshevNeedsWhenGivenToNineDigits) {
    const auto r = RunVesk({"design", "chebyshev", "lowpass", "--order", "4", "--ripple", "0.5", "--cutoff", "1k",
                            "--load", "25.2009052405"});
    EXPECT_EQ(r.exit_status, 0) << r.err;
    EXPECT_NE(r.out.find("load 25.2009052405 ohms"), std::string::npos);
}

TEST(DesignCommand, IsInTheUsage) {
    const auto r = RunVesk({"design", "--help"});
    EXPECT_EQ(r.exit_status, 0);
    EXPECT_NE(r.out.find("vesk design FAMILY KIND"), std::string::npos);
    EXPECT_NE(r.out.find("--stopband HZ --attenuation DB"), std::string::npos);
}

}  // namespace
}  // namespace vesk
