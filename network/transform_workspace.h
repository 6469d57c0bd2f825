// The work arrays of the waveform response and the FFT plans that serve them.
// Whoever runs a waveform analysis owns a workspace and reuses it for every
// run; two threads that run analyses at once each use their own. Nothing
// here is process-wide.
#pragma once

#include <memory>
#include <span>
#include <vector>

#include "circuit/circuit_description.h"
#include "network/complex.h"
#include "network/huge_page_block.h"

namespace vesk {

class ChirpZPlan;
class ChirpZScratch;

class TransformWorkspace {
public:
    TransformWorkspace();
    ~TransformWorkspace();
    TransformWorkspace(const TransformWorkspace&) = delete;
    TransformWorkspace& operator=(const TransformWorkspace&) = delete;

    // SpectrumBuffer: MAX_SAMPLES lines; line k of the input spectrum.
    std::span<Complex> spectrum() { return spectrum_; }
    std::span<const Complex> spectrum() const { return spectrum_; }
    // ResponseBuffer: MAX_SAMPLES entries; entry m of the output waveform.
    std::span<Complex> response() { return response_; }
    std::span<const Complex> response() const { return response_; }

    // The chirp-z plan for length n (1 <= n <= MAX_SAMPLES), built on first
    // use. The plans of the few lengths used last are kept, so that running
    // the same length again costs only the transforms.
    const ChirpZPlan& ChirpZPlanFor(int n);
    // The array the plans convolve in.
    ChirpZScratch& chirp_z_scratch() { return *scratch_; }

private:
    HugePageBlock buffers_;  // both arrays, one after the other
    std::span<Complex> spectrum_;
    std::span<Complex> response_;
    std::vector<std::unique_ptr<ChirpZPlan>> plans_;  // most recently used first
    std::unique_ptr<ChirpZScratch> scratch_;
};

// The start of every transform: clears all of `output`.
void ClearForTransform(std::span<Complex> output);

}  // namespace vesk
