#pragma once

#include "framework/BendPart.h"
#include "framework/BendablePart.h"

#include <cstdint>

class CMatrixStack;

// The rod connectors: sheets curled or rolled round a rod, and mesh-drawn
// connectors with rod bores.

inline constexpr double kConnectorRodRadius = 0.078125;

class C212a : public CBendPart
{
    TV_DECLARE_SERIAL(C212a)

public:
    C212a() = default;
    explicit C212a(CModel* model);
    ~C212a() override = default;

    int GetCatalogueIndex() override { return 729; }
    double GetThickness() override { return 0.032; }
    double GetWeight() override { return 1.0; }
    double GetLength() override { return 1.25; }
    double GetWidth() override { return 0.5; }
    int IsFlatShaded() override { return 1; }
    void CreateDefaultBends() override;
    void PlaceHoles() override;
    void BuildOutline(COutline& outline, CPointArray& normals) override;
    // Its bends are the class's own: the shape follows from the class.
    bool AddSharedShapeKey(CShapeKey&) override { return true; }
};

class C213 : public CBendPart
{
    TV_DECLARE_SERIAL(C213)

public:
    C213() = default;
    explicit C213(CModel* model);
    ~C213() override = default;

    int GetCatalogueIndex() override { return 730; }
    double GetThickness() override { return 0.0108; }
    double GetWeight() override { return 0.5; }
    double GetLength() override;
    double GetWidth() override { return 1.0; }
    CHole* GetReferenceHole() override;
    int HasExtraTransform() override { return 1; }
    void ApplyExtraTransform(CMatrixStack& stack) override;
    void CreateDefaultBends() override;
    void PlaceHoles() override;
    void BuildOutline(COutline& outline, CPointArray& normals) override;
    // Its bends are the class's own: the shape follows from the class.
    bool AddSharedShapeKey(CShapeKey&) override { return true; }
};

// Rod and strip connector 212: a mesh-drawn tab with a sleeve round a rod.
class C212 : public CBendablePart
{
    TV_DECLARE_SERIAL(C212)

public:
    // The file version from which documents hold the part in this frame
    // and store its bends.
    static constexpr int32_t kFrameVersion = 18;

    C212() = default;
    explicit C212(CModel* model);
    ~C212() override = default;

    int GetCatalogueIndex() override { return 728; }
    double GetThickness() override { return 0.023; }
    double GetWeight() override { return 1.0; }
    double GetLength() override { return 0.59375; }
    double GetWidth() override { return 0.4375; }
    double GetBoundingRadius() override { return 1.5; }
    void PlaceHoles() override;
    int DrawGeometry(CRenderState& state) override;
    // The part record and the bend list; an older document brings no bends,
    // and its part is turned into this frame as soon as it is read.
    void Serialize(CArchive& ar) override;
};

// A mesh-drawn hub with three radial rod bores, 120 degrees apart.
class CThreeWayRodConnector : public CBendablePart
{
    TV_DECLARE_DYNAMIC(CThreeWayRodConnector)

public:
    CThreeWayRodConnector() = default;
    explicit CThreeWayRodConnector(CModel* model) : CBendablePart(model) {}
    ~CThreeWayRodConnector() override = default;

    double GetThickness() override { return 0.023; }
    double GetBoundingRadius() override { return 1.75; }
    int DrawGeometry(CRenderState& state) override;

protected:
    // Hole 0 at the centre, then the three bores.
    void PlaceHubHoles(double radius, int visible);
};

class C213a : public CThreeWayRodConnector
{
    TV_DECLARE_SERIAL(C213a)

public:
    C213a() = default;
    explicit C213a(CModel* model);
    ~C213a() override = default;

    int GetCatalogueIndex() override { return 731; }
    double GetWeight() override { return 3.0; }
    void PlaceHoles() override;
};

class C213b : public CThreeWayRodConnector
{
    TV_DECLARE_SERIAL(C213b)

public:
    C213b() = default;
    explicit C213b(CModel* model);
    ~C213b() override = default;

    int GetCatalogueIndex() override { return 732; }
    double GetWeight() override { return 3.5; }
    int HasBoss() override { return 1; }
    void PlaceHoles() override;
    int DrawGeometry(CRenderState& state) override;
};
