/*
 * Describes hooks by three routes: the wound ones are CBendPart classes that create their own
 * bends, the flat one is a CBendablePart with its own outline, and the rigid ones are
 * CUnbendablePart classes with neither. Whatever the route, each class places its own holes and
 * draws its own geometry, while the index, weight and similar constants are answered inline.
 */
#pragma once

#include "framework/BendPart.h"
#include "framework/BendablePart.h"
#include "framework/UnbendablePart.h"

class CMatrixStack;

// The hooks: wire hooks wound by fixed bends, the flat loaded hook and the
// rigid hooks drawn from meshes.

class C057 : public CBendPart
{
    TV_DECLARE_SERIAL(C057)

public:
    C057() = default;
    explicit C057(CModel* model);
    ~C057() override = default;

    // The six hooks divide 286 to 291 between them, even numbers for those built on bends or
    // bendable, odd ones for the rigid. The order of declaration differs from the order of the
    // indexes, so check all six before giving out another.
    int GetCatalogueIndex() override { return 286; }
    double GetWeight() override { return 2.0; }
    double GetBoundingRadius() override { return 1.0; }
    CHole* GetReferenceHole() override;
    // Goes together with ApplyExtraTransform below: this one announces the transform, the other
    // applies it to the stack.
    int HasExtraTransform() override { return 1; }
    void ApplyExtraTransform(CMatrixStack& stack) override;
    void CreateDefaultBends() override;
    void PlaceHoles() override;
    int DrawCached(CRenderState& state) override;
    int DrawGeometry(CRenderState& state) override;
};

class C057b : public CBendablePart
{
    TV_DECLARE_SERIAL(C057b)

public:
    C057b() = default;
    explicit C057b(CModel* model);
    ~C057b() override = default;

    int GetCatalogueIndex() override { return 288; }
    double GetThickness() override { return 0.036; }
    double GetWeight() override { return 16.0; }
    // Not a multiple of 0.5, so the grid stepping used for the flat plates would not end on its
    // limits; this class lays out its holes itself.
    double GetLength() override { return 1.6875; }
    int HasExtraTransform() override { return 1; }
    void ApplyExtraTransform(CMatrixStack& stack) override;
    void PlaceHoles() override;
    void BuildOutline(COutline& outline, CPointArray& normals) override;
    int DrawGeometry(CRenderState& state) override;
};

class C057c : public CBendPart
{
    TV_DECLARE_SERIAL(C057c)

public:
    C057c() = default;
    explicit C057c(CModel* model);
    ~C057c() override = default;

    int GetCatalogueIndex() override { return 290; }
    double GetWeight() override { return 6.0; }
    double GetBoundingRadius() override { return 1.0; }
    CHole* GetReferenceHole() override;
    int HasExtraTransform() override { return 1; }
    void ApplyExtraTransform(CMatrixStack& stack) override;
    void CreateDefaultBends() override;
    void PlaceHoles() override;
    int DrawCached(CRenderState& state) override;
    // The drawing position is kept in the part, in m_segment, so two drawings of the same C057c
    // must not overlap in time.
    int DrawGeometry(CRenderState& state) override;

private:
    // The segment being drawn while the list compiles: the ball goes with
    // the seventh of the thirteen.
    int m_segment = 0;
};

class C057a : public CUnbendablePart
{
    TV_DECLARE_SERIAL(C057a)

public:
    C057a() = default;
    explicit C057a(CModel* model);
    ~C057a() override = default;

    int GetCatalogueIndex() override { return 287; }
    double GetThickness() override { return 0.036; }
    double GetWeight() override { return 2.0; }
    double GetBoundingRadius() override { return 1.5; }
    void PlaceHoles() override;
    int DrawGeometry(CRenderState& state) override;
};

// Shares no code with C057b despite the name: the base class, index and weight all differ, 4 here
// against 16 there, and a change to one does not reach the other.
class C057b_2 : public CUnbendablePart
{
    TV_DECLARE_SERIAL(C057b_2)

public:
    C057b_2() = default;
    explicit C057b_2(CModel* model);
    ~C057b_2() override = default;

    int GetCatalogueIndex() override { return 289; }
    double GetWeight() override { return 4.0; }
    double GetBoundingRadius() override { return 1.5; }
    void PlaceHoles() override;
    int DrawGeometry(CRenderState& state) override;
};

class C057c_2 : public CUnbendablePart
{
    TV_DECLARE_SERIAL(C057c_2)

public:
    C057c_2() = default;
    explicit C057c_2(CModel* model);
    ~C057c_2() override = default;

    int GetCatalogueIndex() override { return 291; }
    // Stands apart from the 6.0 of C057c, which is a separate class; neither figure is derived
    // from the other.
    double GetWeight() override { return 11.0; }
    double GetBoundingRadius() override { return 1.5; }
    void PlaceHoles() override;
    int DrawGeometry(CRenderState& state) override;
};
