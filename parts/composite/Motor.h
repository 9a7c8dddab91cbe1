#pragma once

#include "framework/BendPart.h"
#include "framework/CompositePart.h"
#include "framework/UnbendablePart.h"
#include "parts/composite/CompositePieces.h"
#include "parts/composite/MeshPart.h"
#include "parts/fasteners/ChargeRod.h"
#include "parts/fasteners/Rod.h"

#include <functional>
#include <span>

class CMesh;

// What the motors and gearboxes share: the build of a piece, the arrows of
// their pieces, the motor rule and the mesh-drawn pieces. No motor moves by
// itself: an output rod turns only through the model's units and motions.

// The arrows of a selected part, by position: move along x, y, z (0-2) and
// turn about x, y, z (3-5).
constexpr int kMotorTurnOnlyArrows = 1 << 5;
constexpr int kMotorSlideAndTurnArrows = (1 << 2) | (1 << 5);

// A piece's build from its concrete class's constructor: attachment mode,
// master (and frame, by its MountOn), the model's colours for its index,
// then its holes.
void SetUpMotorPiece(CPart& piece, CModel* model, CPart* motor, int32_t mode, int holeCount);

// The hole of the index, or null when the list is shorter (a damaged file).
CHole* MotorHoleAt(CPart& part, int index);

// Loads the frame that `compose` multiplies onto the identity.
template <class TCompose> void MountMotorPiece(CPart& piece, CPart* motor, TCompose&& compose)
{
    piece.SetMaster(motor);
    PlacePiece(piece, std::forward<TCompose>(compose));
}

// A motor: weight, size and index per class; no motion of its own.
class CMotor : public CCompositePart
{
    TV_DECLARE_DYNAMIC(CMotor)

public:
    CMotor() = default;
    explicit CMotor(CModel* model) : CCompositePart(model) {}
    ~CMotor() override = default;
};

// A motor whose arrows follow its last piece: only the turn about z while
// the view pivots on that piece's fixing hole. A last piece without a
// fixing hole (a hidden screw) leaves the motor its own arrows.
class CRuledMotor : public CMotor
{
    TV_DECLARE_DYNAMIC(CRuledMotor)

public:
    CRuledMotor() = default;
    explicit CRuledMotor(CModel* model) : CMotor(model) {}
    ~CRuledMotor() override = default;

    int GetEnabledArrows(CView* view) override;
};

// A rigid piece drawn from its outline: the motor's index unless it has an
// entry of its own; its fixing hole (if any) by index, with the pivot rule.
class CMotorPiece : public CUnbendablePart
{
    TV_DECLARE_DYNAMIC(CMotorPiece)

public:
    CMotorPiece() = default;
    explicit CMotorPiece(CModel* model) : CUnbendablePart(model) {}
    ~CMotorPiece() override = default;

    // -1: none.
    virtual int GetFixingIndex() { return -1; }

    int GetCatalogueIndex() override { return CompositeIndexOf(this); }
    int MountOn(CPart* motor) override;
    CHole* GetFixingHole() override;
    int GetEnabledArrows(CView* view) override;
};

// A box-shaped housing: flat shaded, its sides in the main colour.
class CMotorHousing : public CMotorPiece
{
    TV_DECLARE_DYNAMIC(CMotorHousing)

public:
    CMotorHousing() = default;
    explicit CMotorHousing(CModel* model) : CMotorPiece(model) {}
    ~CMotorHousing() override = default;

    int IsFlatShaded() override { return 1; }
    int ApplySideMaterial(CRenderState& state) override { return ApplyMainMaterial(state); }
};

// A lever on a hidden pivot screw: picked by itself, never deleted alone.
class CMotorLever : public CMotorPiece
{
    TV_DECLARE_DYNAMIC(CMotorLever)

public:
    CMotorLever() = default;
    explicit CMotorLever(CModel* model) : CMotorPiece(model) {}
    ~CMotorLever() override = default;

