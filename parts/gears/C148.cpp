/*
 * Describes a 20-tooth ratchet wheel by its sizes and draws its saw-shaped teeth, two outline
 * points to a tooth.
 */
#include "parts/gears/PinionCatalogue.h"

#include "framework/Geometry.h"

#include <cmath>
#include <numbers>

TV_IMPLEMENT_SERIAL(C148, CPinion, kVersionableSchema)

C148::C148(CModel* model) : CPinion(model)
{
    SetUp(model);
}

int C148::GetCatalogueIndex()
{
    return 556;
}

int C148::GetGearTeeth()
{
    return 20;
}

double C148::GetThickness()
{
    return 0.25;
}

double C148::GetTipRadius()
{
    return 0.359375;
}

double C148::GetRootRadius()
{
    return 0.3125;
}

double C148::GetWeight()
{
    return 12.0;
}

// A sloping flank from each tip down to the root under the next tip, then a
// radial flank up to that tip.
void C148::BuildOutline(COutline& outline, CPointArray& normals)
{
    const int n = GetGearTeeth();
    const double tip = GetTipRadius();
    const double root = GetRootRadius();
    const double t = GetThickness();
    const double step = 2 * std::numbers::pi / n;
    // Half a tooth's arc at the root against the tooth depth: about 0.0491 against 0.0469, which
    // gives some 46 degrees.
    const double flank = std::atan2(root * std::numbers::pi / n, tip - root);
    double a = 0;
    do
    {
        const double tipNormal = a + step + std::numbers::pi / 2 - 2 * flank;
        AddOutlinePoint(tip * std::cos(a), tip * std::sin(a), t, std::cos(tipNormal), std::sin(tipNormal), 0,
                        outline, normals);
        const double before = a;
        // The angle moves on between the two points, so the root lies under the next tip: the
        // first tooth has its tip at 0 and its root at 18 degrees, where the next pass lays its
        // tip.
        a += step;
        AddOutlinePoint(root * std::cos(a), root * std::sin(a), t, std::sin(before), -std::cos(before), 0,
                        outline, normals);
    } while (a < 2 * std::numbers::pi);
    CloseOutline(outline, normals);
}
