/*
 * Declares three motors whose pieces are mostly mesh-drawn, each piece supplying its mesh, its
 * index and its dimensions to the shared motor code. The motors derive from CRuledMotor, so their
 * arrows depend on whichever piece stands last in their list. Bodies name a fixing hole for the
 * pivot rule, while plain fittings keep the default of none. The output rods only turn and refuse
 * both Invert and deletion on their own.
 */
#pragma once

#include "framework/Mesh.h"
#include "meshes/Meshes.h"
#include "parts/composite/Motor.h"
#include "parts/fasteners/ThreadedRod.h"

// The power drive motors M5 and Mk2 and the geared motor MR: mesh bodies
// with virtual mounting holes, mesh fittings and an output rod in a hole of
// the body; Mk2 adds a lever on a hidden pivot, MR two contact screws.

// ---- M5 ----

class CM5_A : public CMotorMeshPiece
{
    TV_DECLARE_SERIAL(CM5_A)

public:
    CM5_A() = default;
    CM5_A(CModel* model, CPart* motor);
    double GetThickness() override { return 0.09375; }
    // GetFixingHole looks this index up in the hole list, so PlaceHoles must keep the pivot hole
    // first; reordering the holes would move the pivot without any error.
    int GetFixingIndex() override { return 0; }
    CMesh& GetMesh() override { return MotorMesh(EMotorMesh::m5Body); }
    void PlaceHoles() override;
};

// A fitting without a fixing hole: GetFixingIndex stays -1, so GetFixingHole answers null. It also
// keeps the empty hole table, so the inherited PlaceHoles has no entries to place.
class CM5_B : public CMotorMeshPiece
{
    TV_DECLARE_SERIAL(CM5_B)

public:
    CM5_B() = default;
    CM5_B(CModel* model, CPart* motor);
    int GetCatalogueIndex() override { return 1004; }
    CMesh& GetMesh() override { return MotorMesh(EMotorMesh::m5Cover); }
};

class CM5_C : public CMotorMeshPiece
{
    TV_DECLARE_SERIAL(CM5_C)

public:
    CM5_C() = default;
    CM5_C(CModel* model, CPart* motor);
    int GetCatalogueIndex() override { return 1005; }
    CMesh& GetMesh() override { return MotorMesh(EMotorMesh::m5GearSwitch); }
};

class CM5_D : public CMotorOutputRod
{
    TV_DECLARE_SERIAL(CM5_D)

public:
    CM5_D() = default;
    CM5_D(CModel* model, CPart* motor);
    int GetCatalogueIndex() override { return 1006; }
    double GetLength() override { return 0.59055; }
    // Replaces the rod's inherited drawing; the turn-only arrows and the refusals from
    // CMotorOutputRod stay in force.
    int DrawGeometry(CRenderState& state) override;
};

class CM5_E : public CMotorMeshPiece
{
    TV_DECLARE_SERIAL(CM5_E)

public:
    CM5_E() = default;
    CM5_E(CModel* model, CPart* motor);
    int GetCatalogueIndex() override { return 1007; }
    CMesh& GetMesh() override { return MotorMesh(EMotorMesh::m5SwitchLever); }
};

// The pieces are held in the motor's own list, and adding one at the end changes which piece
// governs the motor's arrows.
class CM5 : public CRuledMotor
{
    TV_DECLARE_SERIAL(CM5)

public:
    CM5() = default;
    explicit CM5(CModel* model);
    int GetCatalogueIndex() override { return 1002; }
    double GetOwnWeight() override { return 180.0; }
    double GetBoundingRadius() override { return 4.0; }
    // Goes together with ApplyExtraTransform: a motor that answers 1 here supplies the transform
    // as well.
    int HasExtraTransform() override { return 1; }
    void ApplyExtraTransform(CMatrixStack& stack) override;
};

// ---- Mk2 ----

class CMk2_A : public CMotorMeshPiece
{
    TV_DECLARE_SERIAL(CMk2_A)

public:
    CMk2_A() = default;
    CMk2_A(CModel* model, CPart* motor);
    double GetThickness() override { return 0.09375; }
    int GetFixingIndex() override { return 0; }
    CMesh& GetMesh() override { return MotorMesh(EMotorMesh::mk2Body); }
    void PlaceHoles() override;
};

class CMk2_B : public CMotorMeshPiece
{
    TV_DECLARE_SERIAL(CMk2_B)

public:
    CMk2_B() = default;
    CMk2_B(CModel* model, CPart* motor);
    int GetCatalogueIndex() override { return 1010; }
    CMesh& GetMesh() override { return MotorMesh(EMotorMesh::mk2Cap); }
};

