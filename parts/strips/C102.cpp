/*
 * Makes a short strip that starts out bent, with two right-angle bends added to the CStrip
 * defaults.
 */
#include "parts/strips/BentStripCatalogue.h"

#include "parts/strips/SheetSetUp.h"

TV_IMPLEMENT_SERIAL(C102, CStrip, kVersionableSchema)

C102::C102(CModel* model) : CStrip(model)
{
    SetUpFromModel(model, GetHoleCount());
}

int C102::GetCatalogueIndex()
{
    return 417;
}

double C102::GetLength()
{
    return 2.5;
}

double C102::GetThickness()
{
    return 0.032;
}

double C102::GetWeight()
{
    return 4.0;
}

CHole* C102::GetReferenceHole()
{
    return FindHole(2);
}

void C102::CreateDefaultBends()
{
    CStrip::CreateDefaultBends();
    // Both bends use 0.15625 - 0.016 = 0.14025, in opposite directions, so they mirror each other.
    InsertFactoryBend(*this, 180, 0.15625 - GetThickness() / 2, 90);
    InsertFactoryBend(*this, 0, 0.15625 - GetThickness() / 2, 90);
}
