/*
 * Defines a 25-tooth contrate wheel without ring holes; the base class places and draws the rest.
 */
#include "parts/gears/ContrateCatalogue.h"

TV_IMPLEMENT_SERIAL(C029, CContrateGear, kVersionableSchema)

C029::C029(CModel* model) : CContrateGear(model)
{
    Init(model, 4);
}

int C029::GetCatalogueIndex()
{
    return 224;
}

double C029::GetFaceWidth()
{
    return 0.1875;
}

double C029::GetWheelRadius()
{
    return 0.375;
}

double C029::GetToothHeight()
{
    return 0.09375;
}

int C029::GetGearTeeth()
{
    return 25;
}

double C029::GetWeight()
{
    return 8.0;
}

void C029::PlaceHoles()
{
    PlaceContrateHoles(0, 0.03125, 20);
}

int C029::DrawGeometry(CRenderState& state)
{
    // The 0.03125 matches the one in PlaceHoles, and the angle is the same 20 with its sign
    // reversed.
    DrawWithBoss(state, 0.03125, -20);
    return 1;
}
