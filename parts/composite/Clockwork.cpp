/*
 * Holds what the clockwork motors share: outline and hole helpers, the side plates and the joining
 * of the finished pieces. JoinClockwork runs once all pieces exist, first linking the plates and
 * motor to the housing, then filling holes by the numbers in SClockworkJoints. A hole that
 * MotorHoleAt does not find is skipped, while the piece pointers themselves must not be null.
 */
#include "parts/composite/Clockwork.h"
#include "parts/composite/CompositePieces.h"

#include "framework/Geometry.h"
#include "framework/Hole.h"
#include "framework/Matrix.h"
#include "platform/Archive.h"

TV_IMPLEMENT_DYNAMIC(CClockworkPlate, CMotorPiece)
TV_IMPLEMENT_DYNAMIC(CClockworkOutputRod, CMotorRod)
TV_IMPLEMENT_DYNAMIC(CClockworkMotor, CMotor)

void BuildArcOutline(std::span<const SMotorArc> arcs, double t, COutline& outline, CPointArray& normals)
{
    // The direction travels as the sign of the thickness: with t = 0.0625 a clockwise arc is
    // passed -0.0625, so t itself has to be positive.
    for (const SMotorArc& a : arcs)
        AddOutlineArc(a.cx, a.cy, a.r, a.clockwise ? -t : t, a.from, a.to, outline, normals, a.segments, 0);
    CloseOutline(outline, normals);
}

void CutMotorHole(CPart& part, int index, double x, double y, int visible, double radius)
{
    if (CHole* hole = MotorHoleAt(part, index))
        hole->BuildContour(&part, CTriplet(x, y, 0), CTriplet(0, 0, 0), part.GetThickness(), 0, 0, 0, radius,
                           visible, 0, 0);
}

void VirtualMotorHole(CPart& part, int index, const CTriplet& at, double length)
{
    if (CHole* hole = MotorHoleAt(part, index))
        hole->InitVirtual(&part, at, CTriplet(0, 0, 0), 0, length, 0, 0);
}

// ---- side plates ----

void CClockworkPlate::SetUpPlate(CModel* model, CPart* motor, int side, int holeCount)
{
    // Stored before the set-up, because MountOn reads it to choose the plate's offset.
    m_side = side;
    SetUpMotorPiece(*this, model, motor, kSlave, holeCount);
}

void CClockworkPlate::Serialize(CArchive& ar)
{
    CMotorPiece::Serialize(ar);
    // The side follows the base record, and reading has to keep that order.
    if (ar.IsStoring())
        ar << m_side;
    else
        ReadPieceSide(ar, m_side);
}

int CClockworkPlate::MountOn(CPart* motor)
{
    // Sides +1 and -1 give z = 0.4375 and -0.4375, so the two plates stand 0.875 apart.
    const int side = m_side;
    MountMotorPiece(*this, motor, [&](CMatrixStack& m) { m.Translate(0, 0, float(side * 0.4375)); });
    return 1;
}

void CClockworkPlate::BuildOutline(COutline& outline, CPointArray& normals)
{
    AddRoundedRectangle(GetPlateLength(), GetPlateWidth(), 0.25, GetThickness(), outline, normals, 0);
}

// ---- the motor ----

void CClockworkMotor::JoinClockwork(const SClockworkJoints& joints, const SPieces& p)
{
    p.a1->Link(p.b, 1);
    p.a2->Link(p.b, 1);
    Link(p.b, 1);
    // The reversing lever's screw goes through the lever into the plate.
    if (CHole* lever = MotorHoleAt(*p.d, 0))
        lever->InsertOccupant(p.s2, 0, 0);
    if (CHole* plate = MotorHoleAt(*p.a2, joints.reversingPivot))
        plate->InsertOccupant(p.s2, 0, 0);
    if (CHole* output = MotorHoleAt(*p.a2, joints.output))
        output->InsertOccupant(p.f, 0, 0);
    p.g->InsertIntoFreeHole(nullptr, p.f, 0);
    // Shifts the piece back from where the insertion left it by the reversing lever's thickness,
    // so it has to follow that insertion.
    p.g->Translate(nullptr, 2, float(-p.d->GetThickness()), nullptr, nullptr);
    if (CHole* housing = MotorHoleAt(*p.b, 0))
        housing->InsertOccupant(p.s1, 0, 0);
    if (CHole* pivot = MotorHoleAt(*p.c, joints.motionPivot))
        pivot->SetOccupant(nullptr, p.s1, 0);
    if (CHole* boss = MotorHoleAt(*p.g, 2))
        boss->InsertOccupant(p.h1, 1, 0);
    if (CHole* boss = MotorHoleAt(*p.g, 3))
        boss->InsertOccupant(p.h2, 1, 0);
    if (CHole* winding = MotorHoleAt(*p.a1, joints.winding))
        winding->InsertOccupant(p.e, 0, 0);
    // Comes last, when the other pieces are already in their holes.
    ThreadPartThroughHoles(p.f);
}
