/*
 * Declares five concrete wheels over CContrateGear. Each supplies the sizes the base leaves pure
 * virtual, and the base turns them into outline, teeth, bounding radius and meshing test. C028 and
 * C029 keep the base's 90 degree cone, thickness and MeshRatio, while C030, C030a and C030c
 * replace all three. None overrides GetMotionRatio, so the base's engagement tests run before it
 * asks for a MeshRatio.
 */
#pragma once

#include "parts/gears/ContrateGear.h"

// The contrate wheels and the bevel gears; the bevels mesh only with their
// own partners.

class C028 : public CContrateGear
{
    TV_DECLARE_SERIAL(C028)

public:
    C028() = default;
    explicit C028(CModel* model);
    ~C028() override = default;
    int GetCatalogueIndex() override;
    double GetFaceWidth() override;
    double GetWheelRadius() override;
    double GetToothHeight() override;
    int GetGearTeeth() override;
    double GetWeight() override;
    void PlaceHoles() override;
    int DrawGeometry(CRenderState& state) override;
};

class C029 : public CContrateGear
{
    TV_DECLARE_SERIAL(C029)

public:
    C029() = default;
    explicit C029(CModel* model);
    ~C029() override = default;
    int GetCatalogueIndex() override;
    double GetFaceWidth() override;
    double GetWheelRadius() override;
    double GetToothHeight() override;
    int GetGearTeeth() override;
    double GetWeight() override;
    void PlaceHoles() override;
    int DrawGeometry(CRenderState& state) override;
};

class C030 : public CContrateGear
{
    TV_DECLARE_SERIAL(C030)

public:
    C030() = default;
    explicit C030(CModel* model);
    ~C030() override = default;
    int GetCatalogueIndex() override;
    double GetFaceWidth() override;
    double GetWheelRadius() override;
    double GetToothHeight() override;
    int GetGearTeeth() override;
    double GetWeight() override;
    void PlaceHoles() override;
    int DrawGeometry(CRenderState& state) override;
    // In degrees. The base divides by the sine of this angle for the outline and the rim, so it
    // must not be 0; at 45 the teeth lean halfway between disc plane and axis.
    double GetConeAngle() override;
    double GetThickness() override;
    // The base version takes another contrate only if it is of the very same class; an override is
    // the place to accept a different partner.
    double MeshRatio(CView* view, CUnit* ownUnit, CPart* other, CUnit* otherUnit, int kind,
                     int* outKind) override;
};

class C030a : public CContrateGear
{
    TV_DECLARE_SERIAL(C030a)

public:
    C030a() = default;
    explicit C030a(CModel* model);
    ~C030a() override = default;
    int GetCatalogueIndex() override;
    double GetFaceWidth() override;
    double GetWheelRadius() override;
    double GetToothHeight() override;
    int GetGearTeeth() override;
    double GetWeight() override;
    void PlaceHoles() override;
    int DrawGeometry(CRenderState& state) override;
    double GetConeAngle() override;
    // Also the tolerance of the base's BevelRatio, so a thicker disc loosens that test.
    double GetThickness() override;
    double MeshRatio(CView* view, CUnit* ownUnit, CPart* other, CUnit* otherUnit, int kind,
                     int* outKind) override;
};

class C030c : public CContrateGear
{
    TV_DECLARE_SERIAL(C030c)

public:
    C030c() = default;
    explicit C030c(CModel* model);
    ~C030c() override = default;
    int GetCatalogueIndex() override;
    double GetFaceWidth() override;
    double GetWheelRadius() override;
    double GetToothHeight() override;
    int GetGearTeeth() override;
    double GetWeight() override;
    void PlaceHoles() override;
    int DrawGeometry(CRenderState& state) override;
    double GetConeAngle() override;
    double GetThickness() override;
    double MeshRatio(CView* view, CUnit* ownUnit, CPart* other, CUnit* otherUnit, int kind,
                     int* outKind) override;
};
