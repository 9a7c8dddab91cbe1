#pragma once

#include "parts/fasteners/Bolt.h"

// Bolt 37b, 7/32 inch: the model's default bolt.
class C037b : public CBolt
{
    TV_DECLARE_SERIAL(C037b)

public:
    C037b() = default;
    explicit C037b(CModel* model);
    ~C037b() override = default;

    int GetCatalogueIndex() override;
    double GetLength() override;
    double GetWeight() override;
};
