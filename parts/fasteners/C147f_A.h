#pragma once

#include "parts/fasteners/SquareNut.h"

// The square nut of pivot bolt 147f.
class C147f_A : public CSquareNut
{
    TV_DECLARE_SERIAL(C147f_A)

public:
    C147f_A() = default;
    explicit C147f_A(CModel* model);
    ~C147f_A() override = default;

    int GetCatalogueIndex() override;
};
