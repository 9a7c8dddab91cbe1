#include "parts/fasteners/Rod.h"

TV_IMPLEMENT_SERIAL(C019h, CRod, kVersionableSchema)

C019h::C019h(CModel* model) : CRod(model)
{
    Init(model, 0);
}

int C019h::GetCatalogueIndex()
{
    return 77;
}

double C019h::GetLength()
{
    return 7.25;
}

double C019h::GetWeight()
{
    return 18.0;
}

int C019h::DrawGeometry(CRenderState& state)
{
    return DrawTurnedRod(state);
}

int C019h::DrawCached(CRenderState& state)
{
    // Out of the shaft's line at 45 degrees, and back parallel to it 0.75
    // inch further along.
    static const SBendLine kBends[] = {{5.5, 45}, {6.25, -45}};
    return DrawBentCached(state, kBends);
}
