/*
 * Checks the tables of a triangle mesh once, at construction, and hands them to a part for
 * drawing. The constructor either takes over the pointers of all groups or, at the first fault, of
 * none. The edge flags are built on the first call of PrepareEdgeFlags, which Draw makes itself,
 * so callers need no set order.
 */
#include "framework/Mesh.h"

#include "framework/DrawErrors.h"
#include "framework/Geometry.h"
#include "framework/Part.h"

#include <GL/gl.h>

#include <utility>

CMesh::CMesh(std::vector<SGroup> groups, EUnit unit) : m_unit(unit)
{
    for (size_t g = 0; g < groups.size(); ++g)
    {
        const SGroup& group = groups[g];
        const std::string name = "mesh group " + std::to_string(g);
        // A group without triangles may have null tables, since nothing is read from them.
        if (group.triangleCount < 0 || group.vertexCount < 0 || group.normalCount < 0)
            m_fault = name + " has a negative count";
        else if (group.triangleCount > 0 && (!group.vertices || !group.normals || !group.corners))
            m_fault = name + " lacks a table";
        else
            for (int32_t t = 0; t < group.triangleCount && m_fault.empty(); ++t)
                for (int c = 0; c < 3; ++c)
                {
                    // Corners are pairs of vertex and normal index: corner 1 of triangle 2 is at
                    // 14 and 15.
                    const int32_t vertex = group.corners[t * 6 + c * 2];
                    const int32_t normal = group.corners[t * 6 + c * 2 + 1];
                    if (vertex < 0 || vertex >= group.vertexCount || normal < 0 ||
                        normal >= group.normalCount)
                    {
                        m_fault =
                            name + " triangle " + std::to_string(t) + " has an index outside its tables";
                        // This leaves only the corner loop; the fault text now set ends the
                        // triangle loop, and the check below ends the group loop.
                        break;
                    }
                }
        if (!m_fault.empty())
            break;
    }
    // One bad group drops them all, leaving every table empty and the group count 0.
    if (!m_fault.empty())
        groups.clear();
    for (const SGroup& group : groups)
    {
        m_vertices.push_back(group.vertices);
        m_normals.push_back(group.normals);
        m_corners.push_back(group.corners);
        m_triangleCounts.push_back(group.triangleCount);
        m_edgeFlags.push_back(nullptr);
    }
    m_edgeFlagBuffers.resize(groups.size());
}

double CMesh::ScaleToInches(EUnit unit)
{
    switch (unit)
    {
    case EUnit::centimetre:
        // 2.54 centimetres come out as 1 inch.
        return 1 / 2.54;
    case EUnit::millimetre:
        return 1 / 25.4;
    case EUnit::metre:
        return 1 / 0.0254;
    case EUnit::inch:
        break;
    }
    return 1.0;
}

int32_t CMesh::GetTriangleCount() const
{
    int32_t count = 0;
    for (int32_t triangles : m_triangleCounts)
        count += triangles;
    return count;
}

void CMesh::PrepareEdgeFlags()
{
    if (!m_edgeFlagsPending)
        return;
    for (size_t g = 0; g < m_vertices.size(); ++g)
    {
        std::vector<uint8_t>& flags = m_edgeFlagBuffers[g];
        // One byte per triangle edge, all starting as drawn. The buffer gets its full size before
        // its address is stored in m_edgeFlags, because resizing could move it.
        flags.assign(size_t(m_triangleCounts[g]) * 3, 1);
        BuildEdgeFlags(flags.data(), m_corners[g], m_normals[g], m_triangleCounts[g]);
        m_edgeFlags[g] = flags.data();
    }
    m_edgeFlagsPending = 0;
}

void CMesh::Draw(CPart& part, CRenderState& state, int trailingGroups, int twoSided)
{
    // Returns before any GL call, so the matrix stack stays balanced.
    if (!IsValid())
    {
        CDrawErrors::Instance().AddGeometryError(m_fault);
        return;
    }
    PrepareEdgeFlags();
    glPushMatrix();
    if (m_unit != EUnit::inch)
    {
        // The push above confines this scale to the mesh; the caller's matrix comes back with the
        // pop.
        const double scale = ScaleToInches(m_unit);
        glScaled(scale, scale, scale);
    }
    part.DrawMesh(state, GetGroupCount(), m_triangleCounts.data(), m_vertices.data(), m_corners.data(),
                  m_normals.data(), m_edgeFlags.data(), trailingGroups, twoSided);
    glPopMatrix();
}
