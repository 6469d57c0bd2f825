// The work arrays of the waveform response and the FFT plans that serve them.
// The application owns one workspace next to its record and reuses it for
// every run; nothing here is process-wide.
#pragma once

#include <memory>
#include <span>

#include "circuit/circuit_description.h"
#include "network/complex.h"

namespace vesk {

class TransformWorkspace {
public:
    TransformWorkspace();
    ~TransformWorkspace();
    TransformWorkspace(const TransformWorkspace&) = delete;
    TransformWorkspace& operator=(const TransformWorkspace&) = delete;

    // SpectrumBuffer: MAX_SAMPLES lines; line k of the input spectrum.
    std::span<Complex> spectrum();
    std::span<const Complex> spectrum() const;
    // ResponseBuffer: MAX_SAMPLES entries; entry m of the output waveform.
    std::span<Complex> response();
    std::span<const Complex> response() const;

    struct Impl;  // buffers and cached plans, defined with the transforms

private:
    std::unique_ptr<Impl> impl_;
    friend Impl& WorkspaceImpl(TransformWorkspace&);
};

}  // namespace vesk
