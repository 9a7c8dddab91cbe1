/*
 * Declares three plates that specialise CFlatPlate purely through overrides and add no data
 * members of their own. Each reports its own size, thickness, weight and catalogue index, and
 * builds its own holes and outline for the flat sheet. CreateDefaultBends then supplies the bend
 * that rolls the sheet, while HasExtraTransform and ApplyExtraTransform work as a pair to move the
 * part's frame.
 */
#pragma once

#include "parts/plates/FlatPlate.h"

// A forward declaration is enough, since the class is named here only as a reference parameter.
class CMatrixStack;

// The rolled plates: flat plates rolled into a tube by one multi-line
// factory bend, their frames lifted onto the tube's axis.

class C162b : public CFlatPlate
{
    TV_DECLARE_SERIAL(C162b)

public:
    C162b() = default;
    explicit C162b(CModel* model);
    ~C162b() override = default;

    int GetCatalogueIndex() override;
    double GetLength() override;
    double GetWidth() override;
    double GetThickness() override;
    double GetWeight() override;
    CHole* GetReferenceHole() override;
    int HasExtraTransform() override;
    void ApplyExtraTransform(CMatrixStack& stack) override;
    void CreateDefaultBends() override;
    void PlaceHoles() override;
    void BuildOutline(COutline& outline, CPointArray& normals) override;
};

// Answers IsFlatShaded for itself, which C162b leaves to the base class; otherwise the two
// override the same methods.
class C163 : public CFlatPlate
{
    TV_DECLARE_SERIAL(C163)

public:
    C163() = default;
    explicit C163(CModel* model);
    ~C163() override = default;

    int GetCatalogueIndex() override;
    double GetLength() override;
    double GetWidth() override;
    double GetThickness() override;
    double GetWeight() override;
    CHole* GetReferenceHole() override;
    int HasExtraTransform() override;
    void ApplyExtraTransform(CMatrixStack& stack) override;
    int IsFlatShaded() override;
    void CreateDefaultBends() override;
    void PlaceHoles() override;
    void BuildOutline(COutline& outline, CPointArray& normals) override;
};

// Has the overrides of C163 and adds MountOn, so of these three plates it alone departs from the
// inherited way of mounting on a host part.
class C216 : public CFlatPlate
{
    TV_DECLARE_SERIAL(C216)

public:
    C216() = default;
    explicit C216(CModel* model);
    ~C216() override = default;

    int GetCatalogueIndex() override;
    double GetLength() override;
    double GetWidth() override;
    double GetThickness() override;
    double GetWeight() override;
    CHole* GetReferenceHole() override;
    int HasExtraTransform() override;
    void ApplyExtraTransform(CMatrixStack& stack) override;
    int IsFlatShaded() override;
    void CreateDefaultBends() override;
    void PlaceHoles() override;
    void BuildOutline(COutline& outline, CPointArray& normals) override;
    int MountOn(CPart* host) override;
};
