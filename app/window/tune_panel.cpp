/*
 * Lists each section of a ladder as grid rows and lets the user step its values. `ShowLadder`
 * compares the sections with their values zeroed against the last ones listed. It rebuilds the
 * rows only when that shape differs, then refreshes every value's text and boldness. `m_rows` maps
 * a (section, field) key to that row's label and buttons, and `Rebuild` empties it whenever it
 * deletes the widgets. Step, undo and save clicks leave only as signals. The step signal carries
 * the size picked from the keys held at the press.
 */
#include "app/window/tune_panel.h"

#include <QApplication>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <string>

#include "app/window/tuned_circuit.h"
#include "plot/si_format.h"

namespace vesk {
namespace {

constexpr int kValueDigits = 5;  // enough to see a step of 0.1 %
constexpr int kPanelWidth = 260;

// Ctrl picks a series step and Shift the finer of each pair: no keys step 1 %, Shift 0.1 %, Ctrl
// E24 and Ctrl+Shift E96.
StepKind StepKindFor(Qt::KeyboardModifiers modifiers) {
    const bool shift = modifiers.testFlag(Qt::ShiftModifier);
    if (modifiers.testFlag(Qt::ControlModifier)) return shift ? StepKind::kE96 : StepKind::kE24;
    return shift ? StepKind::kTenth : StepKind::kPercent;
}

// A step button that remembers the keys held when it was pressed, by mouse
// or by keyboard, so that its click knows the size of the step.
class StepButton : public QToolButton {
public:
    using QToolButton::QToolButton;
    // The kind comes from the keys held at the last press, not at the click. Pressing or releasing
    // Shift or Ctrl while the mouse stays down does not change an auto-repeating step.
    StepKind kind() const { return StepKindFor(m_modifiers); }

protected:
    void mousePressEvent(QMouseEvent* event) override {
        m_modifiers = event->modifiers();
        QToolButton::mousePressEvent(event);
    }
    void keyPressEvent(QKeyEvent* event) override {
        m_modifiers = event->modifiers();
        QToolButton::keyPressEvent(event);
    }

private:
    // An empty set of flags until the first press, so a click with no press event seen steps by 1
    // %.
    Qt::KeyboardModifiers m_modifiers;
};

// The text after the section's number in its title row; any kind not listed shows "?".
const char* KindName(int kind) {
    switch (kind) {
        case ShuntResistor: return "並列 R";
        case SeriesResistor: return "直列 R";
        case ShuntCapacitor: return "並列 C";
        case SeriesInductor: return "直列 L";
        case SeriesParallelLC: return "直列 LC 並列共振";
        case ShuntSeriesLC: return "並列 LC 直列共振";
        case ShuntInductor: return "並列 L";
        case SeriesCapacitor: return "直列 C";
        default: return "?";
    }
}

// Empty for the type, which `FormatReading` then prints without a unit.
const char* UnitOf(Field field) {
    switch (field) {
        case Field::R: return "Ω";
        case Field::L1: return "H";
        case Field::C1: return "F";
        case Field::type: break;
    }
    return "";
}

// 0 for the type, which `PartNotes` reads as no tolerance given.
double ToleranceOf(const Tolerances& tolerance, Field field) {
    switch (field) {
        case Field::R: return tolerance.R;
        case Field::L1: return tolerance.L1;
        case Field::C1: return tolerance.C1;
        case Field::type: break;
    }
    return 0.0;
}

// What the file gives besides the value: "Q 50", "Q 50 @ 1 kHz", "±1 %".
std::string PartNotes(const Section& section, Field field) {
    std::string notes;
    // Only L1 and C1 carry a loss, so an R row can show a tolerance at most.
    const Loss* loss = field == Field::L1 ? &section.L1_loss : field == Field::C1 ? &section.C1_loss : nullptr;
    if (loss != nullptr && !loss->lossless()) {
        notes += "Q " + FormatSi(loss->Q, 4);
        if (loss->at_hz > 0.0) notes += " @ " + FormatSiWithUnit(loss->at_hz, "Hz", 4);
    }
    const double tolerance = ToleranceOf(section.tolerance, field);
    // The tolerance is a fraction: 0.01 shows as "±1 %". After a Q note it is set off by two
    // spaces, as in "Q 50  ±1 %".
    if (tolerance > 0.0) notes += (notes.empty() ? "±" : "  ±") + FormatSi(tolerance * 100.0, 4) + " %";
    return notes;
}

// Zeroing R, L1 and C1 leaves what decides the rows. A step, which moves only these values,
// therefore keeps the shape equal, and the rows survive the redraw it causes.
Section Shape(Section section) {
    section.R = section.L1 = section.C1 = 0.0;
    return section;
}

// Builds the text from the keyword's bytes and length, so it need not end in a null.
QString FieldName(Field field) { return QString::fromUtf8(Keyword(field).data(), static_cast<int>(Keyword(field).size())); }

}  // namespace

// The rows sit in `m_list` inside a scroll area that only scrolls up and down, since the panel's
// width is fixed. Undo and save start disabled until the first `ShowLadder`.
TunePanel::TunePanel(QWidget* parent) : QWidget(parent) {
    setFixedWidth(kPanelWidth);
    auto* scroll = new QScrollArea(this);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_list = new QWidget(scroll);
    m_grid = new QGridLayout(m_list);
    m_grid->setAlignment(Qt::AlignTop);
    scroll->setWidget(m_list);
    m_undo = new QPushButton(QStringLiteral("元に戻す"), this);
    m_undo->setToolTip(QStringLiteral("最後の調整を取り消す (Ctrl+Z)"));
    m_save = new QPushButton(QStringLiteral("保存"), this);
    m_save->setToolTip(QStringLiteral("調整した値をファイルに書き込む"));
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_undo);
    buttons->addWidget(m_save);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(scroll, 1);
    column->addLayout(buttons);
    connect(m_undo, &QPushButton::clicked, this, &TunePanel::undoRequested);
    connect(m_save, &QPushButton::clicked, this, &TunePanel::saveRequested);
    m_undo->setEnabled(false);
    m_save->setEnabled(false);
}

