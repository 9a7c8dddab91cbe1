/*
 * Sets up a large geared race drawn from a ready-made mesh, with 152 virtual holes laid over it in
 * code. For motion it meshes only with its own kind and with C167c.
 */
#include "parts/gears/MeshGears.h"

#include "framework/Hole.h"
#include "framework/Mesh.h"
#include "meshes/Meshes.h"
#include "parts/fasteners/WheelParts.h"
#include "platform/Archive.h"

#include <GL/gl.h>

#include <cmath>
#include <numbers>

TV_IMPLEMENT_SERIAL(C167a_2, CGear, kVersionableSchema)

namespace
{

// The z level shared by all the holes.
constexpr double kHoleLevel = -0.1171875;

} // namespace

C167a_2::C167a_2(CModel* model) : CGear(model)
{
    Init(model, 152);
}

int C167a_2::GetCatalogueIndex()
{
    return 596;
}

void C167a_2::Serialize(CArchive& ar)
{
    // The base part is read or written first; the third colour follows it in the stream where
    // HasOldThirdColour says so.
    CGear::Serialize(ar);
    if (HasOldThirdColour(ar))
        ar >> m_thirdColour;
}

void C167a_2::PlaceHoles()
{
    // Runs ahead of the hole check, so the mesh is prepared even when the list is too short.
    GearedRollerRaceMesh().PrepareEdgeFlags();
    if (m_holes.size() < 152)
        return;
    const double t = GetThickness();
    // Counts through the list as holes are placed. Each spoke uses 6 holes and 2 * 4 copies, so
    // the spokes take 8 * 14 = 112 and the square 40, which makes exactly 152.
    size_t i = 0;
    auto hole = [&](double x, double y, double angle, double slot)
    {
        CHole* h = m_holes[i++].get();
        h->InitVirtual(this, CTriplet(x, y, kHoleLevel), CTriplet(0, 0, angle), 0, t, slot, angle);
        return h;
    };
    // Eight spokes of holes, two of them slots that take five bolts each.
    for (double a = 0; a <= 315; a += 45)
    {
        const double c = std::cos(a * std::numbers::pi / 180), s = std::sin(a * std::numbers::pi / 180);
        for (double r : {0.5, 1.0, 2.0, 3.0, 4.0, 5.0})
        {
            const bool slot = r == 2.0 || r == 4.0;
            CHole* h = hole(r * c, r * s, a, slot ? 1.0 : 0.0);
            if (slot)
                for (int copy = 0; copy < 4; ++copy)
                    m_holes[i++]->InitCopy(*h);
        }
    }
    // A square of holes 3 inches out, none on the axes.
    for (double x = -2.5; x <= 2.5; x += 0.5)
        if (x != 0)
        {
            hole(x, -3, 0, 0);
            hole(x, 3, 0, 0);
        }
    for (double y = -2.5; y <= 2.5; y += 0.5)
        if (y != 0)
        {
            hole(-3, y, 0, 0);
            hole(3, y, 0, 0);
        }
}

int C167a_2::DrawGeometry(CRenderState& state)
{
    NameForPicking();
    glPushMatrix();
    // Turns only the mesh over; the matrix is restored before the holes are drawn.
    glRotated(180, 1, 0, 0);
    GearedRollerRaceMesh().Draw(*this, state, 1, 1);
    glPopMatrix();
    DrawHoles(state);
    return 1;
}

double C167a_2::GetMotionRatio(CView* view, CUnit* ownUnit, CPart* other, CUnit* otherUnit, int kind,
                               int* outKind)
{
    if (const std::optional<double> settled =
            SettledMotionRatio(*this, view, ownUnit, other, otherUnit, kind, outKind))
        return *settled;
    auto* gear = dynamic_cast<CGear*>(other);
    // Any other part, or none, gives a ratio of 0.
    if (!dynamic_cast<C167a_2*>(other) && !dynamic_cast<C167c*>(other))
        return 0.0;
    return SpurMeshRatio(view, ownUnit, *gear, otherUnit);
}
