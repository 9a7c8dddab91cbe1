#include "parts/fasteners/C069b.h"

TV_IMPLEMENT_SERIAL(C069b, CBolt, kVersionableSchema)

C069b::C069b(CModel* model) : CBolt(model)
{
    Init(model, 0);
}

int C069b::GetCatalogueIndex()
{
    return 311;
}

// Measured over all, so a class with a taller head has a shorter shank.
double C069b::GetLength()
{
    return 0.21875 - GetHeadHeight();
}

double C069b::GetHeadHeight()
{
    return 0.03125;
}

double C069b::GetHeadRadius()
{
    return 0.0625;
}

double C069b::GetWeight()
{
    return 0.3;
}
