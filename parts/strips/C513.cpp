/*
 * Describes a CBracket, catalogue index 864, that sets its own thickness and weight and inherits
 * its length.
 */
#include "parts/strips/BracketCatalogue.h"

TV_IMPLEMENT_SERIAL(C513, CBracket, kVersionableSchema)

C513::C513(CModel* model) : CBracket(model)
{
    Init(model, 2);
}

int C513::GetCatalogueIndex()
{
    return 864;
}

double C513::GetWeight()
{
    // 4/7.
    return 0.5714285714285714;
}

double C513::GetThickness()
{
    // 1.626 mm.
    return 0.06401574803149605;
}
