#pragma once

#include "framework/BendPart.h"
#include "framework/BendablePart.h"

#include <cstdint>

class CMatrixStack;

// The large flanged plate with mitred corners, the girder frame and the
// flanged plate 52 with its flanges built in.

class C236 : public CBendPart
{
    TV_DECLARE_SERIAL(C236)

public:
    C236() = default;
    explicit C236(CModel* model);
    ~C236() override = default;

    int GetCatalogueIndex() override { return 768; }
    double GetThickness() override { return 0.024; }
    double GetWeight() override { return 217.0; }
    double GetLength() override { return 14.5; }
    double GetWidth() override { return 5.5; }
    CHole* GetReferenceHole() override;
    void CreateDefaultBends() override;
    void PlaceHoles() override;
    void BuildOutline(COutline& outline, CPointArray& normals) override;
    int DrawCached(CRenderState& state) override;
    void BuildMatrix(const CTriplet& position, const CTriplet& offset, float out[16],
                     const CTriplet* rotation) override;
    // Its bends are the class's own: the shape follows from the class.
    bool AddSharedShapeKey(CShapeKey&) override { return true; }

private:
    // The lines of the end and of the side flanges.
    double EndLine() { return 6.75 - GetThickness() / 2; }
    double SideLine() { return 2.25 - GetThickness() / 2; }
    // The panel's quarter turn and then the side flanges' own.
    void TurnToSideFlanges(CMatrixStack& stack);
    // One flange pass: the first flange in place, the panel between the two
    // lines left out, the second flange after both turns.
    void DrawFlangePair(CRenderState& state, int first, int second);
    // The panel inside its mitres, then the two pairs of flanges.
    void DrawPanelAndFlanges(CRenderState& state);
};

class C113 : public CBendablePart
{
    TV_DECLARE_SERIAL(C113)

public:
    C113() = default;
    explicit C113(CModel* model);
    ~C113() override = default;

    int GetCatalogueIndex() override { return 463; }
    double GetThickness() override { return 0.032; }
    double GetWeight() override { return 20.0; }
    double GetLength() override { return 5.3125; }
    void CreateDefaultBends() override;
    void PlaceHoles() override;
    void BuildOutline(COutline& outline, CPointArray& normals) override;
};

// Flanged plate 52: its four flanges are in its mesh, not made by bends.
class C052 : public CBendPart
{
    TV_DECLARE_SERIAL(C052)

public:
    // The file version from which documents hold the plate in this frame.
    static constexpr int32_t kFrameVersion = 20;

    C052() = default;
    explicit C052(CModel* model);
    ~C052() override = default;

    int GetCatalogueIndex() override { return 273; }
    double GetThickness() override { return 0.024; }
    double GetWeight() override { return 62.0; }
    double GetLength() override { return 6.5; }
    double GetWidth() override { return 3.5; }
    CHole* GetReferenceHole() override;
    void PlaceHoles() override;
    int DrawCached(CRenderState& state) override;
    int DrawGeometry(CRenderState& state) override;
    // Its mesh is the class's: the shape follows from the class.
    bool AddSharedShapeKey(CShapeKey&) override { return true; }
    // The part record, then the frame version; an older document's plate is
    // turned into this frame as soon as it is read.
    void Serialize(CArchive& ar) override;
};
