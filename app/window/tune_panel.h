// The panel beside the graph where component values are tuned: each section
// with its kind, its Q and tolerances where the file gives them, and each
// value it uses in SI form with a step down and a step up. A plain click
// steps by 1 %, with Shift by 0.1 %, with Ctrl to the next E24 value and
// with Ctrl and Shift to the next E96 value. Values that differ from the
// file are shown in bold. Under the list, "元に戻す" and "保存".
#pragma once

#include <QWidget>

#include <map>
#include <span>
#include <utility>
#include <vector>

#include "app/window/value_steps.h"
#include "circuit/value_edit.h"
#include "network/ladder_model.h"

class QAbstractButton;
class QGridLayout;
class QLabel;
class QPushButton;

namespace vesk {

class TunePanel : public QWidget {
    Q_OBJECT

public:
    explicit TunePanel(QWidget* parent = nullptr);

    // Lists `ladder`'s sections; `changes` are the values that differ from
    // the file, `can_undo` whether a step can be taken back.
    void ShowLadder(const Ladder& ladder, std::span<const ValueChange> changes, bool can_undo);

    // The step button of the value at `place`, down for a negative
    // `direction`, up otherwise; null when the panel does not list it.
    QAbstractButton* stepButton(const SectionField& place, int direction) const;
    // The value's text as listed; empty when not listed.
    QString valueText(const SectionField& place) const;
    QPushButton* undoButton() const { return m_undo; }
    QPushButton* saveButton() const { return m_save; }

signals:
    void stepRequested(vesk::SectionField place, int direction, vesk::StepKind kind);
    void undoRequested();
    void saveRequested();

private:
    struct ValueRow {
        QLabel* value = nullptr;
        QAbstractButton* down = nullptr;
        QAbstractButton* up = nullptr;
    };
    using Key = std::pair<int, int>;  // section, field
    static Key KeyOf(const SectionField& place);

    void Rebuild(const Ladder& ladder);
    void AddSection(int index, const Section& section, int& row);
    QAbstractButton* AddStepButton(const SectionField& place, int direction);

    QWidget* m_list = nullptr;
    QGridLayout* m_grid = nullptr;
    QPushButton* m_undo = nullptr;
    QPushButton* m_save = nullptr;
    std::vector<Section> m_shapes;  // the sections listed, their values left out
    std::map<Key, ValueRow> m_rows;
};

}  // namespace vesk
