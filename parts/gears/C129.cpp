/*
 * Builds a flat plate with teeth along a quarter circle and a frame below them that carries a hub.
 * The outline is one closed run of points, teeth first, with the arc's centre at (0, -1).
 * DrawGeometry builds it afresh at each call and relies on the order of its points.
 */
#include "parts/gears/ToothedPlates.h"

#include "framework/Geometry.h"
#include "framework/Hole.h"
#include "parts/gears/Gear.h"

#include <cmath>
#include <numbers>

TV_IMPLEMENT_SERIAL(C129, CUnbendablePart, kVersionableSchema)

namespace
{

double Rad(double degrees)
{
    return degrees * std::numbers::pi / 180;
}

} // namespace

C129::C129(CModel* model) : CUnbendablePart(model)
{
    Init(model, 2);
}

double C129::GetTipRadius()
{
    // Nineteen teeth, for example, would give a tip radius of 1.0513 and a root radius of 1.0013.
    return ((GetGearTeeth() + 0.5) * 4 / 38 + 0.05) / 2;
}

double C129::GetRootRadius()
{
    return GetTipRadius() - 0.05;
}

int C129::ApplySideMaterial(CRenderState& state)
{
    return ApplyMainMaterial(state);
}

void C129::PlaceHoles()
{
    if (m_holes.size() < 2)
        return;
    const double t = GetThickness();
    m_holes[0]->BuildContour(this, CTriplet(0, 0, 0), CTriplet(0, 0, 0), t, 0, 0, 0, 0, 1, 0, 0);
    // This hole shares its centre with the hub arc of the outline.
    m_holes[1]->BuildContour(this, CTriplet(0, -0.5, 0), CTriplet(0, 0, 0), t, 0, 0, 0, 0, 1, 0, 0);
}

void C129::BuildOutline(COutline& outline, CPointArray& normals)
{
    const int n = GetGearTeeth();
    const double tip = GetTipRadius();
    const double root = GetRootRadius();
    const double t = GetThickness();
    const double b = (std::numbers::pi / 2) / n;
    // The slope of a tooth flank: half a tooth pitch along the root circle against the tooth
    // depth.
    const double m = std::atan2(std::numbers::pi * root / n * 0.25, tip - root);
    const double corner = root / std::sqrt(2.0);
    // The teeth on the arc from 45 to 135 degrees about (0, -1).
    AddOutlinePoint(corner, corner - 1, t, std::cos(m - std::numbers::pi / 4),
                    std::sin(m - std::numbers::pi / 4), 0, outline, normals);
    // Each step adds a tip and the valley after it, with the normal of the flank that starts
    // there. The last valley falls at 135 degrees.
    for (int k = 0; k < n; ++k)
    {
        const double a = std::numbers::pi / 4 + b / 2 + k * b;
        const double tipNormal = a + std::numbers::pi / 2 - m;
        AddOutlinePoint(tip * std::cos(a), tip * std::sin(a) - 1, t, std::cos(tipNormal), std::sin(tipNormal),
                        0, outline, normals);
        const double c = a + b / 2;
        const double rootNormal = c - std::numbers::pi / 2 + m;
        AddOutlinePoint(root * std::cos(c), root * std::sin(c) - 1, t, std::cos(rootNormal),
                        std::sin(rootNormal), 0, outline, normals);
    }
    // The same place as the last valley, added again with the normal of the next edge.
    AddOutlinePoint(-corner, corner - 1, t, -std::sqrt(0.5), -std::sqrt(0.5), 0, outline, normals);
    // The frame below the teeth, round the lower half of the hub.
    AddOutlineArc(-0.7, -0.21, 0.0625, t, Rad(225), Rad(315), outline, normals, 8, 0);
    AddOutlineArc(0, -1, 1.0, -t, Rad(120), Rad(110), outline, normals, 0, 0);
    AddOutlineArc(-0.3125, -0.12, 0.0625, -t, Rad(90), Rad(0), outline, normals, 8, 0);
    AddOutlineArc(0, -0.5, 0.25, t, Rad(180), Rad(360), outline, normals, 0, 0);
    AddOutlineArc(0.3125, -0.12, 0.0625, -t, Rad(180), Rad(90), outline, normals, 8, 0);
    AddOutlineArc(0, -1, 1.0, -t, Rad(70), Rad(60), outline, normals, 0, 0);
    AddOutlineArc(0.7, -0.21, 0.0625, t, Rad(225), Rad(315), outline, normals, 8, 0);
    CloseOutline(outline, normals);
}

int C129::DrawGeometry(CRenderState& state)
{
    NameForPicking();
    COutline outline;
    CPointArray normals;
    BuildOutline(outline, normals);
    DrawOutlineBody(state, outline, normals, 1);
    // A line across the faces at every tooth tip.
    DrawLinesAcross(*this, state, outline, 1, 2 * size_t(GetGearTeeth()));
    return 1;
}
