#pragma once

#include "framework/Outline.h"
#include "framework/Triplet.h"

class CBend;
class CBendPart;
class CHole;
class CPart;

// The set-up steps that the strip and girder families share.

// Hole `index` of the part, or null when its list is shorter: a damaged
// document may bring fewer holes than the layout, and drawing must not fail
// on it.
CHole* FindPartHole(CPart& part, int index);

// A round hole (slot length 0) or a slot cut through the sheet at the part's
// thickness: kind 0, the standard radius, the default step, not flat.
// Skipped when the part has no such hole.
void SetUpSheetHole(CPart& part, int index, const CTriplet& position, const CTriplet& orientation,
                    double slotLength, double slotAngle, int visible = 1);

// One straight factory bend (direction, offset, angle; no tilt), entered in
// offset order. Null when the part has no bend list (a probe).
CBend* InsertFactoryBend(CBendPart& part, double direction, double offset, double angle);

// One bend through (x, y), its line at the given spacing; no tilt. Entered in
// offset order; null without a bend list.
CBend* InsertBendThrough(CBendPart& part, double x, double y, double direction, double angle, double spacing);

// A bend through (x, y) whose angle is shared by extra lines `spacing`
// apart: its slave lines with the signed indices -reach .. reach (0 left
// out), each entered in offset order, then the bend's line count.
CBend* InsertSoftenedBend(CBendPart& part, double x, double y, double direction, double angle, double spacing,
                          int reach, int lineCount);

// A plus-shaped blank: an arm along x with a round end round (endX, 0), a
// square inner corner at (cornerX, 1/4) and a tab across with a round end
// round (tabX, tabY), all radii a quarter inch; mirrored about both axes.
void AddCrossOutline(double endX, double cornerX, double tabX, double tabY, double thickness,
                     COutline& outline, CPointArray& normals);
