/*
 * Draws a quarter of a large ring with teeth on both edges, a lug at its +y end and a matching
 * notch at its +x end. Radii come from the tooth counts, and the holes lie on the arc of
 * GetRadius, which also centres the lug and notch. BuildOutline lays the points in a fixed order,
 * and DrawGeometry relies on that order to find the teeth by index.
 */
#include "parts/gears/ToothedPlates.h"

#include "framework/Geometry.h"
#include "framework/Hole.h"
#include "parts/gears/Gear.h"

#include <cmath>
#include <numbers>

TV_IMPLEMENT_SERIAL(C167a, CBendablePart, kVersionableSchema)

namespace
{

// The coarse pitch and tooth depth of the large toothed parts.
constexpr double kCoarsePitch = 15.347;
// Tip and root radii differ by this full depth.
constexpr double kCoarseDepth = 0.125;

} // namespace

C167a::C167a(CModel* model) : CBendablePart(model)
{
    if (!model)
        return;
    TakeModelDefaults(model);
    AddHoles(GetHoleCount());
    PlaceHoles();
    InitPlacement();
}

double C167a::GetOuterTipRadius()
{
    // The count covers a quarter of the circle, so four times it stands for the whole ring. Half
    // the depth is added to the pitch radius to reach the tip.
    return (4 * GetOuterTeeth() / kCoarsePitch + kCoarseDepth) / 2;
}

double C167a::GetOuterRootRadius()
{
    return GetOuterTipRadius() - kCoarseDepth;
}

double C167a::GetInnerTipRadius()
{
    return (4 * GetInnerTeeth() / kCoarsePitch + kCoarseDepth) / 2;
}

double C167a::GetInnerRootRadius()
{
    return GetInnerTipRadius() - kCoarseDepth;
}

int C167a::ApplySideMaterial(CRenderState& state)
{
    return ApplyMainMaterial(state);
}

CHole* C167a::GetReferenceHole()
{
    // With 14 holes, index 7 lies at 7 * 90 / 14 = 45 degrees, the middle of the quadrant.
    return m_holes.size() > 7 ? m_holes[7].get() : nullptr;
}

void C167a::PlaceHoles()
{
    if (m_holes.size() < 14)
        return;
    const double t = GetThickness();
    const double r = GetRadius();
    // From the lug on +y clockwise towards the notch.
    for (int k = 0; k < 14; ++k)
    {
        // Dividing by 14 and not 13 leaves the +x end free for the notch: the last hole stops
        // about 83.6 degrees from +y.
        const double theta = k * (std::numbers::pi / 2) / 14;
        m_holes[size_t(k)]->BuildContour(this, CTriplet(r * std::sin(theta), r * std::cos(theta), 0),
                                         CTriplet(0, 0, 0), t, 0, 0, 0, 0, 1, 0, 0);
    }
}

void C167a::BuildOutline(COutline& outline, CPointArray& normals)
{
    const int no = GetOuterTeeth(), ni = GetInnerTeeth();
    const double tipOut = GetOuterTipRadius(), rootOut = GetOuterRootRadius();
    const double tipIn = GetInnerTipRadius(), rootIn = GetInnerRootRadius();
    const double h0 = GetRadius();
    const double t = GetThickness();
    // The angle of one outer tooth and half of it; the next line does the same for the inner
    // teeth.
    const double s = (std::numbers::pi / 2) / no, h = s / 2;
    const double si = (std::numbers::pi / 2) / ni, hi = si / 2;
    // The tilt of a tooth flank, from half a tooth's arc at the root and the tooth depth. The
    // inner teeth use the same angle.
    const double m = std::atan2(std::numbers::pi * rootOut / no * 0.25, tipOut - rootOut);
    auto polar = [&](double radius, double angle, double normal)
    {
        AddOutlinePoint(radius * std::cos(angle), radius * std::sin(angle), t, std::cos(normal),
                        std::sin(normal), 0, outline, normals);
    };
    // The outer teeth from +x to +y.
    polar(rootOut, 0, h - std::numbers::pi / 2 + m);
    for (int k = 0; k < no; ++k)
    {
        // Tips stand half a tooth past each root, so the last root falls exactly on +y.
        const double theta = h + k * s;
        polar(tipOut, theta, theta + std::numbers::pi / 2 - m);
        polar(rootOut, theta + h, theta + h - std::numbers::pi / 2 + m);
    }
    // Repeats the last root's position with a normal along -x for the straight end edge.
    AddOutlinePoint(0, rootOut, t, -1, 0, 0, outline, normals);
    // The lug.
    AddOutlineArc(0, h0, 0.25, t, std::numbers::pi / 2, 3 * std::numbers::pi / 2, outline, normals, 0, 0);
    AddOutlinePoint(0, h0 - 0.25, t, -1, 0, 0, outline, normals);
    // The inner teeth back from +y to +x, their normals towards the centre.
    for (int k = 0; k < ni; ++k)
    {
        // Counts down from +y, so that the outline keeps running one way round. The last root is
        // half a tooth short of +x, and the tip after the loop completes the row.
        const double theta = std::numbers::pi / 2 - k * si;
        const double alpha = theta + std::numbers::pi / 2 - m;
        AddOutlinePoint(tipIn * std::cos(theta), tipIn * std::sin(theta), t, -std::sin(alpha),
                        -std::cos(alpha), 0, outline, normals);
        const double beta = theta - hi - std::numbers::pi / 2 + m;
        AddOutlinePoint(rootIn * std::cos(theta - hi), rootIn * std::sin(theta - hi), t, -std::sin(beta),
                        -std::cos(beta), 0, outline, normals);
    }
    const double gamma = std::numbers::pi / 2 - m;
    AddOutlinePoint(tipIn, 0, t, -std::sin(gamma), -std::cos(gamma), 0, outline, normals);
    // The same corner again, now with the normal of the straight edge along +x.
    AddOutlinePoint(tipIn, 0, t, 0, -1, 0, outline, normals);
    // The notch that takes the next quadrant's lug.
    AddOutlineArc(h0, 0, 0.25, -t, std::numbers::pi, 0, outline, normals, 0, 0);
    AddOutlinePoint(h0 + 0.25, 0, t, 0, -1, 0, outline, normals);
    CloseOutline(outline, normals);
}

int C167a::DrawGeometry(CRenderState& state)
{
    NameForPicking();
    COutline outline;
    CPointArray normals;
    BuildOutline(outline, normals);
    DrawOutlineBody(state, outline, normals, 1);
    const size_t no = size_t(GetOuterTeeth()), ni = size_t(GetInnerTeeth());
    // Lines across the faces at the outer tips and, past the lug, at the
    // inner roots.
    DrawLinesAcross(*this, state, outline, 1, 2 * no);
    // Skips the outer teeth's 2 * no + 1 points and then those of the end edge and lug. A change
    // to the number of points BuildOutline lays there has to change the 13 as well.
    const size_t inner = 2 * no + 1 + 13;
    DrawLinesAcross(*this, state, outline, inner, inner + 2 * ni);
    return 1;
}
