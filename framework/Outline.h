#pragma once

#include <array>
#include <cstddef>
#include <vector>

// A point or a normal: x, y, z. A plain array so that a pointer to it can go
// straight to glVertex3dv and the GLU tessellator.
using CPoint3 = std::array<double, 3>;

// Points stored by value, contiguous: drawing walks them every time a display
// list is compiled, and the tessellator keeps pointers into them while it runs.
using CPointArray = std::vector<CPoint3>;

// The flat outline of a part or hole: the ring at z = +thickness/2 and the ring
// at z = -thickness/2, point i of one matching point i of the other. Its
// normals are kept apart by the caller, one per point pair where the builder
// gave one.
class COutline
{
public:
    size_t GetSize() const { return m_top.size(); }
    bool IsEmpty() const { return m_top.empty(); }

    void Clear()
    {
        m_top.clear();
        m_bottom.clear();
    }

    void Reserve(size_t pointPairs)
    {
        m_top.reserve(pointPairs);
        m_bottom.reserve(pointPairs);
    }

    CPointArray m_top;
    CPointArray m_bottom;
};
