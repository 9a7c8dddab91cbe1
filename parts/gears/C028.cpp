/*
 * Defines a 50-tooth contrate wheel whose base class places the holes and draws the body.
 */
#include "parts/gears/ContrateCatalogue.h"

TV_IMPLEMENT_SERIAL(C028, CContrateGear, kVersionableSchema)

C028::C028(CModel* model) : CContrateGear(model)
{
    Init(model, 12);
}

int C028::GetCatalogueIndex()
{
    return 221;
}

double C028::GetFaceWidth()
{
    return 0.1875;
}

double C028::GetWheelRadius()
{
    return 0.71875;
}

double C028::GetToothHeight()
{
    return 0.09375;
}

int C028::GetGearTeeth()
{
    return 50;
}

double C028::GetWeight()
{
    return 18.0;
}

void C028::PlaceHoles()
{
    // Eight of the twelve holes form the ring. DrawGeometry repeats the 0.03125 and takes the 20
    // with its sign reversed.
    PlaceContrateHoles(8, 0.03125, 20);
}

int C028::DrawGeometry(CRenderState& state)
{
    DrawWithBoss(state, 0.03125, -20);
    return 1;
}
