// The result of an analysis: its values, or the message that refuses it.
#pragma once

#include <cassert>
#include <optional>
#include <string>
#include <utility>
#include <variant>

namespace vesk {

// Why an analysis computed nothing, as a message ready to show the user.
struct Refusal {
    std::string message;
    // The refusal is of an option the user gave rather than of the file.
    bool of_an_option = false;
};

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
