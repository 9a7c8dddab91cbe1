/*
 * Registers a strip 2.5 long with three holes placed by hand and four folds.
 */
#include "parts/strips/BentStripCatalogue.h"

#include "parts/strips/SheetSetUp.h"

TV_IMPLEMENT_SERIAL(C044, CStrip, kVersionableSchema)

C044::C044(CModel* model) : CStrip(model)
{
    SetUpFromModel(model, 3);
}

int C044::GetCatalogueIndex()
{
    return 250;
}

double C044::GetLength()
{
    return 2.5;
}

double C044::GetThickness()
{
    return 0.032;
}

double C044::GetWeight()
{
    return 4.0;
}

CHole* C044::GetReferenceHole()
{
    return FindHole(1);
}

void C044::PlaceHoles()
{
    SetUpHole(0, -1.0, 0);
    // This hole is midway between the folds at x -0.25 and 0.09375, so it moves if either does.
    SetUpHole(1, -0.078125, 0);
    SetUpHole(2, 1.0, 0);
}

void C044::CreateDefaultBends()
{
    CStrip::CreateDefaultBends();
    InsertFactoryBend(*this, 180, 0.25, 90);
    InsertFactoryBend(*this, 0, 0.09375, 90);
    // The three +x folds add up to 90 - 90 + 90, a net 90 degrees.
    InsertFactoryBend(*this, 0, 0.5, -90);
    InsertFactoryBend(*this, 0, 0.65625, 90);
}
