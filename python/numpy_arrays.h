// numpy arrays in and out. Results take over the vectors the core filled, so
// that no value is copied; inputs are converted from any array-like that
// numpy turns into float64.
#pragma once

#include <pybind11/numpy.h>
#include <pybind11/pybind11.h>

#include <complex>
#include <cstddef>
#include <vector>

#include "network/complex.h"

namespace vesk::python {

using RealArray = pybind11::array_t<double>;
using ComplexArray = pybind11::array_t<std::complex<double>>;

// A one-dimensional float64 array holding the vector's values.
RealArray ArrayOf(std::vector<double>&& values);

// A one-dimensional complex128 array holding the vector's values.
ComplexArray ArrayOf(std::vector<Complex>&& values);

// An n x 2 x 2 complex128 array, entry [b] the matrix [[A, B], [C, D]].
ComplexArray ArrayOf(std::vector<ChainMatrix>&& matrices);

// A new, uninitialised n x 2 x 2 complex128 array.
ComplexArray MatrixArray(std::size_t count);

// The values of a one-dimensional array-like as float64; `what` names the
// argument in the TypeError or ValueError raised for anything else.
std::vector<double> DoublesOf(pybind11::handle array_like, const char* what);

}  // namespace vesk::python
