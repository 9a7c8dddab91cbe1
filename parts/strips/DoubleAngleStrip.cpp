/*
 * Adds the two end bends to a strip's default bends.
 */
#include "parts/strips/DoubleAngleStrip.h"

#include "parts/strips/SheetSetUp.h"

TV_IMPLEMENT_DYNAMIC(CDoubleAngleStrip, CStrip)

void CDoubleAngleStrip::CreateDefaultBends()
{
    CStrip::CreateDefaultBends();
    InsertEndBends(*this, GetLength(), GetSpan(), GetThickness());
}

void CDoubleAngleStrip::InsertEndBends(CBendPart& part, double length, double span, double thickness)
{
    // Length 2.5, span 1.0 and thickness 0.032 give d = (1.5 - 0.032) / 2 = 0.734.
    const double d = ((length - span) - thickness) / 2;
    InsertFactoryBend(part, 180, d, 90);
    InsertFactoryBend(part, 0, d, 90);
}
