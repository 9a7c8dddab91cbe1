/*
 * Declares motors made of two pieces, a mesh body and an output rod, on a common base that
 * assembles them. A concrete motor names its rod and body classes to BuildUnit, which creates both
 * and passes them to JoinUnit. The order of creation matters, because the inherited arrow rule
 * looks at the last piece. The bodies name hole 0 as their fixing hole, the same hole that
 * receives the rod, so the view's pivot and the output coincide.
 */
#pragma once

#include "framework/Mesh.h"
#include "meshes/Meshes.h"
#include "parts/composite/Motor.h"
#include "parts/fasteners/TriAxleRod.h"

// The motor units 700 and 770 and the gearbox 760: a mesh body with virtual
// mounting holes and an output rod through its hole 0, the rod first in the
// list and the body last (the motor rule asks the body).

// A unit's tri-axle output rod drawn from its mesh: it only turns.
class CMotorTriAxleRod : public CTriAxleRod
{
    TV_DECLARE_DYNAMIC(CMotorTriAxleRod)

public:
    CMotorTriAxleRod() = default;
    explicit CMotorTriAxleRod(CModel* model) : CTriAxleRod(model) {}
    ~CMotorTriAxleRod() override = default;

    // Pure, so each concrete rod has to name its mesh; both PlaceHoles and DrawGeometry fetch it
    // through this call.
    virtual EMotorMesh GetMesh() const = 0;
    // Runs inside the pushed matrix of DrawMotorMesh; the empty default draws the mesh in the
    // rod's own frame.
    virtual void ApplyMeshTransform() {}

    int MountOn(CPart* motor) override;
    int GetEnabledArrows(CView*) override { return kMotorTurnOnlyArrows; }
    int CanInvert(CView*) override { return 0; }
    int Delete(CView*, CModel*) override { return 0; }
    // Places no holes: it only prepares the mesh's edge flags, which the set-up of a rod without
    // holes still needs.
    void PlaceHoles() override;
    int DrawGeometry(CRenderState& state) override;

protected:
    // Fixes the attachment mode to kFixed, unlike CMotorRod::SetUpRod, which takes it from the
    // caller.
    void SetUpRod(CModel* model, CPart* motor);
};

// The unit: rod, body, the motor linked with the body, the rod in hole 0.
class CMotorUnit : public CRuledMotor
{
    TV_DECLARE_DYNAMIC(CMotorUnit)

public:
    CMotorUnit() = default;
    explicit CMotorUnit(CModel* model) : CRuledMotor(model) {}
    ~CMotorUnit() override = default;

    double GetOwnWeight() override { return 90.0; }
    double GetBoundingRadius() override { return 2.5; }

protected:
    template <class TRod, class TBody> void BuildUnit(CModel* model)
    {
        // Without a model the motor stays without pieces, and CRuledMotor then answers with the
        // motor's own arrows.
        if (!model)
            return;
        TakeModelDefaults(model);
        // The rod must be added before the body: swapped, m_subParts.back() would be the rod and
        // the arrows would follow its fixing hole instead.
        CPart* rod = AddPiece<TRod>(*this, model);
        CPart* body = AddPiece<TBody>(*this, model);
        JoinUnit(rod, body);
    }

private:
    // Needs both pieces built, and the body's holes in place, or the rod is not inserted into hole
    // 0.
    void JoinUnit(CPart* rod, CPart* body);
};

// The holes of the 700 and 770 bodies: the output, four on the front face
// and six on the side bracket at `bracketY`, from z = -`zBelow` back.
void PlaceUnitMotorHoles(CPart& body, double t, double zBelow, double bracketY);

// ---- 700 ----

class C700_A : public CMotorMeshPiece
{
    TV_DECLARE_SERIAL(C700_A)

public:
    C700_A() = default;
    C700_A(CModel* model, CPart* motor);
    double GetThickness() override { return 0.1015625; }
    // This is the output hole, the one JoinUnit puts the rod into.
    int GetFixingIndex() override { return 0; }
    CMesh& GetMesh() override { return MotorMesh(EMotorMesh::unit700Body); }
    void ApplyMeshTransform() override;
    void PlaceHoles() override;
};

class C700_B : public CMotorOutputRod
{
    TV_DECLARE_SERIAL(C700_B)

public:
    C700_B() = default;
    C700_B(CModel* model, CPart* motor);
    // The rod has an index of its own, while the body keeps the one CMotorPiece takes from
    // CompositeIndexOf.
    int GetCatalogueIndex() override { return 928; }
    double GetLength() override { return 0.6015625; }
};

class C700 : public CMotorUnit
{
    TV_DECLARE_SERIAL(C700)

public:
    C700() = default;
    explicit C700(CModel* model);
    int GetCatalogueIndex() override { return 927; }
    // A nonzero answer makes JoinUnit call InitPlacement once the pieces are joined. BuildUnit
    // must therefore run from this class's constructor or later, as a base constructor would not
    // reach this override.
    int HasExtraTransform() override { return 1; }
    void ApplyExtraTransform(CMatrixStack& stack) override;
};

// ---- 760 ----

class C760_A : public CMotorMeshPiece
{
    TV_DECLARE_SERIAL(C760_A)

public:
    C760_A() = default;
    C760_A(CModel* model, CPart* motor);
    double GetThickness() override { return 0.06299212598425198; }
    int GetFixingIndex() override { return 0; }
    CMesh& GetMesh() override { return MotorMesh(EMotorMesh::gearbox760Body); }
    void PlaceHoles() override;
};

// Derives from the tri-axle rod, not from CMotorOutputRod, so it brings its own mesh and
// transform; the refusals to invert or be deleted alone come from CMotorTriAxleRod.
class C760_B : public CMotorTriAxleRod
{
    TV_DECLARE_SERIAL(C760_B)

public:
    C760_B() = default;
    C760_B(CModel* model, CPart* motor);
    int GetCatalogueIndex() override { return 930; }
    double GetLength() override { return 0.55; }
    EMotorMesh GetMesh() const override { return EMotorMesh::gearbox760Rod; }
    void ApplyMeshTransform() override;
};

class C760 : public CMotorUnit
{
    TV_DECLARE_SERIAL(C760)

public:
    C760() = default;
    explicit C760(CModel* model);
    // No extra transform is overridden here, so the inherited HasExtraTransform decides whether
    // JoinUnit calls InitPlacement.
    int GetCatalogueIndex() override { return 929; }
};

// ---- 770 ----

class C770_A : public CMotorMeshPiece
{
    TV_DECLARE_SERIAL(C770_A)

public:
    C770_A() = default;
    C770_A(CModel* model, CPart* motor);
    double GetThickness() override { return 0.05905511811023623; }
    int GetFixingIndex() override { return 0; }
    CMesh& GetMesh() override { return MotorMesh(EMotorMesh::unit770Body); }
    void ApplyMeshTransform() override;
    void PlaceHoles() override;
};

class C770_B : public CMotorTriAxleRod
{
    TV_DECLARE_SERIAL(C770_B)

public:
    C770_B() = default;
    C770_B(CModel* model, CPart* motor);
    int GetCatalogueIndex() override { return 932; }
    double GetLength() override { return 0.55; }
    EMotorMesh GetMesh() const override { return EMotorMesh::unit770Rod; }
    void ApplyMeshTransform() override;
};

class C770 : public CMotorUnit
{
    TV_DECLARE_SERIAL(C770)

public:
    C770() = default;
    explicit C770(CModel* model);
    int GetCatalogueIndex() override { return 931; }
    int HasExtraTransform() override { return 1; }
    void ApplyExtraTransform(CMatrixStack& stack) override;
};
