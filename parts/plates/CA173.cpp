/*
 * Defines a 2.5 by 1.5 plate, catalogue entry 942, with one end bent up by 45 degrees and slotted
 * holes in that flange.
 */
#include "parts/plates/FlangedPlateCatalogue.h"

#include "parts/plates/PlateParts.h"

TV_IMPLEMENT_SERIAL(CA173, CObtuseFlangedPlate, kVersionableSchema)

CA173::CA173(CModel* model) : CObtuseFlangedPlate(model)
{
    // The count must match the grid in PlaceHoles, five columns of three.
    SetUpBentPlate(*this, model, 15);
}

int CA173::GetCatalogueIndex()
{
    return 942;
}

double CA173::GetLength()
{
    return 2.5;
}

double CA173::GetWidth()
{
    return 1.5;
}

double CA173::GetThickness()
{
    return 0.024;
}

double CA173::GetWeight()
{
    return 10.0;
}

double CA173::GetEndSlotLength()
{
    return 0.1875;
}

CHole* CA173::GetReferenceHole()
{
    return HoleOrNull(*this, 7);
}

void CA173::CreateDefaultBends()
{
    CBendPart::CreateDefaultBends();
    // The line falls at (2.5 - 1) / 2 = 0.75, midway between the hole columns at 0.5 and 1.
    InsertBendLine(m_bends.get(), 0, (GetLength() - 1) / 2, 45);
}

void CA173::PlaceHoles()
{
    // The grid, slotted only in the end column beside the single flange.
    const double endX = (GetLength() - 0.5) / 2;
    const double endY = (GetWidth() - 0.5) / 2;
    size_t i = 0;
    for (double x = -endX; x <= endX; x += 0.5)
        for (double y = -endY; y <= endY; y += 0.5)
            PlaceHole(*this, i++, x, y, x == endX ? GetEndSlotLength() : 0.0);
}
