#pragma once

#include "framework/BendablePart.h"
#include "framework/GeneralBend.h"
#include "framework/UnbendablePart.h"
#include "parts/composite/CircularPart.h"
#include "parts/composite/Flange.h"

// Boiler end 162a, 2 1/16 inch across and 3/4 inch deep: drawn from a mesh;
// an invisible flange and sixteen invisible segments of the dished face carry
// its holes.
class C162a : public CCircularPart
{
    TV_DECLARE_SERIAL(C162a)

public:
    static constexpr int kSegments = 16;

    C162a() = default;
    explicit C162a(CModel* model);
    ~C162a() override = default;

    int GetCatalogueIndex() override { return 585; }
    double GetDiscRadius() override { return 1.046875; }
    double GetWeight() override { return 19.0; }
    double GetBoundingRadius() override { return 3.0; }
};

// The drawn body, with the centre hole.
class C162a_A : public CUnbendablePart
{
    TV_DECLARE_SERIAL(C162a_A)

public:
    C162a_A() = default;
    C162a_A(CModel* model, CPart* composite);
    ~C162a_A() override = default;

    int GetCatalogueIndex() override;
    double GetThickness() override { return 0.022; }
    int MountOn(CPart* composite) override;
    void PlaceHoles() override;
    int DrawGeometry(CRenderState& state) override;
    void DrawOutlineBody(CRenderState&, COutline&, CPointArray&, int) override {}
};

// The flange's four holes; the body shows the flange.
class C162a_B : public CFlange
{
    TV_DECLARE_SERIAL(C162a_B)

public:
    C162a_B() = default;
    C162a_B(CModel* model, CPart* composite);
    ~C162a_B() override = default;

    double GetFlangeRadius() override { return CircularRadiusOf(this); }
    int GetSegmentCount() override { return 16; }
    double GetHoleRowOffset() override { return 0.3425196850393701; }
    double GetWidth() override { return 0.5625; }
    double GetThickness() override { return 0.022; }
    void PlaceHoles() override;
    int DrawGeometry(CRenderState& state) override;
};

// One sixteenth of the dished face, tilted 6.5 degrees: every fourth one
// carries a hole. Its record adds its index after the bendable part's.
class C162a_C : public CBendablePart
{
    TV_DECLARE_SERIAL(C162a_C)

public:
    C162a_C() = default;
    C162a_C(CModel* model, CPart* composite, int segment);
    ~C162a_C() override = default;

    virtual int GetSegmentCount() { return C162a::kSegments; }

    void Serialize(CArchive& ar) override;
    int GetCatalogueIndex() override;
    double GetThickness() override { return 0.022; }
    int MountOn(CPart* composite) override;
    void PlaceHoles() override;
    int DrawGeometry(CRenderState& state) override;
    void DrawOutlineBody(CRenderState&, COutline&, CPointArray&, int) override {}
    int GetSegment() const { return m_segment; }

private:
    int32_t m_segment = 0;
};
