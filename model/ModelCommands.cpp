// The commands the view's menus, keys and mouse hand to the model: most walk
// the parts, ask each whether it is selected in the view and let the part
// decide what the command means for it.

#include "model/Model.h"

#include "framework/Bend.h"
#include "framework/BendPart.h"
#include "framework/BendablePart.h"
#include "framework/CmdUI.h"
#include "framework/DocumentLink.h"
#include "framework/Geometry.h"
#include "framework/InputFlags.h"
#include "framework/Part.h"
#include "framework/RenderState.h"
#include "framework/View.h"
#include "model/TolvaneDoc.h"
#include "model/Unit.h"
#include "model/Units.h"
#include "platform/Services.h"
#include "resources/StringTable.h"

#include <algorithm>

namespace
{

// Steps without a name in the Edit menu.
constexpr int32_t kUnnamedStepId = 0;

// Bend operations the commands use.
constexpr int kBendRemove = 8;
// These codes pass through CModel::RunBendCommand to the selected part unchanged, so they must
// match what the parts expect.
constexpr int kBendFactory = 9;
constexpr int kBendFlatten = 10;
constexpr int kBendInvert = 12;

// Virtual-key codes of the Alt moves.
constexpr uint32_t kKeyPageUp = 0x21;
constexpr uint32_t kKeyPageDown = 0x22;
constexpr uint32_t kKeyLeft = 0x25;
constexpr uint32_t kKeyUp = 0x26;
constexpr uint32_t kKeyRight = 0x27;
constexpr uint32_t kKeyDown = 0x28;
constexpr uint32_t kKeyR = 0x52;
constexpr uint32_t kKeyPad1 = 0x61;
constexpr uint32_t kKeyPad2 = 0x62;
constexpr uint32_t kKeyPad3 = 0x63;
constexpr uint32_t kKeyPad4 = 0x64;
constexpr uint32_t kKeyPad6 = 0x66;
constexpr uint32_t kKeyPad7 = 0x67;
constexpr uint32_t kKeyPad8 = 0x68;
constexpr uint32_t kKeyPad9 = 0x69;

// One axis for every view and document: each Invert turns about the other.
int g_flipAxis = 0;

// Accepts a null ui, so the one-line update handlers below need no check of their own.
void Enable(CCmdUI* ui, bool enable)
{
    if (ui)
        ui->Enable(enable);
}

// Takes back a step opened for a command that then changed nothing; without a document no step was
// opened either.
void DropStep(CDocumentLink* document)
{
    if (document)
        document->DropLastStep();
}

// The fallback is the model's document, used when the command comes without a view or from a view
// that has no document.
CDocumentLink* DocumentOf(CView* view, CDocumentLink* fallback)
{
    CDocumentLink* document = view ? view->GetDocument() : nullptr;
    return document ? document : fallback;
}

// A change the view shows: it redraws, the document is modified and the
// other views follow.
void ReportChange(CView* view, CDocumentLink* document)
{
    if (view)
        view->Invalidate();
    if (document)
    {
        document->SetModifiedFlag(true);
        document->UpdateAllViews(view, CDocumentLink::kHintNone, nullptr);
    }
}

} // namespace

// ---- nuts and washers ----

bool CModel::AddNut(CView* view)
{
    // The count covers top-level parts, but GetFirstSelected returns the selected component of
    // that part, which may be null; hence the second check below.
    if (CountSelected(view) != 1)
        return false;
    CPart* part = GetFirstSelected(view);
    return part && part->AddNut(view, this) != 0;
}

bool CModel::AddWasher(CView* view)
{
    if (CountSelected(view) != 1)
        return false;
    CPart* part = GetFirstSelected(view);
    return part && part->AddWasher(view, this) != 0;
}

void CModel::UpdateAddNutUI(CView* view, CCmdUI* ui)
{
    if (!ui)
        return;
    // The same pattern serves most update handlers here: exactly one selected part decides for
    // itself, and any other selection disables the command.
    CPart* part = CountSelected(view) == 1 ? GetFirstSelected(view) : nullptr;
    if (part)
        part->OnUpdateAddNut(ui);
    else
        ui->Enable(false);
}

