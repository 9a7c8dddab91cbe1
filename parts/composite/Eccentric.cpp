/*
 * Turns the dimensions that derived strap and disc classes supply into outlines and holes, adds a
 * boss of fixed size, and joins the strap and both discs on one hidden screw. Holes are known by
 * index: the strap's bore is 2, a disc's centre 0, a boss's bore 1 and its grub-screw hole 2, so
 * the order in which they are created must match. The joining works through the fixing holes, so
 * those must exist before it runs.
 */
#include "parts/composite/Eccentric.h"

#include "framework/Geometry.h"
#include "framework/Hole.h"
#include "framework/Matrix.h"
#include "framework/Screw.h"
#include "framework/View.h"
#include "model/Model.h"
#include "parts/composite/CompositePieces.h"

#include <algorithm>
#include <numbers>

TV_IMPLEMENT_DYNAMIC(CEccentric, CCompositePart)
TV_IMPLEMENT_DYNAMIC(CEccentricStrap, CBendablePart)
TV_IMPLEMENT_DYNAMIC(CEccentricDisc, CUnbendablePart)
TV_IMPLEMENT_DYNAMIC(CEccentricBoss, CUnbendablePart)

namespace
{

constexpr double kDegree = std::numbers::pi / 180;

// PlaceHoles and DrawGeometry both use these three values, which keeps the drawn boss and its
// holes in agreement when one changes.
constexpr double kBossRadius = 0.1875;
constexpr double kBossLength = 0.375;
constexpr double kBossBore = 0.0815;

} // namespace

// ---- the eccentric ----

void CEccentric::ApplyExtraTransform(CMatrixStack& stack)
{
    stack.Translate(0, -0.5f, 0);
}

std::vector<CPart*> CEccentric::GetInsertionOrder() const
{
    // The partition reorders a local vector, not the composite's own list, and being stable it
    // keeps the relative order: strap, boss A, disc, boss B becomes boss A, boss B, strap, disc.
    std::vector<CPart*> pieces = SnapshotPieces();
    std::stable_partition(pieces.begin(), pieces.end(),
                          [](CPart* piece) { return dynamic_cast<CEccentricBoss*>(piece) != nullptr; });
    return pieces;
}

void CEccentric::JoinStrapAndDiscs(CPart* s1, CPart* strap, CPart* b1, CPart* b2)
{
    // Needs a strap with at least three holes and discs with at least one; below that
    // GetFixingHole answers null.
    strap->GetFixingHole()->InsertOccupant(s1, 0, 0);
    b1->GetFixingHole()->SetOccupant(nullptr, s1, 0);
    s1->Flip(nullptr, 1);
    b2->GetFixingHole()->SetOccupant(nullptr, s1, 0);
    b2->Flip(nullptr, 1);
}

// ---- the strap ----

CEccentricStrap::CEccentricStrap(CModel* model, CPart* eccentric) : CBendablePart(model)
{
    m_master = eccentric;
    m_attachmentMode = kFixed;
}

int CEccentricStrap::GetCatalogueIndex()
{
    return CompositeIndexOf(this);
}

void CEccentricStrap::BuildOutline(COutline& outline, CPointArray& normals)
{
    const SStrapShape& s = GetShape();
    const double t = GetThickness();
    // The rounded end of the arm, the shoulder, the ring the long way round.
    AddOutlineArc(0, s.armEndY, 0.25, t, 180 * kDegree, 360 * kDegree, outline, normals, 0, 0);
    AddOutlinePoint(0.25, s.shoulderY, t, 1, 0, 0, outline, normals);
    AddOutlinePoint(0.25, s.shoulderY, t, 0, -1, 0, outline, normals);
    // Adding 360 to the end makes the sweep go round the ring: a start of 280 and an end of 260
    // run from 280 to 620, which is 340 degrees and leaves 20 for the arm.
    AddOutlineArc(0, 0, s.ringRadius, t, s.ringStart * kDegree, (s.ringEnd + 360) * kDegree, outline, normals,
                  0, 0);
    AddOutlinePoint(-0.25, s.shoulderY, t, 0, -1, 0, outline, normals);
    AddOutlinePoint(-0.25, s.shoulderY, t, -1, 0, 0, outline, normals);
    CloseOutline(outline, normals);
}

