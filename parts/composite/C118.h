/*
 * Declares the hub disc composite and its two pieces. Neither piece holds a radius of its own:
 * both ask CircularRadiusOf for it. Thickness and segment count are written out in each piece with
 * the same values.
 */
#pragma once

#include "parts/composite/CircularPart.h"
#include "parts/composite/Disk.h"
#include "parts/composite/Flange.h"

// Hub disc 118, 5 1/2 inch: a disc with eight rows of holes and eight
// windows between them, in a flange ring with round holes and long slots.
class C118 : public CCircularPart
{
    TV_DECLARE_SERIAL(C118)

public:
    C118() = default;
    explicit C118(CModel* model);
    ~C118() override = default;

    int GetCatalogueIndex() override { return 474; }
    // Twice this is about 5.328, a little under the nominal 5 1/2 inches.
    double GetDiscRadius() override { return 2.6640625; }
    double GetWeight() override { return 48.0; }
};

class C118_A : public CDisk
{
    TV_DECLARE_SERIAL(C118_A)

public:
    C118_A() = default;
    C118_A(CModel* model, CPart* composite);
    ~C118_A() override = default;

    double GetDiscRadius() override { return CircularRadiusOf(this); }
    // Same count as the flange's: with equal radii the two round edges follow polygons of the same
    // shape.
    int GetSegmentCount() override { return 32; }
    double GetThickness() override { return 0.024; }
    void PlaceHoles() override;
};

class C118_B : public CFlange
{
    TV_DECLARE_SERIAL(C118_B)

public:
    C118_B() = default;
    C118_B(CModel* model, CPart* composite);
    ~C118_B() override = default;

    double GetFlangeRadius() override { return CircularRadiusOf(this); }
    int GetSegmentCount() override { return 32; }
    double GetHoleRowOffset() override { return 0.25; }
    double GetWidth() override { return 0.5; }
    double GetThickness() override { return 0.024; }
    void PlaceHoles() override;
};