    int Delete(CView*, CModel*) override { return 0; }
};

// A piece with factory bends, made by the piece itself (they are not
// stored): the same answers as CMotorPiece.
class CMotorSheet : public CBendPart
{
    TV_DECLARE_DYNAMIC(CMotorSheet)

public:
    CMotorSheet() = default;
    explicit CMotorSheet(CModel* model) : CBendPart(model) {}
    ~CMotorSheet() override = default;

    virtual int GetFixingIndex() { return -1; }
    // The holes once the bends are made.
    virtual void PlaceSheetHoles() {}

    int GetCatalogueIndex() override { return CompositeIndexOf(this); }
    int MountOn(CPart* motor) override;
    CHole* GetFixingHole() override;
    int GetEnabledArrows(CView* view) override;
    void PlaceHoles() override;
};

// A piece drawn from a compiled-in mesh, every group in the main colour and
// lit on both sides; its holes from its table.
class CMotorMeshPiece : public CMotorPiece
{
    TV_DECLARE_DYNAMIC(CMotorMeshPiece)

public:
    CMotorMeshPiece() = default;
    explicit CMotorMeshPiece(CModel* model) : CMotorPiece(model) {}
    ~CMotorMeshPiece() override = default;

    virtual CMesh& GetMesh() = 0;
    virtual std::span<const SHoleSpec> GetHoleTable() { return {}; }
    // The transform between the piece's frame and the mesh's.
    virtual void ApplyMeshTransform() {}

    int ApplySideMaterial(CRenderState& state) override { return ApplyMainMaterial(state); }
    void PlaceHoles() override;
    int DrawGeometry(CRenderState& state) override;
    bool AddSharedShapeKey(CShapeKey&) override { return true; }
};

// Draws the mesh inside a pushed matrix after `local` (may be empty), all of
// it in the main colour, two-sided; then the holes when asked.
void DrawMotorMesh(CPart& part, CRenderState& state, CMesh& mesh, bool holes,
                   const std::function<void()>& local = {});

// An output or axle rod of a motor: it only turns, and goes with its motor.
class CMotorRod : public CRod
{
    TV_DECLARE_DYNAMIC(CMotorRod)

public:
    CMotorRod() = default;
    explicit CMotorRod(CModel* model) : CRod(model) {}
    ~CMotorRod() override = default;

    int MountOn(CPart* motor) override;
    int GetEnabledArrows(CView*) override { return kMotorTurnOnlyArrows; }
    int Delete(CView*, CModel*) override { return 0; }

protected:
    // Mode, master (identity frame), colours, no holes.
    void SetUpRod(CModel* model, CPart* motor, int32_t mode);
};

// The output rod of a mesh-drawn motor: Invert is refused too.
class CMotorOutputRod : public CMotorRod
{
    TV_DECLARE_DYNAMIC(CMotorOutputRod)

public:
    CMotorOutputRod() = default;
    explicit CMotorOutputRod(CModel* model) : CMotorRod(model) {}
    ~CMotorOutputRod() override = default;

    int CanInvert(CView*) override { return 0; }
};

// A winding rod: turns only, never deleted alone.
class CMotorChargeRod : public CChargeRod
{
    TV_DECLARE_DYNAMIC(CMotorChargeRod)

public:
    CMotorChargeRod() = default;
    explicit CMotorChargeRod(CModel* model) : CChargeRod(model) {}
    ~CMotorChargeRod() override = default;

    int MountOn(CPart* motor) override;
    int GetEnabledArrows(CView*) override { return kMotorTurnOnlyArrows; }
    int Delete(CView*, CModel*) override { return 0; }
};

// The pieces' shared build steps of the clockwork motors.
// Puts the screw into the host hole and fits the lever's pivot onto it.
void PivotLeverOn(CPart* screw, CHole* hostHole, CHole* leverPivot, bool flipScrew);
