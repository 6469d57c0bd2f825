/*
 * Builds the design dialog's widgets, reads them into DesignFields, and on acceptance runs
 * DesignFromFields, keeping the dialog open with the problem shown until a design succeeds. The
 * combo boxes' indices are cast straight to FilterFamily and FilterKind, so their items must keep
 * the order of kFamilyWords, kKindWords and those enums. EnableFields runs at construction and
 * whenever family, kind or order mode changes; a disabled field reads as empty. AskDesign wraps
 * one modal run and returns the text only when accepted.
 */
#include "app/window/design_dlg.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace vesk {
namespace {

// The unit is a placeholder, shown only while the field is empty.
QLineEdit* NumberField(QWidget* parent, const QString& text, const QString& unit) {
    auto* field = new QLineEdit(text, parent);
    field->setPlaceholderText(unit);
    return field;
}

// Trimmed text of an enabled field, and an empty string for a disabled one, so a greyed-out value
// never reaches the arguments.
std::string Text(const QLineEdit* field) { return field->isEnabled() ? field->text().trimmed().toStdString() : std::string(); }

}  // namespace

CDesignDlg::CDesignDlg(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("フィルタの設計"));
    m_family = new QComboBox(this);
    // Item i is the word of FilterFamily i, since Fields casts the index back; the kind box below
    // follows the same rule.
    for (const std::string_view word : kFamilyWords) m_family->addItem(QString::fromUtf8(word.data(), word.size()));
    m_kind = new QComboBox(this);
    for (const std::string_view word : kKindWords) m_kind->addItem(QString::fromUtf8(word.data(), word.size()));
    m_orderMode = new QComboBox(this);
    // Index 0 means by order and index 1 from stopband and attenuation; Fields and EnableFields
    // test only for 0.
    m_orderMode->addItems({QStringLiteral("次数で"), QStringLiteral("阻止域と減衰量から")});
    // Defaults: order 5, cutoff 1k (an SI prefix), source 50 Ω; the other fields start empty.
    m_order = NumberField(this, QStringLiteral("5"), {});
    m_stopband = NumberField(this, {}, QStringLiteral("Hz"));
    m_attenuation = NumberField(this, {}, QStringLiteral("dB"));
    m_cutoff = NumberField(this, QStringLiteral("1k"), QStringLiteral("Hz"));
    m_center = NumberField(this, {}, QStringLiteral("Hz"));
    m_bandwidth = NumberField(this, {}, QStringLiteral("Hz"));
    m_ripple = NumberField(this, {}, QStringLiteral("dB"));
    m_source = NumberField(this, QStringLiteral("50"), QStringLiteral("Ω"));
    m_load = NumberField(this, {}, QStringLiteral("Ω (信号源と同じ)"));
    m_first = new QComboBox(this);
    // Index 0 is shunt; Fields maps any other index to series.
    m_first->addItems({QStringLiteral("shunt"), QStringLiteral("series")});
    m_problem = new QLabel(this);
    m_problem->setWordWrap(true);
    m_problem->setTextFormat(Qt::PlainText);
    // Word wrap so that a long refusal fits the dialog's width; plain text so that it is not read
    // as markup.
    m_problem->setStyleSheet(QStringLiteral("color: #c00000"));

    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("特性"), m_family);
    form->addRow(QStringLiteral("種類"), m_kind);
    form->addRow(QStringLiteral("次数の決め方"), m_orderMode);
    form->addRow(QStringLiteral("次数"), m_order);
    form->addRow(QStringLiteral("阻止域端"), m_stopband);
    form->addRow(QStringLiteral("減衰量"), m_attenuation);
    form->addRow(QStringLiteral("遮断周波数"), m_cutoff);
    form->addRow(QStringLiteral("中心周波数"), m_center);
    form->addRow(QStringLiteral("帯域幅"), m_bandwidth);
    form->addRow(QStringLiteral("リプル"), m_ripple);
    form->addRow(QStringLiteral("信号源抵抗"), m_source);
    form->addRow(QStringLiteral("負荷抵抗"), m_load);
    form->addRow(QStringLiteral("最初の枝"), m_first);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Cancel, this);
    // The button has AcceptRole, so a click emits accepted, which reaches the overridden accept
    // below rather than closing the dialog directly.
    m_designButton = buttons->addButton(QStringLiteral("設計"), QDialogButtonBox::AcceptRole);
    m_designButton->setDefault(true);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(m_problem);
    layout->addWidget(buttons);

    connect(buttons, &QDialogButtonBox::accepted, this, &CDesignDlg::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &CDesignDlg::reject);
    // Only these three boxes change which fields apply; the first-branch box does not.
    for (QComboBox* box : {m_family, m_kind, m_orderMode}) {
        connect(box, &QComboBox::currentIndexChanged, this, &CDesignDlg::EnableFields);
    }
    // Run once so that the enablement matches the default choices before the dialog is first
    // shown.
    EnableFields();
}

DesignFields CDesignDlg::Fields() const {
    // Each field goes through Text, so disabled fields come out empty.
    return DesignFields{.family = static_cast<FilterFamily>(m_family->currentIndex()),
                        .kind = static_cast<FilterKind>(m_kind->currentIndex()),
                        .by_order = m_orderMode->currentIndex() == 0,
                        .order = Text(m_order),
                        .stopband = Text(m_stopband),
                        .attenuation = Text(m_attenuation),
                        .cutoff = Text(m_cutoff),
                        .center = Text(m_center),
                        .bandwidth = Text(m_bandwidth),
                        .ripple = Text(m_ripple),
                        .source = Text(m_source),
                        .load = Text(m_load),
                        .first = m_first->currentIndex() == 0 ? FirstBranch::kShunt : FirstBranch::kSeries};
}

// A field the family and kind do not take is greyed out and left out.
void CDesignDlg::EnableFields() {
    // Only family, kind and by_order are set, which is all that TakesAttenuation, TakesBand and
    // TakesRipple read.
    DesignFields fields;
    fields.family = static_cast<FilterFamily>(m_family->currentIndex());
    fields.kind = static_cast<FilterKind>(m_kind->currentIndex());
    fields.by_order = m_orderMode->currentIndex() == 0;
    // For example Butterworth lowpass by order enables order and cutoff only; elliptic bandpass by
    // order enables order, attenuation, center, bandwidth and ripple.
    m_order->setEnabled(fields.by_order);
    m_stopband->setEnabled(!fields.by_order);
    m_attenuation->setEnabled(TakesAttenuation(fields));
    m_cutoff->setEnabled(!TakesBand(fields.kind));
    m_center->setEnabled(TakesBand(fields.kind));
    m_bandwidth->setEnabled(TakesBand(fields.kind));
    m_ripple->setEnabled(TakesRipple(fields.family));
}

void CDesignDlg::accept() {
    // On failure QDialog::accept is not called, so the dialog stays open with the problem shown
    // and the fields kept.
    FieldsDesign design = DesignFromFields(Fields());
    if (!design.designed()) {
        m_problem->setText(QString::fromStdString(design.problem));
        return;
    }
    // Clears a problem left from an earlier failed attempt.
    m_problem->clear();
    m_text = std::move(design.text);
    QDialog::accept();
}

std::optional<std::string> AskDesign(QWidget* owner) {
    CDesignDlg dialog(owner);
    // Any result other than Accepted, such as Cancel or closing the window, gives nothing.
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return dialog.DesignedText();
}

}  // namespace vesk