void CModel::UpdateAddWasherUI(CView* view, CCmdUI* ui)
{
    if (!ui)
        return;
    CPart* part = CountSelected(view) == 1 ? GetFirstSelected(view) : nullptr;
    if (part)
        part->OnUpdateAddWasher(ui);
    else
        ui->Enable(false);
}

// ---- placing the model ----

bool CModel::Reposition(CView* view)
{
    if (!view)
        return false;
    CMoveHint hint;
    // The pivot is the mean reference point of the selection, or of all parts not hidden when
    // nothing is selected. Its matrix holds only a translation.
    GetSelectionPivot(view, hint.m_matrix);
    float toOrigin[16];
    // A matrix that cannot be inverted ends the command before any part has moved.
    if (!InvertMatrix(hint.m_matrix, toOrigin))
        return false;
    // Moves the whole model, not just the selection, so that the pivot lands on the origin: a
    // pivot at (3, 0, 1) shifts every part by (-3, 0, -1).
    for (CPart* part : GetPartPointers())
        part->Transform(toOrigin);
    CDocumentLink* document = DocumentOf(view, m_document);
    // Only this document type keeps view points and a record of the move; it receives the pivot
    // matrix, and for the record its inverse too.
    if (auto* doc = dynamic_cast<CTolvaneDoc*>(document))
    {
        doc->TransformViewPoints(hint.m_matrix);
        doc->NoteModelMoved(hint.m_matrix, toOrigin);
    }
    // Null is passed in place of the calling view, unlike in ReportChange, and the hint carries
    // the pivot matrix to the views.
    if (document)
        document->UpdateAllViews(nullptr, kHintModelMoved, &hint);
    return true;
}

bool CModel::MoveSelectedToBlock(CView* view, CBlock* block)
{
    // The block must belong to this model, otherwise parts would point to a block that the model
    // does not hold.
    if (!block || !HasBlock(block))
        return false;
    const std::vector<CPart*> selected = GetSelectedParts(view);
    for (CPart* part : selected)
        part->SetBlock(block);
    // Returning here keeps the document unmodified when no part changed its block.
    if (selected.empty())
        return false;
    if (CDocumentLink* document = DocumentOf(view, m_document))
        document->SetModifiedFlag(true);
    return true;
}

// ---- hiding ----

void CModel::HideParts(CView* view, int selected)
{
    if (!view)
        return;
    // Every part gets the same value and compares its own selection state in the view with it, so
    // one walk can hide either the selected parts or the others.
    for (CPart* part : GetPartPointers())
        part->HideIfSelectionIs(selected, view);
    // Parts waiting in the redraw list may be among those just hidden, and DrawRedrawList draws
    // its entries without asking about that.
    ClearRedrawList();
}

void CModel::Unhide(CView* view)
{
    // Emptied first, so that afterwards the list holds just the parts that come back into sight.
    ClearRedrawList();
    if (!view)
        return;
    CRenderState::CPartSet& hidden = view->GetRenderState().m_hidden;
    // Asked of the live parts, so a stale entry of the set is never followed.
    for (CPart* part : GetRegisteredParts())
        if (hidden.count(part))
            AddToRedrawList(part);
    // Cleared only after the walk, which needs the set to tell which parts were hidden.
    hidden.clear();
}

// ---- turning over, moving with the mouse ----

int CModel::GetFlipAxis()
{
    return g_flipAxis;
}

void CModel::SetFlipAxis(int axis)
{
    // Any nonzero value becomes 1, because FlipSelected switches the axis with an exclusive or and
    // relies on 0 or 1.
    g_flipAxis = axis ? 1 : 0;
}

bool CModel::FlipSelected(CView* view)
{
    bool answer = false;
    CUnit* unit = view ? view->GetTemporaryUnit() : nullptr;
    // A temporary unit with a pivot hole is turned as a unit by 180 degrees. Without both, the
    // command falls back to a single selected part.
    if (unit && view->GetPivotHole())
        answer = unit->Move(view, CUnit::kRotation, 180.0, g_flipAxis);
    else if (CountSelected(view) == 1)
        if (CPart* part = GetFirstSelected(view))
        {
            // A part's flag turns it about x when set, about y when clear.
            part->Flip(view, g_flipAxis == 0 ? 1 : 0);
            answer = true;
        }
    // The axis switches even when nothing was turned. Starting from 0, a part is flipped with flag
    // 1, about x, and the next call flips it with flag 0, about y.
    g_flipAxis ^= 1;
    if (answer)
        ReportChange(view, DocumentOf(view, m_document));
    return answer;
}

