#pragma once

#include "framework/CompositePart.h"

// A round composite: a disc with a flange ring standing on its rim, and
// whatever further pieces the class adds. Its pieces read the one dimension
// they share, the radius, from here.
class CCircularPart : public CCompositePart
{
    TV_DECLARE_DYNAMIC(CCircularPart)

public:
    CCircularPart() = default;
    explicit CCircularPart(CModel* model) : CCompositePart(model) {}
    ~CCircularPart() override = default;

    // The disc's radius R in inches.
    virtual double GetDiscRadius() = 0;
    double GetBoundingRadius() override;

protected:
    // The disc, then the flange (both already in the list): the disc links
    // the flange and the composite links the disc, so that all move together.
    void LinkDiscAndFlange(CPart* disc, CPart* flange);
};

// The radius of the round composite that is the piece's master; 0 without one.
double CircularRadiusOf(const CPart* piece);
