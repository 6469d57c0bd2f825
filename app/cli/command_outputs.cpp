#include "app/cli/command_outputs.h"


namespace vesk {

int WriteRequestedOutputs(const CommandLine& command, const TextOutputs& texts, const Picture& picture,
                          const PictureWriter& write_picture) {
    const bool only_data = command.image.empty() && command.touchstone.empty();
    const std::string csv_path = command.csv.empty() && only_data ? "-" : command.csv;
    std::string failure;
    if (!csv_path.empty()) {
        OutputFile csv(csv_path);
        texts.write_csv(csv);
        failure = csv.Commit();
    }
    if (failure.empty() && !command.touchstone.empty()) {
        failure = WriteOutputFile(command.touchstone, texts.make_touchstone());
    }
    if (failure.empty() && !command.image.empty()) failure = write_picture(picture, command.image);
    if (failure.empty()) return kExitSuccess;
    ReportError(failure);
    return kExitInputRefused;
}

}  // namespace vesk
