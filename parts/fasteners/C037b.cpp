/*
 * A bolt 0.21875 long that supplies its own length and weight and inherits its drawing.
 */
#include "parts/fasteners/C037b.h"

TV_IMPLEMENT_SERIAL(C037b, CBolt, kVersionableSchema)

C037b::C037b(CModel* model) : CBolt(model)
{
    Init(model, 0);
}

int C037b::GetCatalogueIndex()
{
    return 239;
}

double C037b::GetLength()
{
    return 0.21875;
}

double C037b::GetWeight()
{
    return 0.8790035587188612;
}
