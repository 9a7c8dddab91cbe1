// The shapes of the curved strips and the flat rings.

#include "parts/strips/CurvedRingCatalogue.h"

#include <cmath>

const SCurvedStrip& CurvedStripShape()
{
    // The hole angles run from -pi/8 in steps of pi/28 and reach pi/8
    // exactly: written out, so that the eighth hole is not lost.
    static const SCurvedStrip shape = {0.25 / std::sin(3.14159265358979323846 / 56),
                                       -0.39269908169872414,
                                       0.1121997376282069,
                                       0.39269908169872414,
                                       0.39269908169872414,
                                       0,
                                       true};
    return shape;
}

const SFlatRing& SixInchRing()
{
    static const SFlatRing ring = {2.5, 3.0, 2.25, 0.09375, 90, 0, 90, 90};
    return ring;
}

const SFlatRing& FourInchRing()
{
    static const SFlatRing ring = {1.5, 2.0, 1.25, 0.1875, 270, 0.0625, 0, 270};
    return ring;
}
