#pragma once

#include "model/EngagementManager.h"

#include <QDialog>

class QCheckBox;
class QPushButton;
class QLineEdit;
class QRadioButton;

// The engagement of two parts: their sizes and kinds of motion, which part
// drives, enabled and reversed; Delete removes the engagement after asking.
class CEngagementDlg : public QDialog
{
    Q_OBJECT
public:
    // What a Delete ends the dialog with.
    static constexpr int kDeleteResult = 1003;
    static constexpr double kMinSize = 0.001;
    static constexpr double kMaxSize = 10000.0;

    CEngagementDlg(SEngagementFields& fields, QWidget* parent = nullptr);

    // Runs the dialog; the fields hold the values after OK.
    EEngagementAnswer Run();

    void accept() override;
    void OnDelete();

    // The controls by their resource ids, for the tests.
    QWidget* Control(int id) const;

private:
    SEngagementFields& m_fields;
    QLineEdit* m_size1;
    QLineEdit* m_size2;
    QRadioButton* m_rotation1;
    QRadioButton* m_translation1;
    QRadioButton* m_rotation2;
    QRadioButton* m_translation2;
    QRadioButton* m_bothWays;
    QRadioButton* m_firstDrives;
    QRadioButton* m_secondDrives;
    QCheckBox* m_enabled;
    QCheckBox* m_reverse;
    QPushButton* m_delete;
};
