#include "parts/fasteners/C069a.h"

#include "framework/PartChains.h"

TV_IMPLEMENT_SERIAL(C069a, CBolt, kVersionableSchema)

C069a::C069a(CModel* model, CPart* owner) : CBolt(model)
{
    // The colours are taken first, while the screw still answers its own index.
    Init(model, 0);
    if (owner)
    {
        m_master = owner;
        m_attachmentMode = kGrubScrew;
    }
}

int C069a::GetCatalogueIndex()
{
    const CMasterWalk walk(this);
    if (m_attachmentMode != kFree && m_master && !walk.Looped())
        return m_master->GetCatalogueIndex();
    return kIndex;
}

// Measured over all, so a class with a taller head has a shorter shank.
double C069a::GetLength()
{
    return 0.15625 - GetHeadHeight();
}

double C069a::GetHeadHeight()
{
    return 0.03125;
}

double C069a::GetHeadRadius()
{
    return 0.0625;
}

double C069a::GetWeight()
{
    return 0.25;
}
