#pragma once

#include "parts/fasteners/SquareNut.h"

// The square nut of pivot bolt 147b.
class C147b_A : public CSquareNut
{
    TV_DECLARE_SERIAL(C147b_A)

public:
    C147b_A() = default;
    explicit C147b_A(CModel* model);
    ~C147b_A() override = default;

    int GetCatalogueIndex() override;
};
