/*
 * Registers a strip 1.5 long with slotted ends and one 90 degree fold.
 */
#include "parts/strips/BentStripCatalogue.h"

#include "parts/strips/SheetSetUp.h"

TV_IMPLEMENT_SERIAL(C012b, CStrip, kVersionableSchema)

C012b::C012b(CModel* model) : CStrip(model)
{
    SetUpFromModel(model, GetHoleCount());
}

int C012b::GetCatalogueIndex()
{
    return 48;
}

double C012b::GetLength()
{
    return 1.5;
}

double C012b::GetThickness()
{
    return 0.032;
}

double C012b::GetWeight()
{
    return 2.0;
}

double C012b::GetEndSlotLength()
{
    return 0.1875;
}

void C012b::CreateDefaultBends()
{
    CStrip::CreateDefaultBends();
    // The negative offset moves the line to the -x side: with thickness 0.032 it lies at x -0.266.
    InsertFactoryBend(*this, 0, -0.25 - GetThickness() / 2, 90);
}
