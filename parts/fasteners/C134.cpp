#include "parts/fasteners/Rod.h"

TV_IMPLEMENT_SERIAL(C134, CRod, kVersionableSchema)

namespace
{

// The crank pin's length, centred on the rod's developed length.
constexpr double kPinLength = 0.84375;
// The webs at right angles to the shaft: the throw.
constexpr double kWebLength = 0.5;

} // namespace

C134::C134(CModel* model) : CRod(model)
{
    Init(model, 0);
}

int C134::GetCatalogueIndex()
{
    return 509;
}

double C134::GetLength()
{
    return 5.5;
}

double C134::GetWeight()
{
    return 15.0;
}

int C134::DrawGeometry(CRenderState& state)
{
    return DrawTurnedRod(state);
}

int C134::DrawCached(CRenderState& state)
{
    const double length = GetLength();
    const SBendLine bends[] = {
        {(length - kPinLength) / 2 - kWebLength, 90},
        {(length - kPinLength) / 2, -90},
        {(length + kPinLength) / 2, -90},
        {(length + kPinLength) / 2 + kWebLength, 90},
    };
    return DrawBentCached(state, bends);
}
