/*
 * Makes a ball race: a flat hub with 21 holes, drawn by the base class from the outline, and a
 * pressed track around it drawn surface by surface. Other parts reach it through Accepts, MountOn
 * and PlaceCompanion, which pass the work on to ThrustRace together with this race's model and
 * matrix. The cage and the ball call PlaceCompanion from their own MountOn.
 */
#include "parts/composite/BallRace.h"

#include "framework/CmdUI.h"
#include "framework/Geometry.h"
#include "framework/Hole.h"
#include "framework/Matrix.h"
#include "parts/composite/MeshPart.h"
#include "parts/composite/ThrustRace.h"
#include "parts/fasteners/RodFittings.h"

#include <GL/gl.h>

#include <cmath>

TV_IMPLEMENT_SERIAL(C168a, CUnbendablePart, kVersionableSchema)

namespace
{

// The cage's and the ball's MountOn test this same number as a literal, so a change here must be
// made there too.
constexpr int kGearedRaceIndex = 602;
using ThrustRace::kCageIndex;
constexpr double kHubRadius = 1.15625;
// 0.75 * cos 45 degrees, which puts the slot centres 0.75 from the middle.
constexpr double kSlotCorner = 0.5303300858899106;

} // namespace

C168a::C168a(CModel* model) : CUnbendablePart(model)
{
    if (!model)
        return;
    TakeModelDefaults(model);
    AddHoles(21);
    PlaceHoles();
}

void C168a::PlaceHoles()
{
    // The count is 1 centre hole, 4 along x, 4 along y and 4 slots of 3 entries each: 1 + 8 + 12 =
    // 21.
    if (m_holes.size() < 21)
        return;
    const double t = GetThickness();
    auto round = [&](int i, double x, double y)
    { m_holes[size_t(i)]->BuildContour(this, CTriplet(x, y, 0), CTriplet(0, 0, 0), t, 0, 0, 0, 0, 1, 0, 0); };
    round(0, 0, 0);
    int i = 1;
    for (double x : {-1.0, -0.5, 0.5, 1.0})
        round(i++, x, 0);
    for (double y : {-1.0, -0.5, 0.5, 1.0})
        round(i++, 0, y);
    // Four radial slots on the diagonals, each with two copies for the
    // further bolts it can take.
    const struct
    {
        double x, y, angle;
    } slots[] = {{-kSlotCorner, -kSlotCorner, 45},
                 {-kSlotCorner, kSlotCorner, 135},
                 {kSlotCorner, -kSlotCorner, 315},
                 {kSlotCorner, kSlotCorner, 405}};
    for (const auto& s : slots)
    {
        // Slots start at index 9, so each group is a slot and its two copies: 9 to 11, 12 to 14,
        // and so on. The slot must be built before InitCopy takes it as the source.
        CHole* slot = m_holes[size_t(i++)].get();
        slot->BuildContour(this, CTriplet(s.x, s.y, 0), CTriplet(0, 0, s.angle), t, 0.5, s.angle, 0, 0, 1, 0,
                           0);
        for (int copy = 0; copy < 2; ++copy)
            m_holes[size_t(i++)]->InitCopy(*slot);
    }
}

void C168a::BuildOutline(COutline& outline, CPointArray& normals)
{
    AddOutlineArc(0, 0, kHubRadius, GetThickness(), 0, 2 * M_PI, outline, normals, 32, 0);
}

int C168a::DrawGeometry(CRenderState& state)
{
    CUnbendablePart::DrawGeometry(state);
    NameForPicking();
    // Each piece starts where its neighbour ends. The first cone climbs from the hub to h +
    // 0.078125 at radius 1.34375, where the second one, 0.03125 + 0.046875 high, meets it. The
    // groove is lowest at radius 1.5, the circle on which the cage has its balls.
    const double t = GetThickness(), h = t / 2;
    // The pressed track: every surface twice, t apart.
    DrawCylinder(state, h, kHubRadius, 1.34375, 0.078125, 2, 0, 32, 0);
    DrawCylinder(state, h + 0.03125, 1.5, 1.34375, 0.046875, 1, 0, 32, 0);
    DrawCylinder(state, h + 0.03125, 1.5, 1.671875, 0.0625, 0, 0, 32, 0);
    auto ring = [&](double z, double inner, double outer, int outward, int side)
    {
        glPushMatrix();
        glTranslated(0, 0, z);
        DrawDisk(state, inner, outer, 1, outward, 32, 0, side);
        glPopMatrix();
    };
    ring(h + 0.09375, 1.671875, 1.859375 - h, 1, 0);
    DrawCylinder(state, h + 0.09375, 1.859375 - h, 1.859375 - h, 0.15625 - h, 0, 1, 32, 0);
    ring(0.25, 1.859375 - h, 1.859375 + h, 1, 1);
    DrawCylinder(state, 0.09375 - h, 1.859375 + h, 1.859375 + h, 0.15625 + h, 0, 0, 32, 0);
    ring(0.09375 - h, 1.671875, 1.859375 + h, 0, 0);
    DrawCylinder(state, 0.03125 - h, 1.5, 1.671875, 0.0625, 1, 1, 32, 0);
    DrawCylinder(state, 0.03125 - h, 1.5, 1.34375, 0.046875, 2, 1, 32, 1);
    DrawCylinder(state, -h, kHubRadius, 1.34375, 0.078125, 0, 1, 32, 0);
    return 1;
}

void C168a::OnUpdateAddPart(CCmdUI* ui)
{
    ui->Enable(true);
}

int C168a::Accepts(CPart* part)
{
    if (!part)
        return 0;
    const int index = part->GetCatalogueIndex();
    // For a ball the answer is whatever SeatBall reports; for the other race and the cage the
    // index alone decides.
    if (index == CBallSeats::kBallIndex)
        return SeatBall(*part) ? 1 : 0;
    return index == kGearedRaceIndex || index == kCageIndex ? 1 : 0;
}

void C168a::CustomizeContextMenu(CContextMenu& menu)
{
    AppendCompanions(menu, {168, 169, 170});
}

int C168a::MountOn(CPart* host)
{
    return ThrustRace::MountOn(*this, host, kGearedRaceIndex);
}

void C168a::PlaceCompanion(CPart* part)
{
    if (part)
        ThrustRace::PlaceCompanion(m_model, m_matrix, *part, kGearedRaceIndex);
}

bool C168a::SeatBall(CPart& ball)
{
    return ThrustRace::SeatBall(m_model, m_matrix, ball);
}
