#include "parts/plates/FlexiblePlateCatalogue.h"

#include "parts/plates/PlateParts.h"

TV_IMPLEMENT_SERIAL(CB864, CFlexiblePlate, kVersionableSchema)

CB864::CB864(CModel* model) : CFlexiblePlate(model)
{
    SetUpPlate(*this, model, 8);
}

int CB864::GetCatalogueIndex()
{
    return 965;
}

double CB864::GetLength()
{
    return 2.0;
}

double CB864::GetWidth()
{
    return 1.5;
}

double CB864::GetWeight()
{
    return 6.75;
}

int CB864::HasCentreHole()
{
    return 0;
}

void CB864::PlaceHoles()
{
    // Round holes along the two long edges only, over the whole length.
    PlaceLongEdgeHoles(0, 0);
}
