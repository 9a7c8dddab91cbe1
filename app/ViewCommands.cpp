/*
 * Carries out the view's menu and toolbar commands on the model and document it shows. A typical
 * handler fetches the model, does nothing when there is none, passes the view along and calls
 * update() to redraw. Handlers that change parts may also mark the document modified through
 * Modified, or open an undo step with BeginStep and take it back with DropStep if nothing changed.
 * The bending commands also switch the edit mode, which is kept as bits in
 * m_renderState.m_viewFlags and has to be set before the model is called.
 */
#include "app/TolvaneView.h"

#include "app/AppDocument.h"
#include "app/AppResources.h"
#include "app/BarFlags.h"
#include "app/BlocksDlg.h"
#include "app/ColorDlg.h"
#include "app/ColorSchemeDlg.h"
#include "app/ColourButton.h"
#include "app/ContextMenus.h"
#include "app/DefineUnitDlg.h"
#include "app/MainFrame.h"
#include "app/SetsDlg.h"
#include "app/ViewPointsDlg.h"
#include "app/WaitCursor.h"
#include "framework/CmdUI.h"
#include "framework/Geometry.h"
#include "framework/Part.h"
#include "model/Block.h"
#include "model/ModelColours.h"
#include "model/TolvaneDoc.h"
#include "model/Unit.h"
#include "model/ViewPoints.h"
#include "resources/StringTable.h"

#include <QApplication>
#include <QDockWidget>
#include <QFileDialog>
#include <QPointer>

#include <filesystem>

namespace
{

// Edit modes the commands set.
constexpr uint32_t kEditBendingMode = 0x20;
constexpr uint32_t kAddBendMode = 0x100;

// Records what a model update handler says of a command. A handler that says
// nothing leaves the command enabled, as a command with a handler is.
class CRecordingCmdUI : public CCmdUI
{
public:
    // The last call wins: a handler that enables and then disables the command is recorded as
    // disabled.
    void Enable(bool enable) override { m_enabled = enable; }
    void SetCheck(int check) override { m_check = check; }

    bool m_enabled = true;
    int m_check = 0;
};

} // namespace

// Runs one of the model's update handlers against a recorder instead of a real menu item, and
// returns what it said. Without a model the command is disabled and unchecked.
CTolvaneView::SCommandState CTolvaneView::AskModel(void (CModel::*update)(CView*, CCmdUI*))
{
    CModel* model = GetModel();
    if (!model)
        return {false, 0};
    CRecordingCmdUI ui;
    (model->*update)(this, &ui);
    return {ui.m_enabled, ui.m_check};
}

bool CTolvaneView::UpdateAddPartUI()
{
    return AskModel(&CModel::UpdateAddPartUI).enabled;
}

// Replaces the edit mode and leaves the other view flags alone. Going from 0x20 to 0x100 clears
// the first bit and sets the second, given that both lie in kEditModeMask; bits of mode outside
// the mask are dropped, and 0 leaves no mode on.
void CTolvaneView::SetEditMode(uint32_t mode)
{
    uint32_t& flags = m_renderState.m_viewFlags;
    flags = (flags & ~CRenderState::kEditModeMask) | (mode & CRenderState::kEditModeMask);
}

namespace
{

// A change of the document's parts: the document is modified and, with
// others, every other view redraws as well.
void Modified(CTolvaneView& view, bool updateOthers)
{
    CTolvaneDoc* document = view.Document();
    if (!document)
        return;
    document->SetModifiedFlag(true);
    // The calling view is named as the sender, so callers redraw it with their own update().
    if (updateOthers)
        document->UpdateAllViews(&view, CDocumentLink::kHintNone, nullptr);
}

// Starts an undo step before a change; false without a document.
bool BeginStep(CTolvaneView& view, int32_t nameId)
{
    CTolvaneDoc* document = view.Document();
    if (!document)
        return false;
    // After true the caller owes a DropStep if its change then fails, or Undo would offer an empty
    // step.
    document->BeginUndoStep(nameId);
    return true;
}

// A step that turned out to change nothing is not left for Undo to show.
void DropStep(CTolvaneView& view)
{
    // Removes the last step whatever it is, so call it only after a BeginStep that returned true.
    if (CTolvaneDoc* document = view.Document())
        document->DropLastBlock();
}

} // namespace

