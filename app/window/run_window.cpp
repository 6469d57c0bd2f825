#include "app/window/run_window.h"

#include <iostream>

namespace vesk {

int RunWindow(int, char*[]) {
    std::cerr << "vesk: the window is not available in this build; see vesk --help\n";
    return 2;
}

}  // namespace vesk
