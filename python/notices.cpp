/*
 * Creates the module's RefusedError and VeskWarning classes and turns the command line's notices
 * into a raised RefusedError or an issued VeskWarning, looking each class up on the module at
 * every use.
 */
#include "python/notices.h"

#include <variant>

#include "app/cli/refusal_text.h"
#include "python/module_attribute.h"

namespace py = pybind11;

namespace vesk::python {
namespace {

constexpr const char* kRefusedErrorDoc =
    "A circuit, a file or a request that Vesk refuses.\n\n"
    "Its message is the line the command line prints on standard error for the\n"
    "same input, e.g. \"c.txt:7: blank line in section 3; a section holds type, R,\n"
    "L1, C1 and end\". A subclass of ValueError.";

constexpr const char* kWarningDoc =
    "What the command line tells as a warning and goes on: a value word read by\n"
    "its leading digits, an odd number of samples, a sweep from f_min 0 to f_max 0.\n"
    "Its message is the command line's line.";

}  // namespace

void AddNoticeClasses(py::module_& module) {
    // The vesk. prefix gives the class vesk as its module; the new reference is stolen into the
    // module's object, and a null type means a Python error is already set.
    const auto add = [&](const char* name, const char* doc, PyObject* base) {
        const std::string qualified = std::string("vesk.") + name;
        PyObject* type = PyErr_NewExceptionWithDoc(qualified.c_str(), doc, base, nullptr);
        if (type == nullptr) throw py::error_already_set();
        module.add_object(name, py::reinterpret_steal<py::object>(type));
    };
    add("RefusedError", kRefusedErrorDoc, PyExc_ValueError);
    add("VeskWarning", kWarningDoc, PyExc_UserWarning);
}

void RaiseRefused(const std::string& text) {
    // The exception is set in Python first, and error_already_set then carries it out through
    // pybind11.
    PyErr_SetString(ModuleAttribute("RefusedError").ptr(), text.c_str());
    throw py::error_already_set();
}

void Warn(const std::string& text) {
    // PyErr_WarnEx returns nonzero when the warning filters have turned the warning into an
    // exception.
    if (PyErr_WarnEx(ModuleAttribute("VeskWarning").ptr(), text.c_str(), 1) != 0) throw py::error_already_set();
}

void Tell(const std::string& source, const Notice& notice) {
    const std::string text = CommandLineText(source, notice);
    // RaiseRefused never returns, so Warn is reached only for a notice that is no Refusal.
    if (std::holds_alternative<Refusal>(notice)) RaiseRefused(text);
    Warn(text);
}

}  // namespace vesk::python
