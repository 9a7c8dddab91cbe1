/*
 * Supplies the larger shafting standard's hole positions and frame shift to CShaftingStandard,
 * which does the rest.
 */
#include "parts/composite/MeshParts.h"

#include "framework/Matrix.h"

TV_IMPLEMENT_SERIAL(C177, CShaftingStandard, kVersionableSchema)

C177::C177(CModel* model) : CShaftingStandard(model)
{
    // Seven holes from the table and the boss's three make ten; a new table row needs this count
    // raised.
    Init(model, 10);
}

std::span<const SHoleSpec> C177::GetHoleTable()
{
    // Static, because the returned span only points at the array.
    constexpr double t = kThickness, z = -0.234375, y = -5.0625;
    // The foot row and the upright; the boss's three follow.
    static const SHoleSpec kHoles[] = {{-1, y, z, -90, 0, 0, 0, t},
                                       {-0.5, y, z, -90, 0, 0, 0, t},
                                       {0, y, z, -90, 0, 0, 0, t},
                                       {0.5, y, z, -90, 0, 0, 0, t},
                                       {1, y, z, -90, 0, 0, 0, t},
                                       {0, -1.0625, t / 2 + 0.015625, 0, 0, 0, 0, t},
                                       {0, -3.0625, t / 2 + 0.015625, 0, 0, 0, 0, t}};
    return kHoles;
}

void C177::ApplyExtraTransform(CMatrixStack& stack)
{
    stack.Translate(0, -2.5f, 0);
}
