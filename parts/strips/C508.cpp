#include "parts/strips/FlatGirderCatalogue.h"

TV_IMPLEMENT_SERIAL(C508, CFlatGirder, kVersionableSchema)

// Placed by its reference frame, not its origin: it starts a quarter inch
// across from where the other flat girders start.
C508::C508(CModel* model) : CFlatGirder(model)
{
    Init(model, GetHoleCount());
}

int C508::GetCatalogueIndex()
{
    return 861;
}

double C508::GetLength()
{
    return 1.5;
}

double C508::GetThickness()
{
    return 0.06401574803149605;
}

double C508::GetWeight()
{
    return 2.88;
}
