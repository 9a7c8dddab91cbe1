#pragma once

#include "MeshBuilder.h"

// The parametric models of the mesh-drawn wheels, pulleys, tyres, shock
// absorber bodies and the flat commutator, in inches, in the frames their
// classes draw them in (before each class's own moves and turns).

// Flat commutator: the disc (z 0 to 0.0832, 0.734 in radius, bored) with
// two arms to its holes at x = +-1 (1.1875 out), and the contact ring in a
// shallow groove of its face (z 0 to 0.008).
CMeshBuilder BuildCommutatorDisc();
CMeshBuilder BuildCommutatorContacts();
// A V-grooved pulley on the y axis (the tri-axle pulleys) or the z axis (the
// plastic pulley), centred on the origin.
CMeshBuilder BuildGroovedPulley(double outerRadius, double grooveRadius, double width, bool alongY,
                                int steps);
// A grooved tri-axle pulley on the y axis with round holes through its web
// (thickness `web`, the pulley's width for a solid one): 8 on the axes and
// diagonals, or 3 at 60, 180 and 300 degrees from z toward x.
CMeshBuilder BuildPiercedPulley(double outerRadius, double grooveRadius, double width, double web,
                                double holeDistance, int holes, int steps);
// Shock absorber bodies, along +y from the origin: the female tube and the
// male piston, each with the eye its cross hole passes at the far end.
CMeshBuilder BuildShockFemale();
CMeshBuilder BuildShockMale();
// A rim, a hub and spokes about z from z = 0 to width; spokes 0 for a plain disc.
CMeshBuilder BuildSpokedWheel(double rimRadius, double rimDepth, double width, int spokes, int steps);
// A tyre-like torus of section radius r round radius R about z at height h.
CMeshBuilder BuildTorus(double radius, double section, double height, int steps, int sectionSteps);
// A flat disc about z between the radii, from z0 to z1.
CMeshBuilder BuildDisc(double inner, double outer, double z0, double z1, int steps, SVec origin = {0, 0, 0});
// The same bodies about another axis through an origin.
CMeshBuilder BuildTorusAbout(SVec origin, SVec axis, SVec u, SVec v, double radius, double section, int steps,
                             int sectionSteps);
// A block, the c half-axis radial, at angle (radians) round z.
CMeshBuilder BuildBlock(double radius, double angle, double z, double halfWidth, double halfDepth,
                        double halfHeight, SVec origin = {0, 0, 0});
// A wheel of a rim torus about the axis, a bored hub from hubFrom to hubTo
// along it, and spokes (boxes) at spokeHeight; or a flat web of thickness
// `web` in place of the spokes.
CMeshBuilder BuildHubbedRing(SVec origin, SVec axis, SVec u, SVec v, double rimRadius, double section,
                             int sectionSteps, double hubRadius, double hubFrom, double hubTo, int spokes,
                             double spokeHeight, int steps);
CMeshBuilder BuildWebbedRing(SVec origin, SVec axis, SVec u, SVec v, double rimRadius, double section,
                             int sectionSteps, double hubRadius, double hubFrom, double hubTo, double web,
                             int steps);
// The split steering wheel 321a about y: rim, two spokes, the split boss
// with its tri-axle bore and two clamping holes.
CMeshBuilder BuildSplitSteeringWheel();
// A flat disc about z between the radii from z0 to z1, pierced by round
// holes at holeDistance and the angles (radians from x toward y), in
// `sectors` sectors from `phase`.
CMeshBuilder BuildPiercedDisc(double inner, double outer, double z0, double z1, double holeDistance,
                              const std::vector<double>& holeAngles, int sectors, double phase,
                              SVec origin = {0, 0, 0});
// The wheel centre 187e's body: hub, the disc with three holes, the rim.
CMeshBuilder BuildWheelCentre(SVec origin);
// The flywheel's body about z from z = 0 to 0.35: rim, web and hub.
CMeshBuilder BuildFlywheelBody();