void CModel::UpdateInvertUI(CView* view, CCmdUI* ui)
{
    if (!ui)
        return;
    CPart* part = CountSelected(view) == 1 ? GetFirstSelected(view) : nullptr;
    if (part)
        part->OnUpdateInvert(view, ui);
    else
        ui->Enable(false);
}

void CModel::UpdateRotateUI(CView* view, CCmdUI* ui)
{
    if (!ui)
        return;
    CPart* part = CountSelected(view) == 1 ? GetFirstSelected(view) : nullptr;
    if (part)
        part->OnUpdateRotate(view, ui);
    else
        ui->Enable(false);
}

bool CModel::Move(CView* view)
{
    // BeginMove ignores the key flags and the position, so zeros do for a move started from a
    // menu.
    return BeginMove(view, 0, 0, 0);
}

bool CModel::BeginMove(CView* view, uint32_t, int, int)
{
    // With several parts selected no move begins; the part's own answer decides the result
    // otherwise.
    if (CountSelected(view) != 1)
        return false;
    CPart* part = GetFirstSelected(view);
    return part && part->BeginMove(view) != 0;
}

void CModel::UpdateMoveUI(CView* view, CCmdUI* ui)
{
    Enable(ui, CountSelected(view) == 1);
}

// ---- hooking and tightening ----

void CModel::Hook(CView* view)
{
    // The loop runs over a copy of the selection, and each pointer is looked up in the model again
    // before use, since hooking one part may take another out of the list.
    for (CPart* part : GetSelectedParts(view))
        if (IsInPartList(part))
            part->Hook(this);
}

void CModel::Unhook(CView* view)
{
    // As in Hook, membership is checked anew for each part. Deferred deletions wait until the loop
    // has finished with its pointers.
    for (CPart* part : GetSelectedParts(view))
        if (IsInPartList(part))
            part->Unhook(this);
    // Nuts that left with their screw.
    DeleteDeferred();
}

void CModel::HookScrew(CPart* screw)
{
    if (!screw)
        return;
    // Each part in the model is offered the screw to thread through its holes; the walk does not
    // leave out the screw itself.
    for (CPart* part : GetPartPointers())
        if (IsInPartList(part))
            part->ThreadPartThroughHoles(screw);
}

void CModel::UpdateHookUI(CView* view, CCmdUI* ui)
{
    if (!ui)
        return;
    // Any number of selected parts will do here: the first in list order answers for all of them.
    if (CPart* part = GetFirstSelected(view))
        part->OnUpdateHook(ui);
    else
        ui->Enable(false);
}

void CModel::UpdateSelectHookedUI(CView* view, CCmdUI* ui)
{
    if (!ui)
        return;
    // Disabled by default; the first part that returns nonzero ends the search, and its setting of
    // the command stands.
    ui->Enable(false);
    for (CPart* part : GetSelectedParts(view))
        if (part->OnUpdateSelectHookedParts(view, ui))
            return;
}

bool CModel::Tighten(CView* view)
{
    if (!view)
        return false;
    // Kept in a variable because the step opened here must be dropped from the same document if
    // nothing tightens.
    CDocumentLink* document = DocumentOf(view, m_document);
    if (document)
        document->BeginUndoStep(Str::undoMoving);
    bool tightened = false;
    // The loop does not stop at the first success: every selected part still in the model gets its
    // turn, and one success is enough to keep the step.
    for (CPart* part : GetSelectedParts(view))
        if (IsInPartList(part) && part->Tighten(0))
            tightened = true;
    if (!tightened)
    {
        // Nothing moved: an empty step would only undo nothing.
        DropStep(document);
        return false;
    }
    return true;
}

void CModel::UpdateTightenUI(CView* view, CCmdUI* ui)
{
    if (!ui)
        return;
    // Works like UpdateSelectHookedUI: off unless some selected part takes the command, and the
    // parts after that one are not asked.
    ui->Enable(false);
    for (CPart* part : GetSelectedParts(view))
        if (part->OnUpdateTighten(ui))
            return;
}

