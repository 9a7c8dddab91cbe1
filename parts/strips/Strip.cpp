/*
 * Turns a strip's length into its hole row and rounded outline. SetUpFromModel drives a new part
 * through virtual calls, so a catalogue class changes the result by its answers alone.
 * GetHoleCount and PlaceHoles must agree, because positions beyond the hole list are skipped
 * silently.
 */
#include "parts/strips/Strip.h"

#include "framework/Geometry.h"
#include "framework/Hole.h"
#include "parts/strips/SheetSetUp.h"

TV_IMPLEMENT_DYNAMIC(CStrip, CBendablePart)

void CStrip::SetUpFromModel(CModel* model, int holeCount)
{
    if (!model)
        return;
    TakeModelDefaults(model);
    CreateDefaultBends();
    // PlaceHoles only fills entries already in the list, so they are added first.
    AddHoles(holeCount);
    PlaceHoles();
    InitPlacement();
}

int CStrip::GetHoleCount()
{
    // Adding 0.5 rounds to the nearest whole number: length 5.5 gives 11.
    return int(2 * GetLength() + 0.5) + HasCentreHole();
}

CHole* CStrip::FindHole(int index)
{
    return FindPartHole(*this, index);
}

void CStrip::SetUpHole(int index, double x, double slotLength)
{
    SetUpSheetHole(*this, index, CTriplet(x, 0, 0), CTriplet(0, 0, 0), slotLength, 0);
}

int CStrip::SetUpSlot(int index, double x, double slotLength, int copies)
{
    // Set up before copying; index 2 with 2 copies fills 2 to 4 and answers 5.
    SetUpHole(index, x, slotLength);
    CHole* slot = FindHole(index);
    for (int i = 1; i <= copies; ++i)
        if (CHole* copy = FindHole(index + i); copy && slot)
            copy->InitCopy(*slot);
    return index + copies + 1;
}

void CStrip::PlaceHoles()
{
    // The limit is compared exactly: the +x end hole is the one that lands on
    // it, and the lengths are multiples of 0.5, so the steps are exact.
    int i = 0;
    for (double x = -(GetLength() - 0.5) / 2; x <= (GetLength() - 0.5) / 2; x += 0.5)
    {
        const double slot = x == (GetLength() - 0.5) / 2 ? GetEndSlotLength() : 0.0;
        SetUpHole(i, x, slot);
        ++i;
    }
    if (HasCentreHole() == 1)
        SetUpHole(i, 0.0, 0.0);
}

void CStrip::BuildOutline(COutline& outline, CPointArray& normals)
{
    BuildRoundedOutline(GetLength(), GetWidth(), GetThickness(), outline, normals);
}

void CStrip::BuildRoundedOutline(double length, double width, double thickness, COutline& outline,
                                 CPointArray& normals)
{
    AddRoundedRectangle(length, width, kCornerRadius, thickness, outline, normals, 0);
}