void CEccentricStrap::PlaceHoles()
{
    if (m_holes.size() < 3)
        return;
    const SStrapShape& s = GetShape();
    const double t = GetThickness();
    for (int i = 0; i < 2; ++i)
        m_holes[i]->BuildContour(this, CTriplet(0, s.holeY[i], 0), CTriplet(0, 0, 0), t, 0, 0, 0, 0, 1, 0, 0);
    // The bore carries the common hidden screw: cut, not a joint.
    m_holes[2]->BuildContour(this, CTriplet(0, 0, 0), CTriplet(0, 0, 0), t, 0, 0, 0, s.boreRadius, 0, 0, 0);
}

CHole* CEccentricStrap::GetFixingHole()
{
    return m_holes.size() > 2 ? m_holes[2].get() : nullptr;
}

int CEccentricStrap::GetEnabledArrows(CView* view)
{
    return FixedPieceArrows(*this, view, CBendablePart::GetEnabledArrows(view));
}

// ---- the discs ----

CEccentricDisc::CEccentricDisc(CModel* model, CPart* eccentric) : CUnbendablePart(model)
{
    m_attachmentMode = kFixed;
    // During construction this call reaches CEccentricDisc::MountOn, never an override in a
    // derived class.
    MountOn(eccentric);
}

int CEccentricDisc::MountOn(CPart* eccentric)
{
    m_master = eccentric;
    return 1;
}

void CEccentricDisc::BuildOutline(COutline& outline, CPointArray& normals)
{
    AddOutlineArc(0, 0, GetDiscRadius(), GetThickness(), 0, 2 * std::numbers::pi, outline, normals,
                  GetSegmentCount(), 0);
}

void CEccentricDisc::PlaceHoles()
{
    if (m_holes.empty())
        return;
    // The fixing hole on the common axis.
    m_holes[0]->InitVirtual(this, CTriplet(0, 0, 0), CTriplet(0, 0, 0), 0, GetThickness(), 0, 0);
    // Index 0 is taken by the centre, so throw holes are numbered from 1.
    PlaceThrowHoles();
}

void CEccentricDisc::PlaceThrowHole(int index, double x, double y, double turn)
{
    // An index past the end of the list is ignored, so a disc with fewer holes still places those
    // it has.
    if (index < int(m_holes.size()))
        m_holes[index]->BuildContour(this, CTriplet(x, y, 0), CTriplet(0, 0, turn), GetThickness(), 0, 0, 0,
                                     0, 0, 0, 0);
}

CHole* CEccentricDisc::GetFixingHole()
{
    return m_holes.empty() ? nullptr : m_holes[0].get();
}

int CEccentricDisc::GetEnabledArrows(CView* view)
{
    return FixedPieceArrows(*this, view, CUnbendablePart::GetEnabledArrows(view));
}

// ---- the bosses ----

CEccentricBoss::CEccentricBoss(CModel* model, CPart* eccentric) : CUnbendablePart(model)
{
    m_attachmentMode = kSlave;
    m_master = eccentric;
}

void CEccentricBoss::PlaceHoles()
{
    if (m_holes.size() < 4)
        return;
    m_holes[0]->BuildContour(this, CTriplet(0, 0, 0), CTriplet(0, 0, 0), 0, 0, 0, 0, 0, 0, 0, 0);
    PlaceBossHoles(CTriplet(0, 0, 0), kBossLength, kBossRadius, 0.125, 0, 1, kBossBore, 0);
}

bool CEccentricBoss::TakesThroughBore(CPart* screw)
{
    // The cast also turns a null screw into a refusal, and the bore is tested for null before it
    // is asked anything.
    auto* asScrew = dynamic_cast<CScrew*>(screw);
    CHole* bore = GetHole(kBore);
    return asScrew && bore && bore->IsFree() && asScrew->AcceptsHoleKind(bore->GetKind());
}

int CEccentricBoss::InsertIntoFreeHole(CView* view, CPart* screw, int n)
{
    // There is a single candidate, number 0: n = 1 answers 0 even while the bore is free.
    if (n != 0 || !TakesThroughBore(screw))
        return 0;
    GetHole(kBore)->SetOccupant(view, screw, 0);
    return 1;
}

int CEccentricBoss::DrawGeometry(CRenderState& state)
{
    DrawBoss(state, kBossRadius, kBossLength, 0.25, 1, 1, 0, kBossBore, 0);
    DrawHoles(state);
    return 1;
}

int CEccentricBoss::OnPick(CView* view, CModel* model, uint32_t, int mode)
{
    if (!view || !model)
        return kPickStop;
    // The controlling part is selected in place of the boss.
    model->Select(view, GetControllingPart(), mode);
    return kPickGoOn;
}

CHole* CEccentricBoss::GetGrubScrewHole()
{
    return m_holes.size() > 2 ? m_holes[2].get() : nullptr;
}