void CModel::UpdateTwoSelectedUI(CView* view, CCmdUI* ui)
{
    // Exactly two top-level parts are needed; a third disables the command again.
    Enable(ui, CountSelected(view) == 2);
}

// ---- bending ----

void CModel::ShowBendHandles(CView* view)
{
    // The cast of a null pointer gives null, so an empty selection and a part of another kind are
    // both passed over by this one test.
    if (auto* part = dynamic_cast<CBendPart*>(GetFirstSelected(view)))
        part->CreateBendSelectors();
}

bool CModel::AddBend(CView* view)
{
    // Needs a CBendablePart, which the cast tests together with the empty selection; a null bend
    // from the part means failure.
    auto* part = dynamic_cast<CBendablePart*>(GetFirstSelected(view));
    return part && part->AddBend() != nullptr;
}

bool CModel::RunBendCommand(int op, float value, CView* view)
{
    // Opens no undo step of its own: RemoveCurrentBend and RunWholePartBend open one before they
    // call it and drop it when it returns false. Views and document hear of a change only after
    // the part has accepted the operation.
    CPart* part = GetFirstSelected(view);
    if (!part || !part->RunBendCommand(op, value, view, nullptr))
        return false;
    ReportChange(view, DocumentOf(view, m_document));
    return true;
}

bool CModel::RemoveCurrentBend(CView* view)
{
    // Tested before the step is opened, so that an empty selection does not touch the undo list.
    if (!GetFirstSelected(view))
        return false;
    CDocumentLink* document = DocumentOf(view, m_document);
    if (document)
        document->BeginUndoStep(Str::undoBending);
    // The float argument is unused by the callers in this group, which all pass 0; a successful
    // run has already reported the change.
    if (RunBendCommand(kBendRemove, 0.0f, view))
        return true;
    DropStep(document);
    return false;
}

namespace
{

// Reset Bending and Flatten: one whole-part operation under "Bending", and
// then no bend is being edited any more and no copy waits for its source.
// The view has put itself in Add Bend mode before.
bool RunWholePartBend(CModel& model, CView* view, int op)
{
    // Without a view or a selected part nothing happens at all: the current bend and the view's
    // flags stay as they were.
    if (!view || !model.GetFirstSelected(view))
        return false;
    CDocumentLink* document = DocumentOf(view, model.GetDocument());
    if (document)
        document->BeginUndoStep(Str::undoBending);
    const bool done = model.RunBendCommand(op, 0.0f, view);
    if (!done)
        DropStep(document);
    // Runs whether or not the operation succeeded, so a refused command also ends the editing of a
    // bend.
    model.SetCurrentBend(nullptr);
    // Clears this one bit and leaves the view's other flags alone.
    view->GetRenderState().m_viewFlags &= ~CRenderState::kCopyBendingTarget;
    return done;
}

} // namespace

bool CModel::ResetBending(CView* view)
{
    return RunWholePartBend(*this, view, kBendFactory);
}

bool CModel::FlattenSelected(CView* view)
{
    return RunWholePartBend(*this, view, kBendFlatten);
}

bool CModel::InvertBending(CView* view)
{
    return RunBendCommand(kBendInvert, 0.0f, view);
}

bool CModel::AddBendLines(CView* view)
{
    auto* part = dynamic_cast<CBendablePart*>(GetFirstSelected(view));
    if (!part)
        return false;
    // Unlike the commands that go through RunBendCommand, this only adds lines and redraws the
    // part; it neither opens an undo step nor reports a change.
    part->AddBendLines();
    part->Invalidate();
    return true;
}

bool CModel::EditMiddleBendLine(CView* view)
{
    auto* part = dynamic_cast<CBendablePart*>(GetFirstSelected(view));
    if (!part)
        return false;
    part->CreateMiddleBendSelectors();
    return true;
}

void CModel::UpdateInvertBendingUI(CView* view, CCmdUI* ui)
{
    if (!ui)
        return;
    // Asks the part through OnUpdateEditBending, so this command is available under the same
    // condition as editing the bending.
    CPart* part = CountSelected(view) == 1 ? GetFirstSelected(view) : nullptr;
    if (part)
        part->OnUpdateEditBending(ui);
    else
        ui->Enable(false);
}

