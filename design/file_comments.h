// The comment lines that open a designed file: the command that made it, the
// family's parameters, the normalised prototype's values and the proof.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "design/design_proof.h"
#include "design/design_request.h"
#include "design/filter_design.h"
#include "design/lowpass_response.h"

namespace vesk {

struct FileFacts {
    const DesignRequest* request = nullptr;
    std::string_view command_line;
    int order = 0;
    double load = 0.0;  // ohms
    const LowpassResponse* response = nullptr;
    const DesignedFilter* designed = nullptr;  // its prototype and proof
};

// "verified: largest deviation X dB over N points", as the file and the
// command's message say it.
std::string VerifiedText(const ProofResult& proof);

// Each line begins with "#" and ends with a line feed.
std::string CommentLines(const FileFacts& facts);

}  // namespace vesk
