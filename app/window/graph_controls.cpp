/*
 * Builds the control row for the frequency command and converts between its contents and
 * FrequencyChoices. The constructor lays the controls into a FlowLayout as label-and-entry groups
 * and routes every finished edit to choicesEdited. Choices reads all the controls at once, parsing
 * the number entries with SweepEndFromText. SetChoices writes them back, formatting numbers with
 * SweepEndText, without emitting choicesEdited.
 */
#include "app/window/graph_controls.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QSpinBox>

#include <charconv>
#include <cmath>

#include "app/window/enter_finishes.h"
#include "app/window/flow_layout.h"
#include "circuit/number_text.h"
#include "plot/view_table.h"

namespace vesk {
namespace {

// Pixel gaps passed to FlowLayout::AddWidget; the first control of a new group is kControlGap +
// kGroupGap = 14 pixels after the one before it.
constexpr int kControlGap = 6;  // between two controls
constexpr int kGroupGap = 8;    // more between the view and the sweep, and before the value axis
// Counts of '0' characters whose width, plus a margin, caps an entry's width.
constexpr int kSweepEndDigits = 10;  // the width of a sweep end's entry
constexpr int kAxisEndDigits = 5;

}  // namespace

std::optional<double> SweepEndFromText(const QString& text) {
    std::string bytes = text.trimmed().toStdString();
    // std::from_chars takes no leading '+', so one is dropped here; "+-5" still fails.
    if (!bytes.empty() && bytes.front() == '+') bytes.erase(0, 1);
    double value = 0.0;
    const auto [end, error] = std::from_chars(bytes.data(), bytes.data() + bytes.size(), value);
    // Refuses empty text, a parse error, trailing characters ("1e3x"), values out of double's
    // range ("1e400") and the infinities and NaN that from_chars accepts.
    if (bytes.empty() || error != std::errc() || end != bytes.data() + bytes.size() || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

// No value gives empty text, which SweepEndFromText reads back as nothing.
QString SweepEndText(std::optional<double> end) {
    return end ? QString::fromStdString(Shortest(*end)) : QString();
}

GraphControls::GraphControls(QWidget* parent) : QWidget(parent) {
    // A label and the entries it names wrap as one.
    auto* layout = new FlowLayout(this);
    const auto add = [&](QWidget* widget, int gap, bool keep_with_previous) {
        layout->AddWidget(widget, gap, keep_with_previous);
    };

    add(new QLabel(QStringLiteral("表示"), this), 0, false);
    m_view = new EnterFinishes<QComboBox>(this);
    // The views in the order of their rows, each entry holding its view.
    for (const ViewRow& row : FrequencyViewRows()) {
        m_view->addItem(QString::fromUtf8(row.label), static_cast<int>(row.view));
    }
    // Kept with its label, so the chooser never starts a row of its own.
    add(m_view, kControlGap, true);

    add(new QLabel(QStringLiteral("掃引"), this), kControlGap + kGroupGap, false);
    m_from = AddSweepEnd(QStringLiteral("f_min"));
    add(m_from, kControlGap, true);
    // The separator starts a group; the upper end and the unit that follow stay on its row.
    add(new QLabel(QStringLiteral("〜"), this), kControlGap, false);
    m_to = AddSweepEnd(QStringLiteral("f_max"));
    add(m_to, kControlGap, true);
    add(new QLabel(QStringLiteral("Hz"), this), kControlGap, true);

    m_points = new EnterFinishes<QSpinBox>(this);
    m_points->setRange(FrequencySweep::kMinPoints, FrequencySweep::kMaxPoints);
    m_points->setValue(FrequencySweep::kDefaultPoints);
    m_points->setSuffix(QStringLiteral(" 点"));
    m_points->setKeyboardTracking(false);  // one change per entry, not per digit
    // The points entry and the scale chooser are each a group of their own.
    add(m_points, kControlGap, false);

    m_scale = new EnterFinishes<QComboBox>(this);
    m_scale->addItems({QStringLiteral("リニア"), QStringLiteral("対数")});
    add(m_scale, kControlGap, false);

    // The top panel's value axis: empty ends follow the values.
    add(new QLabel(QStringLiteral("縦軸"), this), kControlGap + kGroupGap, false);
    m_ymin = AddNumberEntry(QStringLiteral("自動"), QStringLiteral("縦軸の下限 (空欄: 自動)"), kAxisEndDigits);
    add(m_ymin, kControlGap, true);
    m_ymax = AddNumberEntry(QStringLiteral("自動"), QStringLiteral("縦軸の上限 (空欄: 自動)"), kAxisEndDigits);
    // Not kept with the lower end, so the upper end may wrap onto the next row.
    add(m_ymax, kControlGap, false);

    // activated and editingFinished come only from the user, not from setCurrentIndex or setText,
    // so SetChoices does not emit choicesEdited through them.
    connect(m_view, &QComboBox::activated, this, &GraphControls::choicesEdited);
    connect(m_scale, &QComboBox::activated, this, &GraphControls::choicesEdited);
    connect(m_from, &QLineEdit::editingFinished, this, &GraphControls::choicesEdited);
    connect(m_to, &QLineEdit::editingFinished, this, &GraphControls::choicesEdited);
    connect(m_ymin, &QLineEdit::editingFinished, this, &GraphControls::choicesEdited);
    connect(m_ymax, &QLineEdit::editingFinished, this, &GraphControls::choicesEdited);
    connect(m_points, &QSpinBox::valueChanged, this, &GraphControls::choicesEdited);
}

QLineEdit* GraphControls::AddSweepEnd(const QString& placeholder) {
    // The tooltip names the file value that an empty entry stands for.
    return AddNumberEntry(placeholder, QStringLiteral("空欄: ファイルの %1").arg(placeholder), kSweepEndDigits);
}

QLineEdit* GraphControls::AddNumberEntry(const QString& placeholder, const QString& tip, int digits_wide) {
    auto* entry = new EnterFinishes<QLineEdit>(this);
    entry->setPlaceholderText(placeholder);
    entry->setToolTip(tip);
    // A decimal number or nothing; editing finishes only on such a text.
    static const QRegularExpression kNumber(QStringLiteral(R"(\s*([+-]?(\d+\.?\d*|\.\d+)([eE][+-]?\d+)?)?\s*)"));
    entry->setValidator(new QRegularExpressionValidator(kNumber, entry));
    // Room for digits_wide zeros in the entry's font, plus 12 pixels.
    entry->setMaximumWidth(entry->fontMetrics().horizontalAdvance(QString(digits_wide, QLatin1Char('0'))) + 12);
    return entry;
}

FrequencyChoices GraphControls::Choices() const {
    FrequencyChoices choices;
    // Each item's data is the view's number, stored by the constructor.
    choices.view = static_cast<FrequencyView>(m_view->currentData().toInt());
    choices.sweep.from = SweepEndFromText(m_from->text());
    choices.sweep.to = SweepEndFromText(m_to->text());
    choices.sweep.points = m_points->value();
    // Index 1 is the second item added in the constructor.
    choices.sweep.scale = m_scale->currentIndex() == 1 ? SweepScale::kLogarithmic : SweepScale::kLinear;
    choices.ymin = SweepEndFromText(m_ymin->text());
    choices.ymax = SweepEndFromText(m_ymax->text());
    return choices;
}

void GraphControls::SetChoices(const FrequencyChoices& choices) {
    // A spin box emits valueChanged on setValue too, unlike the other controls; blocking it keeps
    // SetChoices from reporting a user edit.
    const QSignalBlocker block_points(m_points);
    // findData gives -1 for a view not in the list; that falls back to the first row.
    m_view->setCurrentIndex(std::max(0, m_view->findData(static_cast<int>(choices.view))));
    m_from->setText(SweepEndText(choices.sweep.from));
    m_to->setText(SweepEndText(choices.sweep.to));
    m_points->setValue(choices.sweep.points);
    m_scale->setCurrentIndex(choices.sweep.scale == SweepScale::kLogarithmic ? 1 : 0);
    m_ymin->setText(SweepEndText(choices.ymin));
    m_ymax->setText(SweepEndText(choices.ymax));
}

}  // namespace vesk