// Orders the map by section, then by field.
TunePanel::Key TunePanel::KeyOf(const SectionField& place) { return {place.section, static_cast<int>(place.field)}; }

void TunePanel::ShowLadder(const Ladder& ladder, std::span<const ValueChange> changes, bool can_undo) {
    std::vector<Section> shapes;
    shapes.reserve(ladder.sections.size());
    for (const Section& section : ladder.sections) shapes.push_back(Shape(section));
    // Rebuilding deletes every row widget, including a step button the user may be holding down.
    // It is done only for a new file or a different set of sections.
    if (shapes != m_shapes) {
        m_shapes = std::move(shapes);
        Rebuild(ladder);
    }
    for (auto& [key, row] : m_rows) {
        const auto field = static_cast<Field>(key.second);
        // `m_rows` was built from a ladder of this same shape, so each key's section index is in
        // range here.
        const double value = ComponentValue(ladder.sections[static_cast<std::size_t>(key.first)], field);
        row.value->setText(QString::fromStdString(FormatReading(value, UnitOf(field), kValueDigits)));
        // Bold marks a row whose key matches any change; changes whose target is not a
        // `SectionField` never mark a row.
        const bool changed = std::any_of(changes.begin(), changes.end(), [&](const ValueChange& change) {
            const auto* place = std::get_if<SectionField>(&change.target);
            return place != nullptr && KeyOf(*place) == key;
        });
        QFont font = row.value->font();
        font.setBold(changed);
        row.value->setFont(font);
    }
    m_undo->setEnabled(can_undo);
    // Save follows the changes, not the steps. Stepping a value away and back leaves undo enabled
    // but may leave nothing to save.
    m_save->setEnabled(!changes.empty());
}

void TunePanel::Rebuild(const Ladder& ladder) {
    // Deletes each row widget with its layout item. `m_rows` is cleared next because its pointers
    // now dangle.
    while (QLayoutItem* item = m_grid->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    m_rows.clear();
    int row = 0;
    for (std::size_t i = 0; i < ladder.sections.size(); ++i) AddSection(static_cast<int>(i), ladder.sections[i], row);
}

// Adds a title row spanning four columns, then for each used field a row of name, value, down and
// up, with a notes row under it where notes exist. For example, an LC section with notes on both
// parts takes 1 + 2 + 2 = 5 rows. `row` is left after the last of them.
void TunePanel::AddSection(int index, const Section& section, int& row) {
    auto* title = new QLabel(QString::number(index + 1) + QStringLiteral("  ") + QString::fromUtf8(KindName(section.kind)),
                             m_list);
    m_grid->addWidget(title, row++, 0, 1, 4);
    for (const Field field : FieldsUsedBy(section.kind)) {
        const SectionField place{index, field};
        auto* value = new QLabel(m_list);
        value->setTextFormat(Qt::PlainText);
        value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        const std::string notes = PartNotes(section, field);
        // The same notes show both as the value's tooltip and as their own line below.
        if (!notes.empty()) value->setToolTip(QString::fromStdString(notes));
        m_grid->addWidget(new QLabel(QStringLiteral("  ") + FieldName(field), m_list), row, 0);
        m_grid->addWidget(value, row, 1);
        // `operator[]` creates the entry; a field appears only once per section, so no row is
        // overwritten.
        ValueRow& entry = m_rows[KeyOf(place)];
        entry.value = value;
        entry.down = AddStepButton(place, -1);
        entry.up = AddStepButton(place, +1);
        m_grid->addWidget(entry.down, row, 2);
        m_grid->addWidget(entry.up, row, 3);
        ++row;
        if (!notes.empty()) {
            auto* note = new QLabel(QStringLiteral("    ") + QString::fromStdString(notes), m_list);
            note->setTextFormat(Qt::PlainText);
            m_grid->addWidget(note, row++, 0, 1, 4);
        }
    }
}

QAbstractButton* TunePanel::AddStepButton(const SectionField& place, int direction) {
    auto* button = new StepButton(m_list);
    button->setText(direction > 0 ? QStringLiteral("+") : QStringLiteral("−"));
    // Holding the button repeats the click, and each repeat is a separate `stepRequested`, so each
    // is a separate undo step.
    button->setAutoRepeat(true);
    button->setToolTip(QStringLiteral("1 % (Shift: 0.1 %, Ctrl: E24, Ctrl+Shift: E96)"));
    connect(button, &QToolButton::clicked, this,
            [this, button, place, direction] { emit stepRequested(place, direction, button->kind()); });
    return button;
}

// Null for any place not listed, including a field the section does not use.
QAbstractButton* TunePanel::stepButton(const SectionField& place, int direction) const {
    const auto found = m_rows.find(KeyOf(place));
    if (found == m_rows.end()) return nullptr;
    return direction < 0 ? found->second.down : found->second.up;
}

// The text as last set by `ShowLadder`, formatted with `kValueDigits` significant digits.
QString TunePanel::valueText(const SectionField& place) const {
    const auto found = m_rows.find(KeyOf(place));
    return found == m_rows.end() ? QString() : found->second.value->text();
}

}  // namespace vesk
