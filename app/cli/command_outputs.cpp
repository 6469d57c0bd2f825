#include "app/cli/command_outputs.h"

#include "app/cli/output_file.h"
#include "app/cli/gui_module.h"

namespace vesk {

int WriteRequestedOutputs(const CommandRequest& request, const std::function<std::string()>& make_csv,
                          const Picture& picture) {
    const std::string csv_path = request.csv.empty() && request.image.empty() ? "-" : request.csv;
    std::string failure;
    if (!csv_path.empty()) failure = WriteOutputFile(csv_path, make_csv());
    if (failure.empty() && !request.image.empty()) {
        const GuiModule* gui = LoadGuiModule(failure);
        if (gui != nullptr) failure = gui->export_picture(picture, request.image);
    }
    if (failure.empty()) return kExitSuccess;
    ReportError(failure);
    return kExitInputRefused;
}

}  // namespace vesk
