/*
 * Sends moving, offsetting and pivoting to one of two bases: a call about a hole in m_holes goes
 * to CPart, any other to CScrew. IsOwnHole makes that choice by pointer for Translate and
 * OffsetIntoHole, while PivotOn looks for the part among the occupants of m_holes.
 */
#include "framework/ScrewPart.h"

#include "framework/Hole.h"

TV_IMPLEMENT_DYNAMIC(CScrewPart, CScrew)

int CScrewPart::IsOwnHole(const CHole* hole) const
{
    // Null is not an own hole, so a call without a hole goes the screw's way.
    if (!hole)
        return 0;
    for (const auto& own : m_holes)
        if (own.get() == hole)
            return 1;
    return 0;
}

int CScrewPart::GetFixingCount()
{
    return CPart::GetFixingCount() + (m_throughHoles.empty() ? 0 : 1);
}

int CScrewPart::GetPivotHole(CHole*& out)
{
    out = nullptr;
    return 1;
}

int CScrewPart::Translate(CView* view, int axis, float distance, CHole* hole, CPart* screw)
{
    if (IsOwnHole(hole))
        return CPart::Translate(view, axis, distance, hole, screw);
    return CScrew::Translate(view, axis, distance, hole, screw);
}

void CScrewPart::OffsetIntoHole(CMatrixStack& stack, CHole* hole, int direction)
{
    if (IsOwnHole(hole))
        CPart::OffsetIntoHole(stack, hole, direction);
    else
        CScrew::OffsetIntoHole(stack, hole, direction);
}

int CScrewPart::PivotOn(CView* view, CPart* part)
{
    // A part held in one of the screw part's own holes turns about that hole.
    for (const auto& own : m_holes)
        if (part && own->IsOccupiedBy(part))
            return CPart::PivotOn(view, part);
    return CScrew::PivotOn(view, part);
}
