/*
 * Writes the texts and picture that a freq or wave command asks for, and turns each write failure
 * into a message on standard error and an exit status. The CSV goes first, then the Touchstone
 * file, and the picture is written only when both texts succeeded. A PNG picture is recorded
 * through a line-thinning canvas.
 */
#include "app/cli/command_outputs.h"

#include "app/cli/picture_format.h"
#include "app/cli/refusal_text.h"
#include "plot/line_thinning_canvas.h"
#include "plot/recording_canvas.h"

namespace vesk {

namespace {

int Reported(const OutputResult& result) {
    if (result.ok()) return kExitSuccess;
    ReportError(OutputFailureText(result.failure()));
    return kExitInputRefused;
}

}  // namespace

int WriteTextOutputs(const CommandLine& command, const TextOutputs& texts) {
    const bool only_data = command.image.empty() && command.touchstone.empty();
    // With no --csv, -o or --touchstone, the CSV goes to "-", standard output; with -o plot.png
    // and no --csv, no CSV is written.
    const std::string csv_path = command.csv.empty() && only_data ? "-" : command.csv;
    OutputResult result;
    if (!csv_path.empty()) {
        OutputFile csv(csv_path);
        texts.write_csv(csv);
        result = csv.Commit();
    }
    // The Touchstone file is written only after the CSV committed, so a failed CSV leaves no
    // Touchstone file.
    if (result.ok() && !command.touchstone.empty()) {
        result = WriteOutputFile(command.touchstone, texts.make_touchstone());
    }
    return Reported(result);
}

Picture RecordOutputPicture(const CommandLine& command, const std::function<void(Canvas&)>& draw) {
    if (PictureFormatOf(command.image) != PictureFormat::kPng) return RecordPicture(draw);
    return RecordPicture([&](Canvas& canvas) {
        LineThinningCanvas thinning(canvas);
        draw(thinning);
    });
}

int WritePictureOutput(const CommandLine& command, const Picture& picture, const PictureWriter& write_picture) {
    if (command.image.empty()) return kExitSuccess;
    return Reported(write_picture(picture, command.image));
}

int WriteRequestedOutputs(const CommandLine& command, const TextOutputs& texts, const Picture& picture,
                          const PictureWriter& write_picture) {
    const int status = WriteTextOutputs(command, texts);
    return status != kExitSuccess ? status : WritePictureOutput(command, picture, write_picture);
}

}  // namespace vesk
