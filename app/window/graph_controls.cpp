#include "app/window/graph_controls.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QSpinBox>

#include <charconv>
#include <cmath>

#include "circuit/number_text.h"
#include "plot/view_table.h"

namespace vesk {
namespace {

// An entry in which Enter finishes the entry and nothing else: the key does
// not go on to press the dialog's default button.
template <typename Entry>
class EnterFinishes : public Entry {
public:
    using Entry::Entry;

protected:
    void keyPressEvent(QKeyEvent* event) override {
        Entry::keyPressEvent(event);
        if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) event->accept();
    }
};

}  // namespace

std::optional<double> SweepEndFromText(const QString& text) {
    std::string bytes = text.trimmed().toStdString();
    if (!bytes.empty() && bytes.front() == '+') bytes.erase(0, 1);
    double value = 0.0;
    const auto [end, error] = std::from_chars(bytes.data(), bytes.data() + bytes.size(), value);
    if (bytes.empty() || error != std::errc() || end != bytes.data() + bytes.size() || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

QString SweepEndText(std::optional<double> end) {
    return end ? QString::fromStdString(Shortest(*end)) : QString();
}

GraphControls::GraphControls(QWidget* parent) : QWidget(parent) {
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);

    layout->addWidget(new QLabel(QStringLiteral("表示"), this));
    m_view = new QComboBox(this);
    // The views in the order of their rows, each entry holding its view.
    for (const ViewRow& row : FrequencyViewRows()) {
        m_view->addItem(QString::fromUtf8(row.label), static_cast<int>(row.view));
    }
    layout->addWidget(m_view);

    layout->addSpacing(8);
    layout->addWidget(new QLabel(QStringLiteral("掃引"), this));
    m_from = AddEndEntry(QStringLiteral("f_min"));
    layout->addWidget(m_from);
    layout->addWidget(new QLabel(QStringLiteral("〜"), this));
    m_to = AddEndEntry(QStringLiteral("f_max"));
    layout->addWidget(m_to);
    layout->addWidget(new QLabel(QStringLiteral("Hz"), this));

    m_points = new EnterFinishes<QSpinBox>(this);
    m_points->setRange(FrequencySweep::kMinPoints, FrequencySweep::kMaxPoints);
    m_points->setValue(FrequencySweep::kDefaultPoints);
    m_points->setSuffix(QStringLiteral(" 点"));
    m_points->setKeyboardTracking(false);  // one change per entry, not per digit
    layout->addWidget(m_points);

    m_scale = new QComboBox(this);
    m_scale->addItems({QStringLiteral("リニア"), QStringLiteral("対数")});
    layout->addWidget(m_scale);

    connect(m_view, &QComboBox::activated, this, &GraphControls::choicesEdited);
    connect(m_scale, &QComboBox::activated, this, &GraphControls::choicesEdited);
    connect(m_from, &QLineEdit::editingFinished, this, &GraphControls::choicesEdited);
    connect(m_to, &QLineEdit::editingFinished, this, &GraphControls::choicesEdited);
    connect(m_points, &QSpinBox::valueChanged, this, &GraphControls::choicesEdited);
}

QLineEdit* GraphControls::AddEndEntry(const QString& placeholder) {
    auto* entry = new EnterFinishes<QLineEdit>(this);
    entry->setPlaceholderText(placeholder);
    entry->setToolTip(QStringLiteral("空欄: ファイルの %1").arg(placeholder));
    // A decimal number or nothing; editing finishes only on such a text.
    static const QRegularExpression kNumber(QStringLiteral(R"(\s*([+-]?(\d+\.?\d*|\.\d+)([eE][+-]?\d+)?)?\s*)"));
    entry->setValidator(new QRegularExpressionValidator(kNumber, entry));
    entry->setMaximumWidth(entry->fontMetrics().horizontalAdvance(QStringLiteral("0000000000")) + 12);
    return entry;
}

FrequencyChoices GraphControls::Choices() const {
    FrequencyChoices choices;
    choices.view = static_cast<FrequencyView>(m_view->currentData().toInt());
    choices.sweep.from = SweepEndFromText(m_from->text());
    choices.sweep.to = SweepEndFromText(m_to->text());
    choices.sweep.points = m_points->value();
    choices.sweep.scale = m_scale->currentIndex() == 1 ? SweepScale::kLogarithmic : SweepScale::kLinear;
    return choices;
}

void GraphControls::SetChoices(const FrequencyChoices& choices) {
    const QSignalBlocker block_points(m_points);
    m_view->setCurrentIndex(std::max(0, m_view->findData(static_cast<int>(choices.view))));
    m_from->setText(SweepEndText(choices.sweep.from));
    m_to->setText(SweepEndText(choices.sweep.to));
    m_points->setValue(choices.sweep.points);
    m_scale->setCurrentIndex(choices.sweep.scale == SweepScale::kLogarithmic ? 1 : 0);
}

}  // namespace vesk
