#pragma once

class CBends;
class COutline;
class CPart;

#include "framework/Outline.h"

// The curved strips: perforated strips whose centre line is an arc of the
// radius about (0, -radius) through the origin, the middle of the strip.
// Angles from the middle are in radians, positive towards +x.
struct SCurvedStrip
{
    double radius;
    double first;  // the first hole's angle
    double step;   // between holes
    double last;   // holes while the accumulated angle is at most this
    double extent; // the largest angle of a hole: where the ends are rounded
    double slot;   // holes of odd index are slots this long; 0: all round
    bool nudged;   // arcs start 1e-5 on, so that no two share a point
};

// Holes along the arc, hole i at the i-th angle.
void PlaceCurvedStripHoles(CPart& part, const SCurvedStrip& strip);
// The outer edge, the rounded end at -x, the inner edge, the end at +x.
void BuildCurvedStripOutline(CPart& part, const SCurvedStrip& strip, COutline& outline, CPointArray& normals);
// The stepped strips' joggles: near each end a pair of lines at the angles
// phi1 and phi2 (radians) turning +45 and -45, the lines at direction delta
// on the +x side and 180 - delta on the -x side.
void InsertJoggleBends(CBends* bends, double radius, double phi1, double phi2, double delta);
