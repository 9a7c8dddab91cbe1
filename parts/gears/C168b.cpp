/*
 * Draws a sprocket-toothed thrust race as two bodies, a toothed rim and a round plate, joined by a
 * ball track. One BuildOutline serves both bodies, and m_drawingRim tells it which is wanted.
 * Accepting, mounting and placing the companion parts goes through the ThrustRace helpers, which
 * get this part's model and matrix.
 */
#include "parts/gears/SprocketCatalogue.h"

#include "framework/CmdUI.h"
#include "framework/Geometry.h"
#include "framework/Hole.h"
#include "framework/Matrix.h"
#include "parts/composite/ThrustRace.h"
#include "parts/fasteners/RodFittings.h"

#include <GL/gl.h>

#include <cmath>

TV_IMPLEMENT_SERIAL(C168b, CSprocketGear, kVersionableSchema)

namespace
{

// Accepted as a companion and passed to ThrustRace when mounting or placing.
constexpr int kPlainRaceIndex = 601;
using ThrustRace::kCageIndex;
constexpr double kRimInnerRadius = 1.671875;
constexpr double kPlateRadius = 1.15625;

} // namespace

C168b::C168b(CModel* model) : CSprocketGear(model)
{
    if (!model)
        return;
    TakeModelDefaults(model);
    AddHoles(21);
    PlaceHoles();
}

void C168b::PlaceHoles()
{
    if (m_holes.size() < 21)
        return;
    const double t = GetThickness();
    // One contour whatever the number of placements. Built without its
    // owner, so that it takes no id in the model: the list is never stored.
    m_rimHoles.clear();
    // PlaceHoles may run again, so the list is cleared first and holds one entry afterwards.
    m_rimHoles.push_back(std::make_unique<CHole>());
    m_rimHoles[0]->BuildContour(nullptr, CTriplet(0, 0, 0), CTriplet(0, 0, 0), t, 0, 0, 0, kRimInnerRadius, 0,
                                32, 0);
    m_rimHoles[0]->SetOwner(this);
    m_holes[0]->BuildContour(this, CTriplet(0, 0, 0), CTriplet(0, 0, 0), t, 0, 0, 0, 0, 1, 0, 0);
    // Index 0 is the centre hole, so the cross and slots start at 1.
    int hole = 1;
    PlaceCrossAndSlots(*this, hole);
}

void C168b::BuildOutline(COutline& outline, CPointArray& normals)
{
    if (m_drawingRim)
        BuildToothOutline(outline, normals, 0);
    else
        AddOutlineArc(0, 0, kPlateRadius, GetThickness(), 0, 2 * M_PI, outline, normals, 32, 0);
}

int C168b::DrawGeometry(CRenderState& state)
{
    // Has to be set before CGear::DrawGeometry and cleared before CPart::DrawGeometry, or the
    // wrong outline would be built for that body.
    m_drawingRim = 1;
    glPushMatrix();
    glTranslated(0, 0, 0.09375);
    glRotated(5.625, 0, 0, 1);
    CGear::DrawGeometry(state);
    glPopMatrix();
    m_drawingRim = 0;
    CPart::DrawGeometry(state);
    NameForPicking();
    const double h = GetThickness() / 2;
    // The ball track between the plate and the rim.
    DrawCylinder(state, h, kPlateRadius, 1.34375, 0.078125, 2, 0, 32, 0);
    // 0.03125 + 0.046875 equals the 0.078125 above, so the two slopes meet at radius 1.34375. The
    // next line's 0.0625 in the same way reaches 0.09375, the distance the rim is shifted.
    DrawCylinder(state, h + 0.03125, 1.5, 1.34375, 0.046875, 1, 0, 32, 0);
    DrawCylinder(state, h + 0.03125, 1.5, kRimInnerRadius, 0.0625, 0, 0, 32, 0);
    DrawCylinder(state, 0.03125 - h, 1.5, kRimInnerRadius, 0.0625, 1, 1, 32, 0);
    DrawCylinder(state, 0.03125 - h, 1.5, 1.34375, 0.046875, 2, 1, 32, 1);
    DrawCylinder(state, -h, kPlateRadius, 1.34375, 0.078125, 0, 1, 32, 0);
    return 1;
}

int C168b::Accepts(CPart* part)
{
    // Tested first because the index is read from the part.
    if (!part)
        return 0;
    const int index = part->GetCatalogueIndex();
    // A ball only while a seat is free.
    if (index == CBallSeats::kBallIndex)
        return SeatBall(*part) ? 1 : 0;
    return index == kPlainRaceIndex || index == kCageIndex ? 1 : 0;
}

void C168b::CustomizeContextMenu(CContextMenu& menu)
{
    static const int32_t kCommands[] = {167, 169, CBallSeats::kAddBallCommand};
    AppendCompanionItems(menu, kCommands);
}

void C168b::OnUpdateAddPart(CCmdUI* ui)
{
    ui->Enable(true);
}

int C168b::MountOn(CPart* host)
{
    return ThrustRace::MountOn(*this, host, kPlainRaceIndex);
}

void C168b::PlaceCompanion(CPart* part)
{
    if (part)
        ThrustRace::PlaceCompanion(m_model, m_matrix, *part, kPlainRaceIndex);
}

// Accepts returns this result for a ball, so asking about a ball calls the seating code as well.
bool C168b::SeatBall(CPart& ball)
{
    return ThrustRace::SeatBall(m_model, m_matrix, ball);
}
