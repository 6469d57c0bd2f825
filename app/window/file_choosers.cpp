/*
 * Each chooser sets up a modal QFileDialog for opening a circuit, saving a picture or saving a
 * circuit, then hands it to RunChooser, which forces Qt's own dialog, runs it and returns the
 * first selected file encoded for the file system.
 */
#include "app/window/file_choosers.h"

#include <QFile>
#include <QFileDialog>

namespace vesk {
namespace {

// Qt's own dialog rather than the desktop's, so that it behaves the same
// everywhere and can be driven by the end-to-end test.
std::optional<std::string> RunChooser(QFileDialog& chooser) {
    chooser.setOption(QFileDialog::DontUseNativeDialog);
    // Rejected, or accepted with no selection, both count as cancelled.
    if (chooser.exec() != QDialog::Accepted || chooser.selectedFiles().isEmpty()) {
        return std::nullopt;
    }
    // encodeName gives the bytes the file system expects, so the std::string can be passed
    // straight to C and POSIX file calls.
    return QFile::encodeName(chooser.selectedFiles().constFirst()).toStdString();
}

}  // namespace

std::optional<std::string> ChooseFileToOpen(QWidget* owner, const QString& folder) {
    QFileDialog chooser(owner);
    if (!folder.isEmpty()) chooser.setDirectory(folder);
    chooser.setAcceptMode(QFileDialog::AcceptOpen);
    chooser.setFileMode(QFileDialog::AnyFile);
    return RunChooser(chooser);
}

std::optional<std::string> ChooseFileToSave(QWidget* owner, PictureFileType type) {
    const bool png = type == PictureFileType::Png;
    QFileDialog chooser(owner);
    chooser.setAcceptMode(QFileDialog::AcceptSave);
    chooser.setFileMode(QFileDialog::AnyFile);
    // One filter per picture type, so only files of that type are listed.
    chooser.setNameFilter(png ? QStringLiteral("PNG (*.png)") : QStringLiteral("SVG (*.svg)"));
    // For example, a typed name "plot" becomes "plot.png" when the type is Png.
    chooser.setDefaultSuffix(png ? QStringLiteral("png") : QStringLiteral("svg"));
    return RunChooser(chooser);
}

std::optional<std::string> ChooseCircuitFileToSave(QWidget* owner, const QString& folder) {
    QFileDialog chooser(owner);
    if (!folder.isEmpty()) chooser.setDirectory(folder);
    chooser.setAcceptMode(QFileDialog::AcceptSave);
    chooser.setFileMode(QFileDialog::AnyFile);
    chooser.setDefaultSuffix(QStringLiteral("txt"));
    return RunChooser(chooser);
}

}  // namespace vesk
