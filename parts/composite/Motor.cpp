/*
 * Gives the motor classes their common ways to build, mount, turn and draw pieces. SetUpMotorPiece
 * mounts a piece and places its holes; MotorHoleAt then finds a hole by index for the fixing-hole
 * lookups and for callers that join parts. Arrow queries pass the inherited answer through
 * FixedPieceArrows, which also gets the piece and the view. Mesh pieces draw through
 * DrawMotorMesh, which keeps their mesh transform away from their holes.
 */
#include "parts/composite/Motor.h"

#include "framework/Hole.h"
#include "framework/Mesh.h"
#include "framework/Screw.h"

#include <GL/gl.h>

TV_IMPLEMENT_DYNAMIC(CMotor, CCompositePart)
TV_IMPLEMENT_DYNAMIC(CRuledMotor, CMotor)
TV_IMPLEMENT_DYNAMIC(CMotorPiece, CUnbendablePart)
TV_IMPLEMENT_DYNAMIC(CMotorHousing, CMotorPiece)
TV_IMPLEMENT_DYNAMIC(CMotorLever, CMotorPiece)
TV_IMPLEMENT_DYNAMIC(CMotorSheet, CBendPart)
TV_IMPLEMENT_DYNAMIC(CMotorMeshPiece, CMotorPiece)
TV_IMPLEMENT_DYNAMIC(CMotorRod, CRod)
TV_IMPLEMENT_DYNAMIC(CMotorOutputRod, CMotorRod)
TV_IMPLEMENT_DYNAMIC(CMotorChargeRod, CChargeRod)

void SetUpMotorPiece(CPart& piece, CModel* model, CPart* motor, int32_t mode, int holeCount)
{
    // When a concrete constructor makes this call, virtual calls such as MountOn and PlaceHoles
    // reach that class's overrides but not those of a class derived further.
    piece.SetAttachmentMode(mode);
    piece.MountOn(motor);
    if (model)
        piece.TakeModelDefaults(model);
    // The holes must exist before PlaceHoles runs, since a placer such as PlaceUnitMotorHoles only
    // fills holes already in the list.
    if (holeCount)
        piece.AddHoles(holeCount);
    piece.PlaceHoles();
}

CHole* MotorHoleAt(CPart& part, int index)
{
    CHoleList& holes = part.GetHoles();
    // The -1 that GetFixingIndex answers by default gives null here, and so does index 11 in a
    // list of eleven.
    return index >= 0 && size_t(index) < holes.size() ? holes[size_t(index)].get() : nullptr;
}

void PivotLeverOn(CPart* screw, CHole* hostHole, CHole* leverPivot, bool flipScrew)
{
    // One missing part cancels the whole join, so the screw never sits in the host hole without
    // the lever.
    if (!screw || !hostHole || !leverPivot)
        return;
    hostHole->InsertOccupant(screw, 0, 0);
    if (flipScrew)
        screw->Flip(nullptr, 1);
    leverPivot->SetOccupant(nullptr, screw, 0);
}

// ---- the motors ----

int CRuledMotor::GetEnabledArrows(CView* view)
{
    // Calling back() on an empty list is undefined, so a motor without pieces answers with its own
    // arrows.
    if (m_subParts.empty())
        return CMotor::GetEnabledArrows(view);
    return FixedPieceArrows(*m_subParts.back(), view, CMotor::GetEnabledArrows(view));
}

// ---- rigid and bent pieces ----

int CMotorPiece::MountOn(CPart* motor)
{
    m_master = motor;
    return 1;
}

CHole* CMotorPiece::GetFixingHole()
{
    return MotorHoleAt(*this, GetFixingIndex());
}

int CMotorPiece::GetEnabledArrows(CView* view)
{
    return FixedPieceArrows(*this, view, CUnbendablePart::GetEnabledArrows(view));
}

int CMotorSheet::MountOn(CPart* motor)
{
    m_master = motor;
    return 1;
}

CHole* CMotorSheet::GetFixingHole()
{
    return MotorHoleAt(*this, GetFixingIndex());
}

int CMotorSheet::GetEnabledArrows(CView* view)
{
    return FixedPieceArrows(*this, view, CBendPart::GetEnabledArrows(view));
}

void CMotorSheet::PlaceHoles()
{
    // The factory bends are not stored: made again before the holes that
    // lie beyond them.
    CreateDefaultBends();
    PlaceSheetHoles();
}

// ---- mesh pieces ----

void DrawMotorMesh(CPart& part, CRenderState& state, CMesh& mesh, bool holes,
                   const std::function<void()>& local)
{
    glPushMatrix();
    // Calling an empty std::function throws, hence the test.
    if (local)
        local();
    // No motor piece has a third colour: the trailing group is drawn in the
    // main colour like the others.
    mesh.Draw(part, state, 1, 1);
    glPopMatrix();
    if (holes)
        part.DrawHoles(state);
}

void CMotorMeshPiece::PlaceHoles()
{
    GetMesh().PrepareEdgeFlags();
    PlaceHoleTable(*this, GetHoleTable());
}

int CMotorMeshPiece::DrawGeometry(CRenderState& state)
{
    DrawMotorMesh(*this, state, GetMesh(), true, [this] { ApplyMeshTransform(); });
    return 1;
}

// ---- rods ----

int CMotorRod::MountOn(CPart* motor)
{
    m_master = motor;
    return 1;
}

void CMotorRod::SetUpRod(CModel* model, CPart* motor, int32_t mode)
{
    m_attachmentMode = mode;
    MountOn(motor);
    Init(model, 0);
}

int CMotorChargeRod::MountOn(CPart* motor)
{
    m_master = motor;
    return 1;
}
