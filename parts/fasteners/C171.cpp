/*
 * Draws a short tube with a flared socket at each end and lets balls be seated in it. Each socket
 * is crossed by two tapped holes, and a fifth hole runs along the axis. Accepts and PlaceCompanion
 * both go through SeatBall, which offers one seat frame per end.
 */
#include "parts/fasteners/RodFittings.h"

#include "framework/Hole.h"
#include "framework/Matrix.h"

#include <GL/gl.h>

#include <cmath>

TV_IMPLEMENT_SERIAL(C171, CRodPart, kVersionableSchema)

namespace
{

// Serves both as the length of the drawn tube, from -0.140625 to 0.140625, and as the distance of
// the tapped holes from the centre.
constexpr double kTubeHalf = 0.28125;

} // namespace

C171::C171(CModel* model) : CRodPart(model)
{
    if (!model)
        return;
    TakeModelDefaults(model);
    AddHoles(5);
    PlaceHoles();
}

int C171::GetCatalogueIndex()
{
    return 605;
}

void C171::PlaceHoles()
{
    if (m_holes.size() < 5)
        return;
    m_holes[0]->InitVirtual(this, CTriplet(0, 0, 0), CTriplet(0, 0, 0), 0, 0.3125, 0, 0);
    // Two tapped holes across each socket, their axes at the axis.
    int i = 1;
    for (const double z : {kTubeHalf, -kTubeHalf})
        for (const double x : {0.25, -0.25})
            m_holes[size_t(i++)]->InitVirtual(this, CTriplet(x, 0, z), CTriplet(0, x > 0 ? -90 : 90, 0), 1,
                                              0.125, 0, 0);
}

int C171::DrawGeometry(CRenderState& state)
{
    const double s = std::sin(M_PI / 4);
    const double neck = 0.1171875, flare = 0.1171875 + 0.0703125 * (1 - s), neckLength = 0.1015625;
    DrawCylinder(state, -0.140625, 0.0815, 0.0815, kTubeHalf, 0, 1, 32, 0);
    glPushMatrix();
    for (int end = 0; end < 2; ++end)
    {
        // The second end is the first turned over.
        if (end)
        {
            // Together the two turns make a half turn about y, which sends +z to -z.
            glRotated(180, 1, 0, 0);
            glRotated(180, 0, 0, 1);
        }
        glPushMatrix();
        // Two cones stand in for a curved neck. Their lengths, neckLength * s and neckLength * (1
        // - s), add up to neckLength, where the boss begins.
        DrawCylinder(state, 0, neck, flare, neckLength * s, 0, 0, 32, 1);
        DrawCylinder(state, neckLength * s, flare, 0.1875, neckLength * (1 - s), 0, 0, 32, 1);
        glTranslated(0, 0, neckLength);
        DrawBoss(state, 0.3125, 0.3125, 0.1875, 1, 0, 4, 0.1875, 0.09375);
        glTranslated(0, 0, 0.046875);
        DrawDisk(state, 0.0815, 0.1875, 1, 1, 32, 0, 0);
        glPopMatrix();
    }
    glPopMatrix();
    DrawHoles(state);
    return 1;
}

int C171::Accepts(CPart* part)
{
    // The index is tested first, so SeatBall runs only for a ball, and a full part refuses it.
    return part && part->GetCatalogueIndex() == CBallSeats::kBallIndex && SeatBall(*part) ? 1 : 0;
}

void C171::PlaceCompanion(CPart* ball)
{
    if (ball)
        SeatBall(*ball);
}

bool C171::SeatBall(CPart& ball)
{
    const double ballThickness = ball.GetThickness();
    CBallSeats::CSeatFrames seats(2);
    for (int k = 0; k < 2; ++k)
    {
        const int a = k == 0 ? -1 : 1;
        CMatrixStack stack;
        stack.LoadMatrix(m_matrix);
        // Puts the frame half the ball's thickness beyond the tube's end: a ball 0.21875 thick
        // gets -0.25 first, then 0.25.
        stack.Translate(0, 0, float(a * (ballThickness + kTubeHalf) / 2));
        stack.Get(seats[size_t(k)].data());
    }
    return CBallSeats::SeatOnFirstFree(m_model, ball, seats);
}
