#pragma once

#include "parts/fasteners/SquareNut.h"

// The square nut of pivot bolt 147d.
class C147d_A : public CSquareNut
{
    TV_DECLARE_SERIAL(C147d_A)

public:
    C147d_A() = default;
    explicit C147d_A(CModel* model);
    ~C147d_A() override = default;

    int GetCatalogueIndex() override;
};
