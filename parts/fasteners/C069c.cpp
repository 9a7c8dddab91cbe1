#include "parts/fasteners/C069c.h"

TV_IMPLEMENT_SERIAL(C069c, CBolt, kVersionableSchema)

C069c::C069c(CModel* model) : CBolt(model)
{
    Init(model, 0);
}

int C069c::GetCatalogueIndex()
{
    return 312;
}

// Measured over all, so a class with a taller head has a shorter shank.
double C069c::GetLength()
{
    return 0.109375 - GetHeadHeight();
}

double C069c::GetHeadHeight()
{
    return 0.03125;
}

double C069c::GetHeadRadius()
{
    return 0.0625;
}

double C069c::GetWeight()
{
    return 0.2;
}
