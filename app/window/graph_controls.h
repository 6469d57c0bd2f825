// The controls beside the two command buttons that choose what the frequency
// command draws: the view, the sweep (from, to, points, linear or
// logarithmic) and the range of the top panel's value axis. Empty sweep ends
// stand for the file's f_min and f_max, empty axis ends for the values'.
#pragma once

#include <QWidget>

#include "app/window/window_commands.h"

class QComboBox;
class QLineEdit;
class QSpinBox;

namespace vesk {

class GraphControls : public QWidget {
    Q_OBJECT

public:
    explicit GraphControls(QWidget* parent = nullptr);

    // What the controls show; entries still being typed are not part of it.
    FrequencyChoices Choices() const;
    void SetChoices(const FrequencyChoices& choices);

    QComboBox* viewChooser() const { return m_view; }
    QLineEdit* fromEntry() const { return m_from; }
    QLineEdit* toEntry() const { return m_to; }
    QSpinBox* pointsEntry() const { return m_points; }
    QComboBox* scaleChooser() const { return m_scale; }
    QLineEdit* yminEntry() const { return m_ymin; }
    QLineEdit* ymaxEntry() const { return m_ymax; }

signals:
    // The user chose a view or finished an entry (Enter, or focus elsewhere).
    // Enter in an entry finishes it and does not press the default button.
    void choicesEdited();

private:
    QLineEdit* AddSweepEnd(const QString& placeholder);
    QLineEdit* AddNumberEntry(const QString& placeholder, const QString& tip, int digits_wide);

    QComboBox* m_view = nullptr;
    QLineEdit* m_from = nullptr;
    QLineEdit* m_to = nullptr;
    QSpinBox* m_points = nullptr;
    QComboBox* m_scale = nullptr;
    QLineEdit* m_ymin = nullptr;
    QLineEdit* m_ymax = nullptr;
};

// The number of a sweep end's text ("1e3", "-5", ".5"), read the same in
// every locale; nothing for an empty text or one that is not a number.
std::optional<double> SweepEndFromText(const QString& text);
QString SweepEndText(std::optional<double> end);

}  // namespace vesk
