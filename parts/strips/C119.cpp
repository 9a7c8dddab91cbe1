/*
 * Models a rigid curved channel segment drawn from a ready-made mesh instead of a strip outline.
 * Its six holes are placed from a fixed table that has to match that mesh, and an extra transform
 * repositions the part.
 */
#include "framework/Hole.h"
#include "framework/Matrix.h"
#include "framework/Mesh.h"
#include "meshes/Meshes.h"
#include "parts/strips/CurvedRingCatalogue.h"
#include "parts/strips/SheetSetUp.h"

#include <cmath>

TV_IMPLEMENT_SERIAL(C119, CUnbendablePart, kVersionableSchema)

C119::C119(CModel* model) : CUnbendablePart(model)
{
    Init(model, 6);
}

int C119::GetCatalogueIndex()
{
    return 475;
}

double C119::GetThickness()
{
    return 0.024;
}

double C119::GetWeight()
{
    return 2.0;
}

void C119::PlaceHoles()
{
    // Four holes in the base, the first on the lap over the next segment,
    // each turned to its polar angle; two in the wall, their axes level.
    const double t = GetThickness();
    const double degrees = 180 / 3.14159265358979323846;
    struct SPlace
    {
        double x, y, z;
        bool wall;
    };
    // Lap height is 1.5 * 0.024 = 0.036, one thickness above the 0.012 of the other base holes.
    const SPlace places[6] = {{0.438, 5.545, 1.5 * t, false},  {-0.45, 5.544, 0.5 * t, false},
                              {-2.129, 5.139, 0.5 * t, false}, {-3.612, 4.23, 0.5 * t, false},
                              {-0.248, 5.3185, 0.25, true},    {-3.9543, 3.602, 0.25, true}};
    for (int i = 0; i < 6; ++i)
    {
        CHole* hole = FindPartHole(*this, i);
        // A missing hole is skipped, so the rest still get their places.
        if (!hole)
            continue;
        const SPlace& p = places[i];
        // The first hole comes out at about 85.5 degrees; wall holes add 90 to their polar angle
        // and tip over by 90.
        const double polar = std::atan2(p.y, p.x) * degrees;
        const CTriplet orientation = p.wall ? CTriplet(90, polar + 90, 0) : CTriplet(0, 0, polar);
        hole->InitVirtual(this, CTriplet(p.x, p.y, p.z), orientation, 0, t, 0, 0);
    }
    ChannelSegmentMesh().PrepareEdgeFlags();
}

int C119::DrawGeometry(CRenderState& state)
{
    ChannelSegmentMesh().Draw(*this, state, 1, 1);
    DrawHoles(state);
    return 1;
}

double C119::GetBoundingRadius()
{
    return 5.0;
}

int C119::HasExtraTransform()
{
    return 1;
}

void C119::ApplyExtraTransform(CMatrixStack& stack)
{
    // Moves and turns do not commute, so the order of these four calls matters.
    stack.Translate(0, 5, 0);
    stack.Rotate(180, 0, 1, 0);
    stack.Translate(2, 0, 0);
    stack.Rotate(-22.5f, 0, 0, 1);
}