void CModel::UpdateAddBendUI(CView* view, CCmdUI* ui)
{
    if (!ui)
        return;
    CPart* part = CountSelected(view) == 1 ? GetFirstSelected(view) : nullptr;
    if (part)
        part->OnUpdateAddBend(ui);
    else
        ui->Enable(false);
}

void CModel::UpdateRemoveBendUI(CView*, CCmdUI* ui)
{
    // The bend being edited decides, not the selection. The cast also rejects a current object
    // that is not a CBend, and null.
    Enable(ui, dynamic_cast<CBend*>(m_currentBend) != nullptr);
}

void CModel::UpdateSoftenBendUI(CView*, CCmdUI* ui)
{
    Enable(ui, dynamic_cast<CBend*>(m_currentBend) != nullptr);
}

void CModel::UpdateSharpenBendUI(CView*, CCmdUI* ui)
{
    // Needs a current CBend as softening does, and that bend must have room left to be sharpened.
    const auto* bend = dynamic_cast<CBend*>(m_currentBend);
    Enable(ui, bend && bend->CanSharpen());
}

void CModel::UpdateResetBendingUI(CView* view, CCmdUI* ui)
{
    if (!ui)
        return;
    CPart* part = CountSelected(view) == 1 ? GetFirstSelected(view) : nullptr;
    if (part)
        part->OnUpdateResetBending(ui);
    else
        ui->Enable(false);
}

void CModel::UpdateFlattenUI(CView* view, CCmdUI* ui)
{
    if (!ui)
        return;
    CPart* part = CountSelected(view) == 1 ? GetFirstSelected(view) : nullptr;
    if (part)
        part->OnUpdateFlatten(ui);
    else
        ui->Enable(false);
}

void CModel::UpdateCopyBendingUI(CView* view, CCmdUI* ui)
{
    if (!ui)
        return;
    CPart* part = CountSelected(view) == 1 ? GetFirstSelected(view) : nullptr;
    if (part)
        part->OnUpdateCopyBending(ui);
    else
        ui->Enable(false);
}

// ---- transparency ----

namespace
{

// The transparent count never exceeds the selected count, so zero, equality and anything between
// tell none, all and mixed apart.
struct STransparentCount
{
    int selected = 0;
    int transparent = 0;
};

STransparentCount CountTransparent(const std::vector<CPart*>& selected, const CRenderState& state)
{
    STransparentCount count;
    count.selected = int(selected.size());
    // The parts come from the caller's selection, so the state is used only to look up each part's
    // transparency mark.
    for (CPart* part : selected)
        if (part->IsMarkedTransparent(&state, 0))
            ++count.transparent;
    return count;
}

} // namespace

bool CModel::ToggleTransparent(CView* view)
{
    const std::vector<CPart*> selected = GetSelectedParts(view);
    if (selected.empty())
        return false;
    // A non-empty selection implies a view, since GetSelectedParts returns nothing for null. With
    // three parts selected, 0 or 3 transparent ones give mode -1, while 1 or 2 give mode 0.
    const STransparentCount count = CountTransparent(selected, view->GetRenderState());
    if (CDocumentLink* document = DocumentOf(view, m_document))
        document->BeginUndoStep(kUnnamedStepId);
    // All or none: toggle; a mixed selection clears.
    const int mode = count.transparent == 0 || count.transparent == count.selected ? -1 : 0;
    // Walks all parts rather than the counted selection and hands each the view along with the
    // mode.
    for (CPart* part : GetPartPointers())
        part->SetMarkedTransparent(view, mode);
    return true;
}

void CModel::UpdateTransparentEnable(CView* view, CCmdUI* ui)
{
    if (!ui)
        return;
    // Shares the condition of the move command: the first selected part answers through
    // OnUpdateMove.
    if (CPart* part = GetFirstSelected(view))
        part->OnUpdateMove(view, ui);
    else
        ui->Enable(false);
}

