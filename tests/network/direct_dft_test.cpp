// The record-level transforms, direct sums and chirp-z alike: what they write,
// what they clear and what they leave alone, and the exact values of the
// direct sums in the small cases.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <span>

#include "network/chirp_z_transform.h"
#include "network/direct_dft.h"
#include "network/transform_workspace.h"
#include "records.h"

namespace vesk {
namespace {

using testing::RecordWithSamples;

using Forward = void (*)(std::span<const double>, TransformWorkspace&);
using Inverse = void (*)(std::size_t, TransformWorkspace&);

// The parameter of RecordTransforms: a forward and an inverse transform over one workspace, so
// each test below runs once with the direct sums and once with chirp-z.
struct TransformPair {
    const char* name;
    Forward forward;
    Inverse inverse;
};

const TransformPair kDirect{"direct sums", DirectForwardDft, DirectInverseDft};
const TransformPair kChirpZ{"chirp-z", ChirpZForwardDft, ChirpZInverseDft};

// Written over the arrays before a call, so an entry a transform left alone can be told apart from
// one it cleared to zero or wrote.
constexpr Complex kJunk{12.5, -7.25};

void Fill(std::span<Complex> entries, Complex value) { std::fill(entries.begin(), entries.end(), value); }

// Index of the first entry from `from` on that is not `value`, or -1.
long FirstOtherThan(std::span<const Complex> entries, std::size_t from, Complex value) {
    for (std::size_t i = from; i < entries.size(); ++i) {
        // Compares each component with !=, so a negative zero matches a zero value and a NaN entry
        // always counts as different.
        if (entries[i].re != value.re || entries[i].im != value.im) return static_cast<long>(i);
    }
    return -1;
}

class RecordTransforms : public ::testing::TestWithParam<TransformPair> {
protected:
    std::unique_ptr<TransformWorkspace> workspace = std::make_unique<TransformWorkspace>();
};

TEST_P(RecordTransforms, CountBelowOneOnlyClearsTheOutputArray) {
    // A count of zero or below gives an empty sample span. The forward call must then zero the
    // whole spectrum and leave the response at kJunk, and the inverse call must do the reverse.
    for (const int count : {0, -3}) {  // no samples reach the transforms
        auto record = RecordWithSamples({1.0, 2.0});
        record->sample_count = count;
        Fill(workspace->spectrum(), kJunk);
        Fill(workspace->response(), kJunk);
        GetParam().forward(testing::SamplesOf(*record), *workspace);
        EXPECT_EQ(FirstOtherThan(workspace->spectrum(), 0, {}), -1) << count;
        EXPECT_EQ(FirstOtherThan(workspace->response(), 0, kJunk), -1) << count;

        Fill(workspace->spectrum(), kJunk);
        GetParam().inverse(testing::SamplesOf(*record).size(), *workspace);
        EXPECT_EQ(FirstOtherThan(workspace->response(), 0, {}), -1) << count;
        EXPECT_EQ(FirstOtherThan(workspace->spectrum(), 0, kJunk), -1) << count;
    }
}

// Junk stands in for what a longer run leaves behind. Four samples must zero the spectrum from
// index 4 on, and entries 0 to 3 are not checked here.
TEST_P(RecordTransforms, ClearWhatALargerRunLeftBehind) {
    auto record = RecordWithSamples({0.5, -1.0, 2.0, 0.25});
    Fill(workspace->spectrum(), kJunk);
    Fill(workspace->response(), kJunk);
    GetParam().forward(testing::SamplesOf(*record), *workspace);
    EXPECT_EQ(FirstOtherThan(workspace->spectrum(), 4, {}), -1);
    EXPECT_EQ(FirstOtherThan(workspace->response(), 0, kJunk), -1) << "the forward transform wrote the response";

    // Keeps the four lines so the inverse can be shown to read the spectrum without writing it.
    const auto lines = std::vector<Complex>(workspace->spectrum().begin(), workspace->spectrum().begin() + 4);
    GetParam().inverse(testing::SamplesOf(*record).size(), *workspace);
    EXPECT_EQ(FirstOtherThan(workspace->response(), 4, {}), -1);
    EXPECT_TRUE(std::equal(lines.begin(), lines.end(), workspace->spectrum().begin(),
                           [](Complex a, Complex b) { return a.re == b.re && a.im == b.im; }))
        << "the inverse transform changed the spectrum";
}

TEST_P(RecordTransforms, SingleSampleIsItsOwnSpectrumAndBack) {
    auto record = RecordWithSamples({-3.5});
    GetParam().forward(testing::SamplesOf(*record), *workspace);
    EXPECT_EQ(workspace->spectrum()[0].re, -3.5);
    EXPECT_EQ(workspace->spectrum()[0].im, 0.0);
    workspace->spectrum()[0] = {-3.5, 1.25};
    GetParam().inverse(testing::SamplesOf(*record).size(), *workspace);
    EXPECT_EQ(workspace->response()[0].re, -3.5);
    EXPECT_EQ(workspace->response()[0].im, 1.25);
}

INSTANTIATE_TEST_SUITE_P(BothMethods, RecordTransforms, ::testing::Values(kDirect, kChirpZ),
                         [](const ::testing::TestParamInfo<TransformPair>& param_info) { return param_info.param.forward == DirectForwardDft ? "Direct" : "ChirpZ"; });

TEST(DirectDft, TwoSamplesSeeTheShortHalfTurn) {
    // The angle of line 1 is TwoPi / 2 = 3.141592653589, not pi, so its sine is
    // about 7.93e-13 rather than 0.
    auto record = RecordWithSamples({0.0, 1.0});
    auto workspace = std::make_unique<TransformWorkspace>();
    DirectForwardDft(testing::SamplesOf(*record), *workspace);
    EXPECT_EQ(workspace->spectrum()[0].re, 1.0);
    EXPECT_EQ(workspace->spectrum()[0].im, 0.0);
    EXPECT_EQ(workspace->spectrum()[1].re, -1.0);
    EXPECT_EQ(workspace->spectrum()[1].im, -std::sin(3.141592653589));
    EXPECT_NEAR(workspace->spectrum()[1].im, -7.93e-13, 0.01e-13);
}

TEST(DirectDft, LineZeroAndSampleZeroArePlainSumsInIndexOrder) {
    // Values whose sum depends on the order of addition.
    auto record = RecordWithSamples({1e16, 1.0, -1e16, 1.0, 0.5});
    auto workspace = std::make_unique<TransformWorkspace>();
    DirectForwardDft(testing::SamplesOf(*record), *workspace);
    // Left to right, 1e16 + 1 ties back to 1e16, adding -1e16 gives 0, then 1 and 0.5 give 1.5.
    // Cancelling the 1e16 terms first would give 2.5.
    EXPECT_EQ(workspace->spectrum()[0].re, (((1e16 + 1.0) + -1e16) + 1.0) + 0.5);
    EXPECT_EQ(workspace->spectrum()[0].im, 0.0);

    // At sample 0 every angle is zero, so the inverse is the index-order sum of these lines over N
    // = 5. The real parts give 1.5 / 5 in that order.
    const Complex lines[] = {{1e16, 3.0}, {1.0, -1e16}, {-1e16, 1e16}, {1.0, 0.5}, {0.5, 1.0}};
    std::copy(std::begin(lines), std::end(lines), workspace->spectrum().begin());
    DirectInverseDft(testing::SamplesOf(*record).size(), *workspace);
    double re = 0.0;
    double im = 0.0;
    for (const Complex& line : lines) {
        re = re + line.re;
        im = im + line.im;
    }
    EXPECT_EQ(workspace->response()[0].re, re / 5.0);
    EXPECT_EQ(workspace->response()[0].im, im / 5.0);
}

}  // namespace
}  // namespace vesk
