#include "app/window/window_settings.h"

#include <array>
#include <utility>

#include "app/window/graph_controls.h"

namespace vesk {
namespace {

const QString kLastFolder = QStringLiteral("files/last_folder");
const QString kView = QStringLiteral("frequency/view");
const QString kFrom = QStringLiteral("frequency/from");
const QString kTo = QStringLiteral("frequency/to");
const QString kPoints = QStringLiteral("frequency/points");
const QString kScale = QStringLiteral("frequency/scale");

// The stored names, as the command line's --view and --sweep write them.
const std::array<std::pair<FrequencyView, QLatin1StringView>, 4> kViewNames{{
    {FrequencyView::kLevel, QLatin1StringView("level")},
    {FrequencyView::kBode, QLatin1StringView("bode")},
    {FrequencyView::kDelay, QLatin1StringView("delay")},
    {FrequencyView::kImpedance, QLatin1StringView("impedance")},
}};
const QLatin1StringView kLinear("lin");
const QLatin1StringView kLogarithmic("log");

}  // namespace

std::unique_ptr<QSettings> OpenUserSettings() {
    return std::make_unique<QSettings>(QStringLiteral("vesk"), QStringLiteral("vesk"));
}

WindowSettings::WindowSettings(std::unique_ptr<QSettings> store) : m_store(std::move(store)) {}

QString WindowSettings::LastFolder() const { return m_store->value(kLastFolder).toString(); }

void WindowSettings::SetLastFolder(const QString& folder) {
    m_store->setValue(kLastFolder, folder);
    m_store->sync();
}

FrequencyChoices WindowSettings::Choices() const {
    FrequencyChoices choices;
    const QString view = m_store->value(kView).toString();
    for (const auto& [value, name] : kViewNames) {
        if (view == name) choices.view = value;
    }
    choices.sweep.from = SweepEndFromText(m_store->value(kFrom).toString());
    choices.sweep.to = SweepEndFromText(m_store->value(kTo).toString());
    bool is_number = false;
    const int points = m_store->value(kPoints).toInt(&is_number);
    if (is_number && points >= FrequencySweep::kMinPoints && points <= FrequencySweep::kMaxPoints) {
        choices.sweep.points = points;
    }
    if (m_store->value(kScale).toString() == kLogarithmic) choices.sweep.scale = SweepScale::kLogarithmic;
    return choices;
}

void WindowSettings::SetChoices(const FrequencyChoices& choices) {
    for (const auto& [value, name] : kViewNames) {
        if (choices.view == value) m_store->setValue(kView, QString(name));
    }
    m_store->setValue(kFrom, SweepEndText(choices.sweep.from));
    m_store->setValue(kTo, SweepEndText(choices.sweep.to));
    m_store->setValue(kPoints, choices.sweep.points);
    m_store->setValue(kScale, QString(choices.sweep.scale == SweepScale::kLogarithmic ? kLogarithmic : kLinear));
    m_store->sync();
}

}  // namespace vesk
