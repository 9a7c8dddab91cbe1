/*
 * Registers a strip 1.5 long whose two ends are folded by 90 degrees.
 */
#include "parts/strips/BentStripCatalogue.h"

#include "parts/strips/SheetSetUp.h"

TV_IMPLEMENT_SERIAL(C011, CStrip, kVersionableSchema)

C011::C011(CModel* model) : CStrip(model)
{
    SetUpFromModel(model, GetHoleCount());
}

int C011::GetCatalogueIndex()
{
    return 43;
}

double C011::GetLength()
{
    return 1.5;
}

double C011::GetThickness()
{
    return 0.028;
}

double C011::GetWeight()
{
    return 2.0;
}

CHole* C011::GetReferenceHole()
{
    return FindHole(1);
}

void C011::CreateDefaultBends()
{
    CStrip::CreateDefaultBends();
    // With thickness 0.028 the offset is 0.279625, so the fold lines lie equally far on either
    // side of the centre.
    InsertFactoryBend(*this, 180, (GetThickness() + 0.53125) / 2, 90);
    InsertFactoryBend(*this, 0, (GetThickness() + 0.53125) / 2, 90);
}
