/*
 * Runs the modeless dialog that edits the units of the model behind one view. Open() brings up the
 * single instance and SetView() ties it to a view and its model. The button handlers then change
 * the chosen unit through the model, refill the combo and lists from it and mark the document
 * modified. The chosen unit is held as a plain pointer that the model may outdate, so handlers run
 * ForgetGoneUnit() before using it. Choosing another unit, creating one or closing must first pass
 * CanLeaveUnit().
 */
#include "app/DefineUnitDlg.h"

#include "app/AppResources.h"
#include "app/BarFlags.h"
#include "app/InputDlg.h"
#include "app/TolvaneView.h"
#include "framework/DocumentLink.h"
#include "framework/RenderState.h"
#include "model/Model.h"
#include "model/Unit.h"
#include "model/Units.h"
#include "platform/Services.h"
#include "resources/StringTable.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include <algorithm>

namespace
{

// Sets or clears one bit in the view's own flags through a reference, leaving the other bits
// alone, and schedules a repaint. A null view is ignored, so SetView() can pass its old view even
// when there was none.
void SetUnitDialogFlag(CTolvaneView* view, bool on)
{
    if (!view)
        return;
    uint32_t& flags = view->GetRenderState().m_viewFlags;
    flags = on ? flags | CRenderState::kUnitDialogOpen : flags & ~CRenderState::kUnitDialogOpen;
    view->update();
}

void ShowError(int32_t stringId)
{
    Services().messages->Show(stringId, {}, MessageButtons::ok);
}

} // namespace

CDefineUnitDlg* CDefineUnitDlg::Instance()
{
    // Gives null both when no dialog is open and when the global holds some other type.
    return dynamic_cast<CDefineUnitDlg*>(g_defineUnitDlg);
}

CDefineUnitDlg* CDefineUnitDlg::Open(CTolvaneView& view)
{
    CDefineUnitDlg* dialog = Instance();
    if (!dialog)
    {
        // Parented to the view's window, so it is destroyed with that window at the latest.
        dialog = new CDefineUnitDlg(view.window());
        g_defineUnitDlg = dialog;
    }
    dialog->SetView(&view);
    dialog->show();
    dialog->raise();
    return dialog;
}

CDefineUnitDlg::CDefineUnitDlg(QWidget* parent)
    : QDialog(parent), m_combo(new QComboBox(this)), m_masters(new QListWidget(this)),
      m_pivot(new QLineEdit(this)), m_stops(new QListWidget(this))
{
    setWindowTitle(tr("Unit"));
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(false);
    m_pivot->setReadOnly(true);
    auto* comboLabel = new QLabel(QStringLiteral("Select Uni&t"), this);
    comboLabel->setBuddy(m_combo);
    auto button = [this](const QString& text, auto handler)
    {
        auto* b = new QPushButton(text, this);
        // Buttons in a QDialog are auto-default otherwise, and Enter would press one of them.
        b->setAutoDefault(false);
        connect(b, &QPushButton::clicked, this, handler);
        return b;
    };
    auto* layout = new QGridLayout(this);
    layout->addWidget(comboLabel, 0, 0);
    layout->addWidget(m_combo, 0, 1);
    layout->addWidget(button(QStringLiteral("&New Unit..."), &CDefineUnitDlg::OnNewUnit), 0, 2);
    layout->addWidget(button(QStringLiteral("&Rename Unit..."), &CDefineUnitDlg::OnRenameUnit), 1, 2);
    layout->addWidget(button(QStringLiteral("&Delete Unit"), &CDefineUnitDlg::OnDeleteUnit), 2, 2);
    layout->addWidget(button(QStringLiteral("Select &Unit"), &CDefineUnitDlg::OnSelectUnit), 3, 2);

    auto* masters = new QGroupBox(QStringLiteral("Masters"), this);
    auto* mastersLayout = new QVBoxLayout(masters);
    mastersLayout->addWidget(m_masters);
    mastersLayout->addWidget(button(QStringLiteral("Set as &Master"), &CDefineUnitDlg::OnSetMaster));
    mastersLayout->addWidget(button(QStringLiteral("R&emove"), [this] { OnRemove(CUnit::kMasterList); }));
    auto* pivot = new QGroupBox(QStringLiteral("Pivot"), this);
    auto* pivotLayout = new QVBoxLayout(pivot);
    pivotLayout->addWidget(m_pivot);
    pivotLayout->addWidget(button(QStringLiteral("Set as &Pivot"), &CDefineUnitDlg::OnSetPivot));
    pivotLayout->addStretch();
    auto* stops = new QGroupBox(QStringLiteral("Stops"), this);
    auto* stopsLayout = new QVBoxLayout(stops);
    stopsLayout->addWidget(m_stops);
    stopsLayout->addWidget(button(QStringLiteral("Set as &Stop"), &CDefineUnitDlg::OnSetStop));
    stopsLayout->addWidget(button(QStringLiteral("Remo&ve"), [this] { OnRemove(CUnit::kStopList); }));
    // Masters and pivot span rows 1 to 3, beside the three buttons in column 2. The stops go below
    // them in row 4, two columns wide.
    layout->addWidget(masters, 1, 0, 3, 1);
    layout->addWidget(pivot, 1, 1, 3, 1);
    layout->addWidget(stops, 4, 0, 1, 2);

    // The activated signal comes from the user's choice only, so setCurrentIndex() in
    // RestoreComboSelection() does not call OnUnitChosen() again.
    connect(m_combo, &QComboBox::activated, this, &CDefineUnitDlg::OnUnitChosen);
}

