/*
 * Gives CNut a square outline and a fixed weight; C115_A and C115a_A derive from it with their own
 * catalogue indices.
 */
#pragma once

#include "parts/fasteners/Nut.h"

// A square nut, 1/4 inch across flats.
class CSquareNut : public CNut
{
    TV_DECLARE_DYNAMIC(CSquareNut)

public:
    CSquareNut() = default;
    explicit CSquareNut(CModel* model);
    ~CSquareNut() override = default;

    void BuildOutline(COutline& outline, CPointArray& normals) override;
    double GetWeight() override { return 0.43086816720257237; }
};