// The motion lever: a strip with a round end round hole 0, on its pivot.
class CMk2_C : public CMotorSheet
{
    TV_DECLARE_SERIAL(CMk2_C)

public:
    CMk2_C() = default;
    CMk2_C(CModel* model, CPart* motor);
    int GetCatalogueIndex() override { return 1011; }
    double GetThickness() override { return 0.09375; }
    double GetLength() override { return 0.84375; }
    double GetWidth() override { return 0.28125; }
    // The pivot is hole 0, but the fixing hole is hole 1, so the list needs at least two holes for
    // GetFixingHole to find it.
    int GetFixingIndex() override { return 1; }
    int Delete(CView*, CModel*) override { return 0; }
    // CMotorSheet, unlike CMotorMeshPiece, does not put the sides in the main colour, so the lever
    // does it itself.
    int ApplySideMaterial(CRenderState& state) override { return ApplyMainMaterial(state); }
    void BuildOutline(COutline& outline, CPointArray& normals) override;
    // Called by CMotorSheet::PlaceHoles after CreateDefaultBends, so the holes can be laid on the
    // bent strip.
    void PlaceSheetHoles() override;
};

class CMk2_D : public CMotorOutputRod
{
    TV_DECLARE_SERIAL(CMk2_D)

public:
    CMk2_D() = default;
    CMk2_D(CModel* model, CPart* motor);
    int GetCatalogueIndex() override { return 1012; }
    double GetLength() override { return GetEndCapHeight() + 0.46875; }
    // The cap height cancels out, leaving a shaft of 0.46875 whatever the cap. With a cap of
    // 0.125, for instance, GetLength gives 0.59375 and the shaft is again 0.46875. Change the
    // constant in GetLength to alter the shaft.
    double GetShaftLength() override { return GetLength() - GetEndCapHeight(); }
    int DrawGeometry(CRenderState& state) override;
};

// Unlike CM5 and CMR, this motor overrides no extra transform and keeps the inherited answer.
class CMk2 : public CRuledMotor
{
    TV_DECLARE_SERIAL(CMk2)

public:
    CMk2() = default;
    explicit CMk2(CModel* model);
    int GetCatalogueIndex() override { return 1008; }
    double GetOwnWeight() override { return 100.0; }
    double GetBoundingRadius() override { return 4.0; }
};

// ---- MR ----

class CMR_A : public CMotorMeshPiece
{
    TV_DECLARE_SERIAL(CMR_A)

public:
    CMR_A() = default;
    CMR_A(CModel* model, CPart* motor);
    double GetThickness() override { return 0.06338582677165355; }
    // Seven holes are needed for this index to exist; with fewer, MotorHoleAt answers null.
    int GetFixingIndex() override { return 6; }
    // Skips the FixedPieceArrows rule of CMotorPiece: the body offers the turn about z, value 32,
    // in every view.
    int GetEnabledArrows(CView*) override { return kMotorTurnOnlyArrows; }
    CMesh& GetMesh() override { return MotorMesh(EMotorMesh::mrBody); }
    void PlaceHoles() override;
};

// A contact screw: it neither turns, nor inverts, nor goes alone.
class CMR_B : public CThreadedRod
{
    TV_DECLARE_SERIAL(CMR_B)

public:
    CMR_B() = default;
    CMR_B(CModel* model, CPart* motor);
    int GetCatalogueIndex() override { return 1015; }
    double GetLength() override { return 0.25; }
    int MountOn(CPart* motor) override;
    // No bit is set, so neither a move nor a turn is offered, whatever the view.
    int GetEnabledArrows(CView*) override { return 0; }
    int CanInvert(CView*) override { return 0; }
    int CanRotate() override { return 0; }
    int Delete(CView*, CModel*) override { return 0; }
    int ApplySideMaterial(CRenderState& state) override { return ApplyMainMaterial(state); }
};

// The output shaft, drawn from its mesh.
class CMR_C : public CMotorOutputRod
{
    TV_DECLARE_SERIAL(CMR_C)

public:
    CMR_C() = default;
    CMR_C(CModel* model, CPart* motor);
    int GetCatalogueIndex() override { return 1016; }
    double GetLength() override { return 0.42519685039370086; }
    // CMotorOutputRod leaves the side material to the rod classes, so the main colour has to be
    // chosen here.
    int ApplySideMaterial(CRenderState& state) override { return ApplyMainMaterial(state); }
    int DrawGeometry(CRenderState& state) override;
};

class CMR : public CRuledMotor
{
    TV_DECLARE_SERIAL(CMR)

public:
    CMR() = default;
    explicit CMR(CModel* model);
    int GetCatalogueIndex() override { return 1013; }
    double GetOwnWeight() override { return 70.0; }
    double GetBoundingRadius() override { return 4.5; }
    int HasExtraTransform() override { return 1; }
    void ApplyExtraTransform(CMatrixStack& stack) override;
};
