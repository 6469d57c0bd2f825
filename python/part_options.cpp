/*
 * Turns the keywords inductor_q, capacitor_q and ideal into PartOptions and then applies them to a
 * circuit's ladder. PartOptionsOf checks each Q argument through LossOf, which raises ValueError
 * quoting the argument as the caller wrote it, and only then refuses ideal together with a Q.
 * ApplyPartOptions walks the ladder's sections by index. Under ideal it clears each section's
 * losses and tolerances. Otherwise it fills in a default Q where neither the section nor its file
 * row gives one.
 */
#include "python/part_options.h"

#include <pybind11/pybind11.h>

#include <cmath>
#include <string>

#include "python/float_repr.h"

namespace vesk::python {
namespace {

// The argument as the caller wrote it, for the message.
std::string QText(const std::variant<double, std::tuple<double, double>>& q) {
    // A bare Q prints alone, and a pair prints as a tuple. For example (500, 10e3) comes back in
    // that form, so the message shows what was passed.
    if (const double* alone = std::get_if<double>(&q)) return FloatRepr(*alone);
    const auto& [value, at_hz] = std::get<std::tuple<double, double>>(q);
    return "(" + FloatRepr(value) + ", " + FloatRepr(at_hz) + ")";
}

// The loss of a default Q: Q above 0 (inf: lossless), at a frequency
// finite and above 0 when one is given.
Loss LossOf(const QArgument& q, const char* name) {
    // None leaves the default Loss, so that part type gets no default Q.
    if (!q) return {};
    const auto* with_hz = std::get_if<std::tuple<double, double>>(&*q);
    // A bare Q takes at_hz 0.0. The frequency check below applies only to the tuple form.
    const Loss loss = with_hz ? Loss{std::get<0>(*with_hz), std::get<1>(*with_hz)} : Loss{std::get<double>(*q), 0.0};
    // The negated comparison also rejects NaN. An infinite Q passes as lossless, so 80 and (500,
    // 10e3) pass, but 0, -5 and (500, inf) raise.
    if (!(loss.Q > 0.0) || (with_hz && !(loss.at_hz > 0.0 && std::isfinite(loss.at_hz)))) {
        throw pybind11::value_error(std::string(name) +
                                    " needs Q or (Q, HZ), Q above 0 (inf: lossless) and HZ finite above 0, as in 80 "
                                    "or (500, 10e3), not " +
                                    QText(*q));
    }
    return loss;
}

// The part's own loss, or the default when it has none.
void TakeDefault(Loss& loss, bool file_gives_q, const Loss& otherwise) {
    // A Q the file's line gave is kept even when it is lossless. Only sections without their own Q
    // take the default.
    if (loss.lossless() && !file_gives_q) loss = otherwise;
}

}  // namespace

PartOptions PartOptionsOf(const QArgument& inductor_q, const QArgument& capacitor_q, bool ideal) {
    // Both Q values are validated before the ideal check, so a bad Q with ideal raises the Q
    // message first.
    const PartOptions parts{.ideal = ideal,
                            .inductor = LossOf(inductor_q, "inductor_q"),
                            .capacitor = LossOf(capacitor_q, "capacitor_q")};
    if (ideal && (inductor_q || capacitor_q)) {
        throw pybind11::value_error("ideal ignores every Q: it goes without inductor_q and capacitor_q");
    }
    return parts;
}

void ApplyPartOptions(const CircuitObject& circuit, const PartOptions& parts, Ladder& ladder) {
    for (std::size_t i = 0; i < ladder.sections.size(); ++i) {
        Section& section = ladder.sections[i];
        if (parts.ideal) {
            section.L1_loss = {};
            section.C1_loss = {};
            section.tolerance = {};
            continue;
        }
        // A null row counts as a row that gave no Q, so the section takes the default.
        const FileRow* row = FileRowOf(circuit, i);
        TakeDefault(section.L1_loss, row != nullptr && row->gives_L1_q, parts.inductor);
        TakeDefault(section.C1_loss, row != nullptr && row->gives_C1_q, parts.capacitor);
    }
}

}  // namespace vesk::python
