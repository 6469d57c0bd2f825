/*
 * Hands C++ result vectors to numpy without copying their elements, and copies Python array-likes
 * into vectors of doubles. TakeOver moves a vector to the heap and lets a capsule delete it when
 * numpy frees the array. Complex and ChainMatrix storage is read as complex128.
 */
#include "python/numpy_arrays.h"

#include <memory>
#include <string>
#include <type_traits>
#include <utility>

namespace py = pybind11;

namespace vesk::python {
namespace {

// Complex and ChainMatrix are plain pairs of doubles, laid out as numpy's
// complex128 and 2 x 2 complex128 are.
static_assert(std::is_standard_layout_v<Complex> && sizeof(Complex) == sizeof(std::complex<double>));
// A ChainMatrix is four Complex in a row, so n matrices read as a C-order array of shape (n, 2,
// 2).
static_assert(std::is_standard_layout_v<ChainMatrix> && sizeof(ChainMatrix) == 4 * sizeof(Complex));

// An array of `Element` over the vector's storage, which a capsule owns
// until numpy lets the array go.
template <typename Element, typename Stored>
py::array_t<Element> TakeOver(std::vector<Stored>&& values, std::vector<py::ssize_t> shape) {
    // The unique_ptr frees the vector if making the capsule throws; ownership passes to the
    // capsule only once it exists.
    auto owned = std::make_unique<std::vector<Stored>>(std::move(values));
    // The pointer is taken from the heap vector, whose buffer the capsule keeps alive as long as
    // the array lives.
    const auto* data = reinterpret_cast<const Element*>(owned->data());
    py::capsule owner(owned.get(), [](void* p) { delete static_cast<std::vector<Stored>*>(p); });
    owned.release();
    return py::array_t<Element>(std::move(shape), data, owner);
}

using InputArray = py::array_t<double, py::array::c_style | py::array::forcecast>;

InputArray InputOf(py::handle array_like, const char* what) {
    // ensure converts to a C-contiguous float64 array and gives a null array when conversion
    // fails, which becomes a TypeError.
    InputArray array = InputArray::ensure(array_like);
    if (!array) throw py::type_error(std::string(what) + " must be an array-like of numbers convertible to float64");
    if (array.ndim() != 1) throw py::value_error(std::string(what) + " must be one-dimensional");
    return array;
}

}  // namespace

RealArray ArrayOf(std::vector<double>&& values) {
    const auto count = static_cast<py::ssize_t>(values.size());
    return TakeOver<double>(std::move(values), {count});
}

ComplexArray ArrayOf(std::vector<Complex>&& values) {
    const auto count = static_cast<py::ssize_t>(values.size());
    return TakeOver<std::complex<double>>(std::move(values), {count});
}

ComplexArray ArrayOf(std::vector<ChainMatrix>&& matrices) {
    const auto count = static_cast<py::ssize_t>(matrices.size());
    return TakeOver<std::complex<double>>(std::move(matrices), {count, 2, 2});
}

// A numpy array of shape (count, 2, 2) with storage of its own; its elements are not set here.
ComplexArray MatrixArray(std::size_t count) {
    return ComplexArray(std::vector<py::ssize_t>{static_cast<py::ssize_t>(count), 2, 2});
}

std::vector<double> DoublesOf(py::handle array_like, const char* what) {
    const InputArray array = InputOf(array_like, what);
    // The elements are copied out because the array may be a converted temporary that ends with
    // this call.
    return {array.data(), array.data() + array.size()};
}

}  // namespace vesk::python
