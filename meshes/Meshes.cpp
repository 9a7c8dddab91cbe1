#include "meshes/Meshes.h"

#include "framework/Mesh.h"

namespace
{

// Placeholder until the generated tables exist: one triangle.
const double kVertices[] = {0, 0, 0, 1, 0, 0, 0, 1, 0};
const float kNormals[] = {0, 0, 1};
const int32_t kCorners[] = {0, 0, 1, 0, 2, 0};

const CMesh& Placeholder(CMesh::EUnit unit)
{
    static CMesh* meshes[4] = {};
    CMesh*& mesh = meshes[int(unit)];
    if (!mesh)
        mesh = new CMesh({{kVertices, 3, kNormals, 1, kCorners, 1}}, unit);
    return *mesh;
}

} // namespace

const CMesh& CrankHandleWithGripMesh()
{
    return Placeholder(CMesh::EUnit::centimetre);
}

const CMesh& DriftMesh()
{
    return Placeholder(CMesh::EUnit::centimetre);
}

const CMesh& SelfLockNutMesh()
{
    return Placeholder(CMesh::EUnit::metre);
}