// ---- edit ----

void CTolvaneView::OnDeletePart()
{
    // Redraws only if the model reports a deletion. The selection commands below redraw whenever
    // there is a model.
    if (CModel* model = GetModel(); model && model->DeleteSelected(this))
        update();
}

void CTolvaneView::OnSelectAll()
{
    if (CModel* model = GetModel())
    {
        model->SelectAll(this);
        update();
    }
}

void CTolvaneView::OnDeselectAll()
{
    if (CModel* model = GetModel())
    {
        model->DeselectAll(this);
        update();
    }
}

void CTolvaneView::OnInvertSelection()
{
    if (CModel* model = GetModel())
    {
        model->InvertSelection(this);
        update();
    }
}

void CTolvaneView::OnExtendSelection()
{
    if (CModel* model = GetModel())
    {
        model->ExtendSelection(this);
        update();
    }
}

// ---- model ----

void CTolvaneView::OnAddNut()
{
    CModel* model = GetModel();
    if (model && model->AddNut(this))
    {
        update();
        // Sets the modified flag only; the other views are not asked to redraw from here.
        Modified(*this, false);
    }
}

void CTolvaneView::OnAddWasher()
{
    CModel* model = GetModel();
    if (model && model->AddWasher(this))
    {
        update();
        Modified(*this, false);
    }
}

void CTolvaneView::OnReposition()
{
    // The views follow the move through the model's own update.
    CModel* model = GetModel();
    if (model && model->Reposition(this))
        Modified(*this, false);
}

void CTolvaneView::OnShowAllBlocks()
{
    if (CModel* model = GetModel())
    {
        model->ShowAllBlocks(this);
        update();
    }
}

void CTolvaneView::OnBlocks()
{
    CModel* model = GetModel();
    if (!model)
        return;
    CBlocksDlg dialog(*this, false, this);
    // The dialog opens with the current block's name filled in. Without a current block, the name
    // stays as the dialog's constructor left it.
    if (CBlock* current = model->GetCurrentBlock())
        dialog.m_blockName = ToQString(current->GetName());
    if (dialog.exec() == QDialog::Accepted)
        update();
    // Set after Cancel as well as OK, so the refresh does not depend on how the dialog was closed.
    g_modelBarDirty = true;
}

void CTolvaneView::OnMoveToBlock()
{
    if (!GetModel())
        return;
    // The same dialog as for OnBlocks, with its second argument true and no block name filled in.
    CBlocksDlg dialog(*this, true, this);
    if (dialog.exec() == QDialog::Accepted)
        update();
    g_modelBarDirty = true;
}

void CTolvaneView::OnUnit()
{
    CDefineUnitDlg::Open(*this);
}

void CTolvaneView::OnColour()
{
    CModel* model = GetModel();
    if (!model)
        return;
    SColourChoice choice;
    // ChangeColour calls back with the colour map the dialog is to work on. A false from the
    // callback means the dialog was cancelled. The dialog's integer check values become booleans
    // here, and setInScheme is read again below.
    const bool changed = ChangeColour(
        *model, this,
        [this, model](CColourMap& colours, SColourChoice& chosen)
        {
            CColorDlg dialog(*model, colours, this);
            if (dialog.exec() != QDialog::Accepted)
                return false;
            chosen.selectedOnly = dialog.m_applyToSelected != 0;
            chosen.setInScheme = dialog.m_setInScheme != 0;
            return true;
        },
        &choice);
    if (!changed)
        return;
    update();
    // The thumbnails are refreshed only when the colour also went into the scheme. A view whose
    // window is not the main frame skips this.
    if (choice.setInScheme)
        if (auto* frame = qobject_cast<CMainFrame*>(window()))
            frame->InvalidateThumbnails();
}

