#pragma once

#include "framework/BendPart.h"
#include "framework/GeneralBend.h"

// The rim of a round composite: a flat strip that its own ring of bend lines
// folds into a closed regular polygon standing on the disc's rim. The bends
// follow the current dimensions and are made again whenever the holes are
// placed; they are never stored. It has no catalogue entry of its own.
class CFlange : public CBendPart
{
    TV_DECLARE_DYNAMIC(CFlange)

public:
    // Where the strip's ends meet: this far along x from the middle of a side.
    static constexpr double kSeamOffset = 0.096;

    CFlange() = default;
    explicit CFlange(CModel* model) : CBendPart(model) {}
    ~CFlange() override = default;

    virtual double GetFlangeRadius() = 0;
    virtual int GetSegmentCount() = 0;
    // The hole row's distance from the strip's lower edge.
    virtual double GetHoleRowOffset() = 0;
    // kSeamOffset; a flange whose ends meet in the middle of a side answers 0.
    virtual double GetSeamOffset() { return kSeamOffset; }

    int GetCatalogueIndex() override;
    // The perimeter of the polygon of the flange's mid-surface.
    double GetLength() override;
    void CreateDefaultBends() override;
    void BuildOutline(COutline& outline, CPointArray& normals) override;
    // Stands the strip's first segment on the disc's rim, its lower edge at
    // the disc's underside.
    int MountOn(CPart* composite) override;
    // Every segment with its side wall and its edges.
    void DrawOutlineBody(CRenderState& state, COutline& outline, CPointArray& normals, int edgeKind) override;
    int IsFlatShaded() override { return 1; }

protected:
    // The x of hole position p of `count` spread evenly round the ring from
    // the strip's end plus the seam offset.
    double GetHoleX(int p, int count);
    // The row of the hub disc's and the circular girders' flanges: sixteen
    // places round the ring, a round hole at the even ones and at the odd
    // ones a slot along the strip, L/8 - 0.875 long, followed by `copies`
    // joints at the slot's place that each hold an occupant of their own.
    void PlaceSlottedHoleRow(int copies);
};
