#pragma once

#include "framework/BendablePart.h"
#include "framework/GeneralBend.h"

// A thin sheet the user bends freely, perforated round its edge: round holes
// along the two long edges, slotted holes in the two end columns and, unless
// a member says otherwise, one hole in the centre.
class CFlexiblePlate : public CBendablePart
{
    TV_DECLARE_DYNAMIC(CFlexiblePlate)

public:
    static constexpr double kThickness = 0.0092;
    static constexpr double kEndSlotLength = 0.1875;

    CFlexiblePlate() = default;
    explicit CFlexiblePlate(CModel* model) : CBendablePart(model) {}
    ~CFlexiblePlate() override = default;

    virtual int HasCentreHole() { return 1; }

    void PlaceHoles() override;
    int GetHoleCount() override;
    double GetThickness() override { return kThickness; }
    void BuildOutline(COutline& outline, CPointArray& normals) override;

protected:
    // Round holes along the two long edges, bottom edge first, each from -x;
    // `inset` columns are left out at each end. Answers the next hole index.
    size_t PlaceLongEdgeHoles(size_t first, int inset);
};
