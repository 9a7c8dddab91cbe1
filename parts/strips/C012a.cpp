/*
 * Registers a strip 2.0 long with a single 90 degree fold.
 */
#include "parts/strips/BentStripCatalogue.h"

#include "parts/strips/SheetSetUp.h"

TV_IMPLEMENT_SERIAL(C012a, CStrip, kVersionableSchema)

C012a::C012a(CModel* model) : CStrip(model)
{
    SetUpFromModel(model, GetHoleCount());
}

int C012a::GetCatalogueIndex()
{
    return 47;
}

double C012a::GetLength()
{
    return 2.0;
}

double C012a::GetThickness()
{
    return 0.024;
}

double C012a::GetWeight()
{
    return 3.25;
}

void C012a::CreateDefaultBends()
{
    CStrip::CreateDefaultBends();
    // A zero offset puts the line across the exact middle, leaving 1.0 of strip on each side.
    InsertFactoryBend(*this, 0, 0, 90);
}
