/*
 * An Allen bolt 0.21875 long that supplies its length and weight and inherits its drawing.
 */
#include "parts/fasteners/AllenBolt.h"

TV_IMPLEMENT_SERIAL(C037bh, CAllenBolt, kVersionableSchema)

C037bh::C037bh(CModel* model) : CAllenBolt(model)
{
    Init(model, 0);
}

int C037bh::GetCatalogueIndex()
{
    return 240;
}

double C037bh::GetLength()
{
    return 0.21875;
}

double C037bh::GetWeight()
{
    return 0.8790035587188612;
}
