/*
 * Describes a mesh-drawn part with three holes, one through the plate and two turned to opposite
 * sides.
 */
#include "parts/composite/MeshParts.h"

#include "framework/Matrix.h"

#include <GL/gl.h>

TV_IMPLEMENT_SERIAL(C260a, CMeshPart, kVersionableSchema)

C260a::C260a(CModel* model) : CMeshPart(model)
{
    Init(model, 3);
}

int C260a::GetCatalogueIndex()
{
    return 799;
}

double C260a::GetThickness()
{
    return 0.0859375;
}

double C260a::GetWeight()
{
    return 2.0;
}

double C260a::GetBoundingRadius()
{
    return 1.5;
}

EElectricalMesh C260a::GetMesh() const
{
    return EElectricalMesh::fixedDoubleBracket;
}

std::span<const SHoleSpec> C260a::GetHoleTable()
{
    constexpr double t = 0.0859375;
    // The last two sit 0.19140625 either side of x = 0.5 on one common axis. The number of rows
    // matches the count given to Init.
    static const SHoleSpec kHoles[] = {{0, 0, 0, 0, 0, 0, 0, t},
                                       {0.30859375, 0, 0.25 - t / 2, 0, -90, 0, 0, 0.1171875},
                                       {0.69140625, 0, 0.25 - t / 2, 0, 90, 0, 0, 0.1171875}};
    return kHoles;
}

void C260a::ApplyExtraTransform(CMatrixStack& stack)
{
    stack.Translate(0.375f, 0, 0);
}

void C260a::ApplyMeshTransform()
{
    // Lowers the mesh by half the thickness, 0.04296875.
    glTranslated(0, 0, -GetThickness() / 2);
}
