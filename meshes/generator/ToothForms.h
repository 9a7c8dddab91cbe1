#pragma once

#include "MeshBuilder.h"

#include <vector>

// Tooth outlines and the solids built on them, shared by the toothed meshes.
// Everything is built round the z axis; a caller places the result with
// AppendInFrame.

// A point of a closed outline about the z axis: its angle (radians, rising
// round the outline from the first point, within one turn of it) and its
// distance from the axis, or its height where the outline is a crown's.
struct SPolar
{
    double angle, radius;
};

// A spur wheel's outline, counter-clockwise, the first tooth's tip centred
// on angle 0: per tooth a tip land, flanks bowed like involutes in
// `flankSteps` steps each, and a root land between. The tooth is `rootWidth`
// of the pitch wide at its root and `tipWidth` at its tip.
std::vector<SPolar> SpurOutline(int teeth, double tip, double root, int flankSteps, double rootWidth = 0.6,
                                double tipWidth = 0.28);

// A roller-chain sprocket's outline, the first tooth's tip centred on angle
// 0: between the teeth a round seat of `seatRadius` whose bottom lies on the
// root circle, in `seatSteps` steps, its flanks rising on from the seat's
// ends in `flankSteps` steps to narrow tip lands. Throws when the seat is too
// wide for the pitch.
std::vector<SPolar> SprocketOutline(int teeth, double tip, double root, double seatRadius, int seatSteps,
                                    int flankSteps);

// A closed toothed disc from z0 to z1 between the outline and a round inner
// wall (`innerSteps` steps). Where `chamferRadius` is given the teeth are
// chamfered on both faces: each face reaches the outline only inside that
// radius, the full outline standing `chamferDepth` within the face.
struct SToothedDisc
{
    std::vector<SPolar> outline;
    double inner;
    int innerSteps;
    double z0, z1;
    double chamferRadius = 0;
    double chamferDepth = 0;
};
void ToothedDisc(CMeshBuilder& mesh, const SToothedDisc& disc);

// A closed ring of crown teeth between the radii inner and outer: the
// profile's heights (SPolar::radius) stand from z = root towards `toward`
// (+1 or -1) along the axis; the ring's base lies at z = base on the other
// side of the root.
void CrownTeethRing(CMeshBuilder& mesh, const std::vector<SPolar>& profile, double inner, double outer,
                    double root, double base, double toward);

// Adds `part` to `mesh` with its points at origin + x u + y v + z axis (u,
// v, axis a right-handed orthonormal set).
void AppendInFrame(CMeshBuilder& mesh, const CMeshBuilder& part, SVec origin, SVec u, SVec v, SVec axis);
