/*
 * Defines the shock absorber's spring, which mounts only on the female or male body and takes its
 * index from their class.
 */
#include "parts/fasteners/Springs.h"
#include "parts/fasteners/WheelParts.h"

TV_IMPLEMENT_SERIAL(C120dr, CCompressionSpring, kVersionableSchema)

C120dr::C120dr(CModel* model) : CCompressionSpring(model, 0.10200000000000001)
{
    CBendPart::Init(model, 2);
}

int C120dr::GetCatalogueIndex()
{
    return CShockAbsorberBody::kSpring;
}

int C120dr::MountOn(CPart* part)
{
    // Any other part is refused before the spring is moved.
    if (!IsOneOf(part, {CShockAbsorberBody::kFemale, CShockAbsorberBody::kMale}))
        return 0;
    // Along the body's axis, centred between the two bodies.
    MountOnHost(*this, *part, 0.75, 90, 0, 1, 0);
    return 1;
}
