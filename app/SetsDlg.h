#pragma once

#include "app/SavedCombo.h"
#include "model/ModelColours.h"

#include <QDialog>

class QComboBox;
class QListWidget;
class QListWidgetItem;
class QPushButton;

// Which catalogue parts the user owns: the model's set, edited by ticks,
// saved as named sets in the profile, one of them the default for new
// models. Saving, deleting and the default reach the profile at once; the
// model changes only on OK.
class CSetsDlg : public QDialog
{
    Q_OBJECT
public:
    explicit CSetsDlg(CModel& model, QWidget* parent = nullptr);

    CModel::CIndexTable m_quantities{};
    QString m_setName;

    QComboBox* SetCombo() const { return m_combo; }
    QListWidget* List() const { return m_list; }
    QPushButton* SaveAsButton() const { return m_saveAs; }
    QPushButton* DefaultButton() const { return m_setDefault; }
    QPushButton* DeleteButton() const { return m_delete; }
    QPushButton* UncheckAllButton() const { return m_uncheckAll; }
    QPushButton* CheckUsedButton() const { return m_checkUsed; }
    // The list entry of a catalogue index; null when it is not a catalogue part.
    QListWidgetItem* ItemOf(int index) const;

    void accept() override;

private:
    void FillSetCombo();
    void UpdateChecks();
    void QuantitiesFromChecks();
    bool IsCompleteSet() const;
    void SelectMatchingSet();
    void OnSetChosen(int row);
    void OnItemChanged(QListWidgetItem* item);
    void OnUncheckAll();
    void OnCheckUsed();
    void OnSaveAs();
    void OnSetDefault();
    void OnDelete();

    CModel& m_model;
    QComboBox* m_combo;
    QListWidget* m_list;
    QPushButton* m_saveAs;
    QPushButton* m_setDefault;
    QPushButton* m_delete;
    QPushButton* m_uncheckAll;
    QPushButton* m_checkUsed;
    CSavedCombo m_saved;
    bool m_checking = false;
};
