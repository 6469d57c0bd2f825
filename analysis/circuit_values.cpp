#include "analysis/circuit_values.h"

#include <algorithm>
#include <cassert>
#include <span>

namespace vesk {
namespace {

// The first `count` entries of a table, none when count < 0.
template <typename T, std::size_t N>
std::span<const T> Used(const std::array<T, N>& table, int count) {
    assert(count <= static_cast<int>(N));
    return std::span<const T>(table).first(static_cast<std::size_t>(std::max(count, 0)));
}

// The loss a field's Q gives, or the default loss when it gives none.
Loss LossOf(const Annotation& note, const Loss& otherwise) {
    if (!note.q) return otherwise;
    return {*note.q, note.q_at_hz.value_or(0.0)};
}

// A field's tolerance as its line gives it: none (0), exact, or a spread.
double ToleranceOf(const Annotation& note) {
    if (!note.tol) return 0.0;
    return *note.tol == 0.0 ? Tolerances::kExactValue : *note.tol;
}

}  // namespace

Section SectionOf(const CircuitElement& row, const PartOptions& parts) {
    Section section;
    section.kind = static_cast<ElementType>(row.type);
    section.R = row.R;
    section.L1 = row.L1;
    section.C1 = row.C1;
    if (parts.ideal) return section;
    section.L1_loss = LossOf(row.L1_note, parts.inductor);
    section.C1_loss = LossOf(row.C1_note, parts.capacitor);
    section.tolerance = {ToleranceOf(row.R_note), ToleranceOf(row.L1_note), ToleranceOf(row.C1_note)};
    return section;
}

CircuitValues CircuitValuesOf(const CircuitDescription& record, const PartOptions& parts) {
    CircuitValues values;
    values.ladder.sections.reserve(static_cast<std::size_t>(std::max(record.element_count, 0)));
    for (const CircuitElement& row : Used(record.elements, record.element_count)) {
        values.ladder.sections.push_back(SectionOf(row, parts));
    }
    const std::span<const double> samples = Used(record.samples, record.sample_count);
    values.waveform = {{samples.begin(), samples.end()}, record.sampling_period};
    values.plot = {record.Y_max, record.Y_memori, record.gain_hosei};
    values.file_sweep = {record.f_min, record.f_max};
    return values;
}

}  // namespace vesk
