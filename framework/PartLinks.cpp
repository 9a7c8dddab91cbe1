// The part operations round its placement: links (a linked part moves with
// the part it is linked to), selection in a view, the command enabling that
// asks the selected part, the automatic grub screw of parts with a boss, the
// context menu's companion items and the queries through which engaged parts
// pass motion on.

#include "framework/Part.h"

#include "framework/CmdUI.h"
#include "framework/ContextMenu.h"
#include "framework/Geometry.h"
#include "framework/Hole.h"
#include "framework/InputFlags.h"
#include "framework/Matrix.h"
#include "framework/PartClassTable.h"
#include "framework/RenderState.h"
#include "framework/View.h"
#include "model/Model.h"
#include "model/Unit.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace
{

// The grub screw that bossed parts carry.
constexpr const char* kGrubScrewClass = "C069a";

} // namespace

// ---- links ----

int CPart::Link(CPart* part, int linkBack)
{
    if (!part)
        return 0;
    // The test keeps one entry per part, so linking the same pair twice leaves the list unchanged
    // and still reports 1.
    if (!IsLinked(part))
        m_linkedParts.push_back(part);
    // The reverse call passes 0 for linkBack, which ends the recursion after both parts know each
    // other.
    return linkBack ? part->Link(this, 0) : 1;
}

int CPart::IsLinked(const CPart* part)
{
    return std::find(m_linkedParts.begin(), m_linkedParts.end(), part) != m_linkedParts.end() ? 1 : 0;
}

// Works whether or not the link exists, since erasing an absent pointer does nothing. The reverse
// call passes 0 and so does not come back here.
void CPart::Unlink(CPart* part, int unlinkBack)
{
    std::erase(m_linkedParts, part);
    if (unlinkBack && part)
        part->Unlink(this, 0);
}

// Cuts this part off from the given one. The link goes even when the part is not the master, but
// the placement is frozen just when it is.
void CPart::ReleaseMaster(CPart* part)
{
    if (part && part == m_master)
    {
        // It keeps the place it has now and stops following.
        float m[16];
        // The frame is read and stored while m_master is still set, so a placement that depends on
        // the master is taken before the tie is cut.
        GetMatrix(m);
        SetMatrix(m);
        m_master = nullptr;
    }
    std::erase(m_linkedParts, part);
}

// ---- selection ----

int CPart::IsSelected(const CRenderState* state)
{
    return state ? state->IsPartSelected(this) : 0;
}

// A nonzero mode just records the selection. Mode 0 also ends any move under way in the view,
// whichever other parts stay selected.
void CPart::Select(CView* view, int mode)
{
    if (!view)
        return;
    view->GetRenderState().SetPartSelected(this, mode);
    if (mode != 0)
        return;
    DeleteSelectors();
    // BeginDrag makes the temporary unit the current unit as well, so the current pointer has to
    // be cleared once that unit is deleted.
    view->DeleteTemporaryUnit();
    view->SetCurrentUnit(nullptr);
    view->SetPivotHole(nullptr);
    view->GetRenderState().m_handleMode = 0;
    view->Invalidate();
}

// True when this part is selected, nothing else is, and no fixing hole holds it. OnPick uses it to
// leave such a part selected on a plain click.
int CPart::IsSoleUnfixedSelection(CView* view)
{
    if (!view || !m_model || !IsSelected(&view->GetRenderState()))
        return 0;
    return m_model->CountSelected(view) == 1 && !GetFixingHole() ? 1 : 0;
}

int CPart::OnPick(CView* view, CModel* model, uint32_t flags, int mode)
{
    if (!view || !model)
        return kPickStop;
    if (!(flags & kMouseShiftKey) && IsSoleUnfixedSelection(view))
        return kPickStop;
    // During a move, a click on another part first offers it as a new pivot to the first selected
    // part. If PivotOn accepts, the selection stays as it was.
    if (view->GetTemporaryUnit())
        if (CPart* first = model->GetFirstSelected(view); first && first->PivotOn(view, this))
            return kPickStop;
    // A slaved part hands the selection to the part that controls it, so the assembly is selected
    // and not the piece.
    model->Select(view, IsSlaved() ? GetControllingPart() : this, mode);
    return kPickGoOn;
}