CDefineUnitDlg::~CDefineUnitDlg()
{
    // After a close the global is already null, or holds a newer dialog that must stay registered.
    // It still equals this when the parent window destroys the dialog without a close event.
    if (g_defineUnitDlg == this)
        g_defineUnitDlg = nullptr;
}

// Compares the whole text, ampersand included. That tells the two remove buttons apart: "R&emove"
// is the masters' and "Remo&ve" the stops'. Null when nothing matches.
QPushButton* CDefineUnitDlg::Button(const QString& text) const
{
    for (QPushButton* b : findChildren<QPushButton*>())
        if (b->text() == text)
            return b;
    return nullptr;
}

// A non-null result implies a non-null m_view, which the handlers rely on when they use m_view
// after checking the model.
CModel* CDefineUnitDlg::Model() const
{
    return m_view ? m_view->GetModel() : nullptr;
}

void CDefineUnitDlg::SetView(CTolvaneView* view)
{
    if (m_view != view)
    {
        SetUnitDialogFlag(m_view, false);
        SetUnitDialogFlag(view, true);
    }
    // Must be set before the refills below, since FillUnitCombo() finds the model through m_view.
    m_view = view;
    CModel* model = view ? view->GetModel() : nullptr;
    if (model != m_model)
    {
        m_model = model;
        // Cleared before the combo is filled, because restoring the selection reads the chosen
        // unit's name.
        m_unit = nullptr;
        FillUnitCombo();
        RefreshLists();
    }
    ForgetGoneUnit();
}

// Looks the pointer up among the model's units without dereferencing it, so it works on a unit
// that is already destroyed. No model or no unit list counts as gone.
void CDefineUnitDlg::ForgetGoneUnit()
{
    CModel* model = Model();
    if (m_unit && !(model && model->GetUnits() && model->GetUnits()->Contains(m_unit)))
        OnUnitDeleted();
}

void CDefineUnitDlg::OnUnitDeleted()
{
    m_unit = nullptr;
    FillUnitCombo();
    RefreshLists();
}

int CDefineUnitDlg::OnHandleClicked(CView* view)
{
    ForgetGoneUnit();
    if (m_unit)
        m_unit->ToggleActiveSelector(view);
    return 1;
}

