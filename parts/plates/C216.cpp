/*
 * Models a thin sheet rolled into a full cylinder that fits round one particular wheel. The flat
 * length is the cylinder's circumference, and the bends, hole columns and outline are all derived
 * from it. MountOn refuses every other host; on the right one it takes its placement from the
 * host's matrix and then links itself to it.
 */
#include "parts/plates/RolledPlateCatalogue.h"

#include "framework/Geometry.h"
#include "framework/Hole.h"
#include "framework/Matrix.h"
#include "parts/plates/PlateParts.h"

#include <cmath>

TV_IMPLEMENT_SERIAL(C216, CFlatPlate, kVersionableSchema)

namespace
{

// The Flanged Wheel 20.
constexpr int kFlangedWheelIndex = 79;

} // namespace

C216::C216(CModel* model) : CFlatPlate(model)
{
    SetUpBentPlate(*this, model, 15);
}

int C216::GetCatalogueIndex()
{
    return 738;
}

double C216::GetLength()
{
    // The mid-thickness circumference of the cylinder.
    return (GetThickness() / 2 + 0.59375) * 2 * kPlatePi;
}

double C216::GetWidth()
{
    return 2.5;
}

double C216::GetThickness()
{
    return 0.0148;
}

double C216::GetWeight()
{
    return 19.0;
}

CHole* C216::GetReferenceHole()
{
    // Entry 7 is the middle column's middle row, x = 0 and y = 0.
    return HoleOrNull(*this, 7);
}

int C216::HasExtraTransform()
{
    return 1;
}

void C216::ApplyExtraTransform(CMatrixStack& stack)
{
    stack.Translate(0.0f, 0.0f, 1.0f);
}

int C216::IsFlatShaded()
{
    return 1;
}

void C216::CreateDefaultBends()
{
    CBendPart::CreateDefaultBends();
    // Sixteen lines, eight to each half, turn 22.5 degrees apiece and close the full circle.
    InsertRollingBend(m_bends.get(), 180, 360, GetLength() / 16, 8);
}

void C216::PlaceHoles()
{
    // Three columns of five entries; those half an inch off the middle row
    // are placeholders that join nothing.
    const double step = GetLength() / 4;
    size_t i = 0;
    // The entry number advances for placeholders too, so that each column keeps five entries and
    // the total stays at the constructor's 15.
    for (double x = -step; x <= step; x += step)
        for (double y = -1; y <= 1; y += 0.5, ++i)
            if (std::fabs(std::fabs(y) - 0.5) < 1e-5)
            {
                if (CHole* placeholder = StartCutout(*this, i))
                    placeholder->SetVirtual(1);
            }
            else
                PlaceHole(*this, i, x, y);
}

void C216::BuildOutline(COutline& outline, CPointArray& normals)
{
    AddRectangle(GetLength() / 2, GetWidth() / 2, -GetLength() / 2, -GetWidth() / 2, GetThickness(), outline,
                 normals);
}

int C216::MountOn(CPart* host)
{
    // Only onto the Flanged Wheel 20, round its rim, and it then moves with it.
    if (!host || host->GetCatalogueIndex() != kFlangedWheelIndex)
        return 0;
    float matrix[16];
    host->GetMatrix(matrix);
    CMatrixStack stack;
    // Starting from the host's matrix makes the following shift and turn relative to the wheel,
    // wherever it stands.
    stack.LoadMatrix(matrix);
    // The y shift is the cylinder's mid-thickness radius, the same sum as in GetLength.
    stack.Translate(float(GetLength() / 2), float(GetThickness() / 2 + 0.59375),
                    float(-(host->GetThickness() + GetWidth()) / 2));
    stack.Rotate(90.0f, 1.0f, 0.0f, 0.0f);
    stack.Get(matrix);
    SetMatrix(matrix);
    host->Link(this, 0);
    return 1;
}
