/*
 * Builds a hinge from two leaves and a pin, and decides how each piece is picked, dragged and
 * removed. A leaf is mounted and given its holes first; only then is the pin threaded through hole
 * 0 of both leaves. That occupied hole is the state the rest leans on: it is a leaf's fixing hole,
 * its drag pivot and the test for its restricted arrows. Removing the pin sets the pieces'
 * attachment mode to free, which also ends the slaving of the leaves.
 */
#include "parts/composite/Hinge.h"

#include "framework/Bend.h"
#include "framework/Geometry.h"
#include "framework/Hole.h"
#include "framework/RenderState.h"
#include "framework/View.h"
#include "model/Model.h"
#include "parts/composite/CompositePieces.h"
#include "platform/Archive.h"

#include <GL/gl.h>

#include <numbers>

TV_IMPLEMENT_DYNAMIC(CHinge, CCompositePart)
TV_IMPLEMENT_DYNAMIC(CHingeLeaf, CBendPart)
TV_IMPLEMENT_DYNAMIC(CHingePin, CRod)

namespace
{

// The arrows a leaf keeps while it turns about its knuckle: along x and y,
// about z.
constexpr int kKnuckleArrows = (1 << 0) | (1 << 1) | (1 << 5);
// Eight bends of this angle curl the tabs three quarters of a turn.
constexpr double kKnuckleBendAngle = 33.75;
// Tied to the 0.75 in GetKnuckleStep: 8 x 33.75 = 270 degrees, so neither constant can change
// alone.
constexpr int kKnuckleBends = 8;

} // namespace

// ---- the hinge ----

void CHinge::ThreadPin(CPart* pin, CPart* first, CPart* second)
{
    // The joint is recorded on both sides, pin to hole and hole to pin. Each leaf must already
    // have its hole 0.
    for (CPart* leaf : {first, second})
    {
        CHole* knuckle = leaf->GetHole(0);
        pin->AttachToHole(knuckle, 0);
        knuckle->AssignOccupant(pin);
    }
}

void CHinge::GetReferenceFrame(CView* view, float out[16])
{
    SetIdentityF(out);
    CPart* component = GetSelectedComponent(view);
    // With the hinge itself or nothing selected, all pieces count; otherwise the unselected ones
    // are left out.
    const bool piecesOnly = component && component != this;
    const CRenderState* state = view ? &view->GetRenderState() : nullptr;
    double sum[3] = {0, 0, 0};
    int count = 0;
    for (const auto& piece : m_subParts)
    {
        if (piecesOnly && !piece->IsSelected(state))
            continue;
        float frame[16];
        piece->GetReferenceFrame(view, frame);
        for (int i = 0; i < 3; ++i)
            sum[i] += frame[12 + i];
        ++count;
    }
    // With no piece counted the result stays the identity, and the division below never meets a
    // zero.
    if (count == 0)
        return;
    for (int i = 0; i < 3; ++i)
        out[12 + i] = float(sum[i] / count);
}

bool CHinge::MovesWithPiece(const CPart* piece)
{
    return HasSubPart(piece) && dynamic_cast<const CHingePin*>(piece) != nullptr;
}

// ---- the leaves ----

void CHingeLeaf::SetUp(CModel* model, CPart* hinge, int side, int holeCount)
{
    // The side must be set before MountOn, which derives the leaf's shift and turn from it.
    m_side = side;
    m_attachmentMode = kFixed;
    MountOn(hinge);
    TakeModelDefaults(model);
    AddHoles(holeCount);
    PlaceHoles();
}

void CHingeLeaf::Serialize(CArchive& ar)
{
    CBendPart::Serialize(ar);
    if (ar.IsStoring())
        ar << m_side;
    else
        ReadPieceSide(ar, m_side);
}

int CHingeLeaf::GetCatalogueIndex()
{
    return CompositeIndexOf(this);
}

double CHingeLeaf::GetKnuckleStep()
{
    // Arc of three quarters of a circle, split over the bends: a radius of 1 gives 4.712 / 8,
    // about 0.589.
    return GetKnuckleRadius() * 2 * std::numbers::pi * 0.75 / kKnuckleBends;
}

double CHingeLeaf::GetFirstBendOffset()
{
    // Half a step past the edge centres each bend in its own eighth. With a length of 2 and a step
    // of 0.5 the offsets run from 1.25 to 4.75.
    return GetLength() / 2 + GetKnuckleStep() / 2;
}

