// The work arrays of the waveform response and the FFT plans that serve them.
// The application owns one workspace next to its record and reuses it for
// every run; nothing here is process-wide.
#pragma once

#include <memory>
#include <span>
#include <vector>

#include "circuit/circuit_description.h"
#include "network/complex.h"
#include "network/huge_page_block.h"

namespace vesk {

class ChirpZPlan;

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
    ChirpZPlan& ChirpZPlanFor(int n);

private:
    HugePageBlock buffers_;  // both arrays, one after the other
    std::span<Complex> spectrum_;
    std::span<Complex> response_;
    std::vector<std::unique_ptr<ChirpZPlan>> plans_;  // most recently used first
};

// The start of every transform: clears all of `output` and returns how many
// entries the transform then writes, the record's sample count, or 0 when
// that count is below 1.
std::size_t ClearForTransform(const CircuitDescription& record, std::span<Complex> output);

}  // namespace vesk
