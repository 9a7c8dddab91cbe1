/*
 * Builds angle girders as flat sheets with rows of holes and one lengthwise fold. SetUpFromModel
 * creates the holes and calls PlaceHoles, which first remakes the factory bend and then places the
 * holes by index. The subclasses vary the result through virtual sizes, bends and outlines.
 */
#include "parts/strips/AngleGirder.h"

#include "framework/Geometry.h"
#include "parts/strips/SheetSetUp.h"

TV_IMPLEMENT_DYNAMIC(CAngleGirder, CBendPart)
TV_IMPLEMENT_DYNAMIC(CNarrowAngleGirder, CAngleGirder)
TV_IMPLEMENT_DYNAMIC(CObtuseAngleGirder, CAngleGirder)
TV_IMPLEMENT_DYNAMIC(CGirderBracket, CAngleGirder)

void CAngleGirder::SetUpFromModel(CModel* model)
{
    if (!model)
        return;
    TakeModelDefaults(model);
    // The holes must exist before PlaceHoles fills them. Both calls are virtual, so this belongs
    // in the concrete class's constructor: from a base constructor they would reach the base
    // versions.
    AddHoles(GetHoleCount());
    PlaceHoles();
}

void CAngleGirder::PlaceGirderRows(CPart& part, double length, double rowSpacing, double slotLength,
                                   bool turnRoundHoles)
{
    // The limits are compared exactly: the lengths are multiples of 0.5 and
    // the spacings binary fractions, so every step is exact.
    int i = 0;
    // Length 2.5 gives five stations from x = -1 to 1. With a spacing of 0.53125 the rows are y =
    // 0 and 0.53125, as 1.0625 is past the limit: 10 holes, matching GetHoleCount.
    for (double x = -(length - 0.5) / 2; x <= (length - 0.5) / 2; x += 0.5)
        for (double y = 0; y < 1; y += rowSpacing)
        {
            if (y == 0)
                SetUpSheetHole(part, i, CTriplet(x, 0, 0), CTriplet(0, 0, turnRoundHoles ? 90 : 0), 0, 0);
            else
                SetUpSheetHole(part, i, CTriplet(x, y, 0), CTriplet(0, 0, 90), slotLength, 90);
            ++i;
        }
}

void CAngleGirder::PlaceHoles()
{
    // The bend is not stored: it is made again, replacing whatever is there.
    CreateDefaultBends();
    PlaceGirderRows(*this, GetLength(), GetRowSpacing(), GetSlotLength(), false);
}

void CAngleGirder::CreateDefaultBends()
{
    CBendPart::CreateDefaultBends();
    InsertFactoryBend(*this, 90, 0.25, 90);
}

void CAngleGirder::BuildOutline(COutline& outline, CPointArray& normals)
{
    BuildDevelopedOutline(GetLength(), GetWidth(), GetThickness(), outline, normals);
}

void CAngleGirder::BuildDevelopedOutline(double length, double width, double thickness, COutline& outline,
                                         CPointArray& normals)
{
    AddRoundedRectangle(length, width, kCornerRadius, thickness, outline, normals, 0);
    // For a width of 1.0625 the shift is 0.28125, so the sheet spans y = -0.25 to 0.8125.
    TranslateOutline(outline, 0, width / 2 - 0.25);
}

void CAngleGirder::BuildNarrowOutline(double length, double width, double thickness, COutline& outline,
                                      CPointArray& normals)
{
    AddRoundedRectangle(length - 0.046875, width, 0.1953125, thickness, outline, normals, 0);
    // For a width of 0.84375 the shift is 0.25, and the sheet spans y = -0.171875 to 0.671875.
    TranslateOutline(outline, 0, width / 2 - 0.171875);
}

void CNarrowAngleGirder::BuildOutline(COutline& outline, CPointArray& normals)
{
    BuildNarrowOutline(GetLength(), GetWidth(), GetThickness(), outline, normals);
}

void CObtuseAngleGirder::CreateDefaultBends()
{
    // Calls CBendPart, not CAngleGirder, whose version would also insert the 90-degree fold. The
    // inherited PlaceHoles reaches this override.
    CBendPart::CreateDefaultBends();
    InsertFactoryBend(*this, 90, 0.25, 45);
}

void CGirderBracket::PlaceHoles()
{
    CreateDefaultBends();
    const double slot = GetSlotLength();
    const double spacing = GetRowSpacing();
    int i = 0;
    // PlaceGirderRows only steps upwards from y = 0, so the row at -0.5 needs its own loop. Length
    // 2.5 gives 5 stations of 3, or 15 holes.
    for (double x = -(GetLength() - 0.5) / 2; x <= (GetLength() - 0.5) / 2; x += 0.5)
    {
        SetUpSheetHole(*this, i++, CTriplet(x, 0, 0), CTriplet(0, 0, 0), 0, 0);
        SetUpSheetHole(*this, i++, CTriplet(x, spacing, 0), CTriplet(0, 0, 90), slot, 90);
        SetUpSheetHole(*this, i++, CTriplet(x, -0.5, 0), CTriplet(0, 0, 0), 0, 0);
    }
}

void CGirderBracket::CreateDefaultBends()
{
    CBendPart::CreateDefaultBends();
    InsertFactoryBend(*this, 90, 0.31, 90);
}

void CGirderBracket::BuildOutline(COutline& outline, CPointArray& normals)
{
    AddRoundedRectangle(GetLength(), kWidth, kCornerRadius, GetThickness(), outline, normals, 0);
    // Shifts by 0.03125, so the sheet spans y = -0.75 to 0.8125 and leaves 0.25 below the lower
    // row.
    TranslateOutline(outline, 0, kWidth / 2 - 0.75);
}
