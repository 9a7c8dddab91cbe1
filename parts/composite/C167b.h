/*
 * Declares the flanged ring and its two pieces. Disc and flange both get their radius from
 * CircularRadiusOf instead of holding a number of their own, whereas the disc's hole circle and
 * opening are fixed figures in C167b.cpp and do not follow a change of radius.
 */
#pragma once

#include "parts/composite/CircularPart.h"
#include "parts/composite/Disk.h"
#include "parts/composite/Flange.h"

// Flanged ring 167b, 9 7/8 inch: a ring with eight holes in a flange with
// sixteen.
class C167b : public CCircularPart
{
    TV_DECLARE_SERIAL(C167b)

public:
    C167b() = default;
    explicit C167b(CModel* model);
    ~C167b() override = default;

    int GetCatalogueIndex() override { return 598; }
    double GetDiscRadius() override { return 4.9375; }
    double GetWeight() override { return 40.0; }
};

class C167b_A : public CDisk
{
    TV_DECLARE_SERIAL(C167b_A)

public:
    C167b_A() = default;
    C167b_A(CModel* model, CPart* composite);
    ~C167b_A() override = default;

    double GetDiscRadius() override { return CircularRadiusOf(this); }
    // The flange uses the same 32; with different counts the corners of the two polygons would not
    // coincide.
    int GetSegmentCount() override { return 32; }
    double GetThickness() override { return 0.032; }
    void PlaceHoles() override;
};

class C167b_B : public CFlange
{
    TV_DECLARE_SERIAL(C167b_B)

public:
    C167b_B() = default;
    C167b_B(CModel* model, CPart* composite);
    ~C167b_B() override = default;

    double GetFlangeRadius() override { return CircularRadiusOf(this); }
    int GetSegmentCount() override { return 32; }
    // Measured back from the far edge, so the row follows the width: 0.53125 - 0.25 = 0.28125.
    double GetHoleRowOffset() override { return GetWidth() - 0.25; }
    double GetWidth() override { return 0.53125; }
    double GetThickness() override { return 0.032; }
    void PlaceHoles() override;
};