// Returns false when nothing was selected, which SelectConnected takes as the end of that branch.
bool CPart::SelectMasterOrSelf(CView* view, int skipSelected)
{
    if (!view)
        return false;
    CPart* self = GetMasterOrSelf();
    if (skipSelected && self->IsSelected(&view->GetRenderState()))
        return false;
    self->Select(view, 1);
    return true;
}

// Spreads through the parts in this part's own holes and through its links, although the selection
// mark goes on the master if there is one.
void CPart::SelectConnected(CView* view, int recurse, int skipSelected)
{
    if (!SelectMasterOrSelf(view, skipSelected) || !recurse)
        return;
    std::vector<CPart*> occupants;
    for (const auto& hole : m_holes)
        if (CPart* occupant = hole->GetOccupant())
            occupants.push_back(occupant);
    for (CPart* occupant : occupants)
        occupant->SelectConnected(view, recurse, 0);
    // Links usually run both ways, so skipSelected is 1 here: if A selects its linked part B, B
    // finds A already selected and stops there.
    for (CPart* linked : std::vector<CPart*>(m_linkedParts))
        linked->SelectConnected(view, recurse, 1);
}

// Acts on selected parts alone; an unselected part keeps the transparency it had.
void CPart::SetMarkedTransparent(CView* view, int mode)
{
    if (view && IsSelected(&view->GetRenderState()))
        view->GetRenderState().SetPartTransparent(this, mode);
}

int CPart::IsMarkedTransparent(const CRenderState* state, int onlyUnselected)
{
    return state ? state->IsPartTransparent(this, onlyUnselected) : 0;
}

// ---- command enabling ----

int CPart::OnUpdateDelete(CCmdUI* ui)
{
    const int canDelete = CanDelete();
    ui->Enable(canDelete != 0);
    return canDelete;
}

// A temporary unit allows turning whatever holds the part. Without one the part must be free and
// have fewer than two occupied holes, as CanRotate counts them.
void CPart::OnUpdateRotate(CView* view, CCmdUI* ui)
{
    if (view && view->GetTemporaryUnit())
        ui->Enable(true);
    else if (m_attachmentMode == kFree)
        ui->Enable(CanRotate() != 0);
    else
        ui->Enable(false);
}

void CPart::OnUpdateMove(CView*, CCmdUI* ui)
{
    ui->Enable(true);
}

int CPart::OnUpdateInvert(CView* view, CCmdUI* ui)
{
    const int canInvert = CanInvert(view);
    ui->Enable(canInvert != 0);
    return canInvert;
}

// ---- grub screws ----

int CPart::AddGrubScrew(CModel* model)
{
    // Either condition is enough: a boss, or a part that asks for the screw without one.
    if (!model || (!HasBoss() && !NeedsGrubScrew()))
        return 0;
    std::unique_ptr<CPart> screw = CreateGrubScrew(model);
    CHole* hole = GetGrubScrewHole();
    // The unique_ptr keeps the screw until the hole has taken it, so a refusal destroys it before
    // the model's lists have heard of it.
    if (!screw || !hole || !hole->InsertOccupant(screw.get(), 1, 0))
        return 0; // the screw goes, and its id with it
    CPart* added = screw.release();
    model->AddToPartList(added);
    model->AddToRedrawList(added);
    added->SetBlock(model->GetCurrentBlock());
    return 1;
}

std::unique_ptr<CPart> CPart::CreateGrubScrew(CModel* model)
{
    if (!model)
        return nullptr;
    // The class is looked up by name, so a table without that entry, or an entry with no create
    // function, gives null and AddGrubScrew returns 0.
    const SPartClass* entry = FindPartClassByName(kGrubScrewClass);
    if (!entry || !entry->create)
        return nullptr;
    return std::unique_ptr<CPart>(entry->create(model));
}

// ---- context menu ----

void CPart::ShowContextMenu(CView* view, int x, int y)
{
    // The desktop shows the menu resource GetContextMenuId with the items
    // CustomizeContextMenu appends.
    if (!view)
        return;
    view->ShowContextMenu(GetContextMenuId(), this, x, y);
    view->Invalidate();
}

