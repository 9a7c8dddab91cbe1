/*
 * Supplies a shafting standard with a foot row only, as C177 does for one with upright holes too.
 */
#include "parts/composite/MeshParts.h"

#include "framework/Matrix.h"

TV_IMPLEMENT_SERIAL(C178, CShaftingStandard, kVersionableSchema)

C178::C178(CModel* model) : CShaftingStandard(model)
{
    // Five table holes plus the boss's three.
    Init(model, 8);
}

std::span<const SHoleSpec> C178::GetHoleTable()
{
    constexpr double t = kThickness, z = -0.234375, y = -2.5625;
    // The foot row; the boss's three follow.
    static const SHoleSpec kHoles[] = {{-1, y, z, -90, 0, 0, 0, t},
                                       {-0.5, y, z, -90, 0, 0, 0, t},
                                       {0, y, z, -90, 0, 0, 0, t},
                                       {0.5, y, z, -90, 0, 0, 0, t},
                                       {1, y, z, -90, 0, 0, 0, t}};
    return kHoles;
}

void C178::ApplyExtraTransform(CMatrixStack& stack)
{
    // Shifts by 1.5 along y, where C177 shifts by 2.5.
    stack.Translate(0, -1.5f, 0);
}
