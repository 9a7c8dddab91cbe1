/*
 * Registers a strip 2.5 long folded twice on each side of its centre.
 */
#include "parts/strips/BentStripCatalogue.h"

#include "parts/strips/SheetSetUp.h"

TV_IMPLEMENT_SERIAL(C045, CStrip, kVersionableSchema)

C045::C045(CModel* model) : CStrip(model)
{
    SetUpFromModel(model, GetHoleCount());
}

int C045::GetCatalogueIndex()
{
    return 251;
}

double C045::GetLength()
{
    return 2.5;
}

double C045::GetThickness()
{
    return 0.028;
}

double C045::GetWeight()
{
    return 4.0;
}

CHole* C045::GetReferenceHole()
{
    return FindHole(2);
}

void C045::CreateDefaultBends()
{
    CStrip::CreateDefaultBends();
    InsertFactoryBend(*this, 180, 0.25, 90);
    // Each outer fold undoes the inner one, 90 - 90 = 0, so the ends finish parallel to the
    // middle, stepped away from it.
    InsertFactoryBend(*this, 180, 0.75, -90);
    InsertFactoryBend(*this, 0, 0.25, 90);
    InsertFactoryBend(*this, 0, 0.75, -90);
}
