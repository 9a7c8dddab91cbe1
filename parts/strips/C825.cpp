#include "parts/strips/NarrowStripCatalogue.h"
#include "parts/strips/SheetSetUp.h"

#include <cmath>

TV_IMPLEMENT_SERIAL(C825, CNarrowStrip, kVersionableSchema)

C825::C825(CModel* model) : CNarrowStrip(model)
{
    SetUpFromModel(model, GetHoleCount());
}

int C825::GetCatalogueIndex()
{
    return 938;
}

double C825::GetLength()
{
    // A middle section of sqrt(1/2) between two half-inch ends.
    return 1 + std::sqrt(0.5);
}

double C825::GetWeight()
{
    return 2.5;
}

CHole* C825::GetReferenceHole()
{
    return FindHole(1);
}

void C825::PlaceHoles()
{
    // The middle hole and one beyond each line, a quarter inch past it.
    int i = 0;
    for (double x = -(GetLength() - 0.5) / 2; x <= (GetLength() - 0.5) / 2; x += (std::sqrt(0.5) + 0.5) / 2)
        SetUpHole(i++, x, 0.0);
}

void C825::CreateDefaultBends()
{
    CNarrowStrip::CreateDefaultBends();
    InsertFactoryBend(*this, 0, -std::sqrt(0.5) / 2, 45);
    InsertFactoryBend(*this, 0, std::sqrt(0.5) / 2, -45);
}
