#pragma once

#include "framework/Screw.h"

// The invisible screw by which a composite part pins its pieces together:
// it draws and weighs nothing and always takes the model's default colour.
class CVirtualScrew : public CScrew
{
    TV_DECLARE_SERIAL(CVirtualScrew)

public:
    CVirtualScrew() = default;
    // The composite becomes its master.
    CVirtualScrew(CModel* model, CPart* composite);
    ~CVirtualScrew() override = default;

    void Serialize(CArchive& ar) override;
    double GetWeight() override { return 0.0; }
    int StoreColours(CModel*, CColourMap&, int) override { return 0; }
};
