/*
 * Describes a round, unbendable plate of radius 3.0 with holes on eight spokes.
 */
#include "parts/plates/CircularPlateCatalogue.h"

#include "framework/Geometry.h"
#include "parts/plates/PlateParts.h"

#include <cmath>

TV_IMPLEMENT_SERIAL(C146, CUnbendablePart, kVersionableSchema)

C146::C146(CModel* model) : CUnbendablePart(model)
{
    // One centre cut-out and eight spokes of five holes make 41; this count must match PlaceHoles.
    SetUpPlate(*this, model, 41);
}

int C146::GetCatalogueIndex()
{
    return 541;
}

double C146::GetThickness()
{
    return 0.048;
}

double C146::GetWeight()
{
    return 80.0;
}

double C146::GetBoundingRadius()
{
    return 6.0;
}

void C146::PlaceHoles()
{
    // A centre cut-out that joins nothing, then eight spokes of five holes,
    // the outermost a slot along the circumference.
    PlaceHole(*this, 0, 0, 0, 0, 0, 0.1875, 0);
    size_t i = 1;
    for (double phi = 0; phi <= 315; phi += 45)
        for (double d : {0.5, 1.0, 1.5, 2.0, 2.5})
        {
            const double x = d * std::cos(Radians(phi));
            const double y = d * std::sin(Radians(phi));
            // The exact comparison works because d comes straight from the list. Subtracting 90
            // turns the slot across its spoke: at phi = 90 it lies at (0, 2.5) with angle 0.
            PlaceHole(*this, i++, x, y, d == 2.5 ? 0.078 : 0.0, d == 2.5 ? phi - 90 : 0.0);
        }
}

void C146::BuildOutline(COutline& outline, CPointArray& normals)
{
    AddOutlineArc(0, 0, 3.0, GetThickness(), 0, 2 * kPlatePi, outline, normals, 36, 0);
    CloseOutline(outline, normals);
}
