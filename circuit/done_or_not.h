// The result of an action that yields nothing but may be turned down: done,
// or why not. Never a text that is empty on success.
#pragma once

#include <cassert>
#include <optional>
#include <utility>

namespace vesk {

template <typename Why>
class DoneOrNot {
public:
    DoneOrNot() = default;                              // done
    DoneOrNot(Why why) : why_(std::move(why)) {}        // NOLINT: implicit on purpose

    bool ok() const { return !why_.has_value(); }
    const Why& why() const {
        assert(!ok());
        return *why_;
    }

private:
    std::optional<Why> why_;
};

}  // namespace vesk
