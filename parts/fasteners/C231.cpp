/*
 * Draws a short bolt as sections stacked along z: head, neck, thread and pin, where each section
 * after the head starts at the end of the one before. The thread length comes from GetLength, so
 * changing that moves the pin too.
 */
#include "parts/fasteners/C231.h"

#include <GL/gl.h>

TV_IMPLEMENT_SERIAL(C231, CBolt, kVersionableSchema)

namespace
{

constexpr double kNeckRadius = 0.046875;
constexpr double kNeckLength = 0.03125;
constexpr double kPinRadius = 0.03125;
constexpr double kPinLength = 0.03125;

} // namespace

C231::C231(CModel* model) : CBolt(model)
{
    Init(model, 0);
}

int C231::GetCatalogueIndex()
{
    return 749;
}

double C231::GetLength()
{
    return 0.078125;
}

double C231::GetUsableLength()
{
    // 0.078125 + 0.03125 = 0.109375, the same z at which the pin starts; the pin is not counted.
    return GetLength() + kNeckLength;
}

double C231::GetHeadHeight()
{
    return 0.078125;
}

double C231::GetHeadRadius()
{
    return 0.09375;
}

double C231::GetHeadSlotDepth()
{
    return 0.03125;
}

double C231::GetWeight()
{
    return 0.25;
}

int C231::DrawGeometry(CRenderState& state)
{
    const double length = GetLength();
    DrawHead(state, GetHeadRadius(), GetHeadHeight(), GetHeadSlotDepth());
    DrawCylinder(state, 0, kNeckRadius, kNeckRadius, kNeckLength, 2, 0, 32, 0);
    DrawShankThread(state, kNeckLength, length, 1, 1);
    const double pinStart = kNeckLength + length;
    DrawCylinder(state, pinStart, kPinRadius, kPinRadius, kPinLength, 2, 0, 20, 0);
    glPushMatrix();
    // Puts the disk at the pin's far end, 0.109375 + 0.03125 = 0.140625.
    glTranslated(0, 0, pinStart + kPinLength);
    DrawDisk(state, 0, kPinRadius, 0, 1, 20, 0, 0);
    glPopMatrix();
    return 1;
}
