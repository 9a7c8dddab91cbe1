#pragma once

#include "parts/composite/CircularPart.h"
#include "parts/composite/Disk.h"
#include "parts/composite/Flange.h"

// Chimney adaptor 164, 5/8 inch across and 1/2 inch high: a small disc with
// one centre hole in a tall flange with two holes. Its frame stands on the
// flange's top, turned half round.
class C164 : public CCircularPart
{
    TV_DECLARE_SERIAL(C164)

public:
    C164() = default;
    explicit C164(CModel* model);
    ~C164() override = default;

    int GetCatalogueIndex() override { return 588; }
    double GetDiscRadius() override { return 0.328125; }
    double GetWeight() override { return 8.0 / 3.0; }
    int HasExtraTransform() override { return 1; }
    void ApplyExtraTransform(CMatrixStack& stack) override;
};

class C164_A : public CDisk
{
    TV_DECLARE_SERIAL(C164_A)

public:
    C164_A() = default;
    C164_A(CModel* model, CPart* composite);
    ~C164_A() override = default;

    double GetDiscRadius() override { return CircularRadiusOf(this); }
    int GetSegmentCount() override { return 16; }
    double GetThickness() override { return 0.018; }
    void PlaceHoles() override;
};

// Its ends meet in the middle of a side.
class C164_B : public CFlange
{
    TV_DECLARE_SERIAL(C164_B)

public:
    C164_B() = default;
    C164_B(CModel* model, CPart* composite);
    ~C164_B() override = default;

    double GetFlangeRadius() override { return CircularRadiusOf(this); }
    int GetSegmentCount() override { return 16; }
    double GetHoleRowOffset() override { return 0.28125; }
    double GetSeamOffset() override { return 0.0; }
    double GetWidth() override { return 0.5625; }
    double GetThickness() override { return 0.018; }
    void PlaceHoles() override;
};
