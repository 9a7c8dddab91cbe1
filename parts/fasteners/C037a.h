#pragma once

#include "parts/fasteners/SquareNut.h"

// Square nut 37a: the default nut of nut kind 0.
class C037a : public CSquareNut
{
    TV_DECLARE_SERIAL(C037a)

public:
    C037a() = default;
    explicit C037a(CModel* model);
    ~C037a() override = default;

    int GetCatalogueIndex() override;
};
