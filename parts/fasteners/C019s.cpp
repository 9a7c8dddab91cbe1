#include "parts/fasteners/Rod.h"

TV_IMPLEMENT_SERIAL(C019s, CRod, kVersionableSchema)

C019s::C019s(CModel* model) : CRod(model)
{
    Init(model, 0);
}

int C019s::GetCatalogueIndex()
{
    return 78;
}

double C019s::GetLength()
{
    return 5.75;
}

double C019s::GetWeight()
{
    return 14.0;
}

int C019s::DrawGeometry(CRenderState& state)
{
    return DrawTurnedRod(state);
}

int C019s::DrawCached(CRenderState& state)
{
    // Out of the shaft's line at 45 degrees, and back parallel to it 0.75
    // inch further along.
    static const SBendLine kBends[] = {{4.0, 45}, {4.75, -45}};
    return DrawBentCached(state, kBends);
}
