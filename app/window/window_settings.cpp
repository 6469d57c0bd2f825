/*
 * Keeps the window's remembered state in a QSettings store under fixed keys, turning each value
 * into stored text or numbers and back. Each setter writes its keys and then calls sync(), so the
 * store holds every change as soon as it is made. The readers check what they find and fall back
 * to the FrequencyChoices defaults, or to the frequency graph, for anything missing or not
 * recognised, so a damaged or foreign store still yields usable choices.
 */
#include "app/window/window_settings.h"

#include <utility>

#include "app/window/graph_controls.h"
#include "plot/view_table.h"

namespace vesk {
namespace {

const QString kLastFolder = QStringLiteral("files/last_folder");
const QString kView = QStringLiteral("frequency/view");
const QString kFrom = QStringLiteral("frequency/from");
const QString kTo = QStringLiteral("frequency/to");
const QString kPoints = QStringLiteral("frequency/points");
const QString kScale = QStringLiteral("frequency/scale");
const QString kYmin = QStringLiteral("frequency/ymin");
const QString kYmax = QStringLiteral("frequency/ymax");
const QString kLastFile = QStringLiteral("files/last_file");
const QString kLastCommand = QStringLiteral("files/last_graph");
const QString kGeometry = QStringLiteral("window/geometry");
const QLatin1StringView kWaveform("wave");
const QLatin1StringView kFrequency("freq");

// The stored names, as the command line's --view and --sweep write them.
const QLatin1StringView kLinear("lin");
const QLatin1StringView kLogarithmic("log");

}  // namespace

// The organisation and the application are both named "vesk".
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
    // The stored view replaces the default only when FrequencyViewNamed recognises the text.
    if (const auto view = FrequencyViewNamed(m_store->value(kView).toString().toStdString())) choices.view = *view;
    choices.sweep.from = SweepEndFromText(m_store->value(kFrom).toString());
    choices.sweep.to = SweepEndFromText(m_store->value(kTo).toString());
    // toInt reports through is_number whether the text was a number, so an absent or non-numeric
    // entry leaves the default point count.
    bool is_number = false;
    const int points = m_store->value(kPoints).toInt(&is_number);
    // A number outside kMinPoints to kMaxPoints, for example one stored by a build with other
    // limits, also keeps the default.
    if (is_number && points >= FrequencySweep::kMinPoints && points <= FrequencySweep::kMaxPoints) {
        choices.sweep.points = points;
    }
    // Only the exact text "log" selects the logarithmic scale; any other text leaves the sweep's
    // default scale.
    if (m_store->value(kScale).toString() == kLogarithmic) choices.sweep.scale = SweepScale::kLogarithmic;
    choices.ymin = SweepEndFromText(m_store->value(kYmin).toString());
    choices.ymax = SweepEndFromText(m_store->value(kYmax).toString());
    return choices;
}

void WindowSettings::SetChoices(const FrequencyChoices& choices) {
    // The view is stored as its word in the view table, which FrequencyViewNamed reads back in
    // Choices.
    m_store->setValue(kView, QString::fromUtf8(ViewRowOf(choices.view).word));
    m_store->setValue(kFrom, SweepEndText(choices.sweep.from));
    m_store->setValue(kTo, SweepEndText(choices.sweep.to));
    m_store->setValue(kPoints, choices.sweep.points);
    m_store->setValue(kScale, QString(choices.sweep.scale == SweepScale::kLogarithmic ? kLogarithmic : kLinear));
    m_store->setValue(kYmin, SweepEndText(choices.ymin));
    m_store->setValue(kYmax, SweepEndText(choices.ymax));
    m_store->sync();
}

QString WindowSettings::LastFile() const { return m_store->value(kLastFile).toString(); }

GraphCommand WindowSettings::LastCommand() const {
    // Only the stored text "wave" selects the waveform; an empty or unknown value gives the
    // frequency graph.
    return m_store->value(kLastCommand).toString() == kWaveform ? GraphCommand::kWaveform : GraphCommand::kFrequency;
}

void WindowSettings::SetLastFile(const QString& path, GraphCommand command) {
    m_store->setValue(kLastFile, path);
    m_store->setValue(kLastCommand, QString(command == GraphCommand::kWaveform ? kWaveform : kFrequency));
    m_store->sync();
}

QByteArray WindowSettings::Geometry() const { return m_store->value(kGeometry).toByteArray(); }

void WindowSettings::SetGeometry(const QByteArray& geometry) {
    m_store->setValue(kGeometry, geometry);
    m_store->sync();
}

}  // namespace vesk
