#pragma once

#include "parts/fasteners/Nut.h"

// Hexagonal nut 37c: the default nut of nut kind 1.
class C037c : public CNut
{
    TV_DECLARE_SERIAL(C037c)

public:
    C037c() = default;
    explicit C037c(CModel* model);
    ~C037c() override = default;

    int GetCatalogueIndex() override;
    double GetWeight() override;
    // A hexagon 1/4 inch across flats, corners at 30 degrees and every 60 on.
    void BuildOutline(COutline& outline, CPointArray& normals) override;
};
