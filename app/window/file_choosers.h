// The file dialogs of the main window.
#pragma once

#include <optional>
#include <string>

class QString;
class QWidget;

namespace vesk {

enum class PictureFileType { Png, Svg };

// Asks for a circuit file to open, starting in `folder` (the platform's
// choice when empty): every file is listed, and a typed name is accepted
// even when no such file exists (the read then reports it). Returns the path
// in the file system's encoding, or nothing when cancelled.
std::optional<std::string> ChooseFileToOpen(QWidget* owner, const QString& folder);

// Asks where to save a picture of the given type; a name typed without an
// extension gets the type's. Returns the path, or nothing when cancelled.
std::optional<std::string> ChooseFileToSave(QWidget* owner, PictureFileType type);

// Asks where to write a designed circuit file, starting in `folder`; a name
// typed without an extension gets ".txt".
std::optional<std::string> ChooseCircuitFileToSave(QWidget* owner, const QString& folder);

}  // namespace vesk