int CHingeLeaf::MountOn(CPart* hinge)
{
    m_master = hinge;
    const double l = GetLength();
    // Both leaves bring their x = L/2 edge to the hinge line. With L = 2, side 1 shifts by -1;
    // side -1 is turned half round and shifted by +1.
    PlacePiece(*this,
               [&](CMatrixStack& m)
               {
                   m.Translate(float(-m_side * l / 2), 0, 0);
                   m.Rotate(m_side == -1 ? 180.0f : 0.0f, 0, 0, 1);
               });
    return 1;
}

void CHingeLeaf::CreateDefaultBends()
{
    CBendPart::CreateDefaultBends();
    if (!m_bends)
        return;
    const double first = GetFirstBendOffset();
    const double step = GetKnuckleStep();
    for (int k = 0; k < kKnuckleBends; ++k)
        m_bends->InsertSorted(
            std::make_unique<CBend>(m_bends.get(), 0.0, first + k * step, kKnuckleBendAngle, 0.0));
}

int CHingeLeaf::IsSlaved()
{
    // A change of attachment mode is enough to end the slaving, even while m_master is still set.
    return m_master && m_attachmentMode == kFixed ? 1 : 0;
}

int CHingeLeaf::OnPick(CView* view, CModel* model, uint32_t flags, int mode)
{
    if (!view || !model)
        return kPickStop;
    if (!(flags & kMouseShiftKey) && IsSoleUnfixedSelection(view))
        return kPickStop;
    // While the view holds a temporary unit, the first selected part may use the click to pivot on
    // this leaf; the selection then stays as it was.
    if (view->GetTemporaryUnit())
        if (CPart* first = model->GetFirstSelected(view); first && first->PivotOn(view, this))
            return kPickStop;
    model->Select(view, this, mode);
    return kPickGoOn;
}

int CHingeLeaf::BeginDrag(CView* view)
{
    // A pivot already chosen is kept. This has to precede the base call, so that the drag starts
    // with the pivot in place.
    if (view && !view->GetPivotHole() && !m_holes.empty() && !m_holes[0]->IsFree())
        view->SetPivotHole(m_holes[0].get());
    return CBendPart::BeginDrag(view);
}

CHole* CHingeLeaf::GetFixingHole()
{
    if (!m_holes.empty() && !m_holes[0]->IsFree())
        return m_holes[0].get();
    return FindConnectedHole(0, 0, nullptr);
}

int CHingeLeaf::GetEnabledArrows(CView* view)
{
    if (view && !m_holes.empty() && view->GetPivotHole() == m_holes[0].get())
        return kKnuckleArrows;
    return CBendPart::GetEnabledArrows(view);
}

void CHingeLeaf::PlaceKnuckleHole()
{
    if (m_holes.empty())
        return;
    // Its axis along the hinge line.
    m_holes[0]->InitVirtual(this, CTriplet(GetLength() / 2, 0, GetKnuckleRadius()), CTriplet(90, 0, 0), 0,
                            1.0, 0, 0);
}

// ---- the pin ----

void CHingePin::SetUp(CModel* model, CPart* hinge)
{
    // GetPinOffset is pure virtual, so this must be reached from the concrete pin's constructor or
    // later, not from a base constructor.
    Init(model, 0);
    m_attachmentMode = kGrubScrew;
    MountOn(hinge);
}

int CHingePin::MountOn(CPart* hinge)
{
    m_master = hinge;
    double y = 0, z = 0;
    GetPinOffset(y, z);
    // The offset is applied along the turned axes: local y points along the hinge's z, and local z
    // along its -y.
    PlacePiece(*this,
               [&](CMatrixStack& m)
               {
                   m.Rotate(90, 1, 0, 0);
                   m.Translate(0, float(y), float(z));
               });
    return 1;
}

int CHingePin::DrawGeometry(CRenderState& state)
{
    const double r = GetThickness() / 2;
    const double length = GetLength();
    // Each draws only where the main material applies.
    DrawCylinder(state, 0, r, r, length, 0, 0, 16, 0);
    DrawDisk(state, 0, r, 0, 0, 20, 0, 0);
    glPushMatrix();
    glTranslated(0, 0, length);
    DrawDisk(state, 0, r, 0, 1, 20, 0, 0);
    glPopMatrix();
    return 1;
}

CHole* CHingePin::GetFixingHole()
{
    const auto& holes = GetThroughHoles();
    return holes.empty() ? nullptr : holes.front();
}

int CHingePin::Remove(CView* view, CModel* model, int keepScrews)
{
    // A refusal has to come before the loop, or the leaves would be freed with the pin still in
    // place.
    if (!CanDelete())
        return 0;
    // Without the pin the leaves are parts of their own.
    if (auto* hinge = dynamic_cast<CHinge*>(m_master))
        for (const auto& piece : hinge->GetSubParts())
            piece->SetAttachmentMode(kFree);
    return CRod::Remove(view, model, keepScrews);
}
