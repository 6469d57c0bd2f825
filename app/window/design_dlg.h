// The design dialog: the options of `vesk design` as fields; only those the
// chosen family and kind take are enabled. "設計" designs and proves the
// filter; a problem is shown in the dialog, which stays open for a fix.
#pragma once

#include <QDialog>

#include <optional>
#include <string>

#include "app/window/design_fields.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace vesk {

class CDesignDlg : public QDialog {
    Q_OBJECT

public:
    explicit CDesignDlg(QWidget* parent = nullptr);

    DesignFields Fields() const;
    // The designed file's text, once accepted.
    const std::string& DesignedText() const { return m_text; }

    QComboBox* familyBox() const { return m_family; }
    QComboBox* kindBox() const { return m_kind; }
    QComboBox* orderModeBox() const { return m_orderMode; }
    QComboBox* firstBox() const { return m_first; }
    QLineEdit* orderField() const { return m_order; }
    QLineEdit* stopbandField() const { return m_stopband; }
    QLineEdit* attenuationField() const { return m_attenuation; }
    QLineEdit* cutoffField() const { return m_cutoff; }
    QLineEdit* centerField() const { return m_center; }
    QLineEdit* bandwidthField() const { return m_bandwidth; }
    QLineEdit* rippleField() const { return m_ripple; }
    QLineEdit* sourceField() const { return m_source; }
    QLineEdit* loadField() const { return m_load; }
    QLabel* problemLabel() const { return m_problem; }
    QPushButton* designButton() const { return m_designButton; }

    void accept() override;

private:
    void EnableFields();

    QComboBox* m_family = nullptr;
    QComboBox* m_kind = nullptr;
    QComboBox* m_orderMode = nullptr;
    QComboBox* m_first = nullptr;
    QLineEdit* m_order = nullptr;
    QLineEdit* m_stopband = nullptr;
    QLineEdit* m_attenuation = nullptr;
    QLineEdit* m_cutoff = nullptr;
    QLineEdit* m_center = nullptr;
    QLineEdit* m_bandwidth = nullptr;
    QLineEdit* m_ripple = nullptr;
    QLineEdit* m_source = nullptr;
    QLineEdit* m_load = nullptr;
    QLabel* m_problem = nullptr;
    QPushButton* m_designButton = nullptr;
    std::string m_text;
};

// Runs the dialog; the designed file's text, or nothing when cancelled.
std::optional<std::string> AskDesign(QWidget* owner);

}  // namespace vesk
