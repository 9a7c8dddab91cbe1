/*
 * Describes a 1.5 inch narrow strip bent at right angles along two lines placed symmetrically
 * about its middle.
 */
#include "parts/strips/NarrowStripCatalogue.h"
#include "parts/strips/SheetSetUp.h"

TV_IMPLEMENT_SERIAL(C811, CNarrowStrip, kVersionableSchema)

C811::C811(CModel* model) : CNarrowStrip(model)
{
    SetUpFromModel(model, GetHoleCount());
}

int C811::GetCatalogueIndex()
{
    return 934;
}

double C811::GetLength()
{
    return 1.5;
}

double C811::GetWeight()
{
    return 2.0;
}

CHole* C811::GetReferenceHole()
{
    return FindHole(1);
}

void C811::CreateDefaultBends()
{
    CNarrowStrip::CreateDefaultBends();
    // The lines lie 0.53125 plus one thickness apart, so a thicker sheet moves both outwards.
    InsertFactoryBend(*this, 180, (GetThickness() + 0.53125) / 2, 90);
    InsertFactoryBend(*this, 0, (GetThickness() + 0.53125) / 2, 90);
}
