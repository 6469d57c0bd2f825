// What the design dialog's fields hold, turned into the words of
// `vesk design` and designed by the same checks, synthesis and proof as the
// command line, so that the window writes the very file the command would.
#pragma once

#include <string>
#include <vector>

#include "design/design_request.h"

namespace vesk {

// Each number as typed (SI prefixes allowed); an empty field is left out.
struct DesignFields {
    FilterFamily family = FilterFamily::kButterworth;
    FilterKind kind = FilterKind::kLowpass;
    bool by_order = true;  // else the order is chosen from stopband and attenuation
    std::string order;
    std::string stopband;
    std::string attenuation;
    std::string cutoff;
    std::string center;
    std::string bandwidth;
    std::string ripple;
    std::string source;
    std::string load;
    FirstBranch first = FirstBranch::kShunt;
};

// Which fields the family and kind take.
bool TakesBand(FilterKind kind);          // center and bandwidth, else cutoff
bool TakesRipple(FilterFamily family);
bool TakesAttenuation(const DesignFields& fields);  // with a stopband, and always for elliptic

// The arguments after "design", only those the family and kind take.
std::vector<std::string> DesignArguments(const DesignFields& fields);

struct FieldsDesign {
    std::string text;     // the circuit file, when designed
    std::string problem;  // why not, when not: a field or the design refused
    bool designed() const { return problem.empty(); }
};

FieldsDesign DesignFromFields(const DesignFields& fields);

}  // namespace vesk
