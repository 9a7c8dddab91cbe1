/*
 * Helpers that fill in a part's existing holes, add bends to its bend list and trace a
 * cross-shaped edge. Hole lookups and bend insertions answer null when there is nothing to work
 * on, and callers test for that.
 */
#include "parts/strips/SheetSetUp.h"

#include "framework/Bend.h"
#include "framework/BendPart.h"
#include "framework/Bends.h"
#include "framework/Geometry.h"
#include "framework/Hole.h"
#include "framework/SlaveBend.h"

#include <memory>
#include <numbers>

CHole* FindPartHole(CPart& part, int index)
{
    CHoleList& holes = part.GetHoles();
    // The negative test comes first because the cast would turn -1 into a huge index.
    if (index < 0 || size_t(index) >= holes.size())
        return nullptr;
    return holes[size_t(index)].get();
}

void SetUpSheetHole(CPart& part, int index, const CTriplet& position, const CTriplet& orientation,
                    double slotLength, double slotAngle, int visible)
{
    // An index without a hole is skipped silently, so a loop may run past the list.
    if (CHole* hole = FindPartHole(part, index))
        hole->BuildContour(&part, position, orientation, part.GetThickness(), slotLength, slotAngle, 0, 0,
                           visible, 0, 0);
}

CBend* InsertFactoryBend(CBendPart& part, double direction, double offset, double angle)
{
    CBends* bends = part.GetBends();
    if (!bends)
        return nullptr;
    // The list takes over the new bend; the caller gets a plain pointer and must not delete it.
    return static_cast<CBend*>(
        bends->InsertSorted(std::make_unique<CBend>(bends, direction, offset, angle, 0.0)));
}

CBend* InsertBendThrough(CBendPart& part, double x, double y, double direction, double angle, double spacing)
{
    CBends* bends = part.GetBends();
    if (!bends)
        return nullptr;
    return static_cast<CBend*>(
        bends->InsertSorted(std::make_unique<CBend>(bends, x, y, direction, angle, spacing, 0.0)));
}

CBend* InsertSoftenedBend(CBendPart& part, double x, double y, double direction, double angle, double spacing,
                          int reach, int lineCount)
{
    CBend* bend = InsertBendThrough(part, x, y, direction, angle, spacing);
    if (!bend)
        return nullptr;
    CBends* bends = part.GetBends();
    for (int line = -reach; line <= reach; ++line)
        if (line != 0)
            bends->InsertSorted(std::make_unique<CSlaveBend>(bend, line));
    // Passes a difference: for a lineCount of 4 with 1 present, it hands over 3.
    bend->ChangeExtraLines(lineCount - bend->GetExtraLines());
    return bend;
}

void AddCrossOutline(double endX, double cornerX, double tabX, double tabY, double thickness,
                     COutline& outline, CPointArray& normals)
{
    AddOutlineArc(endX, 0, 0.25, thickness, 0, std::numbers::pi / 2, outline, normals, 0, 0);
    AddOutlinePoint(cornerX, 0.25, thickness, 0, 1, 0, outline, normals);
    // The corner is added twice, once per adjoining edge normal, so the shading stays sharp there.
    AddOutlinePoint(cornerX, 0.25, thickness, 1, 0, 0, outline, normals);
    AddOutlineArc(tabX, tabY, 0.25, thickness, 0, std::numbers::pi / 2, outline, normals, 0, 0);
    // The quarter is mirrored left to right into the upper half, then downwards, where true closes
    // the outline.
    MirrorOutline(outline, normals, 1, false);
    MirrorOutline(outline, normals, 0, true);
}
