#pragma once

#include "parts/fasteners/CatalogueClass.h"
#include "parts/gears/ContrateGear.h"

// The contrate wheels and the bevel gears; the bevels mesh only with their
// own partners.

#define TV_CONTRATE_MEMBERS                                                                                  \
    double GetFaceWidth() override;                                                                          \
    double GetWheelRadius() override;                                                                        \
    double GetToothHeight() override;                                                                        \
    int GetGearTeeth() override;                                                                             \
    double GetWeight() override;                                                                             \
    void PlaceHoles() override;                                                                              \
    int DrawGeometry(CRenderState& state) override;

TV_DECLARE_CATALOGUE_CLASS(C028, CContrateGear, TV_CONTRATE_MEMBERS)
TV_DECLARE_CATALOGUE_CLASS(C029, CContrateGear, TV_CONTRATE_MEMBERS)
TV_DECLARE_CATALOGUE_CLASS(C030, CContrateGear, TV_CONTRATE_MEMBERS double GetConeAngle() override;
                           double GetThickness() override;
                           double MeshRatio(CView* view, CUnit* ownUnit, CPart* other, CUnit* otherUnit,
                                            int kind, int* outKind) override;)
TV_DECLARE_CATALOGUE_CLASS(C030a, CContrateGear, TV_CONTRATE_MEMBERS double GetConeAngle() override;
                           double GetThickness() override;
                           double MeshRatio(CView* view, CUnit* ownUnit, CPart* other, CUnit* otherUnit,
                                            int kind, int* outKind) override;)
TV_DECLARE_CATALOGUE_CLASS(C030c, CContrateGear, TV_CONTRATE_MEMBERS double GetConeAngle() override;
                           double GetThickness() override;
                           double MeshRatio(CView* view, CUnit* ownUnit, CPart* other, CUnit* otherUnit,
                                            int kind, int* outKind) override;)
