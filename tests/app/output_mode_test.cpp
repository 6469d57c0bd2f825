// Files that vesk writes get the permissions that a newly created file gets
// from the umask, although they are first written to a private temporary file.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <ostream>
#include <string>

#include "process_runner.h"
#include "temporary_folder.h"

namespace vesk {
namespace {

using testing::RunVesk;
namespace fs = std::filesystem;

const std::string kExample = VESK_SOURCE_DIR "/examples/two_section_lowpass.txt";

// Sets the umask of this process, and so of the processes it starts, for
// its lifetime.
class ScopedUmask {
public:
    explicit ScopedUmask(mode_t mask) : earlier_(::umask(mask)) {}
    ~ScopedUmask() { ::umask(earlier_); }
    ScopedUmask(const ScopedUmask&) = delete;
    ScopedUmask& operator=(const ScopedUmask&) = delete;

private:
    mode_t earlier_;
};

struct ModeCase {
    const char* name;
    const char* command;
    const char* option;
    const char* file_name;
    mode_t umask;
};

// Test logs name the case instead of dumping its fields.
void PrintTo(const ModeCase& c, std::ostream* os) { *os << c.name; }

class OutputModeTest : public ::testing::TestWithParam<ModeCase> {
protected:
    testing::TemporaryFolder folder_;
};

TEST_P(OutputModeTest, IsTheModeOfANewFileUnderTheUmask) {
    const ModeCase& c = GetParam();
    const fs::path out = folder_.Path(c.file_name);
    {
        const ScopedUmask mask(c.umask);
        const auto r = RunVesk({c.command, kExample, c.option, out.string()});
        ASSERT_EQ(r.exit_status, 0) << r.err;
    }
    struct stat info {};
    ASSERT_EQ(::stat(out.c_str(), &info), 0) << out;
    const mode_t expected = 0666 & ~c.umask;
    EXPECT_EQ(info.st_mode & 07777, expected)
        << std::oct << "mode 0" << (info.st_mode & 07777) << ", expected 0" << expected;
}

INSTANTIATE_TEST_SUITE_P(
    Outputs, OutputModeTest,
    ::testing::Values(ModeCase{"FreqCsvUmask022", "freq", "--csv", "freq.csv", 022},
                      ModeCase{"FreqCsvUmask077", "freq", "--csv", "freq.csv", 077},
                      ModeCase{"FreqCsvUmask002", "freq", "--csv", "freq.csv", 002},
                      ModeCase{"WaveCsvUmask027", "wave", "--csv", "wave.csv", 027},
                      ModeCase{"FreqTouchstoneUmask022", "freq", "--touchstone", "freq.s2p", 022},
                      ModeCase{"FreqPngUmask022", "freq", "-o", "freq.png", 022},
                      ModeCase{"FreqPngUmask077", "freq", "-o", "freq.png", 077},
                      ModeCase{"WaveSvgUmask002", "wave", "-o", "wave.svg", 002}),
    [](const auto& test) { return std::string(test.param.name); });

}  // namespace
}  // namespace vesk
