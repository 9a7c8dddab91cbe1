/*
 * Draws a rod connector from a ready-made mesh and places its holes: one through the hub and three
 * bores spaced 120 degrees apart around it.
 */
#include "parts/plates/RodConnectorCatalogue.h"

#include "framework/Hole.h"
#include "meshes/Meshes.h"
#include "parts/plates/PlateParts.h"
#include "parts/plates/SheetMesh.h"

#include <cmath>

TV_IMPLEMENT_DYNAMIC(CThreeWayRodConnector, CBendablePart)

int CThreeWayRodConnector::DrawGeometry(CRenderState& state)
{
    return DrawSheetMesh(*this, state, ThreeWayConnectorMesh(),
                         []
                         {
                             // OpenGL applies these to the mesh in reverse order: the turn about
                             // x, then the one about z, then the small lift along z. Swapping them
                             // would tip the mesh or shift it along another axis.
                             glTranslated(0, 0, 0.013157894736842105);
                             glRotated(90, 0, 0, 1);
                             glRotated(90, 1, 0, 0);
                         });
}

void CThreeWayRodConnector::PlaceHubHoles(double radius, int visible)
{
    // The user's bends stay: they are stored with the part.
    ThreeWayConnectorMesh().PrepareEdgeFlags();
    PlaceHole(*this, 0, 0, 0, 0, 0, radius, visible);
    // The bores' axes lie one rod radius above the sheet's upper face.
    const double z = GetThickness() / 2 + kConnectorRodRadius;
    for (int i = 1; i <= 3; ++i)
    {
        // The bores stand at 120, 240 and 360 degrees, half an inch from the hub; the third lies
        // at (0.5, 0). Index 0 is the hub, and a missing hole is skipped.
        const double a = Radians(120.0 * i);
        if (CHole* bore = HoleOrNull(*this, size_t(i)))
            bore->InitVirtual(this, CTriplet(0.5 * std::cos(a), 0.5 * std::sin(a), z),
                              CTriplet(90, 120.0 * i - 90, 120), 0, 0.5, 0, 0);
    }
}
