/*
 * A rubber ring that mounts without offset on catalogue indices 90, 92, 93 and 94.
 */
#include "parts/fasteners/Tyres.h"

TV_IMPLEMENT_SERIAL(C155, CRubberRing, kVersionableSchema)

C155::C155(CModel* model) : CRubberRing(model)
{
    SetUp(model);
}

int C155::GetCatalogueIndex()
{
    return 560;
}

int C155::MountOn(CPart* part)
{
    return MountTyre(*this, part, {90, 92, 93, 94}, 0);
}
