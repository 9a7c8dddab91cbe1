#pragma once

#include "framework/BendablePart.h"
#include "framework/GeneralBend.h"

class CHole;

// A perforated flat plate: a rectangular sheet with a grid of round holes at
// the half-inch pitch, optionally slotted in its two end columns. Born flat;
// the user may bend it. Flanged and rolled plates build on it.
class CFlatPlate : public CBendablePart
{
    TV_DECLARE_DYNAMIC(CFlatPlate)

public:
    static constexpr double kThickness = 0.036;
    static constexpr double kWeightPerSquareInch = 2.844444444444444;

    CFlatPlate() = default;
    explicit CFlatPlate(CModel* model) : CBendablePart(model) {}
    ~CFlatPlate() override = default;

    // Slot length of every hole of the two end columns (0: round).
    virtual double GetEndSlotLength() { return 0.0; }
    // How far the end columns' holes move towards the centre.
    virtual double GetEndHoleInset() { return 0.0; }

    void PlaceHoles() override;
    int GetHoleCount() override;
    double GetThickness() override { return kThickness; }
    double GetWeight() override;
    void BuildOutline(COutline& outline, CPointArray& normals) override;
    // The flat shape follows from the class's constants; a bent part draws
    // its own.
    bool AddSharedShapeKey(CShapeKey&) override { return !HasBends(); }

protected:
    // Model colours, `holeCount` empty holes and their layout; nothing
    // without a model (a probe or a thumbnail).
    void SetUpFromModel(CModel* model, int holeCount);
};
