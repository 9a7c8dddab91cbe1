/*
 * Registers a strip 2.0 long at catalogue index 17, with weight 3.0 and the centre hole switched
 * on.
 */
#include "parts/strips/StripCatalogue.h"

TV_IMPLEMENT_SERIAL(C006, CStrip, kVersionableSchema)

C006::C006(CModel* model) : CStrip(model)
{
    SetUpFromModel(model, GetHoleCount());
}

int C006::GetCatalogueIndex()
{
    return 17;
}

double C006::GetLength()
{
    return 2.0;
}

double C006::GetWeight()
{
    return 3.0;
}

int C006::HasCentreHole()
{
    return 1;
}
