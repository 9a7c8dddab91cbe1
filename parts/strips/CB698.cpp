#include "parts/strips/NarrowStripCatalogue.h"

TV_IMPLEMENT_SERIAL(CB698, CNarrowStrip, kVersionableSchema)

CB698::CB698(CModel* model) : CNarrowStrip(model)
{
    SetUpFromModel(model, 7);
}

int CB698::GetCatalogueIndex()
{
    return 963;
}

double CB698::GetLength()
{
    return 2.5;
}

int CB698::GetHoleCount()
{
    return 7;
}

void CB698::PlaceHoles()
{
    // Round holes up to the middle, then a slot of five joints.
    int i = 0;
    for (double x = -(GetLength() - 0.5) / 2; x < 0; x += 0.5)
        SetUpHole(i++, x, 0.0);
    SetUpSlot(i, 0.5, 1.0, 4);
}
