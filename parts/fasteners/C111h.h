/*
 * Declares a bolt that changes only index and length; the rest comes from CBolt.
 */
#pragma once

#include "parts/fasteners/Bolt.h"

// Bolt 111h, 1 inch.
class C111h : public CBolt
{
    TV_DECLARE_SERIAL(C111h)

public:
    C111h() = default;
    explicit C111h(CModel* model);
    ~C111h() override = default;

    int GetCatalogueIndex() override;
    double GetLength() override;
};
