/*
 * Builds a flat plate from seven holes and an outline of arcs, both symmetric about x = 0. The
 * constructor adds the holes before it places them, because PlaceHoles only fills holes that
 * exist.
 */
#include "parts/composite/MeshParts.h"

#include "framework/Geometry.h"
#include "framework/Hole.h"

#include <cmath>

TV_IMPLEMENT_SERIAL(C214, CUnbendablePart, kVersionableSchema)

C214::C214(CModel* model) : CUnbendablePart(model)
{
    if (!model)
        return;
    TakeModelDefaults(model);
    AddHoles(7);
    PlaceHoles();
}

void C214::PlaceHoles()
{
    // The row along the straight edge, then two up the middle.
    const CTriplet places[] = {{-1, 0, 0}, {-0.5, 0, 0}, {0, 0, 0}, {0.5, 0, 0},
                               {1, 0, 0},  {0, 0.5, 0},  {0, 1, 0}};
    for (size_t i = 0; i < std::size(places) && i < m_holes.size(); ++i)
        m_holes[i]->BuildContour(this, places[i], CTriplet(0, 0, 0), GetThickness(), 0, 0, 0, 0, 1, 0, 0);
}

void C214::BuildOutline(COutline& outline, CPointArray& normals)
{
    // The arcs meet at (1.25, 0): the first comes from (1, -0.25), the second goes on to (0,
    // 1.25). The mirror supplies the half with negative x.
    const double t = GetThickness();
    AddOutlineArc(1, 0, 0.25, t, 1.5 * M_PI, 2 * M_PI, outline, normals, 0, 0);
    AddOutlineArc(0, 0, 1.25, t, 0, M_PI / 2, outline, normals, 0, 0);
    MirrorOutline(outline, normals, 1, true);
}
