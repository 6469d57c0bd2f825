// The entry point of the window's library, which the vesk program loads to
// open its window.
#include "app/cli/gui_module.h"
#include "app/window/run_window.h"

namespace vesk {
namespace {

constexpr GuiModule kModule{&RunWindow};

}  // namespace
}  // namespace vesk

extern "C" __attribute__((visibility("default"))) const vesk::GuiModule* vesk_gui_module() { return &vesk::kModule; }