void CModel::UpdateTransparentCheck(CView* view, CCmdUI* ui)
{
    if (!ui)
        return;
    // A null view yields an empty list here, so the box is simply cleared and the view is not
    // touched below.
    const std::vector<CPart*> selected = GetSelectedParts(view);
    if (selected.empty())
    {
        ui->SetCheck(0);
        return;
    }
    const STransparentCount count = CountTransparent(selected, view->GetRenderState());
    // Three states: of three selected parts, none transparent gives 0, all three give 1, and one
    // or two give 2, the undetermined check mark.
    ui->SetCheck(count.transparent == 0 ? 0 : count.transparent == count.selected ? 1 : 2);
}

// ---- enabling ----

void CModel::UpdateSelectionUI(CView* view, CCmdUI* ui)
{
    Enable(ui, CountSelected(view) > 0);
}

void CModel::UpdatePasteUI(CView*, CCmdUI* ui)
{
    IClipboard* clipboard = Services().clipboard;
    // The clipboard service may be absent, which disables pasting just as a clipboard without
    // model data does.
    Enable(ui, clipboard && clipboard->HasModelBytes());
}

void CModel::UpdateExtendSelectionUI(CView* view, CCmdUI* ui)
{
    Enable(ui, CountSelected(view) > 0);
}

// ---- view input ----

void CModel::ShowContextMenu(CView* view, int x, int y)
{
    if (!view)
        return;
    const int count = CountSelected(view);
    // A lone part shows its own menu. If it yields no component, control falls through to the
    // view's menu, and with a count of 1 that is the model menu.
    if (count == 1)
        if (CPart* part = GetFirstSelected(view))
        {
            part->ShowContextMenu(view, x, y);
            return;
        }
    view->ShowContextMenu(count > 1 ? kMultipleSelectionMenuId : kModelMenuId, nullptr, x, y);
    view->Invalidate();
}

bool CModel::OnKeyDown(uint32_t key, uint32_t repeat, uint32_t flags, CView* view)
{
    if (!view)
        return false;
    // The view's unit takes the keys before the selection; each key is a
    // pass of its own through the engaged units.
    if (CUnit* unit = view->GetCurrentUnit())
    {
        // The flags of the previous pass must be cleared before the unit passes the key on, or
        // units already marked would keep their state from the last key.
        if (m_units)
            m_units->ResetMoveFlags();
        if (unit->OnKey(key, flags, view))
            return true;
    }
    // The first selected part comes after the unit but before the Alt moves, so a key it consumes
    // never shifts the selection.
    if (CPart* part = GetFirstSelected(view))
        if (part->OnKeyDown(key, repeat, flags, view))
            return true;
    if (!(flags & kKeyAlt))
        return false;
    // Step factor: Shift makes it 4, Control 0.125, and both together 0.5.
    double d = 1.0;
    if (flags & kKeyShift)
        d *= 4.0;
    if (flags & kKeyControl)
        d *= 0.125;
    // A press counts once even when the caller gives no repeat count.
    const double r = repeat ? double(repeat) : 1.0;
    // Reached only with Alt held. Distances are in steps of 1/32, and axes 0, 1 and 2 are x, y and
    // z.
    switch (key)
    {
    // Three repeats with Shift give 3 * 4 / 32 = 0.375 along axis 2.
    case kKeyUp:
        return TranslateSelected(view, 2, r * d / 32);
    case kKeyDown:
        return TranslateSelected(view, 2, -r * d / 32);
    case kKeyPad8:
        return TranslateSelected(view, 1, d / 32);
    case kKeyPad2:
        return TranslateSelected(view, 1, -d / 32);
    case kKeyPad6:
        return TranslateSelected(view, 0, d / 32);
    case kKeyPad4:
        return TranslateSelected(view, 0, -d / 32);
    // Page keys turn about axis 2 by one degree per repeat, or by an eighth of a degree with
    // Control.
    case kKeyPageUp:
        return RotateSelected(view, -r * d, 2);
    case kKeyPageDown:
        return RotateSelected(view, r * d, 2);
    // The pad's corner keys turn about axes 0 and 1 in tenths of a degree, finer than the page
    // keys.
    case kKeyPad7:
        return RotateSelected(view, 0.1 * r * d, 0);
    case kKeyPad1:
        return RotateSelected(view, -0.1 * r * d, 0);
    case kKeyPad9:
        return RotateSelected(view, 0.1 * r * d, 1);
    case kKeyPad3:
        return RotateSelected(view, -0.1 * r * d, 1);
    // Both arrows do the same, because half a turn ends in the same place either way; the axis
    // alternates inside FlipSelected.
    case kKeyLeft:
    case kKeyRight:
        return FlipSelected(view);
    // A fixed quarter turn that neither the modifiers nor the repeat count change.
    case kKeyR:
        return RotateSelected(view, 90.0, 2);
    case kKeyPadPlus:
        return StepSelected(view, true);
    case kKeyPadMinus:
        return StepSelected(view, false);
    default:
        return false;
    }
}

