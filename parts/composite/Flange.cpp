/*
 * Makes a flat strip as long as the perimeter of an n-sided polygon, folds it into that polygon
 * and stands it on the composite. Length, bends, placement and holes all derive from the same
 * virtual dimensions, so these must agree between calls.
 */
#include "parts/composite/Flange.h"

#include "framework/Bend.h"
#include "framework/Geometry.h"
#include "framework/Hole.h"
#include "framework/SlaveBend.h"
#include "parts/composite/CompositePieces.h"

#include <cmath>
#include <memory>
#include <numbers>

TV_IMPLEMENT_DYNAMIC(CFlange, CBendPart)

int CFlange::GetCatalogueIndex()
{
    return CompositeIndexOf(this);
}

double CFlange::GetLength()
{
    const int n = GetSegmentCount();
    // Each side is the chord 2 * r * sin(pi / n) at r = radius - t / 2: with n = 6, radius 1 and t
    // = 0.1, six sides of 0.95 give 5.7.
    return 2 * n * (GetFlangeRadius() - GetThickness() / 2) * std::sin(std::numbers::pi / n);
}

void CFlange::CreateDefaultBends()
{
    CBendPart::CreateDefaultBends();
    if (!m_bends)
        return;
    const int n = GetSegmentCount();
    auto owned =
        std::make_unique<CBend>(m_bends.get(), GetSeamOffset(), 0.0, 0.0, 360.0, GetLength() / n, 0.0);
    CBend* bend = owned.get();
    m_bends->InsertSorted(std::move(owned));
    // For n = 8 the slaves -4 to 4 without 0 are the eight lines, 45 degrees each; for n = 7 six
    // slaves and the bend's own line make seven.
    for (int i = -(n / 2); i <= n / 2; ++i)
        if (i != 0)
            m_bends->InsertSorted(std::make_unique<CSlaveBend>(bend, i));
    // With an odd count the bend's own line is not drawn: n lines of 360/n.
    bend->ChangeExtraLines(n - 1 - bend->GetExtraLines());
}

void CFlange::BuildOutline(COutline& outline, CPointArray& normals)
{
    const double l = GetLength();
    AddRectangle(l / 2, GetWidth(), -l / 2, 0, GetThickness(), outline, normals);
}

int CFlange::MountOn(CPart* composite)
{
    m_master = composite;
    const int n = GetSegmentCount();
    const double l = GetLength();
    const double t = GetThickness();
    const double apothem = std::cos(std::numbers::pi / n) * (GetFlangeRadius() - t / 2);
    // The rotation acts on the strip first, turning its width from y to z; the x shift then
    // cancels GetHoleX(0, count).
    PlacePiece(*this,
               [&](CMatrixStack& m)
               {
                   m.Translate(float(l / 2 - GetSeamOffset()), float(apothem), float(-t / 2));
                   m.Rotate(90, 1, 0, 0);
               });
    return 1;
}

void CFlange::DrawOutlineBody(CRenderState& state, COutline& outline, CPointArray& normals, int)
{
    CBendPart::DrawOutlineBody(state, outline, normals, 1);
}

double CFlange::GetHoleX(int p, int count)
{
    const double l = GetLength();
    return GetSeamOffset() - l / 2 + p * l / count;
}

void CFlange::PlaceSlottedHoleRow(int copies)
{
    const double l = GetLength();
    const double t = GetThickness();
    const double y = GetHoleRowOffset();
    size_t i = 0;
    // Holes are stored as round, slot, then the slot's copies: copies = 2 takes 8 + 8 * 3 = 32
    // holes.
    for (int p = 0; p < 16; ++p)
    {
        // A damaged document may bring fewer holes: those it lacks are skipped.
        if (i >= m_holes.size())
            return;
        const CTriplet at(GetHoleX(p, 16), y, 0);
        if (p % 2 == 0)
        {
            m_holes[i++]->BuildContour(this, at, CTriplet(0, 0, 0), t, 0, 0, 0, 0, 1, 0, 0);
            continue;
        }
        CHole& slot = *m_holes[i++];
        slot.BuildContour(this, at, CTriplet(0, 0, 0), t, l / 8 - 0.875, 0, 0, 0, 1, 0, 0);
        for (int c = 0; c < copies && i < m_holes.size(); ++c)
            m_holes[i++]->InitCopy(slot);
    }
}
