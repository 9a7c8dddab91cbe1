#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

class CPart;
class CRenderState;

// The triangle mesh of a mesh-drawn part class, compiled into the program as
// plain tables. Per group: vertices as double triples, normals as float
// triples, six ints per triangle (vertex index and normal index of each
// corner) and an edge-flag buffer of three bytes per triangle (edges 0-1,
// 1-2, 2-0; 1 drawn by the outline pass), built once for the class. The last
// groups of a mesh may be the part's third-colour regions. The mesh refers to
// its tables, it never copies them.
class CMesh
{
public:
    // The unit the mesh was stored in; drawing scales it to inches.
    enum class EUnit
    {
        inch,
        centimetre,
        millimetre,
        metre,
    };
    struct SGroup
    {
        const double* vertices;
        int32_t vertexCount;
        const float* normals;
        int32_t normalCount;
        const int32_t* corners;
        int32_t triangleCount;
    };

    // Checks every corner's indices against its group's tables once, so that
    // nothing out of range is met while a display list is compiled. A mesh
    // that fails draws nothing and reports why.
    CMesh(std::vector<SGroup> groups, EUnit unit);
    CMesh(const CMesh&) = delete;
    CMesh& operator=(const CMesh&) = delete;

    static double ScaleToInches(EUnit unit);

    bool IsValid() const { return m_fault.empty(); }
    const std::string& GetFault() const { return m_fault; }
    int GetGroupCount() const { return int(m_vertices.size()); }
    EUnit GetUnit() const { return m_unit; }
    int32_t GetTriangleCount() const;

    // Builds the edge flags of every group on the first call; the classes
    // call it from their first hole placement.
    void PrepareEdgeFlags();
    bool AreEdgeFlagsPending() const { return m_edgeFlagsPending != 0; }

    // Draws the mesh in the current matrix scaled to inches, the last
    // trailingGroups groups in the part's third colour when it has one.
    void Draw(CPart& part, CRenderState& state, int trailingGroups, int twoSided);

    const std::vector<const double*>& GetVertices() const { return m_vertices; }
    const std::vector<const float*>& GetNormals() const { return m_normals; }
    const std::vector<const int32_t*>& GetCorners() const { return m_corners; }
    const std::vector<int32_t>& GetTriangleCounts() const { return m_triangleCounts; }
    // Null entries until the flags are built.
    const std::vector<const uint8_t*>& GetEdgeFlags() const { return m_edgeFlags; }

private:
    std::vector<const double*> m_vertices;
    std::vector<const float*> m_normals;
    std::vector<const int32_t*> m_corners;
    std::vector<int32_t> m_triangleCounts;
    std::vector<const uint8_t*> m_edgeFlags;
    std::vector<std::vector<uint8_t>> m_edgeFlagBuffers;
    int32_t m_edgeFlagsPending = 1;
    EUnit m_unit;
    std::string m_fault;
};
