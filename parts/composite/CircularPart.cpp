/*
 * Bounds a round composite and chains its disc and flange together, while its pieces look up the
 * shared radius through their master.
 */
#include "parts/composite/CircularPart.h"

#include <cmath>

TV_IMPLEMENT_DYNAMIC(CCircularPart, CCompositePart)

double CCircularPart::GetBoundingRadius()
{
    return std::hypot(2 * GetDiscRadius(), 1.0);
}

void CCircularPart::LinkDiscAndFlange(CPart* disc, CPart* flange)
{
    disc->Link(flange, 1);
    Link(disc, 1);
}

double CircularRadiusOf(const CPart* piece)
{
    // A null master also casts to null, so an unmounted piece gets 0.
    auto* round = dynamic_cast<CCircularPart*>(piece->GetMaster());
    return round ? round->GetDiscRadius() : 0.0;
}
