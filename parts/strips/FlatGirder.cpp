/*
 * Makes flat girders from the dimensions and helpers of the angle girders, so a change to those
 * constants reaches both families. SetUpFromModel adds and places the holes, and the layout and
 * outline read their sizes through virtual getters that the narrow class overrides.
 */
#include "parts/strips/FlatGirder.h"

#include "framework/Matrix.h"
#include "parts/strips/AngleGirder.h"

TV_IMPLEMENT_DYNAMIC(CFlatGirder, CBendablePart)
TV_IMPLEMENT_DYNAMIC(CNarrowFlatGirder, CFlatGirder)

void CFlatGirder::SetUpFromModel(CModel* model)
{
    if (!model)
        return;
    TakeModelDefaults(model);
    // GetHoleCount depends on the derived length, so this is of use only from a derived
    // constructor's body. The holes are added before they are placed.
    AddHoles(GetHoleCount());
    PlaceHoles();
}

double CFlatGirder::GetSlotLength()
{
    return CAngleGirder::kSlotLength;
}

double CFlatGirder::GetRowSpacing()
{
    return CAngleGirder::kRowSpacing;
}

double CFlatGirder::GetThickness()
{
    return CAngleGirder::kThickness;
}

double CFlatGirder::GetWeight()
{
    return GetLength() * CAngleGirder::kWeightPerInch;
}

double CFlatGirder::GetWidth()
{
    return CAngleGirder::kWidth;
}

void CFlatGirder::PlaceHoles()
{
    // The narrow class needs no PlaceHoles of its own, as its row spacing and slot length arrive
    // through these calls.
    CAngleGirder::PlaceGirderRows(*this, GetLength(), GetRowSpacing(), GetSlotLength(), true);
}

void CFlatGirder::BuildOutline(COutline& outline, CPointArray& normals)
{
    CAngleGirder::BuildDevelopedOutline(GetLength(), GetWidth(), GetThickness(), outline, normals);
}

void CFlatGirder::ApplyExtraTransform(CMatrixStack& stack)
{
    stack.Translate(0, float(kFrameOffset), 0);
}

double CNarrowFlatGirder::GetRowSpacing()
{
    return CNarrowAngleGirder::kRowSpacing;
}

double CNarrowFlatGirder::GetSlotLength()
{
    return CNarrowAngleGirder::kSlotLength;
}

double CNarrowFlatGirder::GetWidth()
{
    return CNarrowAngleGirder::kWidth;
}

double CNarrowFlatGirder::GetThickness()
{
    return CNarrowAngleGirder::kThickness;
}

double CNarrowFlatGirder::GetWeight()
{
    return GetLength() * CNarrowAngleGirder::kWeightPerInch;
}

void CNarrowFlatGirder::BuildOutline(COutline& outline, CPointArray& normals)
{
    CAngleGirder::BuildNarrowOutline(GetLength(), GetWidth(), GetThickness(), outline, normals);
}
