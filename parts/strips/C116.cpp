/*
 * Builds a bent crank strip with a boss, adding three holes to the usual count and two right-angle
 * bends to the CStrip defaults.
 */
#include "parts/strips/BentStripCatalogue.h"

#include "parts/strips/SheetSetUp.h"

TV_IMPLEMENT_SERIAL(C116, CStrip, kVersionableSchema)

C116::C116(CModel* model) : CStrip(model)
{
    SetUpFromModel(model, GetHoleCount() + 3);
}

int C116::GetCatalogueIndex()
{
    return 470;
}

double C116::GetLength()
{
    return 1.5;
}

double C116::GetThickness()
{
    return 0.024;
}

double C116::GetWeight()
{
    return 5.0;
}

int C116::HasBoss()
{
    return 1;
}

CHole* C116::GetReferenceHole()
{
    return FindHole(1);
}

void C116::PlaceHoles()
{
    PlaceCrankHoles(*this, 1, 0, -0.015625 - GetThickness() / 2, 0);
}

void C116::CreateDefaultBends()
{
    CStrip::CreateDefaultBends();
    // Each bend lies (0.024 + 0.53125) / 2 = 0.277625 out, in opposite directions, which keeps the
    // pair symmetrical.
    InsertFactoryBend(*this, 180, (GetThickness() + 0.53125) / 2, -90);
    InsertFactoryBend(*this, 0, (GetThickness() + 0.53125) / 2, -90);
}

int C116::DrawGeometry(CRenderState& state)
{
    const int drawn = CStrip::DrawGeometry(state);
    // Same depth as in PlaceHoles, -0.027625; change both together or boss and holes separate.
    DrawStripBoss(*this, state, 0, -0.015625 - GetThickness() / 2, 0, 1, 1, 0);
    return drawn;
}
