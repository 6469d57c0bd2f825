#include "app/cli/gui_module.h"

#include <dlfcn.h>
#include <unistd.h>

#include <climits>

namespace vesk {
namespace {

// The folder of the running program, with its trailing slash.
std::string ProgramFolder() {
    char path[PATH_MAX];
    const ssize_t length = ::readlink("/proc/self/exe", path, sizeof path - 1);
    if (length <= 0) return "./";
    const std::string program(path, static_cast<std::size_t>(length));
    return program.substr(0, program.find_last_of('/') + 1);
}

// The module that `entry_point` of `library_name` returns.
template <typename Module>
const Module* LoadModule(const std::string& library_name, const char* entry_point, std::string& error) {
    using Entry = const Module* (*)();
    // Already part of this process (a test that links it, or a library that
    // depends on it): no need to look for the file.
    if (void* entry = ::dlsym(RTLD_DEFAULT, entry_point)) return reinterpret_cast<Entry>(entry)();
    const std::string folder = ProgramFolder();
    for (const std::string& candidate :
         {folder + library_name, folder + VESK_GUI_MODULE_INSTALL_FOLDER "/" + library_name}) {
        void* handle = ::dlopen(candidate.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (handle == nullptr) {
            if (::access(candidate.c_str(), F_OK) == 0) error = ::dlerror();
            continue;
        }
        if (void* entry = ::dlsym(handle, entry_point)) return reinterpret_cast<Entry>(entry)();
        error = library_name + " has no entry point";
        return nullptr;
    }
    if (error.empty()) {
        error = "cannot find " + library_name + " next to the program or in " + folder +
                VESK_GUI_MODULE_INSTALL_FOLDER;
    }
    return nullptr;
}

}  // namespace

const GuiModule* LoadGuiModule(std::string& error) {
    return LoadModule<GuiModule>("libvesk_gui.so", "vesk_gui_module", error);
}

const ExportModule* LoadExportModule(std::string& error) {
    return LoadModule<ExportModule>("libvesk_export.so", "vesk_export_module", error);
}

}  // namespace vesk
