/*
 * Forms a coiled wire with a hook by putting many small bends in a straight wire, then draws it as
 * a wire rather than a plate. The constructor adds the single hole before PlaceHoles, which makes
 * the bends as well.
 */
#include "parts/plates/RackSpringSeatCatalogue.h"

#include "framework/Hole.h"
#include "parts/plates/PlateParts.h"
#include "parts/plates/Wire.h"

#include <cmath>

TV_IMPLEMENT_SERIAL(C176, CBendPart, kVersionableSchema)

namespace
{

// Sixteen coil lines make one turn of this circumference; the skew of their
// direction advances each turn by the wire's diameter.
constexpr double kCoilStep = 0.03814089830998858;
constexpr double kTurnLength = 0.6102543729598173;
constexpr double kWireDiameter = 0.03125;

} // namespace

C176::C176(CModel* model) : CBendPart(model)
{
    if (!model)
        return;
    TakeModelDefaults(model);
    AddHoles(1);
    C176::PlaceHoles();
    InitPlacement();
}

CHole* C176::GetReferenceHole()
{
    return HoleOrNull(*this, 0);
}

void C176::CreateDefaultBends()
{
    CBendPart::CreateDefaultBends();
    // The skew is the angle whose tangent is one wire diameter per turn, about -2.93 degrees.
    const double direction = -std::atan2(kWireDiameter, kTurnLength) * 180 / kPlatePi;
    double o = 0;
    // 92 bends of 22.5 degrees make 5.75 turns and end at offset 3.509, short of the hook's first
    // bend at 3.8.
    for (int k = 0; k < 92; ++k)
    {
        o += kCoilStep;
        InsertBendLine(m_bends.get(), direction, o, -22.5);
    }
    // The hook.
    for (double offset : {3.8, 3.85, 3.9})
        InsertBendLine(m_bends.get(), 0, offset, -70);
}

void C176::PlaceHoles()
{
    CreateDefaultBends();
    if (CHole* hole = HoleOrNull(*this, 0))
        hole->InitVirtual(this, CTriplet(0.01907044915499429, 0.09765625, -0.097125), CTriplet(90, 0, 0), 0,
                          0.2109375, 0, 0);
}

int C176::DrawCached(CRenderState& state)
{
    return DrawWireChain(*this, state, false, false);
}

int C176::DrawGeometry(CRenderState& state)
{
    DrawWire(*this, state, kWireDiameter / 2, 4.0, 6);
    DrawHoles(state);
    return 1;
}
