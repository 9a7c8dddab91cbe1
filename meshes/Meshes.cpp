#include "meshes/Meshes.h"

#include "framework/Mesh.h"
#include "meshes/MeshTables.h"

#include <iterator>

namespace
{

template <size_t N> std::vector<CMesh::SGroup> Groups(const CMesh::SGroup (&groups)[N])
{
    return {std::begin(groups), std::end(groups)};
}

} // namespace

CMesh& CrankHandleWithGripMesh()
{
    static CMesh mesh(Groups(g_crankHandleWithGripGroups), CMesh::EUnit::centimetre);
    return mesh;
}

CMesh& DriftMesh()
{
    static CMesh mesh(Groups(g_driftGroups), CMesh::EUnit::centimetre);
    return mesh;
}

CMesh& SelfLockNutMesh()
{
    static CMesh mesh(Groups(g_selfLockNutGroups), CMesh::EUnit::metre);
    return mesh;
}

CMesh& BoilerEndMesh()
{
    static CMesh mesh(Groups(g_boilerEndGroups), CMesh::EUnit::centimetre);
    return mesh;
}
