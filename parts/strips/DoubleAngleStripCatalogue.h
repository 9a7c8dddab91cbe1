#pragma once

#include "parts/strips/DoubleAngleStrip.h"

#include <array>

// The catalogue double angle strips, each placed on its middle hole, and the
// flanged double angle strip, whose factory bends are made with its holes.

class C046 : public CDoubleAngleStrip
{
    TV_DECLARE_SERIAL(C046)

public:
    C046() = default;
    explicit C046(CModel* model);
    ~C046() override = default;

    int GetCatalogueIndex() override;
    double GetLength() override;
    double GetWeight() override;
    double GetSpan() override;
    CHole* GetReferenceHole() override;
};

class C046a : public CDoubleAngleStrip
{
    TV_DECLARE_SERIAL(C046a)

public:
    C046a() = default;
    explicit C046a(CModel* model);
    ~C046a() override = default;

    int GetCatalogueIndex() override;
    double GetLength() override;
    double GetWeight() override;
    double GetSpan() override;
    CHole* GetReferenceHole() override;
};

class C047 : public CDoubleAngleStrip
{
    TV_DECLARE_SERIAL(C047)

public:
    C047() = default;
    explicit C047(CModel* model);
    ~C047() override = default;

    int GetCatalogueIndex() override;
    double GetLength() override;
    double GetWeight() override;
    double GetSpan() override;
    CHole* GetReferenceHole() override;
};

class C047a : public CDoubleAngleStrip
{
    TV_DECLARE_SERIAL(C047a)

public:
    C047a() = default;
    explicit C047a(CModel* model);
    ~C047a() override = default;

    int GetCatalogueIndex() override;
    double GetLength() override;
    double GetWeight() override;
    double GetSpan() override;
    CHole* GetReferenceHole() override;
};

class C048 : public CDoubleAngleStrip
{
    TV_DECLARE_SERIAL(C048)

public:
    C048() = default;
    explicit C048(CModel* model);
    ~C048() override = default;

    int GetCatalogueIndex() override;
    double GetLength() override;
    double GetWeight() override;
    CHole* GetReferenceHole() override;
};

class C048a : public CDoubleAngleStrip
{
    TV_DECLARE_SERIAL(C048a)

public:
    C048a() = default;
    explicit C048a(CModel* model);
    ~C048a() override = default;

    int GetCatalogueIndex() override;
    double GetLength() override;
    double GetWeight() override;
    CHole* GetReferenceHole() override;
};

class C048b : public CDoubleAngleStrip
{
    TV_DECLARE_SERIAL(C048b)

public:
    C048b() = default;
    explicit C048b(CModel* model);
    ~C048b() override = default;

    int GetCatalogueIndex() override;
    double GetLength() override;
    double GetWeight() override;
    CHole* GetReferenceHole() override;
};

class C048c : public CDoubleAngleStrip
{
    TV_DECLARE_SERIAL(C048c)

public:
    C048c() = default;
    explicit C048c(CModel* model);
    ~C048c() override = default;

    int GetCatalogueIndex() override;
    double GetLength() override;
    double GetWeight() override;
    CHole* GetReferenceHole() override;
};

class C048d : public CDoubleAngleStrip
{
    TV_DECLARE_SERIAL(C048d)

public:
    C048d() = default;
    explicit C048d(CModel* model);
    ~C048d() override = default;

    int GetCatalogueIndex() override;
    double GetLength() override;
    double GetWeight() override;
    CHole* GetReferenceHole() override;
};

class C048e : public CDoubleAngleStrip
{
    TV_DECLARE_SERIAL(C048e)

public:
    C048e() = default;
    explicit C048e(CModel* model);
    ~C048e() override = default;

    int GetCatalogueIndex() override;
    double GetLength() override;
    double GetWeight() override;
    int HasCentreHole() override;
    CHole* GetReferenceHole() override;
};

class C045a : public CBendPart
{
    TV_DECLARE_SERIAL(C045a)

public:
    C045a() = default;
    explicit C045a(CModel* model);
    ~C045a() override = default;

    int GetCatalogueIndex() override;
    double GetLength() override;
    double GetThickness() override;
    double GetWeight() override;
    int HasExtraTransform() override;
    CHole* GetReferenceHole() override;
    void PlaceHoles() override;
    void CreateDefaultBends() override;
    void BuildOutline(COutline& outline, CPointArray& normals) override;
    void ApplyExtraTransform(CMatrixStack& stack) override;
    void BuildMatrix(const CTriplet& position, const CTriplet& offset, float out[16],
                     const CTriplet* rotation) override;
    int DrawCached(CRenderState& state) override;
    // Its bends are the class's own: the shape follows from the class.
    bool AddSharedShapeKey(CShapeKey&) override { return true; }

private:
    // The construction with a model: colours, holes, their layout (which makes
    // the bends) and the placement on the middle hole.
    void SetUpFlanged(CModel* model);
    // The end bend lines at x = -a and +a, the flange lines at y = -b and +b.
    double EndBendOffset();
    double FlangeBendOffset();
    // The middle section's turn at the -x end bend, then the -y flange's turn
    // down from it: the frame in which the side flanges are drawn.
    void TurnToFlanges(CMatrixStack& stack);
    // The middle section cut at its four lines, the end tabs, the side flanges.
    void DrawFlangedPieces(CRenderState& state);
};

// Enters every double angle strip class in the shared registration table;
// answers whether the table took all of them.
bool RegisterDoubleAngleStripClasses();
