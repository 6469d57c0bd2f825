// The module's plain result records: named tuples of the package vesk, which
// print, compare and unpack as Python's own.
#pragma once

#include <pybind11/pybind11.h>

#include <initializer_list>

namespace vesk::python {

// Adds the named tuple class `name` with `fields` and its docstring.
inline void AddRecordClass(pybind11::module_& module, const char* name, std::initializer_list<const char*> fields,
                           const char* doc) {
    pybind11::tuple names(fields.size());
    std::size_t i = 0;
    for (const char* field : fields) names[i++] = field;
    pybind11::object record = pybind11::module_::import("collections")
                                  .attr("namedtuple")(name, names, pybind11::arg("module") = "vesk");
    record.attr("__doc__") = doc;
    module.add_object(name, record);
}

}  // namespace vesk::python
