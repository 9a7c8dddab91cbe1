/*
 * Defines a rubber ring, index 521, that mounts only through MountTyre with {71}.
 */
#include "parts/fasteners/Tyres.h"

TV_IMPLEMENT_SERIAL(C142, CRubberRing, kVersionableSchema)

C142::C142(CModel* model) : CRubberRing(model)
{
    SetUp(model);
}

int C142::GetCatalogueIndex()
{
    return 521;
}

int C142::MountOn(CPart* part)
{
    return MountTyre(*this, part, {71}, 0);
}
