// The result of an analysis: its values, or the refusal that says why there
// are none.
#pragma once

#include <cassert>
#include <utility>
#include <variant>

#include "circuit/refusal.h"

namespace vesk {

template <typename Value>
class Outcome {
public:
    Outcome(Value value) : state_(std::move(value)) {}      // NOLINT: implicit on purpose
    Outcome(Refusal refusal) : state_(std::move(refusal)) {}  // NOLINT

    bool refused() const { return std::holds_alternative<Refusal>(state_); }
    const Refusal& refusal() const {
        assert(refused());
        return std::get<Refusal>(state_);
    }
    Refusal& refusal() {
        assert(refused());
        return std::get<Refusal>(state_);
    }
    const Value& value() const {
        assert(!refused());
        return std::get<Value>(state_);
    }
    Value& value() {
        assert(!refused());
        return std::get<Value>(state_);
    }

private:
    std::variant<Value, Refusal> state_;
};

}  // namespace vesk
