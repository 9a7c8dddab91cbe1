#include "parts/strips/FlatGirderCatalogue.h"

TV_IMPLEMENT_SERIAL(C103h, CFlatGirder, kVersionableSchema)

// Placed by its reference frame, not its origin: it starts a quarter inch
// across from where the other flat girders start.
C103h::C103h(CModel* model) : CFlatGirder(model)
{
    Init(model, GetHoleCount());
}

int C103h::GetCatalogueIndex()
{
    return 426;
}

double C103h::GetLength()
{
    return 1.5;
}

double C103h::GetWeight()
{
    return 5.64;
}