bool CModel::OnLButtonDown(CView* view, uint32_t keyFlags, int x, int y)
{
    if (!view)
        return false;
    // A part that declines the press lets it go on to the view's unit, unlike in the move and
    // release handlers below.
    if (CountSelected(view) == 1)
        if (CPart* part = GetFirstSelected(view); part && part->OnMouseDown(view, keyFlags, x, y))
            return true;
    CUnit* unit = view->GetCurrentUnit();
    return unit && unit->OnMouseDown(view, keyFlags, x, y);
}

bool CModel::OnMouseMove(CView* view, uint32_t keyFlags, int x, int y)
{
    if (!view)
        return false;
    // With one part selected its answer is final, and the unit does not see the movement even when
    // the part ignores it.
    if (CountSelected(view) == 1)
    {
        CPart* part = GetFirstSelected(view);
        return part && part->OnMouseMove(view, keyFlags, x, y);
    }
    CUnit* unit = view->GetCurrentUnit();
    if (!unit)
        return false;
    // Every mouse movement is a new pass through the engaged units, so the marks of the last one
    // are cleared first, as for keys.
    if (m_units)
        m_units->ResetMoveFlags();
    return unit->OnMouseMove(view, keyFlags, x, y) != 0;
}

bool CModel::OnLButtonUp(CView* view, uint32_t keyFlags, int x, int y)
{
    if (!view)
        return false;
    // The release follows the same rule as the movement: a single selected part takes it alone,
    // otherwise the current unit does.
    if (CountSelected(view) == 1)
    {
        CPart* part = GetFirstSelected(view);
        return part && part->OnMouseUp(view, keyFlags, x, y);
    }
    CUnit* unit = view->GetCurrentUnit();
    return unit && unit->OnMouseUp(view, keyFlags, x, y);
}

bool CModel::StepSelected(CView* view, bool up)
{
    if (!view)
        return false;
    bool moved = false;
    // Walks every part of the model and passes the view along, where TranslateSelected and
    // RotateSelected walk the selection only. The direction is handed over as 1 for up and 0 for
    // down.
    for (CPart* part : GetPartPointers())
        if (IsInPartList(part) && part->StepAlongScrew(view, up ? 1 : 0))
            moved = true;
    if (moved)
        ReportChange(view, DocumentOf(view, m_document));
    return moved;
}

bool CModel::TranslateSelected(CView* view, int axis, double distance)
{
    // Axes outside 0 to 2 are refused before any part is touched.
    if (!view || axis < 0 || axis > 2)
        return false;
    bool moved = false;
    // Only the selected parts: a plain part's Translate does not ask.
    for (CPart* part : GetSelectedParts(view))
        if (IsInPartList(part) && part->Translate(view, axis, float(distance), nullptr, nullptr))
            moved = true;
    // Reported once after the loop, however many parts moved, and not at all when every part
    // refused.
    if (moved)
        ReportChange(view, DocumentOf(view, m_document));
    return moved;
}

bool CModel::RotateSelected(CView* view, double angle, int axis)
{
    if (!view || axis < 0 || axis > 2)
        return false;
    bool moved = false;
    // The selection is copied before the first part turns, and each part is looked up again in
    // case an earlier rotation removed it.
    for (CPart* part : GetSelectedParts(view))
        if (IsInPartList(part) && part->Rotate(view, angle, axis, nullptr, nullptr))
            moved = true;
    // One part that turned is enough for the document to count as modified; the return value tells
    // the same to the key handler.
    if (moved)
        ReportChange(view, DocumentOf(view, m_document));
    return moved;
}
