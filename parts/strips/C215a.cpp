/*
 * Describes a CStrip with a fixed hole count of seven and its own hole layout, which two free
 * functions share with other parts.
 */
#include "parts/strips/StripCatalogue.h"

TV_IMPLEMENT_SERIAL(C215a, CStrip, kVersionableSchema)

// Seven holes although the length would give six: the centre hole comes on top.
C215a::C215a(CModel* model) : CStrip(model)
{
    SetUpFromModel(model, 7);
}

int C215a::GetCatalogueIndex()
{
    return 737;
}

double C215a::GetLength()
{
    return 3.0625;
}

double C215a::GetThickness()
{
    return 0.032;
}

double C215a::GetWeight()
{
    return 5.0;
}

void C215a::PlaceHoles()
{
    PlaceFormedSlottedHoles(*this);
}

CHole* C215a::GetReferenceHole()
{
    return FirstHole(*this);
}

void PlaceFormedSlottedHoles(CStrip& strip)
{
    strip.SetUpHole(0, 0.0, 0.0);
    int i = 1;
    // These values are exact in binary, so x hits both -1.03125 and 1.03125, and the returned
    // index carries into the second slot.
    for (double x = -1.03125; x <= 1.03125; x += 2.0625)
        i = strip.SetUpSlot(i, x, 0.5, 2);
}

// Gives null for a part without holes; the part keeps ownership of the hole.
CHole* FirstHole(CPart& part)
{
    return part.GetHoles().empty() ? nullptr : part.GetHoles().front().get();
}
