/*
 * Registers a strip 2.5 long whose two ends are folded by 90 degrees.
 */
#include "parts/strips/BentStripCatalogue.h"

#include "parts/strips/SheetSetUp.h"

TV_IMPLEMENT_SERIAL(C011a, CStrip, kVersionableSchema)

C011a::C011a(CModel* model) : CStrip(model)
{
    SetUpFromModel(model, GetHoleCount());
}

int C011a::GetCatalogueIndex()
{
    return 44;
}

double C011a::GetLength()
{
    return 2.5;
}

double C011a::GetThickness()
{
    return 0.024;
}

double C011a::GetWeight()
{
    return 4.0;
}

CHole* C011a::GetReferenceHole()
{
    return FindHole(2);
}

void C011a::CreateDefaultBends()
{
    CStrip::CreateDefaultBends();
    // Directions 180 and 0 put the two lines at x -0.265625 and 0.265625; this offset does not
    // follow the thickness.
    InsertFactoryBend(*this, 180, 0.265625, 90);
    InsertFactoryBend(*this, 0, 0.265625, 90);
}
