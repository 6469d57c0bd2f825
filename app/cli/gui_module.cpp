#include "app/cli/gui_module.h"

#include <dlfcn.h>
#include <unistd.h>

#include <climits>

namespace vesk {
namespace {

constexpr const char* kLibraryName = "libvesk_gui.so";

// The folder of the running program, with its trailing slash.
std::string ProgramFolder() {
    char path[PATH_MAX];
    const ssize_t length = ::readlink("/proc/self/exe", path, sizeof path - 1);
    if (length <= 0) return "./";
    const std::string program(path, static_cast<std::size_t>(length));
    return program.substr(0, program.find_last_of('/') + 1);
}

}  // namespace

const GuiModule* LoadGuiModule(std::string& error) {
    // Already part of this process (a test that links it, or the library
    // itself): no need to look for the file.
    if (void* entry = ::dlsym(RTLD_DEFAULT, "vesk_gui_module")) {
        return reinterpret_cast<const GuiModule* (*)()>(entry)();
    }
    const std::string folder = ProgramFolder();
    for (const std::string& candidate :
         {folder + kLibraryName, folder + VESK_GUI_MODULE_INSTALL_FOLDER "/" + kLibraryName}) {
        void* handle = ::dlopen(candidate.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (handle == nullptr) {
            if (::access(candidate.c_str(), F_OK) == 0) error = ::dlerror();
            continue;
        }
        if (void* entry = ::dlsym(handle, "vesk_gui_module")) {
            return reinterpret_cast<const GuiModule* (*)()>(entry)();
        }
        error = std::string(kLibraryName) + " has no entry point";
        return nullptr;
    }
    if (error.empty()) error = std::string("cannot find ") + kLibraryName + " next to the program or in " +
                               folder + VESK_GUI_MODULE_INSTALL_FOLDER;
    return nullptr;
}

}  // namespace vesk
