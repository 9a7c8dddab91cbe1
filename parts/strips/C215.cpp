#include "parts/strips/StripCatalogue.h"

#include "parts/strips/SheetSetUp.h"

TV_IMPLEMENT_SERIAL(C215, CStrip, kVersionableSchema)

// Seven holes although the length would give six: the centre hole comes on top.
C215::C215(CModel* model) : CStrip(model)
{
    SetUpFromModel(model, 7);
}

int C215::GetCatalogueIndex()
{
    return 736;
}

double C215::GetLength()
{
    return 3.0625;
}

double C215::GetThickness()
{
    return 0.032;
}

double C215::GetWeight()
{
    return 5.0;
}

void C215::PlaceHoles()
{
    PlaceFormedSlottedHoles(*this);
}

CHole* C215::GetReferenceHole()
{
    return FirstHole(*this);
}

// Curved through 120 degrees: one bend at the centre whose turn is spread
// over ten lines lying symmetrically about it.
void C215::CreateDefaultBends()
{
    CStrip::CreateDefaultBends();
    InsertSoftenedBend(*this, 0.0, 0.0, 180.0, 120.0, GetLength() / 10, 5, 9);
}
