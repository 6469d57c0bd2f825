#pragma once

namespace vesk {

// Headless commands keep standard error for their own messages: Qt's notes
// (such as a missing XDG_RUNTIME_DIR) are dropped, its critical and fatal
// messages still shown.
void InstallQuietMessageHandler();

}  // namespace vesk
