#pragma once

#include "parts/fasteners/Nut.h"

// Self-locking nut 37h, drawn from a mesh. Its plain bore lets an axle rod
// take it as well as a screw.
class C037h : public CNut
{
    TV_DECLARE_SERIAL(C037h)

public:
    static constexpr double kThickness = 0.19140625;

    C037h() = default;
    explicit C037h(CModel* model);
    ~C037h() override = default;

    int GetCatalogueIndex() override;
    int GetBoreKind() override { return 0; }
    double GetThickness() override { return kThickness; }
    void PlaceHoles() override;
    int DrawGeometry(CRenderState& state) override;
};
