/*
 * Registers a strip 1.5 long with slotted ends, folded like C012b but by 45 degrees.
 */
#include "parts/strips/BentStripCatalogue.h"

#include "parts/strips/SheetSetUp.h"

TV_IMPLEMENT_SERIAL(C012d, CStrip, kVersionableSchema)

C012d::C012d(CModel* model) : CStrip(model)
{
    SetUpFromModel(model, GetHoleCount());
}

int C012d::GetCatalogueIndex()
{
    return 50;
}

double C012d::GetLength()
{
    return 1.5;
}

double C012d::GetThickness()
{
    return 0.032;
}

double C012d::GetWeight()
{
    return 2.0;
}

double C012d::GetEndSlotLength()
{
    return 0.1875;
}

void C012d::CreateDefaultBends()
{
    CStrip::CreateDefaultBends();
    // With thickness 0.032 the line lies at x -0.266, on the -x side of the centre.
    InsertFactoryBend(*this, 0, -0.25 - GetThickness() / 2, 45);
}
