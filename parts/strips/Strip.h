#pragma once

#include "framework/BendablePart.h"
#include "framework/GeneralBend.h"

class CHole;

// A perforated strip: a bendable bar half an inch wide with one row of holes
// at the half-inch pitch along its centre line. Catalogue strips answer
// constants; slotted strips lay out their own holes.
class CStrip : public CBendablePart
{
    TV_DECLARE_DYNAMIC(CStrip)

public:
    static constexpr double kThickness = 0.028;
    static constexpr double kWidth = 0.5;
    static constexpr double kWeightPerInch = 2.735;
    static constexpr double kCornerRadius = 0.25;

    CStrip() = default;
    explicit CStrip(CModel* model) : CBendablePart(model) {}
    ~CStrip() override = default;

    // Slot length of the hole at the +x end (0: round).
    virtual double GetEndSlotLength() { return 0.0; }
    // 1: an extra round hole at the centre, after the row.
    virtual int HasCentreHole() { return 0; }

    void PlaceHoles() override;
    int GetHoleCount() override;
    double GetThickness() override { return kThickness; }
    double GetWidth() override { return kWidth; }
    double GetWeight() override { return GetLength() * kWeightPerInch; }
    void BuildOutline(COutline& outline, CPointArray& normals) override;
    // The flat shape follows from the class's constants; a bent part draws
    // its own.
    bool AddSharedShapeKey(CShapeKey&) override { return !HasBends(); }

    // The rectangle with corners rounded to a quarter inch, centred on the
    // origin; the plates share it, so there is one copy of the shape.
    static void BuildRoundedOutline(double length, double width, double thickness, COutline& outline,
                                    CPointArray& normals);

    // A round hole, or a slot of the given length along x, cut at (x, 0, 0).
    // A hole the list does not have is skipped: a damaged document may bring
    // fewer holes than the layout, and drawing must not fail on it.
    void SetUpHole(int index, double x, double slotLength);
    // A slot cut at (x, 0, 0) followed by `copies` uncut copies at the same
    // place, one per bolt it can take; answers the index after the last copy.
    int SetUpSlot(int index, double x, double slotLength, int copies);

protected:
    // The construction steps of a catalogue strip made with a model: model
    // colours, factory bends, `holeCount` empty holes, their layout and the
    // placement on the reference hole. Nothing without a model (a probe).
    void SetUpFromModel(CModel* model, int holeCount);
    // Hole `index`, or null when the list is shorter.
    CHole* FindHole(int index);
};
