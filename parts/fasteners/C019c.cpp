/*
 * Defines a pressed pulley of diameter 6, pierced by eight rays of holes and eight windows between
 * them. The constructor adds the holes before PlaceHoles shapes them. A running index gives holes
 * 2 to 41 to the rays and 42 to 49 to the windows, so changing the count on a ray moves the
 * windows too.
 */
#include "parts/fasteners/Pulleys.h"

#include "framework/Geometry.h"
#include "framework/Hole.h"
#include "model/Model.h"

#include <cmath>

TV_IMPLEMENT_SERIAL(C019c, CPressedPulley, kVersionableSchema)

C019c::C019c(CModel* model) : CPressedPulley(model)
{
    if (!model)
        return;
    TakeModelDefaults(model);
    AddHoles(52);
    PlaceHoles();
}

int C019c::GetCatalogueIndex()
{
    return 73;
}

double C019c::GetDiameter()
{
    return 6.0;
}

double C019c::GetThickness()
{
    return 0.022;
}

double C019c::GetWeight()
{
    return 70.0;
}

const SPressedPulley& C019c::GetShape()
{
    static constexpr SPressedPulley kShape{2.75, 3.09375, 0.234375, 36, 0.25, 0.5, 0.375};
    return kShape;
}

void C019c::PlaceHoles()
{
    if (m_holes.size() < 52)
        return;
    PlaceBoss();
    CutCentre(1, 0.25);
    const double t2 = 2 * GetThickness();
    int hole = 2;
    for (int ray = 0; ray < 8; ++ray)
    {
        const double degrees = ray * 45.0, a = degrees * M_PI / 180;
        // Five holes a ray, so ray 3, at 135 degrees, starts at hole 17.
        for (const double r : {0.5, 1.0, 1.5, 2.0, 2.5})
        {
            if (r == 2.5)
                // The outermost hole is a short slot across the ray.
                m_holes[size_t(hole++)]->BuildContour(this, CTriplet(r * std::cos(a), r * std::sin(a), 0),
                                                      CTriplet(0, 0, degrees - 90), t2, 0.07800000000000001,
                                                      degrees - 90, 0, 0, 1, 0, 0);
            else
                CutHole(hole++, r * std::cos(a), r * std::sin(a));
        }
    }
    CutLargeWindows(hole);
}

std::unique_ptr<CPart> C019c::CreateGrubScrew(CModel* model)
{
    // The model's default bolt holds it.
    return model ? model->CreateDefaultBolt() : nullptr;
}

void C019c::CutLargeWindows(int first)
{
    if (m_holes.size() < size_t(first + 8))
        return;
    const double t2 = 2 * GetThickness();
    // The copies are set up here too, because the last loop only appends outlines to them.
    for (int i = 0; i < 8; ++i)
        m_holes[size_t(first + i)]->InitCutout(this);
    // Between the rays at 0 and 45 degrees, then between 45 and 90.
    {
        CHole& a = *m_holes[size_t(first)];
        // The angles fall from 270 through 135, 45, 30 and 15 to 0, so the outline runs clockwise.
        // The first and last corners share y = 0.34375 and radius 0.09375, which puts the lower
        // edge at y = 0.25, parallel to the ray at 0 degrees.
        AddOutlineArc(0.875, 0.34375, 0.09375, -t2, 3 * M_PI / 2, 3 * M_PI / 4, a.GetContour(),
                      a.GetNormals(), 16, 0);
        AddOutlineArc(1.75, 1.25, 0.09375, -t2, 3 * M_PI / 4, M_PI / 4, a.GetContour(), a.GetNormals(), 16,
                      0);
        AddOutlineArc(0, 0, 2.25, -t2, M_PI / 6, M_PI / 12, a.GetContour(), a.GetNormals(), 0, 0);
        AddOutlineArc(2.125, 0.34375, 0.09375, -t2, 0, 3 * M_PI / 2, a.GetContour(), a.GetNormals(), 16, 0);
        CloseOutline(a.GetContour(), a.GetNormals());
    }
    {
        CHole& b = *m_holes[size_t(first + 4)];
        // The corner centres are those of the first window with x and y swapped, so the straight
        // edge here stands at x = 0.25.
        AddOutlineArc(0.34375, 0.875, 0.09375, -t2, 5.8468529941810035, M_PI, b.GetContour(), b.GetNormals(),
                      16, 0);
        AddOutlineArc(0.34375, 2.125, 0.09375, -t2, M_PI, M_PI / 2, b.GetContour(), b.GetNormals(), 16, 0);
        AddOutlineArc(0, 0, 2.25, -t2, 5 * M_PI / 12, M_PI / 3, b.GetContour(), b.GetNormals(), 0, 0);
        AddOutlineArc(1.25, 1.75, 0.09375, -t2, M_PI / 4, 5.8468529941810035, b.GetContour(), b.GetNormals(),
                      16, 0);
        CloseOutline(b.GetContour(), b.GetNormals());
    }
    // Each with its copies: y negated, a half turn, x negated.
    for (const int source : {first, first + 4})
    {
        // Both outlines are closed by now, so the copies take them whole. Hole 42 is repeated in
        // 43 to 45 and hole 46 in 47 to 49, one window for each gap between rays.
        const CHole& from = *m_holes[size_t(source)];
        int copy = source + 1;
        for (const int axis : {0, -1, 1})
        {
            CHole& to = *m_holes[size_t(copy++)];
            AppendMirroredOutline(to.GetContour(), to.GetNormals(), from.GetContour(), from.GetNormals(),
                                  axis);
        }
    }
}
