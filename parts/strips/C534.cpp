/*
 * Describes a five-hole strip to the CStrip base through overrides and hands its holes to the
 * short-slot layout.
 */
#include "parts/strips/StripCatalogue.h"

TV_IMPLEMENT_SERIAL(C534, CStrip, kVersionableSchema)

C534::C534(CModel* model) : CStrip(model)
{
    // The virtual call resolves to this class's own override here, so 5 is passed.
    SetUpFromModel(model, GetHoleCount());
}

int C534::GetCatalogueIndex()
{
    return 888;
}

double C534::GetLength()
{
    return 2.0;
}

double C534::GetThickness()
{
    return 0.027992125984251968;
}

double C534::GetWeight()
{
    return 4.0;
}

int C534::GetHoleCount()
{
    return 5;
}

// Slotted as 55a.
void C534::PlaceHoles()
{
    PlaceShortSlottedHoles(*this);
}
