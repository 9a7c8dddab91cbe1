/*
 * Supplies the shared behaviour of wheels: an optional boss taken from GetBoss(), an optional body
 * mesh and the remaining holes. Boss or mesh may be null, and then only its own step is skipped in
 * placing and drawing. PlaceHoles() prepares the mesh's edge flags, and the same boss dimensions
 * feed both the holes and the drawn boss.
 */
#include "parts/fasteners/Wheels.h"

#include "framework/Hole.h"
#include "framework/Mesh.h"
#include "parts/fasteners/WheelParts.h"
#include "platform/Archive.h"

#include <GL/gl.h>

TV_IMPLEMENT_DYNAMIC(CWheel, CRodPart)

void CWheel::Serialize(CArchive& ar)
{
    CPart::Serialize(ar);
    // Older files kept the third colour of these wheels after the record.
    if (HasThirdColour() && HasOldThirdColour(ar))
        ar >> m_thirdColour;
}

void CWheel::PlaceHoles()
{
    // The boss holes need at least three holes in the part; with fewer, placing goes straight on
    // to PlaceOtherHoles().
    if (const SWheelBoss* boss = GetBoss(); boss && m_holes.size() >= 3)
        PlaceBossHoles(CTriplet(0, 0, 0), boss->length, boss->radius, boss->depth, boss->angle,
                       boss->boreLast, 0.0815, 0);
    PlaceOtherHoles();
    if (CMesh* mesh = GetMesh())
        mesh->PrepareEdgeFlags();
}

void CWheel::DrawWheelBoss(CRenderState& state)
{
    if (const SWheelBoss* boss = GetBoss())
        DrawBoss(state, boss->radius, boss->length, boss->length - boss->depth, 1, 1, 0, 0.0815, 0.0);
}

int CWheel::DrawGeometry(CRenderState& state)
{
    DrawWheelBoss(state);
    if (CMesh* mesh = GetMesh())
    {
        glPushMatrix();
        PlaceMesh();
        mesh->Draw(*this, state, 1, 1);
        glPopMatrix();
    }
    DrawHoles(state);
    return 1;
}

void CWheel::PlaceVirtualHole(int hole, double x, double y, double z, double thickness, int kind)
{
    if (CHole* h = GetHole(hole))
        h->InitVirtual(this, CTriplet(x, y, z), CTriplet(0, 0, 0), kind, thickness, 0, 0);
}
