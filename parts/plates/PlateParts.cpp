/*
 * Sets up holes, bend lines and load-time bend lists for the sheet-part classes. A constructor
 * goes through SetUpPlate or SetUpBentPlate, which create the holes and then call the part's
 * virtual PlaceHoles; a layout can use the hole helpers here to fill them by index. Missing holes,
 * bend lists or models make the helpers return without acting, so callers must expect null
 * results.
 */
#include "parts/plates/PlateParts.h"

#include "framework/Bend.h"
#include "framework/BendPart.h"
#include "framework/Bends.h"
#include "framework/Hole.h"
#include "framework/SlaveBend.h"
#include "framework/Triplet.h"
#include "platform/Archive.h"

#include <cmath>

#include <memory>

CHole* HoleOrNull(CPart& part, size_t index)
{
    auto& holes = part.GetHoles();
    return index < holes.size() ? holes[index].get() : nullptr;
}

CHole* PlaceHole(CPart& part, size_t index, double x, double y, double slot, double angle, double radius,
                 int visible)
{
    CHole* hole = HoleOrNull(part, index);
    if (hole)
        hole->BuildContour(&part, CTriplet(x, y, 0), CTriplet(0, 0, angle), part.GetThickness(), slot, angle,
                           0, radius, visible, 0, 0);
    return hole;
}

CHole* CopyHole(CPart& part, size_t index, size_t source)
{
    CHole* hole = HoleOrNull(part, index);
    CHole* original = HoleOrNull(part, source);
    // Both holes must exist; if only the source is missing, the target is still returned, with its
    // contents unchanged.
    if (hole && original)
        hole->InitCopy(*original);
    return hole;
}

CHole* StartCutout(CPart& part, size_t index)
{
    CHole* hole = HoleOrNull(part, index);
    if (!hole)
        return nullptr;
    // Placed again after every load: the contour starts afresh.
    hole->GetContour().Clear();
    hole->GetNormals().clear();
    hole->InitCutout(&part);
    return hole;
}

void InsertBendLine(CBends* bends, double direction, double offset, double angle)
{
    if (bends)
        bends->InsertSorted(std::make_unique<CBend>(bends, direction, offset, angle, 0.0));
}

CBend* InsertBendThrough(CBends* bends, double x, double y, double direction, double angle, double spacing)
{
    if (!bends)
        return nullptr;
    return static_cast<CBend*>(
        bends->InsertSorted(std::make_unique<CBend>(bends, x, y, direction, angle, spacing, 0.0)));
}

CBend* InsertRollingBend(CBends* bends, double direction, double angle, double spacing, int n,
                         float curvature)
{
    // With n = 3 this makes six slave lines, -3 to 3 without 0, and an extra-line count of 5.
    CBend* bend = InsertSoftBend(bends, 0.0, 0.0, direction, angle, spacing, 0.0, n, 2 * n - 1);
    if (bend && curvature != 0.0f)
        bend->SetCurvature(curvature);
    return bend;
}

CBend* InsertSoftBend(CBends* bends, double x, double y, double direction, double angle, double spacing,
                      double tilt, int n, int extraLines)
{
    if (!bends)
        return nullptr;
    auto* bend = static_cast<CBend*>(
        bends->InsertSorted(std::make_unique<CBend>(bends, x, y, direction, angle, spacing, tilt)));
    // The master has to be in the list already, since each slave line is constructed on the
    // pointer to it.
    for (int line = -n; line <= n; ++line)
        if (line != 0)
            bends->InsertSorted(std::make_unique<CSlaveBend>(bend, line));
    // ChangeExtraLines takes a difference: a bend holding 2 and wanting 5 is passed 3.
    bend->ChangeExtraLines(extraLines - bend->GetExtraLines());
    return bend;
}

void SetUpPlate(CPart& part, CModel* model, int holeCount)
{
    if (!model)
        return;
    part.TakeModelDefaults(model);
    part.AddHoles(holeCount);
    part.PlaceHoles();
}

void SetUpBentPlate(CBendPart& part, CModel* model, int holeCount, bool placePart)
{
    if (!model)
        return;
    part.TakeModelDefaults(model);
    part.CreateDefaultBends();
    part.AddHoles(holeCount);
    // The holes must be added first, because PlaceHole skips an index the list does not have;
    // InitPlacement follows because it relies on a hole already laid out.
    part.PlaceHoles();
    if (placePart)
        part.InitPlacement();
}

void MapCurvedSlotPosition(CTriplet& point, int toStraight, double radius)
{
    const double x = point.x;
    const double y = point.y;
    if (toStraight)
    {
        // With radius 2, the point (2, 0) becomes (2 * pi / 4, 2.828 - 2), about (1.571, 0.828),
        // and the reverse branch brings it back. The copies x and y are needed because point.x is
        // overwritten before y is worked out.
        point.x = radius * std::atan2(x, y + radius);
        point.y = std::hypot(x, y + radius) - radius;
        return;
    }
    const double a = y + radius;
    const double phi = x / radius;
    point.x = a * std::sin(phi);
    point.y = a * std::cos(phi) - radius;
}

void SerializeGatedBends(CBendPart& part, std::unique_ptr<CBends>& bends, CArchive& ar, int32_t gate)
{
    // With a gate of 18, a version 17 file reads nothing here, while version 18, storing and
    // archives that are not files go on to SerializeBends.
    if (ar.IsLoading() && ar.IsFileArchive() && ar.GetFileVersion() < gate)
    {
        bends = std::make_unique<CBends>(&part);
        return;
    }
    part.SerializeBends(ar);
}
