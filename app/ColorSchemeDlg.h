#pragma once

#include "app/SavedCombo.h"
#include "model/ModelColours.h"

#include <QDialog>

class CColourButton;
class QCheckBox;
class QComboBox;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

// A working copy of the model's whole colour table: loaded from the
// catalogue's colours or a saved scheme, edited, saved as a named scheme;
// after OK the caller makes it the model's table (ApplyColourScheme). Saving, deleting and the default scheme
// reach the profile at once, whatever button closes the dialog.
class CColorSchemeDlg : public QDialog
{
    Q_OBJECT
public:
    explicit CColorSchemeDlg(CModel& model, QWidget* parent = nullptr);

    CModel::CIndexTable m_colours{};
    QString m_schemeName;

    QComboBox* SchemeCombo() const { return m_combo; }
    QTreeWidget* Tree() const { return m_tree; }
    QPushButton* SaveAsButton() const { return m_saveAs; }
    QPushButton* DefaultButton() const { return m_setDefault; }
    QPushButton* DeleteButton() const { return m_delete; }
    QCheckBox* GroupBox() const { return m_group; }
    QPushButton* CopyButton() const { return m_copy; }
    CColourButton* ColourButton() const { return m_button; }
    // The tree item of a catalogue index; null when there is none.
    QTreeWidgetItem* ItemOf(int index) const;

    void accept() override;

private:
    void FillSchemeCombo();
    void FillTree();
    void SelectMatchingScheme();
    void OnSchemeChosen(int row);
    void OnTreeSelection();
    void OnColourPicked(int32_t colour);
    void OnCopyColour();
    void OnDoubleClick(QTreeWidgetItem* item);
    void OnSaveAs();
    void OnSetDefault();
    void OnDelete();
    void SetItemColour(QTreeWidgetItem* item, int32_t colour);
    void ApplyToChecked(int32_t colour);
    void AfterColouring();
    void UpdateItemButtons();

    CModel& m_model;
    QComboBox* m_combo;
    QTreeWidget* m_tree;
    QPushButton* m_saveAs;
    QPushButton* m_setDefault;
    QPushButton* m_delete;
    QCheckBox* m_group;
    CColourButton* m_button;
    QPushButton* m_copy;
    CSavedCombo m_saved;
};
