/*
 * Builds a square nut on CNut, with one hole that is added and placed only when a model is given.
 */
#include "parts/fasteners/SquareNut.h"

#include "framework/Geometry.h"

TV_IMPLEMENT_DYNAMIC(CSquareNut, CNut)

CSquareNut::CSquareNut(CModel* model) : CNut(model)
{
    if (!model)
        return;
    AddHoles(1);
    CNut::PlaceHoles();
}

void CSquareNut::BuildOutline(COutline& outline, CPointArray& normals)
{
    const double t = GetThickness();
    constexpr double h = 0.125;
    // The corners run counterclockwise seen from +z, and the normals must keep their order: the
    // first side, from (h, h) to (-h, h), faces +y.
    AddOutlinePoint(h, h, t, 0, 0, 0, outline, normals);
    AddOutlinePoint(-h, h, t, 0, 0, 0, outline, normals);
    AddOutlinePoint(-h, -h, t, 0, 0, 0, outline, normals);
    AddOutlinePoint(h, -h, t, 0, 0, 0, outline, normals);
    // Each side's normal, from the corner it starts at.
    normals.push_back({0, 1, 0});
    normals.push_back({-1, 0, 0});
    normals.push_back({0, -1, 0});
    normals.push_back({1, 0, 0});
    CloseOutline(outline, normals);
}
