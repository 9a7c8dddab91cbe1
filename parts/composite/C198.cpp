#include "parts/composite/C198.h"

#include "framework/Geometry.h"
#include "framework/Hole.h"

#include <cmath>
#include <numbers>

TV_IMPLEMENT_SERIAL(C198, CHinge, kVersionableSchema)
TV_IMPLEMENT_SERIAL(C198_A, CHingeLeaf, kVersionableSchema)
TV_IMPLEMENT_SERIAL(C198_B, CHingePin, kVersionableSchema)

C198::C198(CModel* model) : CHinge(model)
{
    BuildHinge<C198_A, C198_B>(model);
}

double C198::GetBoundingRadius()
{
    return std::hypot(5.0, 4.5);
}

C198_A::C198_A(CModel* model, CPart* hinge, int side) : CHingeLeaf(model)
{
    SetUp(model, hinge, side, 26);
}

void C198_A::BuildOutline(COutline& outline, CPointArray& normals)
{
    const double t = GetThickness();
    const double w = GetWidth();
    const double l = GetLength();
    // Where the notches stop, and where a tab ends once curled.
    const double notchX = 2.4140625 - l / 2;
    const double tabX = l / 2 + 0.3313398501832985;
    const double pi = std::numbers::pi;
    AddOutlinePoint(notchX, w / 2, t, 0, 1, 0, outline, normals);
    // The two outer corners.
    AddOutlineArc(-1, 2, 0.25, t, pi / 2, pi, outline, normals, 0, 0);
    AddOutlineArc(-1, -2, 0.25, t, pi, 3 * pi / 2, outline, normals, 0, 0);
    // Three tabs a sixth of the width wide, from -W/2, with the notches
    // between and above them; the last point is the first again.
    for (double y0 = -w / 2; y0 < w / 2; y0 += 2 * w / 6)
    {
        AddOutlinePoint(tabX, y0, t, 1, 0, 0, outline, normals);
        AddOutlinePoint(tabX, y0 + w / 6, t, 0, 1, 0, outline, normals);
        AddOutlinePoint(notchX, y0 + w / 6, t, 1, 0, 0, outline, normals);
        AddOutlinePoint(notchX, y0 + 2 * w / 6, t, 0, -1, 0, outline, normals);
    }
}

void C198_A::PlaceHoles()
{
    CreateDefaultBends();
    PlaceKnuckleHole();
    const double l = GetLength();
    const double w = GetWidth();
    const double t = GetThickness();
    size_t i = 1;
    auto round = [&](double x, double y)
    {
        // A damaged document may bring fewer holes: those it lacks are skipped.
        if (i < m_holes.size())
            m_holes[i]->BuildContour(this, CTriplet(x, y, 0), CTriplet(0, 0, 0), t, 0, 0, 0, 0, 1, 0, 0);
        ++i;
    };
    // The rows along the short sides, between the corner columns.
    for (double y : {-(w - 0.5) / 2, (w - 0.5) / 2})
        for (double x = 0.5 - (l - 0.5) / 2; x <= (l - 0.5) / 2 - 0.5; x += 0.5)
            round(x, y);
    // The two long columns, then the centre.
    for (double x : {-(l - 0.5) / 2, (l - 0.5) / 2})
        for (double y = -(w - 0.5) / 2; y <= (w - 0.5) / 2; y += 0.5)
            round(x, y);
    round(0, 0);
}

C198_B::C198_B(CModel* model, CPart* hinge) : CHingePin(model)
{
    SetUp(model, hinge);
}

void C198_B::GetPinOffset(double& y, double& z)
{
    y = 0.0703125;
    z = -2.23046875;
}
