/*
 * Declares four parts that differ mainly in how they may be bent: one with bends of its own, one
 * bendable strip and two that derive from the unbendable base. All four supply their own holes,
 * outline, thickness and weight. The two unbendable ones give a bounding radius and declare no
 * length or width.
 */
#pragma once

#include "framework/BendablePart.h"
#include "framework/GeneralBend.h"
#include "framework/UnbendablePart.h"

// The sector plate with its fixed flanges, the circular strip and the two
// circular plates.

class C054 : public CBendPart
{
    TV_DECLARE_SERIAL(C054)

public:
    C054() = default;
    explicit C054(CModel* model);
    ~C054() override = default;

    int GetCatalogueIndex() override;
    double GetLength() override;
    double GetWidth() override;
    double GetThickness() override;
    double GetWeight() override;
    CHole* GetReferenceHole() override;
    // Must give the same bends for every object of the class: AddSharedShapeKey returns true
    // without adding anything to the key, so differing bends could not be told apart by it.
    void CreateDefaultBends() override;
    void PlaceHoles() override;
    void BuildOutline(COutline& outline, CPointArray& normals) override;
    // Its bends are the class's own: the shape follows from the class.
    bool AddSharedShapeKey(CShapeKey&) override { return true; }
};

class C145 : public CBendablePart
{
    TV_DECLARE_SERIAL(C145)

public:
    C145() = default;
    explicit C145(CModel* model);
    ~C145() override = default;

    int GetCatalogueIndex() override;
    double GetLength() override;
    double GetThickness() override;
    double GetWeight() override;
    double GetRadius() override;
    void PlaceHoles() override;
    void BuildOutline(COutline& outline, CPointArray& normals) override;
    // The method returns nothing, so a mapped position can come back only through point,
    // overwriting the caller's value.
    void MapSlotPosition(CTriplet& point, int toStraight) override;
};

class C146 : public CUnbendablePart
{
    TV_DECLARE_SERIAL(C146)

public:
    C146() = default;
    explicit C146(CModel* model);
    ~C146() override = default;

    int GetCatalogueIndex() override;
    double GetThickness() override;
    double GetWeight() override;
    double GetBoundingRadius() override;
    void PlaceHoles() override;
    void BuildOutline(COutline& outline, CPointArray& normals) override;
};

// Overrides the same methods as C146 but derives from the base directly, so a change to C146 does
// not carry over to it.
class C146a : public CUnbendablePart
{
    TV_DECLARE_SERIAL(C146a)

public:
    C146a() = default;
    explicit C146a(CModel* model);
    ~C146a() override = default;

    int GetCatalogueIndex() override;
    double GetThickness() override;
    double GetWeight() override;
    double GetBoundingRadius() override;
    void PlaceHoles() override;
    void BuildOutline(COutline& outline, CPointArray& normals) override;
};
