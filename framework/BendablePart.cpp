/*
 * Carries out the bending operations of a part on its list of bend lines. Mouse presses and keys
 * are offered to the bend handles, and menu entries are enabled according to whether the part may
 * bend. A bend command is wrapped in two steps: the holes and what is fastened to them are
 * recorded first, then the lines change, then the fastened parts are moved after their holes. Copy
 * Bending takes the same path, with the source part passed along.
 */
#include "framework/BendablePart.h"

#include "framework/Bend.h"
#include "framework/BendSelector.h"
#include "framework/CmdUI.h"
#include "framework/Geometry.h"
#include "framework/Hole.h"
#include "framework/Matrix.h"
#include "framework/RenderState.h"
#include "framework/View.h"
#include "model/Model.h"
#include "model/Unit.h"
#include "platform/Archive.h"

#include <array>
#include <cstdlib>
#include <map>

TV_IMPLEMENT_DYNAMIC(CBendablePart, CBendPart)

namespace
{

uint32_t EditBits(CView* view)
{
    // Without a view the answer is 0, which the callers treat as no edit mode.
    return view ? view->GetRenderState().m_viewFlags & CRenderState::kEditModeMask : 0;
}

} // namespace

void CBendablePart::Serialize(CArchive& ar)
{
    // The call goes straight to CPart, past the direct base CBendPart, and the lines are handled
    // by the next call.
    CPart::Serialize(ar);
    SerializeBends(ar);
}

int CBendablePart::IsBendable()
{
    // The part's own moving set always holds the part, so look for it coming
    // back round a loop of fastened parts instead.
    CUnit unit;
    // The unit is a throwaway: this part is its master, and what hangs on it is gathered. If A
    // holds B and B leads back to A, A turns up among the moved parts and the answer is 0.
    unit.AddMaster(this);
    CollectUnitParts(&unit, this);
    return unit.IsMoved(this) ? 0 : 1;
}

void CBendablePart::OnUpdateAddBend(CCmdUI* ui)
{
    ui->Enable(IsBendable() != 0);
}

void CBendablePart::OnUpdateEditBending(CCmdUI* ui)
{
    ui->Enable(HasBends() && IsBendable());
}

void CBendablePart::OnUpdateResetBending(CCmdUI* ui)
{
    ui->Enable(IsBendable() != 0);
}

void CBendablePart::OnUpdateFlatten(CCmdUI* ui)
{
    ui->Enable(HasBends() && IsBendable());
}

void CBendablePart::OnUpdateBendableOnly(CCmdUI* ui)
{
    ui->Enable(IsBendable() != 0);
}

CBendablePart::~CBendablePart() = default;

int CBendablePart::InvertBending()
{
    return m_bends ? m_bends->InvertAll() : 0;
}

void CBendablePart::Flatten()
{
    if (m_bends)
        m_bends->RemoveAll();
    Invalidate();
}

void CBendablePart::CreateBendSelectors()
{
    Invalidate();
    if (m_bends)
        m_bends->ActivateAll();
}

void CBendablePart::CreateMiddleBendSelectors()
{
    // Of 5 lines index 2 is activated, and of 4 lines also index 2, the later of the middle pair.
    if (m_bends && m_bends->GetCount() > 0)
        m_bends->GetAt(m_bends->GetCount() / 2)->Activate();
}

CBend* CBendablePart::AddBend()
{
    if (!m_bends)
        return nullptr;
    // The list owns the new bend; the returned pointer stays good through Sort, which only
    // reorders the owning pointers.
    auto* bend = static_cast<CBend*>(m_bends->InsertSorted(std::make_unique<CBend>(m_bends.get())));
    m_bends->Sort();
    bend->Activate();
    bend->MakeCurrent();
    return bend;
}

void CBendablePart::AddBendLines()
{
    if (!m_bends)
        return;
    const double half = GetLength() / 2;
    // A part of length 2 gets lines from -1 to 1, nine in all; one of length 2.1 starts at -1.05
    // and ends at 0.95. Lines already in the list stay.
    for (double x = -half; x <= half; x += kGridStep)
        m_bends->InsertSorted(std::make_unique<CBend>(m_bends.get(), 0.0, x, 0.0, 0.0));
    CreateMiddleBendSelectors();
}

