#pragma once

#include "parts/fasteners/SquareNut.h"

// The square nut of pivot bolt 147g.
class C147g_A : public CSquareNut
{
    TV_DECLARE_SERIAL(C147g_A)

public:
    C147g_A() = default;
    explicit C147g_A(CModel* model);
    ~C147g_A() override = default;

    int GetCatalogueIndex() override;
};
