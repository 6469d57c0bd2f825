// vesk wave FILE [--csv OUT] [-o OUT]: the waveform response.
#include "app/cli/commands.h"

namespace vesk {

int RunWaveCommand(const CommandRequest&) {
    ReportError("vesk wave: not available in this build");
    return kExitUsage;
}

}  // namespace vesk
