// The proof of a design before it is written: its file's text read back by
// the circuit reader, analysed by the frequency analysis the command line
// uses, and the transducer gain G = (4 R_source / R_load) / |A|^2 compared
// with K |H(jx)|^2 on 10001 points spaced evenly in log f, from a hundredth
// of the lower passband edge to a hundred times the upper one.
#pragma once

#include <string_view>
#include <vector>

#include "design/design_request.h"
#include "design/lowpass_response.h"

namespace vesk {

inline constexpr int kProofPoints = 10001;
// Where K|H|^2 is at most kProofDeepDb below full transmission the gain must
// agree to kProofToleranceDb; deeper, |A| must agree to kProofRelativeA.
inline constexpr double kProofDeepDb = 100.0;
inline constexpr double kProofToleranceDb = 1e-6;
inline constexpr double kProofRelativeA = 1e-5;

struct ProofTarget {
    const DesignRequest* request = nullptr;  // the kind and its band
    const LowpassResponse* response = nullptr;
    long double max_gain = 1.0L;             // K
    // Transmission zeros at finite frequencies (Hz). Within a millionth of
    // one, the rounding of the element values to doubles moves the notch by
    // more than the tolerance allows, so there the proof asks only that both
    // the analysis and the response are deeper than kProofDeepDb.
    std::vector<double> zero_frequencies;
};

struct ProofResult {
    bool passed = false;
    double largest_deviation_db = 0.0;  // |measured - expected| gain, dB
    double at_hz = 0.0;                 // where it is largest, or where the proof first failed
    int points = 0;
    bool unreadable = false;            // the text did not read back (a writer's fault)
};

ProofResult ProveDesign(std::string_view file_text, const ProofTarget& target);

}  // namespace vesk