int CBendablePart::OnMouseDown(CView* view, uint32_t flags, int x, int y)
{
    if (m_bends && m_bends->OnMouseDown(view, flags, x, y))
    {
        // A bend handle took the press: the part's own arrows let go of the
        // keypad, as a press beside them does, so that its steps reach the
        // grabbed bend handle rather than moving the part along an arrow
        // used before.
        int& mode = view->GetRenderState().m_handleMode;
        // A mode of 3 becomes -3 and -3 stays, so the mode's number survives the release.
        mode = -std::abs(mode);
        return 1;
    }
    return CSelectorOwner::OnMouseDown(view, flags, x, y);
}

int CBendablePart::OnKeyDown(uint32_t key, uint32_t repeat, uint32_t flags, CView* view)
{
    const uint32_t bits = EditBits(view);
    if ((bits == 0x100 || bits == 0x200) && m_bends)
        return m_bends->ForwardHandleKey(key, repeat, flags, view);
    return 0;
}

void CBendablePart::Select(CView* view, int mode)
{
    if (m_bends)
    {
        // Only mode 0 takes the handles away, while the lines without angle go in every mode.
        if (mode == 0)
            m_bends->DeactivateAll();
        m_bends->RemoveFlatLines();
    }
    // The grabbed handles are static and shared by all parts, so selecting this part also lets go
    // of a handle on another.
    CBendSelector::ClearGrabbedHandles();
    CPart::Select(view, mode);
}

void CBendablePart::OnModePick(CView* view, CModel* model, uint32_t)
{
    if (!view || !model)
        return;
    CPart* source = model->GetFirstSelected(view);
    uint32_t& flags = view->GetRenderState().m_viewFlags;
    if (!source || source == this || !(flags & CRenderState::kCopyBendingTarget))
        return;
    // RunBendCommand refuses to work outside edit modes 0x100 and 0x200, so the bit is set just
    // for this call and the view's flags are put back whatever the answer.
    const uint32_t saved = flags;
    flags |= 0x100;
    if (RunBendCommand(11, 0, view, source) == 1)
        Invalidate();
    view->GetRenderState().m_viewFlags = saved;
}

int CBendablePart::CopyBendingFrom(CPart* source)
{
    if (!IsBendable())
        return 0;
    // A source without bends has nothing to copy: the part keeps its own.
    auto* from = dynamic_cast<CBendPart*>(source);
    // The cast gives null for a null source and for a part that is no CBendPart, so both end here
    // with this part's lines untouched.
    if (!from || !from->GetBends() || from->GetBends()->GetCount() == 0)
        return 0;
    if (!m_bends)
        m_bends = std::make_unique<CBends>(this);
    m_bends->CopyLinesFrom(*from->GetBends());
    return 1;
}

int CBendablePart::RunBendCommand(int code, float value, CView* view, CPart* source)
{
    const uint32_t bits = EditBits(view);
    if ((bits != 0x200 && bits != 0x100) || !m_bends)
        return 0;
    // This has to come before the command: once the lines change, the old hole positions can no
    // longer be read. The anchor found here is also handed to the command.
    SFastenedHoles fastened = GatherFastenedHoles();
    const int answer = m_bends->RunBendCommand(code, value, view, fastened.anchor, source);
    MoveFastenedHoles(fastened);
    return answer;
}

CBendablePart::SFastenedHoles CBendablePart::GatherFastenedHoles()
{
    // What is fastened to each occupied hole, and where the hole was.
    SFastenedHoles fastened;
    for (const auto& hole : m_holes)
    {
        hole->StoreInverseMatrix(fastened.matrices);
        hole->GatherFastenedUnit(fastened.units);
    }
    size_t most = 0;
    // The strict comparison keeps the first of equals: units of 2, 5 and 5 parts make the second
    // hole the anchor. A unit that moves no parts never becomes one, so the anchor may stay null.
    for (const auto& hole : m_holes)
        if (auto unit = fastened.units.find(hole.get());
            unit != fastened.units.end() && unit->second && unit->second->GetMovedParts().size() > most)
        {
            most = unit->second->GetMovedParts().size();
            fastened.anchor = hole.get();
        }
    return fastened;
}

void CBendablePart::MoveFastenedHoles(SFastenedHoles& fastened)
{
    // With a null anchor no hole is skipped.
    for (const auto& hole : m_holes)
        if (hole.get() != fastened.anchor)
            hole->MoveFastenedUnit(fastened.matrices, fastened.units);
}