void CTolvaneView::OnColourSchemes()
{
    CModel* model = GetModel();
    if (!model)
        return;
    CColorSchemeDlg dialog(*model, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    // The dialog's colours reach the model only here, after OK, and before any view is asked to
    // redraw. The scheme is applied even if there is no document to mark as modified.
    ApplyColourScheme(*model, this, dialog.m_colours);
    update();
    if (CDocumentLink* document = GetDocument())
    {
        document->SetModifiedFlag(true);
        document->UpdateAllViews(this, CDocumentLink::kHintNone, nullptr);
    }
    if (auto* frame = qobject_cast<CMainFrame*>(window()))
        frame->InvalidateThumbnails();
}

void CTolvaneView::OnSets()
{
    CModel* model = GetModel();
    if (!model)
        return;
    CSetsDlg dialog(*model, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    // Reached only after OK: a cancelled dialog neither marks the parts bar for refresh nor
    // touches the modified flag.
    g_partsBarDirty = true;
    if (CDocumentLink* document = GetDocument())
        document->SetModifiedFlag(true);
}

void CTolvaneView::OnViewpoints()
{
    CTolvaneDoc* document = Document();
    if (!document || !document->GetViewPoints())
        return;
    CViewPointsDlg dialog(*document->GetViewPoints(), *this, GetDocument(), this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    // The view point is looked up by the name chosen in the dialog, and the view's own stack is
    // passed along with it.
    document->GetViewPoints()->Apply(ToU16(dialog.Name()), this, m_viewStack.get());
    update();
}

void CTolvaneView::OnChooseBackgroundColour()
{
    const std::optional<int32_t> chosen = ChooseColour(this, m_renderState.m_backgroundColour);
    if (!chosen)
        return;
    const QSurfaceFormat format = this->format();
    // Qt gives -1 for a channel size that was not specified, and that counts as true colour. So -1
    // and 8 give true, and 5 gives false.
    const bool trueColour = format.redBufferSize() < 0 || format.redBufferSize() >= 8;
    m_renderState.m_backgroundColour = int32_t(FillZeroChannels(trueColour, uint32_t(*chosen)));
    // Choosing a colour also sets this flag, whatever it was before; cancelling leaves both values
    // as they were.
    m_renderState.m_showBackground = 1;
    update();
}

void CTolvaneView::OnHideParts(int selected)
{
    if (CModel* model = GetModel())
    {
        model->HideParts(this, selected);
        update();
    }
}

void CTolvaneView::OnUnhide()
{
    if (CModel* model = GetModel())
    {
        model->Unhide(this);
        update();
    }
}

// ---- part ----

void CTolvaneView::OnRotate(double angle)
{
    CModel* model = GetModel();
    // The model is tested first, so no undo step is begun without one.
    if (!model || !BeginStep(*this, Str::undoMoving))
        return;
    bool moved = false;
    // A temporary unit takes precedence over the first selected part. The unit gets the angle with
    // its sign turned, the part gets it as given: 90 becomes -90 for a unit and stays 90 for a
    // part. A half turn ends in the same place either way and is passed as 180. With neither unit
    // nor selected part, moved stays false and the step is dropped.
    if (CUnit* unit = GetTemporaryUnit())
        moved = unit->Move(this, CUnit::kRotation, angle == 180.0 ? 180.0 : -angle, 2);
    else if (CPart* part = model->GetFirstSelected(this))
        moved = part->Rotate(this, angle, 2, nullptr, nullptr) != 0;
    if (!moved)
    {
        DropStep(*this);
        return;
    }
    update();
    // The parts moved: the file must be saved again, and the other views
    // show the new place.
    Modified(*this, true);
}

void CTolvaneView::OnInvert()
{
    CModel* model = GetModel();
    if (!model || !BeginStep(*this, Str::undoMoving))
        return;
    // The step was begun before the flip so that it can record the change; a flip that reports
    // false takes it back.
    if (model->FlipSelected(this))
        update();
    else
        DropStep(*this);
}

void CTolvaneView::OnMove()
{
    // Only hands the view to the model; no undo step or redraw is started here.
    if (CModel* model = GetModel())
        model->Move(this);
}

void CTolvaneView::OnHook()
{
    if (CModel* model = GetModel())
    {
        // The wait cursor lasts until the end of this block, so it also covers the redraw request.
        CWaitCursor wait;
        model->Hook(this);
        update();
    }
}

void CTolvaneView::OnUnhook()
{
    if (CModel* model = GetModel())
    {
        CWaitCursor wait;
        model->Unhook(this);
        update();
    }
}

void CTolvaneView::OnSelectHooked()
{
    if (CModel* model = GetModel())
    {
        model->SelectHooked(this);
        update();
    }
}

void CTolvaneView::OnTighten()
{
    CModel* model = GetModel();
    // A false from Tighten leaves the view and the modified flag untouched.
    if (model && model->Tighten(this))
    {
        update();
        Modified(*this, false);
    }
}

// ---- bending ----

void CTolvaneView::OnEditBending()
{
    if (CModel* model = GetModel())
    {
        // The mode is set first, so the model finds the view already in it when it shows the
        // handles.
        SetEditMode(kEditBendingMode);
        model->ShowBendHandles(this);
        update();
    }
}

void CTolvaneView::OnAddBend()
{
    if (CModel* model = GetModel())
    {
        // The mode comes before the call here too, as a bendable part refuses bend commands
        // outside the bend modes.
        SetEditMode(kAddBendMode);
        model->AddBend(this);
        update();
    }
}

void CTolvaneView::OnRemoveBend()
{
    if (CModel* model = GetModel())
        model->RemoveCurrentBend(this);
}

void CTolvaneView::OnSoftenBend(bool soften)
{
    CModel* model = GetModel();
    // The step is begun with 0 in place of a string id.
    if (!model || !BeginStep(*this, 0))
        return;
    // One command serves both directions: soften true passes 1.0 and false passes 0.0.
    if (model->RunBendCommand(3, soften ? 1.0f : 0.0f, this))
        update();
    else
        DropStep(*this);
}

void CTolvaneView::OnResetBending()
{
    CModel* model = GetModel();
    if (!model)
        return;
    // Add Bend mode alone, whichever edit mode was on: a bendable part takes
    // bend commands only in that mode or in the bend-line mode.
    SetEditMode(kAddBendMode);
    const bool done = model->ResetBending(this);
    // Redraws even when nothing was reset, because the edit mode has changed and stays on after
    // the command.
    update();
    if (done)
        Modified(*this, true);
}

void CTolvaneView::OnFlatten()
{
    CModel* model = GetModel();
    if (!model)
        return;
    SetEditMode(kAddBendMode);
    // Works as OnResetBending does: the mode is set first and stays on, the view is always
    // redrawn, and the document is marked modified only on success.
    const bool done = model->FlattenSelected(this);
    update();
    if (done)
        Modified(*this, true);
}

void CTolvaneView::OnCopyBending()
{
    uint32_t& flags = m_renderState.m_viewFlags;
    // Only switches the mode; no bending is copied here. Flags outside the edit mode mask are
    // kept.
    flags = (flags & ~CRenderState::kEditModeMask) | CRenderState::kCopyBendingTarget;
    update();
}

void CTolvaneView::OnInvertBending()
{
    CModel* model = GetModel();
    if (!model)
        return;
    uint32_t& flags = m_renderState.m_viewFlags;
    // The whole flag word is saved, not just the mode bits. flags refers to the same word that
    // SetEditMode changes, so a copy is needed to get the old value back.
    const uint32_t before = flags;
    // Add Bend mode alone for the command, as Reset Bending sets it.
    SetEditMode(kAddBendMode);
    const bool inverted = model->InvertBending(this);
    // Restored before the result is looked at, so a failed command does not leave the view in Add
    // Bend mode. It also undoes any flag the model changed during the call.
    flags = before;
    if (inverted)
    {
        update();
        Modified(*this, true);
    }
}

// ---- display of parts ----

void CTolvaneView::OnTransparent()
{
    if (CModel* model = GetModel())
    {
        model->ToggleTransparent(this);
        update();
    }
}

bool CTolvaneView::CanSelectInPartsList()
{
    auto* frame = qobject_cast<CMainFrame*>(window());
    CModel* model = GetModel();
    // isHidden() is true only for a bar that was itself hidden, so one that is out of sight
    // because its window is not shown still counts as present.
    return frame && frame->PartsBar() && !frame->PartsBar()->isHidden() && model &&
           model->HasSingleSelection(this);
}

void CTolvaneView::OnSelectInPartsList()
{
    auto* frame = qobject_cast<CMainFrame*>(window());
    CModel* model = GetModel();
    if (!frame || !model)
        return;
    const int index = model->GetSelectInPartsListIndex(this);
    // Index 0 is a valid row; a negative index means there is nothing to show.
    if (index >= 0)
        frame->ShowInPartsBar(index);
}

void CTolvaneView::OnCompanionCommand(int32_t commandId)
{
    CModel* model = GetModel();
    // The command's id is handed on as it is, and the view is redrawn only if the model reports
    // that a part was added.
    if (model && model->AddPartByCommand(this, commandId))
        update();
}

// ---- context menus ----

void CTolvaneView::ShowContextMenu(int32_t menuId, CPart* part, int x, int y)
{
    // The menu needs the main frame's command table, so a view in any other window shows none.
    auto* frame = qobject_cast<CMainFrame*>(window());
    if (!frame)
        return;
    // A command of the menu may take the view's window down.
    QPointer<CTolvaneView> self(this);
    RunContextMenu(frame->Commands(), menuId, part, *this, QPoint(x, y));
    // Anything added after the menu has run needs this same test before it touches a member of the
    // view.
    if (self)
        update();
}

// ---- clipboard and merge ----

void CTolvaneView::OnCut()
{
    CModel* model = GetModel();
    if (!model)
        return;
    CWaitCursor wait;
    if (model->CutToClipboard(this))
        update();
}

void CTolvaneView::OnCopy()
{
    if (CModel* model = GetModel())
    {
        CWaitCursor wait;
        // Copying does not ask for a redraw, while cutting does when it succeeds.
        model->CopyToClipboard(this);
    }
}

void CTolvaneView::OnPaste()
{
    CModel* model = GetModel();
    if (!model)
        return;
    bool pasted = false;
    {
        // The inner braces end the wait cursor as soon as the paste is done, before the steps that
        // follow.
        CWaitCursor wait;
        pasted = model->PasteFromClipboard(this);
    }
    if (pasted)
    {
        // Done only after a paste that succeeded, and before the redraw; MergeWithFile ends with
        // the same two steps.
        SyncPlacementTracking();
        update();
    }
}

void CTolvaneView::OnMergeWith()
{
    const QString path = QFileDialog::getOpenFileName(this, tr("Merge With"), QString(),
                                                      QStringLiteral("Tolvane Files (*.mdl)"));
    // The path is empty when the user cancels the file dialog.
    if (!path.isEmpty())
        MergeWithFile(path);
}

bool CTolvaneView::MergeWithFile(const QString& path)
{
    CTolvaneDoc* document = Document();
    if (!document)
        return false;
    bool merged = false;
    {
        CWaitCursor wait;
        // The path is built from UTF-16, so names with characters outside the system's narrow
        // encoding are not lost on the way.
        merged = document->MergeWith(std::filesystem::path(path.toStdU16String()));
    }
    if (merged)
    {
        SyncPlacementTracking();
        update();
    }
    // False stands for a missing document as well as for a merge that failed; a caller cannot tell
    // the two apart.
    return merged;
}
