/*
 * Supplies a collar of one boss with four holes: two bore ends and two facing side holes.
 */
#include "parts/fasteners/Collars.h"

#include "framework/Hole.h"

#include <GL/gl.h>

TV_IMPLEMENT_SERIAL(C064, CRodPart, kVersionableSchema)

C064::C064(CModel* model) : CRodPart(model)
{
    Init(model, 4);
}

int C064::GetCatalogueIndex()
{
    return 306;
}

double C064::GetWeight()
{
    return 4.0;
}

double C064::GetBoundingRadius()
{
    return 1.0;
}

void C064::PlaceHoles()
{
    if (m_holes.size() < 4)
        return;
    PlaceBoreEnds(*this, 0.390625, 1, 1);
    // The side holes fill the wall: 0.1345 plus or minus half of 0.106 runs from the bore's 0.0815
    // to the outside at 0.1875.
    m_holes[2]->InitVirtual(this, CTriplet(0, 0.1345, 0.125), CTriplet(90, 0, 0), 1, 0.106, 0, 0);
    m_holes[3]->InitVirtual(this, CTriplet(0, -0.1345, 0.125), CTriplet(-90, 0, 0), 1, 0.106, 0, 0);
}

int C064::DrawGeometry(CRenderState& state)
{
    DrawBoss(state, 0.1875, 0.390625, 0.125, 1, 1, 16, 0.0815, 0);
    DrawHoles(state);
    return 1;
}
