#include "app/cli/command_outputs.h"

#include "app/cli/output_file.h"

namespace vesk {

int WriteRequestedOutputs(const CommandLine& command, const std::function<std::string()>& make_csv,
                          const Picture& picture, const PictureWriter& write_picture) {
    const std::string csv_path = command.csv.empty() && command.image.empty() ? "-" : command.csv;
    std::string failure;
    if (!csv_path.empty()) failure = WriteOutputFile(csv_path, make_csv());
    if (failure.empty() && !command.image.empty()) failure = write_picture(picture, command.image);
    if (failure.empty()) return kExitSuccess;
    ReportError(failure);
    return kExitInputRefused;
}

}  // namespace vesk
