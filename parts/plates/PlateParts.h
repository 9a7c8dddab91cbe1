#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

class CArchive;
class CBend;
class CBendPart;
class CBends;
class CHole;
class CModel;
class CPart;
class CTriplet;

// Small pieces the sheet-part classes share: hole set-ups on the part's own
// thickness, factory bend lines and the constructors' set-up orders.

inline constexpr double kPlatePi = 3.14159265358979323846;

inline double Radians(double degrees)
{
    return degrees * kPlatePi / 180.0;
}

// Hole i of the part, or none when the list is shorter (a damaged document):
// the layouts skip what is missing rather than fail the drawing.
CHole* HoleOrNull(CPart& part, size_t index);

// A hole cut through the part at (x, y, 0) on the part's thickness, kind 0,
// visible, default segments: round without a slot, else a slot of that length
// turned by the angle, the hole's frame turned the same way about z. A
// radius of 0 is the standard one; not visible makes a plain cut-out.
CHole* PlaceHole(CPart& part, size_t index, double x, double y, double slot = 0.0, double angle = 0.0,
                 double radius = 0.0, int visible = 1);
// A second joint in the place of hole `source`, not cut into the faces.
CHole* CopyHole(CPart& part, size_t index, size_t source);
// An empty shaped cut-out whose contour the caller then builds.
CHole* StartCutout(CPart& part, size_t index);

// A factory line (the default spacing) inserted in order of offset.
void InsertBendLine(CBends* bends, double direction, double offset, double angle);
// A line through (x, y) with its own spacing, inserted in order of offset.
CBend* InsertBendThrough(CBends* bends, double x, double y, double direction, double angle, double spacing);
// A bend through the centre spread over 2n lines (the master's own line not
// drawn), each turning angle / 2n: rolled plates and curved plates.
CBend* InsertRollingBend(CBends* bends, double direction, double angle, double spacing, int n,
                         float curvature = 0.0f);
// A bend through (x, y) with slave lines at the signed indices -n to n (0
// left out), its count of extra lines set to extraLines: an odd count leaves
// the master's own line undrawn.
CBend* InsertSoftBend(CBends* bends, double x, double y, double direction, double angle, double spacing,
                      double tilt, int n, int extraLines);

// Colours, holes and their layout; nothing without a model.
void SetUpPlate(CPart& part, CModel* model, int holeCount);
// Colours, factory bends, holes, their layout and the placement from the
// reference hole (unless the part keeps its identity frame); nothing
// without a model.
void SetUpBentPlate(CBendPart& part, CModel* model, int holeCount, bool placePart = true);

// A slot along a circle of the radius about (0, -radius): with the flag set a
// point becomes (arc length, radial offset), with it clear the reverse.
void MapCurvedSlotPosition(CTriplet& point, int toStraight, double radius);

// The part record's bend list for parts whose bends entered documents at
// file version `gate`: written as the bendable record writes it; an older
// document brings none and the part starts with an empty list of its own.
void SerializeGatedBends(CBendPart& part, std::unique_ptr<CBends>& bends, CArchive& ar, int32_t gate);
