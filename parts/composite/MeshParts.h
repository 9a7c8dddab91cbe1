/*
 * Supplies the figures and hooks by which shared code places, draws and weighs each part. For the
 * classes based on CMeshPart, its PlaceHoles and DrawGeometry call back for the mesh, the hole
 * table and the mesh transform; the shafting standards override both steps to suit their boss. The
 * two outline parts hand over an outline through BuildOutline instead, and the propeller blade
 * brings its own drawing.
 */
#pragma once

#include "framework/BendablePart.h"
#include "parts/composite/MeshPart.h"

// Rigid catalogue parts of no procedural family, drawn from a compiled-in
// mesh (the shafting standards add a boss), and two drawn from an extruded
// outline. They join other parts only through their holes.

// A rigid mesh part of one class: the holes, weight, size and reference
// offset its class gives.
// Propeller blade 41: its end in the third colour. A bendable part that
// makes no bends of its own.
class C041 : public CBendablePart
{
    TV_DECLARE_SERIAL(C041)

public:
    C041() = default;
    explicit C041(CModel* model);
    ~C041() override = default;

    void Serialize(CArchive& ar) override;
    int GetCatalogueIndex() override { return 247; }
    double GetThickness() override { return 0.0234375; }
    double GetWeight() override { return 4.0; }
    double GetBoundingRadius() override { return 4.0; }
    // Belongs with ApplyExtraTransform below: the flag reports the transform, the method applies
    // it.
    int HasExtraTransform() override { return 1; }
    void ApplyExtraTransform(CMatrixStack& stack) override;
    int HasThirdColour() override { return 1; }
    // Not being a CMeshPart, the blade has no hole table or mesh hook to rely on, so it places its
    // holes and draws itself in overrides of its own.
    void PlaceHoles() override;
    int DrawGeometry(CRenderState& state) override;
    // Deliberately empty: a request for the outline body adds nothing to what DrawGeometry draws.
    void DrawOutlineBody(CRenderState&, COutline&, CPointArray&, int) override {}
};

// The shafting standards: a foot with five holes, an upright and a boss
// with a bore and two set-screw holes in the boss colour.
class CShaftingStandard : public CMeshPart
{
    TV_DECLARE_DYNAMIC(CShaftingStandard)

public:
    CShaftingStandard() = default;
    explicit CShaftingStandard(CModel* model) : CMeshPart(model) {}
    ~CShaftingStandard() override = default;

    // Shared by both standards. Being a static constant it can also be used where no object
    // exists, such as in a constant hole table.
    static constexpr double kThickness = 0.064;
    // How far the mesh's origin lies below the boss.
    virtual double GetDrop() const = 0;
    double GetThickness() override { return kThickness; }
    int HasBoss() override { return 1; }
    int HasExtraTransform() override { return 1; }
    // This and the two overrides below replace the CMeshPart behaviour for both standards at once.
    // The sizes that tell the two apart stay in the derived classes.
    void PlaceHoles() override;
    void ApplyMeshTransform() override;
    int DrawGeometry(CRenderState& state) override;
};

// The larger standard. Its drop and its bounding radius are both 2.5 greater than those of C178:
// 5.09375 against 2.59375, and 6.0 against 3.5.
class C177 : public CShaftingStandard
{
    TV_DECLARE_SERIAL(C177)

public:
    C177() = default;
    explicit C177(CModel* model);
    ~C177() override = default;

    int GetCatalogueIndex() override { return 608; }
    double GetWeight() override { return 22.0; }
    double GetBoundingRadius() override { return 6.0; }
    double GetDrop() const override { return 5.09375; }
    EElectricalMesh GetMesh() const override { return EElectricalMesh::shaftingStandardLarge; }
    // The span does not own its rows, so the table behind it has to outlive the call.
    std::span<const SHoleSpec> GetHoleTable() override;
    void ApplyExtraTransform(CMatrixStack& stack) override;
};

// The smaller standard: the same hooks as C177 with its own mesh, hole table and drop. A change to
// GetDrop has to go with a change of mesh, since it gives the position of that mesh's origin.
class C178 : public CShaftingStandard
{
    TV_DECLARE_SERIAL(C178)

public:
    C178() = default;
    explicit C178(CModel* model);
    ~C178() override = default;

    int GetCatalogueIndex() override { return 611; }
    double GetWeight() override { return 16.0; }
    double GetBoundingRadius() override { return 3.5; }
    double GetDrop() const override { return 2.59375; }
    EElectricalMesh GetMesh() const override { return EElectricalMesh::shaftingStandardSmall; }
    std::span<const SHoleSpec> GetHoleTable() override;
    void ApplyExtraTransform(CMatrixStack& stack) override;
};

// Semi-circular plate 214, cut from its outline.
class C214 : public CUnbendablePart
{
    TV_DECLARE_SERIAL(C214)

public:
    C214() = default;
    explicit C214(CModel* model);
    ~C214() override = default;

    int GetCatalogueIndex() override { return 735; }
    double GetThickness() override { return 0.032; }
    double GetWeight() override { return 11.0; }
    double GetBoundingRadius() override { return 2.5; }
    // True is returned with the key left untouched, so nothing sets one plate apart from another.
    // A dimension that varied from part to part could not be shared this way.
    bool AddSharedShapeKey(CShapeKey&) override { return true; }
    // Deriving straight from CUnbendablePart, the plate has no GetHoleTable hook and needs this
    // override to place its holes.
    void PlaceHoles() override;
    void BuildOutline(COutline& outline, CPointArray& normals) override;
};

