/*
 * Folds up the ends of a flat plate and offers derived plates a notched outline. Both default-bend
 * methods first call CBendPart and then add a pair of end lines, differing only in the angle.
 */
#include "parts/plates/FlangedPlate.h"

#include "framework/Geometry.h"
#include "parts/plates/PlateParts.h"

TV_IMPLEMENT_DYNAMIC(CFlangedPlate, CFlatPlate)
TV_IMPLEMENT_DYNAMIC(CObtuseFlangedPlate, CFlangedPlate)

void CFlangedPlate::InsertEndFlanges(double angle)
{
    // Half an inch in from each end: a plate 3.5 long folds at 1.25, its end being at 1.75.
    const double offset = (GetLength() - 1) / 2;
    InsertBendLine(m_bends.get(), 0, offset, angle);
    InsertBendLine(m_bends.get(), 180, offset, angle);
}

void CFlangedPlate::CreateDefaultBends()
{
    CBendPart::CreateDefaultBends();
    InsertEndFlanges(90);
}

void CFlangedPlate::BuildNotchedOutline(double thickness, double cx, double cy, double nx, double fy,
                                        double by, COutline& outline, CPointArray& normals)
{
    AddOutlineArc(cx, cy, 0.15625, thickness, 0, Radians(90), outline, normals, 16, 0);
    AddOutlinePoint(nx, fy, thickness, 0, 1, 0, outline, normals);
    AddOutlinePoint(nx, fy, thickness, 1, 0, 0, outline, normals);
    AddOutlinePoint(nx, by, thickness, 1, 0, 0, outline, normals);
    AddOutlinePoint(nx, by, thickness, 0, 1, 0, outline, normals);
    // One quarter is drawn above; the first mirror makes it a half and the second, with the final
    // flag set, the whole.
    MirrorOutline(outline, normals, 1, false);
    MirrorOutline(outline, normals, 0, true);
}

void CObtuseFlangedPlate::CreateDefaultBends()
{
    // Goes past CFlangedPlate on purpose: its version would add the 90 degree pair as well.
    CBendPart::CreateDefaultBends();
    InsertEndFlanges(45);
}