// True when no unit is chosen. Otherwise the unit must be complete and, if it has selectors, its
// updated arrow mask must not be zero. Shows the error itself, so callers just stop.
bool CDefineUnitDlg::CanLeaveUnit()
{
    ForgetGoneUnit();
    if (!m_unit)
        return true;
    if (!m_unit->IsComplete())
    {
        ShowError(Str::unitIncomplete);
        return false;
    }
    // Without its arrows on screen the unit keeps its mask as it is.
    if (m_unit->HasSelectors() && m_unit->UpdateArrowMask() == 0)
    {
        ShowError(Str::unitWithoutArrow);
        return false;
    }
    return true;
}

void CDefineUnitDlg::RestoreComboSelection()
{
    // An index of -1 leaves the combo with nothing selected.
    m_combo->setCurrentIndex(m_unit ? m_combo->findText(ToQString(m_unit->GetName())) : -1);
}

void CDefineUnitDlg::FillUnitCombo()
{
    m_combo->clear();
    CModel* model = Model();
    CUnits* units = model ? model->GetUnits() : nullptr;
    if (units)
    {
        QStringList names;
        for (size_t i = 0; i < units->GetCount(); ++i)
            names.append(ToQString(units->GetAt(i)->GetName()));
        // Sorting makes combo rows differ from unit indexes: units "Gear", "arm" are listed as
        // arm, Gear, so row 0 is unit 1. Units are therefore looked up by name.
        names.sort(Qt::CaseInsensitive);
        m_combo->addItems(names);
    }
    RestoreComboSelection();
}

void CDefineUnitDlg::RefreshLists()
{
    m_masters->clear();
    m_stops->clear();
    m_pivot->clear();
    if (m_unit)
    {
        std::vector<std::u16string> masters;
        std::vector<std::u16string> stops;
        std::u16string pivot;
        m_unit->FillDialogLists(masters, pivot, stops);
        for (const std::u16string& text : masters)
            m_masters->addItem(ToQString(text));
        for (const std::u16string& text : stops)
            m_stops->addItem(ToQString(text));
        m_pivot->setText(ToQString(pivot));
    }
    // Set even when no unit is chosen and the lists end up empty.
    g_motionBarDirty = true;
}

void CDefineUnitDlg::MarkModified()
{
    if (m_view)
        if (CDocumentLink* document = m_view->GetDocument())
            document->SetModifiedFlag(true);
}

void CDefineUnitDlg::ShowUnitInView()
{
    CModel* model = Model();
    if (!model || !m_unit)
        return;
    model->Select(m_view, nullptr, 0);
    m_view->SetCurrentUnit(m_unit);
    m_unit->CreateSelectors(m_view);
    m_view->update();
}

void CDefineUnitDlg::OnUnitChosen(int row)
{
    CModel* model = Model();
    if (!model || row < 0)
        return;
    if (!CanLeaveUnit())
    {
        // The combo already shows the refused choice, so it is put back to the unit still being
        // edited.
        RestoreComboSelection();
        return;
    }
    m_unit = model->FindUnit(ToU16(m_combo->itemText(row)));
    ShowUnitInView();
    RefreshLists();
}

void CDefineUnitDlg::OnNewUnit()
{
    CModel* model = Model();
    if (!model)
        return;
    if (!CanLeaveUnit())
    {
        RestoreComboSelection();
        return;
    }
    const QString title = LoadQString(Str::newUnitTitle);
    const std::optional<QString> name = CInputDlg::Ask(this, title, title, QString());
    if (!name)
        return;
    CUnit* unit = model->NewUnit(ToU16(*name));
    if (!unit)
    {
        ShowError(Str::unitNameTaken);
        return;
    }
    m_unit = unit;
    FillUnitCombo();
    RefreshLists();
    MarkModified();
}