// Thin washer 561.
class C561 : public CUnbendablePart
{
    TV_DECLARE_SERIAL(C561)

public:
    C561() = default;
    explicit C561(CModel* model);
    ~C561() override = default;

    int GetCatalogueIndex() override { return 923; }
    double GetThickness() override { return 0.022; }
    // One sixth: six washers together weigh 1.0 in the unit of the other weights.
    double GetWeight() override { return 0.16666666666666666; }
    double GetBoundingRadius() override { return 0.5; }
    bool AddSharedShapeKey(CShapeKey&) override { return true; }
    void PlaceHoles() override;
    void BuildOutline(COutline& outline, CPointArray& normals) override;
};

// A plain mesh part that leaves the drawing hooks at their defaults: the mesh is drawn in the
// part's own frame with no transform, one trailing group is passed on, and the holes are drawn
// after it.
class C258 : public CMeshPart
{
    TV_DECLARE_SERIAL(C258)

public:
    C258() = default;
    explicit C258(CModel* model);
    ~C258() override = default;
    int GetCatalogueIndex() override;
    double GetThickness() override;
    double GetWeight() override;
    double GetBoundingRadius() override;
    EElectricalMesh GetMesh() const override;
    std::span<const SHoleSpec> GetHoleTable() override;
};

// Uses both transform hooks. They are separate: ApplyMeshTransform runs inside the matrix that
// DrawMeshOf pushes and so affects the drawn mesh alone, while ApplyExtraTransform works on the
// matrix stack it is given.
class C260a : public CMeshPart
{
    TV_DECLARE_SERIAL(C260a)

public:
    C260a() = default;
    explicit C260a(CModel* model);
    ~C260a() override = default;
    int GetCatalogueIndex() override;
    double GetThickness() override;
    double GetWeight() override;
    double GetBoundingRadius() override;
    EElectricalMesh GetMesh() const override;
    std::span<const SHoleSpec> GetHoleTable() override;
    int HasExtraTransform() override { return 1; }
    void ApplyExtraTransform(CMatrixStack& stack) override;
    void ApplyMeshTransform() override;
};

// Has an extra transform but no mesh transform, so its mesh is drawn directly in the part's frame.
class C260b : public CMeshPart
{
    TV_DECLARE_SERIAL(C260b)

public:
    C260b() = default;
    explicit C260b(CModel* model);
    ~C260b() override = default;
    int GetCatalogueIndex() override;
    double GetThickness() override;
    double GetWeight() override;
    double GetBoundingRadius() override;
    EElectricalMesh GetMesh() const override;
    std::span<const SHoleSpec> GetHoleTable() override;
    int HasExtraTransform() override { return 1; }
    void ApplyExtraTransform(CMatrixStack& stack) override;
};

// Narrow spacer strip 260c: it reports an extra transform, but its reference
// frame is its own.
class C260c : public CMeshPart
{
    TV_DECLARE_SERIAL(C260c)

public:
    C260c() = default;
    explicit C260c(CModel* model);
    ~C260c() override = default;
    int GetCatalogueIndex() override;
    double GetThickness() override;
    double GetWeight() override;
    double GetBoundingRadius() override;
    EElectricalMesh GetMesh() const override;
    std::span<const SHoleSpec> GetHoleTable() override;
    // ApplyExtraTransform is not overridden here, unlike in C260a, C260b and C260f. Code that
    // tests this flag must not take it to mean that the class brings a transform of its own.
    int HasExtraTransform() override { return 1; }
};

// Overrides the same hooks as C260b; the two differ in the values and the transform they supply.
class C260f : public CMeshPart
{
    TV_DECLARE_SERIAL(C260f)

public:
    C260f() = default;
    explicit C260f(CModel* model);
    ~C260f() override = default;
    int GetCatalogueIndex() override;
    double GetThickness() override;
    double GetWeight() override;
    double GetBoundingRadius() override;
    EElectricalMesh GetMesh() const override;
    std::span<const SHoleSpec> GetHoleTable() override;
    int HasExtraTransform() override { return 1; }
    void ApplyExtraTransform(CMatrixStack& stack) override;
};

// Arranged like C258, with the default mesh transform, trailing group and hole drawing.
class C556 : public CMeshPart
{
    TV_DECLARE_SERIAL(C556)

public:
    C556() = default;
    explicit C556(CModel* model);
    ~C556() override = default;
    int GetCatalogueIndex() override;
    double GetThickness() override;
    double GetWeight() override;
    double GetBoundingRadius() override;
    EElectricalMesh GetMesh() const override;
    // The part needs as many holes as the table has rows: PlaceHoleTable skips surplus rows
    // without any error.
    std::span<const SHoleSpec> GetHoleTable() override;
};

// Another part on the defaults of CMeshPart. A mesh whose frame differed from the part's would
// need ApplyMeshTransform, as in C260a.
class C562 : public CMeshPart
{
    TV_DECLARE_SERIAL(C562)

public:
    C562() = default;
    explicit C562(CModel* model);
    ~C562() override = default;
    int GetCatalogueIndex() override;
    double GetThickness() override;
    double GetWeight() override;
    double GetBoundingRadius() override;
    EElectricalMesh GetMesh() const override;
    std::span<const SHoleSpec> GetHoleTable() override;
};
