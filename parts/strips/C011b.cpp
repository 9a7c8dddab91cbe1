#include "parts/strips/BentStripCatalogue.h"

#include "parts/strips/SheetSetUp.h"

TV_IMPLEMENT_SERIAL(C011b, CStrip, kVersionableSchema)

// Seven holes: the row and one in each flange.
C011b::C011b(CModel* model) : CStrip(model)
{
    SetUpFromModel(model, 7);
}

int C011b::GetCatalogueIndex()
{
    return 45;
}

double C011b::GetLength()
{
    return 2.5;
}

double C011b::GetThickness()
{
    return 0.024;
}

double C011b::GetWeight()
{
    return 6.0;
}

CHole* C011b::GetReferenceHole()
{
    return FindHole(2);
}

// Five along the strip, then one in each flange.
void C011b::PlaceHoles()
{
    int i = 0;
    for (double x = -1.0; x <= 1.0; x += 0.5)
        SetUpHole(i++, x, 0);
    for (double y = -0.5; y <= 0.5; y += 1.0)
        SetUpSheetHole(*this, i++, CTriplet(0, y, 0), CTriplet(0, 0, 0), 0, 0);
}

void C011b::CreateDefaultBends()
{
    CStrip::CreateDefaultBends();
    InsertFactoryBend(*this, 90, GetThickness() / 2 * 1.4142135623730951 + 0.25, 90);
    InsertFactoryBend(*this, 270, GetThickness() / 2 * 1.4142135623730951 + 0.25, 90);
}

// The strip with a tab half an inch wide on each side of its middle.
void C011b::BuildOutline(COutline& outline, CPointArray& normals)
{
    AddCrossOutline(1.0, 0.25, 0, 0.5, GetThickness(), outline, normals);
}
