#pragma once

#include "parts/fasteners/SquareNut.h"

// The square nut of pivot bolt 147h.
class C147h_A : public CSquareNut
{
    TV_DECLARE_SERIAL(C147h_A)

public:
    C147h_A() = default;
    explicit C147h_A(CModel* model);
    ~C147h_A() override = default;

    int GetCatalogueIndex() override;
};
