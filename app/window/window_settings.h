// What the window remembers between runs: the folder of the last file and
// what the frequency command draws. Kept by QSettings in the user's
// configuration (~/.config/vesk/vesk.conf); tests hand in a store of their own.
#pragma once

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

private:
    std::unique_ptr<QSettings> m_store;
};

}  // namespace vesk
