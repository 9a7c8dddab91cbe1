/*
 * Describes a 12-tooth pinion that can stand alone or be built under a master part.
 */
#include "parts/gears/PinionCatalogue.h"

TV_IMPLEMENT_SERIAL(C026y, CPinion, kVersionableSchema)

C026y::C026y(CModel* model) : CPinion(model)
{
    SetUp(model);
}

C026y::C026y(CModel* model, CPart* owner) : CPinion(model)
{
    // Mode and master are set before SetUp, so that it runs on a part already tied to its owner.
    SetAttachmentMode(kFree);
    SetMaster(owner);
    SetUp(model);
}

int C026y::GetCatalogueIndex()
{
    return 188;
}

int C026y::GetGearTeeth()
{
    return 12;
}

double C026y::GetThickness()
{
    return 0.46875;
}

double C026y::GetTipRadius()
{
    return 0.1640625;
}

double C026y::GetRootRadius()
{
    return 0.1171875;
}

double C026y::GetWeight()
{
    return 6.0;
}
