/*
 * Draws a short bolt in sections from the head down: shoulder, neck, then thread. Each section
 * starts where the one before ends, so changing one length moves everything below it.
 */
#include "parts/fasteners/C140z.h"

#include <GL/gl.h>

TV_IMPLEMENT_SERIAL(C140z, CBolt, kVersionableSchema)

namespace
{

constexpr double kShoulderRadius = 0.078125;
constexpr double kShoulderLength = 0.0390625;
constexpr double kNeckRadius = 0.046875;
constexpr double kNeckLength = 0.03125;
// Where the thread starts: shoulder and neck together.
constexpr double kThreadStart = kShoulderLength + kNeckLength;

} // namespace

C140z::C140z(CModel* model) : CBolt(model)
{
    Init(model, 0);
}

int C140z::GetCatalogueIndex()
{
    return 520;
}

double C140z::GetLength()
{
    // Must stay above kThreadStart: 0.140625 - 0.0703125 leaves 0.0703125 for the thread.
    return 0.140625;
}

double C140z::GetHeadHeight()
{
    return 0.0703125;
}

double C140z::GetHeadRadius()
{
    return 0.09375;
}

double C140z::GetWeight()
{
    return 0.5;
}

int C140z::DrawGeometry(CRenderState& state)
{
    DrawHead(state, GetHeadRadius(), GetHeadHeight(), GetHeadSlotDepth());
    DrawCylinder(state, 0, kShoulderRadius, kShoulderRadius, kShoulderLength, 3, 0, 32, 0);
    glPushMatrix();
    glTranslated(0, 0, kShoulderLength);
    // Closes the step where the shoulder, radius 0.078125, drops to the neck's 0.046875.
    DrawDisk(state, 0, kShoulderRadius, 0, 1, 20, 0, 0);
    glPopMatrix();
    DrawCylinder(state, kShoulderLength, kNeckRadius, kNeckRadius, kNeckLength, 3, 0, 32, 0);
    DrawShankThread(state, kThreadStart, GetLength() - kThreadStart, 1, 1);
    return 1;
}
