/*
 * Draws a small turned pulley as a single step with one virtual bore through it.
 */
#include "parts/fasteners/Pulleys.h"

#include "framework/Hole.h"
#include "framework/Matrix.h"

#include <GL/gl.h>

TV_IMPLEMENT_SERIAL(C023, CTurnedPulley, kVersionableSchema)

C023::C023(CModel* model) : CTurnedPulley(model)
{
    if (!model)
        return;
    TakeModelDefaults(model);
    AddHoles(1);
    PlaceHoles();
}

int C023::GetCatalogueIndex()
{
    return 98;
}

double C023::GetDiameter()
{
    return 0.5;
}

double C023::GetThickness()
{
    // Naming CPart bypasses any override in the classes between.
    return CPart::GetThickness();
}

double C023::GetWeight()
{
    return 6.0;
}

void C023::PlaceHoles()
{
    // The centre sits at 0.09375, half of the 0.1875 depth that DrawGeometry also gives its step.
    if (!m_holes.empty())
        m_holes[0]->InitVirtual(this, CTriplet(0, 0, 0.09375), CTriplet(0, 0, 0), 0, 0.1875, 0, 0);
}

int C023::DrawGeometry(CRenderState& state)
{
    DrawSteps(state, {{0.3125, 0.1875}});
    DrawHoles(state);
    return 1;
}
