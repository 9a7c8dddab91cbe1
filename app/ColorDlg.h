#pragma once

#include "model/ModelColours.h"

#include <QDialog>

class CColourButton;
class QCheckBox;
class QListWidget;
class QRadioButton;

// The colours of the selected parts by catalogue index: the user changes
// them for the selection or for every part of its types, and optionally in
// the model's colour table.
class CColorDlg : public QDialog
{
    Q_OBJECT
public:
    // The map is the caller's: the dialog writes the chosen colours into it.
    CColorDlg(CModel& model, CColourMap& typeColours, QWidget* parent = nullptr);

    int m_applyToSelected = 1; // 0: every part of the same types
    int m_setInScheme = 0;
    int32_t m_colour = -1; // of the chosen entry; -1 when none

    // The colour of the last OK, offered as "Recent" for the program's run.
    static int32_t s_lastColour;

    QListWidget* ItemList() const { return m_list; }
    QRadioButton* SelectedOnlyButton() const { return m_selectedOnly; }
    QRadioButton* AllOfTypeButton() const { return m_allOfType; }
    QCheckBox* SetInSchemeBox() const { return m_setInSchemeBox; }
    CColourButton* ColourButton() const { return m_button; }

    void accept() override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void FillItemList();
    void OnItemSelChange();
    void OnColourPicked(int32_t colour);
    int32_t CurrentKey() const;

    CModel& m_model;
    CColourMap& m_typeColours;
    QListWidget* m_list;
    QRadioButton* m_selectedOnly;
    QRadioButton* m_allOfType;
    QCheckBox* m_setInSchemeBox;
    CColourButton* m_button;
};
