#pragma once

#include "framework/BendPart.h"
#include "framework/GeneralBend.h"

// An L-section girder: a developed sheet with a row of round holes on the x
// axis and a row of slots across it, folded lengthwise by one factory bend.
// The part makes the bend again whenever its holes are placed and never
// stores it; the user cannot bend it.
class CAngleGirder : public CBendPart
{
    TV_DECLARE_DYNAMIC(CAngleGirder)

public:
    static constexpr double kSlotLength = 0.1875;
    static constexpr double kRowSpacing = 0.53125;
    static constexpr double kThickness = 0.032;
    static constexpr double kWidth = 1.0625;
    static constexpr double kWeightPerInch = 3.733;
    static constexpr double kCornerRadius = 0.265625;

    CAngleGirder() = default;
    explicit CAngleGirder(CModel* model) : CBendPart(model) {}
    ~CAngleGirder() override = default;

    // Slot length of the holes beyond the first row.
    virtual double GetSlotLength() { return kSlotLength; }
    // From the round-hole row to the next, across the developed width.
    virtual double GetRowSpacing() { return kRowSpacing; }

    // The factory bend first, then the rows.
    void PlaceHoles() override;
    int GetHoleCount() override { return int(4 * GetLength()); }
    double GetThickness() override { return kThickness; }
    double GetWeight() override { return GetLength() * kWeightPerInch; }
    void BuildOutline(COutline& outline, CPointArray& normals) override;
    void CreateDefaultBends() override;
    double GetWidth() override { return kWidth; }
    // Its bends are the class's own: the shape follows from the class.
    bool AddSharedShapeKey(CShapeKey&) override { return true; }

    // The stations every half inch along the length; at each, a round hole on
    // the x axis and a slot across the part in every further row while the
    // row lies below y = 1. The flat girders turn their round holes as the
    // slots (turnRoundHoles); the angle girders leave them unturned.
    static void PlaceGirderRows(CPart& part, double length, double rowSpacing, double slotLength,
                                bool turnRoundHoles);
    // The developed sheet: a rectangle with corners rounded to 0.265625 from
    // y = -0.25 to the width.
    static void BuildDevelopedOutline(double length, double width, double thickness, COutline& outline,
                                      CPointArray& normals);
    // The narrow sheet: 0.046875 shorter than the length, corners rounded to
    // 0.1953125, from y = -0.171875.
    static void BuildNarrowOutline(double length, double width, double thickness, COutline& outline,
                                   CPointArray& normals);

protected:
    // With a model: its colours, the holes and their layout (which makes the
    // bend). The part keeps the identity placement.
    void SetUpFromModel(CModel* model);
};

// Narrower and lighter, both flanges of one width.
class CNarrowAngleGirder : public CAngleGirder
{
    TV_DECLARE_DYNAMIC(CNarrowAngleGirder)

public:
    static constexpr double kSlotLength = 0.0234375;
    static constexpr double kRowSpacing = 0.5;
    static constexpr double kThickness = 0.026;
    static constexpr double kWidth = 0.84375;
    static constexpr double kWeightPerInch = 2.5;

    CNarrowAngleGirder() = default;
    explicit CNarrowAngleGirder(CModel* model) : CAngleGirder(model) {}
    ~CNarrowAngleGirder() override = default;

    double GetRowSpacing() override { return kRowSpacing; }
    double GetSlotLength() override { return kSlotLength; }
    double GetWidth() override { return kWidth; }
    double GetThickness() override { return kThickness; }
    double GetWeight() override { return GetLength() * kWeightPerInch; }
    void BuildOutline(COutline& outline, CPointArray& normals) override;
};

// The angle girder with its second flange turned through 45 degrees.
class CObtuseAngleGirder : public CAngleGirder
{
    TV_DECLARE_DYNAMIC(CObtuseAngleGirder)

public:
    CObtuseAngleGirder() = default;
    explicit CObtuseAngleGirder(CModel* model) : CAngleGirder(model) {}
    ~CObtuseAngleGirder() override = default;

    void CreateDefaultBends() override;
};

// An angle whose wide flange carries two rows of round holes and whose
// narrow flange one row of slots.
class CGirderBracket : public CAngleGirder
{
    TV_DECLARE_DYNAMIC(CGirderBracket)

public:
    static constexpr double kThickness = 0.036;
    static constexpr double kWidth = 1.5625;
    static constexpr double kWeightPerInch = 3.0;

    CGirderBracket() = default;
    explicit CGirderBracket(CModel* model) : CAngleGirder(model) {}
    ~CGirderBracket() override = default;

    // Three holes a station: round, slot, round below.
    void PlaceHoles() override;
    int GetHoleCount() override { return int(6 * GetLength()); }
    void CreateDefaultBends() override;
    double GetWidth() override { return kWidth; }
    double GetThickness() override { return kThickness; }
    double GetWeight() override { return GetLength() * kWeightPerInch; }
    void BuildOutline(COutline& outline, CPointArray& normals) override;
};
