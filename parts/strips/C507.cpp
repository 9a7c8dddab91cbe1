#include "parts/strips/FlatGirderCatalogue.h"

TV_IMPLEMENT_SERIAL(C507, CFlatGirder, kVersionableSchema)

// Placed by its reference frame, not its origin: it starts a quarter inch
// across from where the other flat girders start.
C507::C507(CModel* model) : CFlatGirder(model)
{
    Init(model, GetHoleCount());
}

int C507::GetCatalogueIndex()
{
    return 860;
}

double C507::GetLength()
{
    return 2.5;
}

double C507::GetThickness()
{
    return 0.06401574803149605;
}

double C507::GetWeight()
{
    return 4.800000000000001;
}
