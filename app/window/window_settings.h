// What the window remembers between runs: the folder of the last file, the
// last file shown and its graph, what the frequency command draws, and where
// the window was. Kept by QSettings in the user's
// configuration (~/.config/vesk/vesk.conf); tests hand in a store of their own.
#pragma once

#include <QByteArray>
#include <QSettings>
#include <QString>

#include <memory>

#include "app/window/window_commands.h"

namespace vesk {

// The user's own settings store.
std::unique_ptr<QSettings> OpenUserSettings();

class WindowSettings {
public:
    explicit WindowSettings(std::unique_ptr<QSettings> store);

    // Empty until a file was chosen.
    QString LastFolder() const;
    void SetLastFolder(const QString& folder);

    // The defaults (the described level graph) for anything not stored or
    // not understood.
    FrequencyChoices Choices() const;
    void SetChoices(const FrequencyChoices& choices);

    // The file last shown and the graph it was shown with; empty before.
    QString LastFile() const;
    GraphCommand LastCommand() const;
    void SetLastFile(const QString& path, GraphCommand command);

    // The window's geometry as QWidget::saveGeometry wrote it; empty before.
    QByteArray Geometry() const;
    void SetGeometry(const QByteArray& geometry);

private:
    std::unique_ptr<QSettings> m_store;
};

}  // namespace vesk