void CDefineUnitDlg::OnRenameUnit()
{
    ForgetGoneUnit();
    CModel* model = Model();
    if (!model || !m_unit)
        return;
    const QString title = LoadQString(Str::renameUnitTitle);
    const std::optional<QString> name = CInputDlg::Ask(this, title, title, ToQString(m_unit->GetName()));
    if (!name)
        return;
    if (!model->RenameUnit(m_unit, ToU16(*name)))
    {
        ShowError(Str::unitNameTaken);
        return;
    }
    // The new name may sort elsewhere, so the combo is rebuilt and the unit found again by that
    // name.
    FillUnitCombo();
    MarkModified();
}

void CDefineUnitDlg::OnDeleteUnit()
{
    ForgetGoneUnit();
    CModel* model = Model();
    if (!model || !m_unit)
        return;
    if (Services().messages->Show(Str::deleteUnitQuestion, {}, MessageButtons::yesNo) != MessageAnswer::yes)
        return;
    CUnit* unit = m_unit;
    // Dropped first, so nothing called during the deletion can reach the unit through this dialog.
    m_unit = nullptr;
    // Taking ownership keeps the unit alive while the views are told about it. It is destroyed at
    // the reset below, once this view has let go too.
    std::unique_ptr<CUnit> gone = model->DeleteUnit(unit);
    // Every view of the document lets go of it, not only this one.
    if (CDocumentLink* document = m_view->GetDocument())
        document->UpdateAllViews(nullptr, CDocumentLink::kHintNone, unit);
    if (m_view->GetCurrentUnit() == unit)
        m_view->SetCurrentUnit(nullptr);
    gone.reset();
    FillUnitCombo();
    RefreshLists();
    MarkModified();
    m_view->update();
}

void CDefineUnitDlg::OnSetMaster()
{
    ForgetGoneUnit();
    CModel* model = Model();
    CPart* part = model ? model->GetFirstSelected(m_view) : nullptr;
    // A part that is already a stop of the unit is not taken as a master.
    if (!m_unit || !part || m_unit->IsStop(part))
        return;
    if (m_unit->AddMaster(part))
    {
        MarkModified();
        RefreshLists();
    }
}

void CDefineUnitDlg::OnSetPivot()
{
    ForgetGoneUnit();
    CModel* model = Model();
    CPart* part = model ? model->GetFirstSelected(m_view) : nullptr;
    if (!m_unit || !part)
        return;
    m_unit->SetPivot(part);
    ShowUnitInView();
    MarkModified();
    RefreshLists();
}

void CDefineUnitDlg::OnSetStop()
{
    ForgetGoneUnit();
    CModel* model = Model();
    CPart* part = model ? model->GetFirstSelected(m_view) : nullptr;
    if (!m_unit || !part)
        return;
    if (m_unit->AddStop(part, false))
    {
        RefreshLists();
        MarkModified();
    }
}

void CDefineUnitDlg::OnRemove(int list)
{
    ForgetGoneUnit();
    QListWidget* box = list == CUnit::kMasterList ? m_masters : m_stops;
    // The row is used directly as the index into the unit's list, so the boxes must keep the order
    // FillDialogLists() gave. It is -1 when nothing is selected, and then nothing is removed.
    const int row = box->currentRow();
    if (m_unit && row >= 0 && m_unit->RemoveListEntry(list, size_t(row)))
        MarkModified();
    RefreshLists();
}

void CDefineUnitDlg::OnSelectUnit()
{
    ForgetGoneUnit();
    CModel* model = Model();
    if (!model || !m_unit)
        return;
    m_unit->SelectParts(m_view, model);
    m_view->update();
}

// Escape arrives here. Going through close() makes it pass the same check in closeEvent() as the
// window's close button.
void CDefineUnitDlg::reject()
{
    close();
}

void CDefineUnitDlg::closeEvent(QCloseEvent* event)
{
    if (!CanLeaveUnit())
    {
        event->ignore();
        return;
    }
    SetUnitDialogFlag(m_view, false);
    // Deletion on close happens later, so the global is cleared now and an Open() in between
    // creates a new dialog instead of reviving this one.
    g_defineUnitDlg = nullptr;
    event->accept();
}
