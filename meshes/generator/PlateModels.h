#pragma once

#include "MeshBuilder.h"

#include <functional>
#include <vector>

// The parametric models of the mesh-drawn sheet parts, in inches, in the
// frames their classes draw them in (after each class's own placement).

// Flanged plate 52: the 5 1/2 by 2 1/2 inch base from the origin corner,
// its four flanges rising towards +z.
CMeshBuilder BuildFlangedPlate52();
// Scientific hook 57a: the slotted eye at the origin, the shank down -y and
// the hook curling back up.
CMeshBuilder BuildScientificHook();
// Loaded hook 57b_2: the eye at (0, 0.58), a weight on the shank, the hook.
CMeshBuilder BuildLoadedHook();
// Small loaded hook 57c_2: the eye at (0, 0.5354), a ball weight, the hook.
CMeshBuilder BuildSmallLoadedHook();
// Rod and strip connector 212: the sheet round hole 0 and the sleeve round a
// rod along x at x = 0.5, in the frame its class turns into the part's.
CMeshBuilder BuildRodStripConnector();
// Three-way rod connector: the hub and three radial sleeves, turned likewise.
CMeshBuilder BuildThreeWayConnector();
// Plastic rack strip 110c: the strip along x with its teeth along +y.
CMeshBuilder BuildPlasticRackStrip();
// Flexible seat 177a: the strap along y with the seat across it.
CMeshBuilder BuildFlexibleSeat();

// ---- perforated sheets, shared by the sheet, strip, gear and drive models ----

// A point of a sheet's own surface coordinates.
struct SPoint2
{
    double u, v;
};

// How a sheet's surface coordinates (u, v along it, w through it) stand in
// the mesh: a plane, or a cylinder whose u runs round it.
struct SSheetSurface
{
    std::function<SVec(double u, double v, double w)> at;
    std::function<SVec(double u, double v)> normal;                      // towards +w
    std::function<SVec(double u, double v, double du, double dv)> along; // a direction in the surface
};
// The plane through origin spanned by u and v (unit vectors), +w along u x v.
SSheetSurface PlaneSurface(SVec origin, SVec u, SVec v);
// The cylinder of `radius` about the z axis: u the arc length from angle
// `start` (radians) round towards +y, v the height, +w outwards.
SSheetSurface CylinderSurface(double radius, double start);

// The edge of a hole, counter-clockwise round its centre: round, or a slot
// `slot` long between its end centres along `angle` (radians).
std::vector<SPoint2> HoleLoop(SPoint2 centre, double radius, double slot, double angle, int steps);

// A sheet `thickness` thick made of cells, each a loop of points counter-
// clockwise in (u, v) round a centre it is star-shaped about; neighbouring
// cells share their edges' points exactly, and the edges no second cell
// shares are the sheet's rim. A hole takes the cells it comes near and
// fills the room between their outline and its edge; its wall and the rim
// close the sheet.
class CHoledSheet
{
public:
    CHoledSheet(SSheetSurface surface, double thickness);

    void AddCell(std::vector<SPoint2> loop, SPoint2 centre);
    // Rectangular cells between successive cuts.
    void AddGrid(const std::vector<double>& us, const std::vector<double>& vs);
    // Annular cells about `centre` from angle a0 to a1 (radians, a full turn
    // closes on itself): band k between radii[k] and radii[k + 1] in
    // sectors[k] sectors, each arc in `arcSteps` steps.
    void AddPolarGrid(SPoint2 centre, const std::vector<double>& radii, const std::vector<int>& sectors,
                      int arcSteps, double a0, double a1);
    // A round hole, or a slot along `angle` (radians), its edge in `steps`.
    void AddHole(SPoint2 centre, double radius, double slot = 0, double angle = 0, int steps = 16);

    void Build(CMeshBuilder& mesh) const;

private:
    struct SCell
    {
        std::vector<SPoint2> loop;
        SPoint2 centre;
        int hole = -1;
    };
    struct SHole
    {
        std::vector<SPoint2> edge;
        std::vector<SPoint2> outline; // of the cells it took
    };

    SSheetSurface m_surface;
    double m_thickness;
    std::vector<SCell> m_cells;
    std::vector<SHole> m_holes;
};
