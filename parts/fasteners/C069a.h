#pragma once

#include "parts/fasteners/Bolt.h"

// Grub screw 69a, 5/32 inch over all: the screw that a bossed part gets in
// its tapped hole. Made with an owner, it belongs to that part (attachment
// mode 3) and counts as the owner's catalogue part.
class C069a : public CBolt
{
    TV_DECLARE_SERIAL(C069a)

public:
    static constexpr int kIndex = 310;

    C069a() = default;
    explicit C069a(CModel* model, CPart* owner = nullptr);
    ~C069a() override = default;

    int GetCatalogueIndex() override;
    double GetLength() override;
    double GetHeadHeight() override;
    double GetHeadRadius() override;
    double GetWeight() override;
};