// Unknown ids are skipped, and the separator waits for the first known one. Ids of which the last
// two are known give a separator and two items; none known leaves the menu as it was.
void CPart::AppendCompanionItems(CContextMenu& menu, std::span<const int32_t> commandIds)
{
    bool separated = false;
    for (int32_t id : commandIds)
        if (const CModel::SCompanionCommand* command = CModel::FindCompanionCommand(id))
        {
            if (!separated)
                menu.AppendSeparator();
            separated = true;
            menu.AppendItem(command->commandId, std::u16string(command->text));
        }
}

// ---- motion between parts ----

int CPart::CanEngage(CView*, CUnit*, CPart* other, CUnit* otherUnit, int, int*)
{
    return other && otherUnit ? 1 : 0;
}

double CPart::GetMotionRatio(CView* view, CUnit* ownUnit, CPart* other, CUnit* otherUnit, int kind,
                             int* outKind)
{
    // A part passes no motion to itself, and 0.0 stands for no motion passed on in all these
    // cases.
    if (other == this || !CanEngage(view, ownUnit, other, otherUnit, kind, outKind) || !m_model)
        return 0.0;
    return m_model->GetMotionTransfer(view, this, ownUnit, other, otherUnit, kind, outKind);
}

int CPart::GetAxisOrientationSign(CView* view, CUnit* ownUnit, CPart* other, CUnit* otherUnit, ESignRule rule)
{
    if (!ownUnit || !otherUnit || !other)
        return 1;
    float fa[16], fb[16];
    ownUnit->GetSelectorFrame(view, fa);
    otherUnit->GetSelectorFrame(view, fb);

    if (rule == kSignOfTangent)
    {
        float d[16];
        MultiplyInverse(fa, fb, d);
        // Elements 12 and 13 are the other origin in the plane of the first frame, so alpha is the
        // direction towards it. Turning by alpha points x at the other part, and the shift along y
        // then puts a far point on the tangent.
        const double alpha = std::atan2(double(d[13]), double(d[12]));
        CMatrixStack frame;
        frame.LoadMatrix(fa);
        frame.Rotate(float(alpha * 180.0 / std::numbers::pi), 0, 0, 1);
        frame.Translate(0, 1000, 0);
        float turned[16];
        frame.Get(turned);
        auto planeDistance = [&turned](const float m[16])
        {
            float relative[16];
            MultiplyInverse(turned, m, relative);
            return std::hypot(double(relative[12]), double(relative[13]));
        };
        const double h1 = planeDistance(fb);
        CMatrixStack ahead;
        ahead.LoadMatrix(fb);
        ahead.Translate(0, 0, 1);
        float fbAhead[16];
        ahead.Get(fbAhead);
        // Stepping one unit along the other part's z axis shows whether that axis runs towards the
        // far point. With the other part at x = 3 and its z along the tangent, the distance drops
        // from about 1000 to 999 and the sign is 1; the opposite z gives -1, and a tie counts as
        // 1.
        const double h2 = planeDistance(fbAhead);
        return h1 - h2 >= 0.0 ? 1 : -1;
    }

    // Shifts a frame to the part's own origin and keeps its axes. It is skipped when the part is
    // the unit's first master.
    auto moveToOrigin = [](float frame[16], CPart* part, const CUnit* unit)
    {
        if (!unit->GetMasters().empty() && unit->GetMasters().front() == part)
            return;
        float m[16], relative[16];
        part->GetMatrix(m);
        MultiplyInverse(frame, m, relative);
        CMatrixStack stack;
        stack.LoadMatrix(frame);
        stack.Translate(relative[12], relative[13], relative[14]);
        stack.Get(frame);
    };
    moveToOrigin(fa, this, ownUnit);
    moveToOrigin(fb, other, otherUnit);
    return rule == kSignOfZAxes ? GetZAxisSign(fa, fb) : FacingSign(fa, fb);
}

int CPart::AddToUnit(CUnit* unit)
{
    return unit && unit->AddStop(this, true) ? 1 : 0;
}

// Takes and returns the running total, so calls over a row of parts can be chained.
double CPart::AddThickness(double total)
{
    return total + GetThickness();
}
