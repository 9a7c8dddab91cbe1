/*
 * Draws the round-ended edge of a narrow strip and gives the double angle variant its end bends.
 * Length and span come from virtual getters, so each derived class is shaped by its own figures.
 */
#include "parts/strips/NarrowStrip.h"

#include "framework/Geometry.h"
#include "parts/strips/DoubleAngleStrip.h"

#include <numbers>

TV_IMPLEMENT_DYNAMIC(CNarrowStrip, CStrip)
TV_IMPLEMENT_DYNAMIC(CNarrowDoubleAngleStrip, CNarrowStrip)

namespace
{

// How far each round end stands inside the nominal length.
constexpr double kEndInset = 0.01171875;

} // namespace

void CNarrowStrip::BuildOutline(COutline& outline, CPointArray& normals)
{
    const double length = GetLength();
    const double width = GetWidth();
    // For length 2.5 the arc centre is x = -1.06640625 and the tip -1.23828125, which is kEndInset
    // inside -1.25.
    AddOutlineArc(width / 2 - length / 2 + kEndInset, 0, width / 2, GetThickness(), std::numbers::pi / 2,
                  3 * std::numbers::pi / 2, outline, normals, 0, 0);
    MirrorOutline(outline, normals, 1, true);
}

void CNarrowDoubleAngleStrip::CreateDefaultBends()
{
    CNarrowStrip::CreateDefaultBends();
    CDoubleAngleStrip::InsertEndBends(*this, GetLength(), GetSpan(), GetThickness());
}
