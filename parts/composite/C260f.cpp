/*
 * Describes a mesh-drawn part with two plain holes side by side and a tapped one at right angles
 * to them.
 */
#include "parts/composite/MeshParts.h"

#include "framework/Matrix.h"

TV_IMPLEMENT_SERIAL(C260f, CMeshPart, kVersionableSchema)

C260f::C260f(CModel* model) : CMeshPart(model)
{
    Init(model, 3);
}

int C260f::GetCatalogueIndex()
{
    return 803;
}

double C260f::GetThickness()
{
    return 0.25;
}

double C260f::GetWeight()
{
    return 2.0;
}

double C260f::GetBoundingRadius()
{
    return 1.5;
}

EElectricalMesh C260f::GetMesh() const
{
    return EElectricalMesh::steeringJoint;
}

std::span<const SHoleSpec> C260f::GetHoleTable()
{
    constexpr double t = 0.25;
    // The third row differs: it is turned 90 degrees, tapped and of zero length.
    static const SHoleSpec kHoles[] = {
        {0, 0, 0, 0, 0, 0, 0, t}, {0.5, 0, 0, 0, 0, 0, 0, t}, {0, 0.375, 0, 90, 0, 0, 1, 0}};
    return kHoles;
}

void C260f::ApplyExtraTransform(CMatrixStack& stack)
{
    // Halfway between the two plain holes.
    stack.Translate(0.25f, 0, 0);
}
