#pragma once

#include "framework/BendablePart.h"
#include "framework/GeneralBend.h"

// An angle girder's developed sheet left flat, which the user may bend: a
// row of round holes and a parallel row of slots. Its reference frame lies
// between the rows, a quarter inch across from its origin.
class CFlatGirder : public CBendablePart
{
    TV_DECLARE_DYNAMIC(CFlatGirder)

public:
    static constexpr double kFrameOffset = 0.25;

    CFlatGirder() = default;
    explicit CFlatGirder(CModel* model) : CBendablePart(model) {}
    ~CFlatGirder() override = default;

    virtual double GetSlotLength();
    virtual double GetRowSpacing();

    // The rows, every hole turned as the slots; no bend is made, and the
    // user's bends stay.
    void PlaceHoles() override;
    int GetHoleCount() override { return int(4 * GetLength()); }
    double GetThickness() override;
    double GetWeight() override;
    void BuildOutline(COutline& outline, CPointArray& normals) override;
    double GetWidth() override;
    int HasExtraTransform() override { return 1; }
    void ApplyExtraTransform(CMatrixStack& stack) override;

protected:
    // With a model: its colours, the holes and their layout; the part keeps
    // the identity placement.
    void SetUpFromModel(CModel* model);
};

class CNarrowFlatGirder : public CFlatGirder
{
    TV_DECLARE_DYNAMIC(CNarrowFlatGirder)

public:
    CNarrowFlatGirder() = default;
    explicit CNarrowFlatGirder(CModel* model) : CFlatGirder(model) {}
    ~CNarrowFlatGirder() override = default;

    double GetRowSpacing() override;
    double GetSlotLength() override;
    double GetWidth() override;
    double GetThickness() override;
    double GetWeight() override;
    void BuildOutline(COutline& outline, CPointArray& normals) override;
};
