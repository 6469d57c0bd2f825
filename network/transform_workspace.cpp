/*
 * Puts the spectrum and response arrays back to back in one block and keeps a short
 * most-recently-used list of chirp-z plans keyed by length.
 */
#include "network/transform_workspace.h"

#include <algorithm>
#include <cassert>

#include "network/chirp_z_transform.h"

namespace vesk {
namespace {

// A plan at the largest length holds about 8 MB; keep a handful at most.
constexpr std::size_t kKeptPlans = 4;

}  // namespace

// The response array starts one full array's bytes into the block, right after the spectrum.
TransformWorkspace::TransformWorkspace()
    : buffers_(2 * sizeof(Complex) * MAX_SAMPLES),
      spectrum_(buffers_.Array<Complex>(0, MAX_SAMPLES)),
      response_(buffers_.Array<Complex>(sizeof(Complex) * MAX_SAMPLES, MAX_SAMPLES)),
      scratch_(std::make_unique<ChirpZScratch>()) {}

// Defined here, where ChirpZPlan and ChirpZScratch are complete, so that the unique_ptr members
// can delete them.
TransformWorkspace::~TransformWorkspace() = default;

const ChirpZPlan& TransformWorkspace::ChirpZPlanFor(int n) {
    auto found = std::find_if(plans_.begin(), plans_.end(),
                              [n](const std::unique_ptr<ChirpZPlan>& plan) { return plan->size() == n; });
    if (found == plans_.end()) {
        // Once four plans are held, a new length evicts the least recently used plan at the back.
        if (plans_.size() == kKeptPlans) plans_.pop_back();
        plans_.insert(plans_.begin(), std::make_unique<ChirpZPlan>(n));
    } else {
        // Moves the found plan to the front and shifts the plans before it back by one, so the
        // list stays in order of use.
        std::rotate(plans_.begin(), found, found + 1);
    }
    return *plans_.front();
}

void ClearForTransform(std::span<Complex> output) { std::fill(output.begin(), output.end(), Complex{}); }

}  // namespace vesk
