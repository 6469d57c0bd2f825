// A filter designed from a request and proved: the circuit file's text, with
// the comment lines that say how it was made and that it was verified, or
// why it was not designed.
#pragma once

#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "design/design_proof.h"
#include "design/design_request.h"

namespace vesk {

namespace design_refused {

// No order of the family's range reaches the attenuation at the stopband.
struct AttenuationOutOfReach {
    int highest_order = 0;
    double reached_db = 0.0;  // by the highest order
};

// An even order needs the load on one side of the source for this first
// branch: at most the source's with a shunt one, at least with a series one.
struct LoadOnWrongSide {
    int order = 0;
    FirstBranch first = FirstBranch::kShunt;
    double source = 0.0;
    double load = 0.0;
};

// An even-order Chebyshev ladder ends only in this load.
struct ChebyshevLoad {
    int order = 0;
    double load = 0.0;   // asked for
    double needed = 0.0;
};

// The analysis of the written text did not agree with the response.
struct ProofFailed {
    ProofResult proof;
};

}  // namespace design_refused

using DesignRefusal = std::variant<design_refused::AttenuationOutOfReach, design_refused::LoadOnWrongSide,
                                   design_refused::ChebyshevLoad, design_refused::ProofFailed>;

struct DesignedFilter {
    std::string text;  // the whole file
    int order = 0;
    double load = 0.0;  // ohms
    std::vector<double> g;
    std::vector<double> companion;  // elliptic: each g's resonant partner, 0 for none
    std::vector<double> zeros;      // elliptic: transmission zeros of the prototype, rad/s
    ProofResult proof;
};

using DesignOutcome = std::variant<DesignedFilter, DesignRefusal>;

// `command_line` is how the request was asked for, for the file's first
// comment line.
DesignOutcome DesignFilter(const DesignRequest& request, std::string_view command_line);

}  // namespace vesk
