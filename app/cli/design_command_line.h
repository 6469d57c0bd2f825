// The arguments of `vesk design FAMILY KIND [options] [-o OUT.txt]`, checked
// whole: every option the family and kind need, none they do not take, each
// value in its range, so that the design gets a request it can make.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "design/design_request.h"

namespace vesk {

struct DesignCommand {
    DesignRequest request;
    std::string output;       // -o: the circuit file; empty for standard output
    std::string invocation;   // "vesk design ..." as given, for the file's first line
    bool help = false;        // --help among the arguments
};

struct ParsedDesignCommand {
    std::optional<DesignCommand> command;
    std::string problem;  // what is wrong when there is no command
};

// `arguments` follow the word "design".
ParsedDesignCommand ParseDesignCommand(const std::vector<std::string>& arguments);

// The usage lines of the design command, for the whole usage text.
std::string DesignUsageText();

}  // namespace vesk
