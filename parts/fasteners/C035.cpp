/*
 * Forms a spring clip by bending a flat, round-ended strip into a curl with two straight ends.
 * Placing the holes creates the bends as well, and the constructor does both before it sets the
 * placement.
 */
#include "parts/fasteners/Springs.h"

#include "framework/Bend.h"
#include "framework/Geometry.h"
#include "framework/Hole.h"
#include "parts/fasteners/RodPart.h"

#include <cmath>

TV_IMPLEMENT_SERIAL(C035, CBendPart, kVersionableSchema)

C035::C035(CModel* model) : CBendPart(model)
{
    if (!model)
        return;
    TakeModelDefaults(model);
    AddHoles(1);
    PlaceHoles();
    InitPlacement();
}

int C035::GetCatalogueIndex()
{
    return 236;
}

double C035::GetLength()
{
    // Three quarters of a turn round the rod and two straight ends.
    return GetCurlRadius() * 3 * M_PI / 2 + 0.4375;
}

CHole* C035::GetReferenceHole()
{
    return m_holes.empty() ? nullptr : m_holes[0].get();
}

void C035::ApplyRandomSpin(CMatrixStack& stack)
{
    CRodPart::ApplyRandomTurn(stack);
}

void C035::BuildOutline(COutline& outline, CPointArray& normals)
{
    const double width = GetWidth();
    // A corner radius of half the width makes each end a semicircle.
    AddRoundedRectangle(GetLength(), width, width / 2, GetThickness(), outline, normals, 8);
}

void C035::CreateDefaultBends()
{
    CBendPart::CreateDefaultBends();
    if (!m_bends)
        return;
    // One step is 18 degrees of arc, so 15 steps make the 270 degrees counted in GetLength.
    const double step = 2 * M_PI * GetCurlRadius() / 20;
    // Positions run from the strip's middle; each straight end takes 0.21875, half of 0.4375.
    const double first = 0.21875 - GetLength() / 2;
    m_bends->InsertSorted(std::make_unique<CBend>(m_bends.get(), 0, first, 90, 0));
    for (int k = 1; k <= 14; ++k)
        m_bends->InsertSorted(std::make_unique<CBend>(m_bends.get(), 0, first + k * step, -18, 0));
    m_bends->InsertSorted(std::make_unique<CBend>(m_bends.get(), 0, first + 15 * step, 90, 0));
}

void C035::PlaceHoles()
{
    CreateDefaultBends();
    if (!m_holes.empty())
        m_holes[0]->InitVirtual(this, CTriplet(0, 0, -GetCurlRadius()), CTriplet(90, 0, 0), 0, GetWidth(), 0,
                                0);
}
