#pragma once

#include "framework/SelectorOwner.h"

#include <QDialog>
#include <QPointer>

class CModel;
class CTolvaneView;
class CUnit;
class QComboBox;
class QLineEdit;
class QListWidget;
class QPushButton;

// The modeless unit editor: new, rename, delete and choose units, set their
// masters, pivot and stops and click their arrows on or off. At most one is
// open (g_defineUnitDlg); it works on the view last clicked.
class CDefineUnitDlg : public QDialog, public IHandleClickSink
{
    Q_OBJECT
public:
    // Model > Unit...: opens the dialog unless it is open, and points it at
    // the view either way.
    static CDefineUnitDlg* Open(CTolvaneView& view);
    static CDefineUnitDlg* Instance();

    ~CDefineUnitDlg() override;

    // The unit-dialog mode goes with the dialog from view to view; another
    // model's units are not this one's to edit.
    void SetView(CTolvaneView* view);
    CTolvaneView* View() const { return m_view; }
    CUnit* EditedUnit() const { return m_unit; }

    int OnHandleClicked(CView* view) override;
    // A unit went away with one of its parts.
    void OnUnitDeleted();

    QComboBox* UnitCombo() const { return m_combo; }
    QListWidget* MasterList() const { return m_masters; }
    QLineEdit* PivotBox() const { return m_pivot; }
    QListWidget* StopList() const { return m_stops; }
    QPushButton* Button(const QString& text) const;

    void reject() override;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    explicit CDefineUnitDlg(QWidget* parent);

    CModel* Model() const;
    // False, with the message shown, while the edited unit may not be left.
    bool CanLeaveUnit();
    void RestoreComboSelection();
    void FillUnitCombo();
    void RefreshLists();
    void ForgetGoneUnit();
    void MarkModified();
    void ShowUnitInView();

    void OnUnitChosen(int row);
    void OnNewUnit();
    void OnRenameUnit();
    void OnDeleteUnit();
    void OnSetMaster();
    void OnSetPivot();
    void OnSetStop();
    void OnRemove(int list);
    void OnSelectUnit();

    QPointer<CTolvaneView> m_view;
    CModel* m_model = nullptr;
    CUnit* m_unit = nullptr;
    QComboBox* m_combo;
    QListWidget* m_masters;
    QLineEdit* m_pivot;
    QListWidget* m_stops;
};
