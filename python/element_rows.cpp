#include "python/element_rows.h"

#include <cmath>
#include <optional>
#include <string>

#include "python/float_repr.h"
#include "python/notices.h"

namespace vesk::python {
namespace {

// "tol_C1 of section 3" for section `index` (from 0), as messages name it.
std::string PlaceText(const char* attribute, std::size_t index) {
    return std::string(attribute) + " of section " + std::to_string(index + 1);
}

// Raises vesk.RefusedError for the attribute of section `index`.
[[noreturn]] void CannotWrite(const char* attribute, std::size_t index, const std::string& reason) {
    RaiseRefused("cannot write " + PlaceText(attribute, index) + ": " + reason);
}

// The attributes of a part's loss, which a refusal names.
struct LossAttributes {
    const char* q;
    const char* at_hz;
};

// The "Q N [at HZ]" of a part's loss, none for a lossless part at every
// frequency whose line gave no Q.
void StateLoss(const Loss& loss, bool file_gives_q, std::size_t index, const LossAttributes& names,
               Annotation& note) {
    if (loss == Loss{} && !file_gives_q) return;
    if (!(loss.Q > 0.0)) {
        CannotWrite(names.q, index, "a Q is a number above 0 (inf for lossless), not " + FloatRepr(loss.Q));
    }
    if (!(loss.at_hz >= 0.0) || std::isinf(loss.at_hz)) {
        CannotWrite(names.at_hz, index,
                    "Q holds at a finite number of hertz above 0, or 0 at every frequency, not " +
                        FloatRepr(loss.at_hz));
    }
    note.q = loss.Q;
    if (loss.at_hz != 0.0) note.q_at_hz = loss.at_hz;
}

// The "tol N%" of a value: none for 0, tol 0% for an exact value, else the
// spread as a fraction. The file holds the percentage fraction * 100, which
// a read divides by 100: a fraction that does not come back from it (0.013,
// say) is written as that nearest percentage, with a warning.
std::optional<double> ToleranceNote(double tolerance, std::size_t index, const char* attribute) {
    if (tolerance == 0.0) return std::nullopt;
    if (tolerance == Tolerances::kExactValue) return 0.0;
    if (!(tolerance > 0.0 && tolerance < 1.0)) {
        CannotWrite(attribute, index,
                    "a tolerance is a fraction above 0 and below 1, 0 (none given) or -1 (exact), not " +
                        FloatRepr(tolerance));
    }
    if (const double read_back = tolerance * 100.0 / 100.0; read_back != tolerance) {
        Warn(PlaceText(attribute, index) + " is " + FloatRepr(tolerance) +
             ", which no percentage gives: it is written as the nearest, which reads back as " +
             FloatRepr(read_back));
    }
    return tolerance;
}

CircuitElement RowOf(const Section& section, const FileRow* file_row, std::size_t index) {
    CircuitElement row{.type = static_cast<int>(section.kind), .R = section.R, .L1 = section.L1, .C1 = section.C1};
    StateLoss(section.L1_loss, file_row != nullptr && file_row->gives_L1_q, index, {"Q_L1", "Q_L1_at_hz"},
              row.L1_note);
    StateLoss(section.C1_loss, file_row != nullptr && file_row->gives_C1_q, index, {"Q_C1", "Q_C1_at_hz"},
              row.C1_note);
    row.R_note.tol = ToleranceNote(section.tolerance.R, index, "tol_R");
    row.L1_note.tol = ToleranceNote(section.tolerance.L1, index, "tol_L1");
    row.C1_note.tol = ToleranceNote(section.tolerance.C1, index, "tol_C1");
    return row;
}

}  // namespace

std::vector<CircuitElement> ElementRowsOf(const CircuitObject& circuit, const Ladder& ladder) {
    std::vector<CircuitElement> rows;
    rows.reserve(ladder.sections.size());
    for (std::size_t i = 0; i < ladder.sections.size(); ++i) {
        rows.push_back(RowOf(ladder.sections[i], FileRowOf(circuit, i), i));
    }
    return rows;
}

}  // namespace vesk::python
