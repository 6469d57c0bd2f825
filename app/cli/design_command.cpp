// vesk design FAMILY KIND [options] [-o OUT.txt]: a filter designed, proved
// by the analysis of its own text, and written only when the proof holds.
#include <string>
#include <variant>

#include "app/cli/commands.h"
#include "app/cli/output_file.h"
#include "app/cli/refusal_text.h"
#include "design/design_refusal_text.h"
#include "design/file_comments.h"
#include "design/filter_design.h"

namespace vesk {

int RunDesignCommand(const DesignCommand& command) {
    const DesignOutcome outcome = DesignFilter(command.request, command.invocation);
    if (const auto* refusal = std::get_if<DesignRefusal>(&outcome)) {
        ReportError("vesk: " + DesignRefusalText(*refusal));
        return kExitInputRefused;
    }
    const DesignedFilter& designed = std::get<DesignedFilter>(outcome);
    const OutputResult written = WriteOutputFile(command.output.empty() ? "-" : command.output, designed.text);
    if (!written.ok()) {
        ReportError(OutputFailureText(written.failure()));
        return kExitInputRefused;
    }
    ReportError(VerifiedText(designed.proof));
    return kExitSuccess;
}

}  // namespace vesk
