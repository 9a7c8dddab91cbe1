#pragma once

#include "parts/strips/Strip.h"

#include <array>

// The bent strips, brackets and cranks: strips with factory bends, own hole
// layouts and outlines, and bosses.

class C011 : public CStrip
{
    TV_DECLARE_SERIAL(C011)

public:
    C011() = default;
    explicit C011(CModel* model);
    ~C011() override = default;

    int GetCatalogueIndex() override;
    double GetLength() override;
    double GetThickness() override;
    double GetWeight() override;
    CHole* GetReferenceHole() override;
    void CreateDefaultBends() override;
};

class C011a : public CStrip
{
    TV_DECLARE_SERIAL(C011a)

public:
    C011a() = default;
    explicit C011a(CModel* model);
    ~C011a() override = default;

    int GetCatalogueIndex() override;
    double GetLength() override;
    double GetThickness() override;
    double GetWeight() override;
    CHole* GetReferenceHole() override;
    void CreateDefaultBends() override;
};

class C011b : public CStrip
{
    TV_DECLARE_SERIAL(C011b)

public:
    C011b() = default;
    explicit C011b(CModel* model);
    ~C011b() override = default;

    int GetCatalogueIndex() override;
    double GetLength() override;
    double GetThickness() override;
    double GetWeight() override;
    CHole* GetReferenceHole() override;
    void PlaceHoles() override;
    void CreateDefaultBends() override;
    void BuildOutline(COutline& outline, CPointArray& normals) override;
};

class C012a : public CStrip
{
    TV_DECLARE_SERIAL(C012a)

public:
    C012a() = default;
    explicit C012a(CModel* model);
    ~C012a() override = default;

    int GetCatalogueIndex() override;
    double GetLength() override;
    double GetThickness() override;
    double GetWeight() override;
    void CreateDefaultBends() override;
};

class C012b : public CStrip
{
    TV_DECLARE_SERIAL(C012b)

public:
    C012b() = default;
    explicit C012b(CModel* model);
    ~C012b() override = default;

    int GetCatalogueIndex() override;
    double GetLength() override;
    double GetThickness() override;
    double GetWeight() override;
    double GetEndSlotLength() override;
    void CreateDefaultBends() override;
};

class C012d : public CStrip
{
    TV_DECLARE_SERIAL(C012d)

public:
    C012d() = default;
    explicit C012d(CModel* model);
    ~C012d() override = default;

    int GetCatalogueIndex() override;
    double GetLength() override;
    double GetThickness() override;
    double GetWeight() override;
    double GetEndSlotLength() override;
    void CreateDefaultBends() override;
};

class C044 : public CStrip
{
    TV_DECLARE_SERIAL(C044)

public:
    C044() = default;
    explicit C044(CModel* model);
    ~C044() override = default;

    int GetCatalogueIndex() override;
    double GetLength() override;
    double GetThickness() override;
    double GetWeight() override;
    CHole* GetReferenceHole() override;
    void PlaceHoles() override;
    void CreateDefaultBends() override;
};

class C045 : public CStrip
{
    TV_DECLARE_SERIAL(C045)

public:
    C045() = default;
    explicit C045(CModel* model);
    ~C045() override = default;

    int GetCatalogueIndex() override;
    double GetLength() override;
    double GetThickness() override;
    double GetWeight() override;
    CHole* GetReferenceHole() override;
    void CreateDefaultBends() override;
};

class C102 : public CStrip
{
    TV_DECLARE_SERIAL(C102)

public:
    C102() = default;
    explicit C102(CModel* model);
    ~C102() override = default;

    int GetCatalogueIndex() override;
    double GetLength() override;
    double GetThickness() override;
    double GetWeight() override;
    CHole* GetReferenceHole() override;
    void CreateDefaultBends() override;
};

class C124 : public CStrip
{
    TV_DECLARE_SERIAL(C124)

public:
    C124() = default;
    explicit C124(CModel* model);
    ~C124() override = default;

    int GetCatalogueIndex() override;
    double GetLength() override;
    double GetThickness() override;
    double GetWeight() override;
    double GetEndSlotLength() override;
    CHole* GetReferenceHole() override;
    void CreateDefaultBends() override;
};

class C125 : public CStrip
{
    TV_DECLARE_SERIAL(C125)

public:
    C125() = default;
    explicit C125(CModel* model);
    ~C125() override = default;

    int GetCatalogueIndex() override;
    double GetLength() override;
    double GetThickness() override;
    double GetWeight() override;
    double GetEndSlotLength() override;
    CHole* GetReferenceHole() override;
    void CreateDefaultBends() override;
};

class C050 : public CStrip
{
    TV_DECLARE_SERIAL(C050)

public:
    C050() = default;
    explicit C050(CModel* model);
    ~C050() override = default;

    int GetCatalogueIndex() override;
    double GetLength() override;
    double GetThickness() override;
    double GetWeight() override;
    int HasBoss() override;
    CHole* GetReferenceHole() override;
    void PlaceHoles() override;
    void CreateDefaultBends() override;
    void BuildOutline(COutline& outline, CPointArray& normals) override;
    int DrawGeometry(CRenderState& state) override;
};

class C062 : public CStrip
{
    TV_DECLARE_SERIAL(C062)

public:
    C062() = default;
    explicit C062(CModel* model);
    ~C062() override = default;

    int GetCatalogueIndex() override;
    double GetLength() override;
    double GetThickness() override;
    double GetWeight() override;
    double GetEndSlotLength() override;
    int HasBoss() override;
    void PlaceHoles() override;
    int DrawGeometry(CRenderState& state) override;
};

class C062a : public CStrip
{
    TV_DECLARE_SERIAL(C062a)

public:
    C062a() = default;
    explicit C062a(CModel* model);
    ~C062a() override = default;

    int GetCatalogueIndex() override;
    double GetLength() override;
    double GetThickness() override;
    double GetWeight() override;
    double GetEndSlotLength() override;
    int HasBoss() override;
    void PlaceHoles() override;
    int DrawGeometry(CRenderState& state) override;
};

class C062b : public CStrip
{
    TV_DECLARE_SERIAL(C062b)

public:
    C062b() = default;
    explicit C062b(CModel* model);
    ~C062b() override = default;

    int GetCatalogueIndex() override;
    double GetLength() override;
    double GetThickness() override;
    double GetWeight() override;
    double GetEndSlotLength() override;
    int HasBoss() override;
    void PlaceHoles() override;
    int DrawGeometry(CRenderState& state) override;
};

class C116 : public CStrip
{
    TV_DECLARE_SERIAL(C116)

public:
    C116() = default;
    explicit C116(CModel* model);
    ~C116() override = default;

    int GetCatalogueIndex() override;
    double GetLength() override;
    double GetThickness() override;
    double GetWeight() override;
    int HasBoss() override;
    CHole* GetReferenceHole() override;
    void PlaceHoles() override;
    void CreateDefaultBends() override;
    int DrawGeometry(CRenderState& state) override;
};

class C127 : public CStrip
{
    TV_DECLARE_SERIAL(C127)

public:
    C127() = default;
    explicit C127(CModel* model);
    ~C127() override = default;

    int GetCatalogueIndex() override;
    double GetLength() override;
    double GetThickness() override;
    double GetWeight() override;
    double GetEndSlotLength() override;
    int HasExtraTransform() override;
    void PlaceHoles() override;
    void BuildOutline(COutline& outline, CPointArray& normals) override;
    void ApplyExtraTransform(CMatrixStack& stack) override;
};

class C128 : public CStrip
{
    TV_DECLARE_SERIAL(C128)

public:
    C128() = default;
    explicit C128(CModel* model);
    ~C128() override = default;

    int GetCatalogueIndex() override;
    double GetLength() override;
    double GetThickness() override;
    double GetWeight() override;
    double GetEndSlotLength() override;
    int HasBoss() override;
    int HasExtraTransform() override;
    void PlaceHoles() override;
    void BuildOutline(COutline& outline, CPointArray& normals) override;
    int DrawGeometry(CRenderState& state) override;
    void ApplyExtraTransform(CMatrixStack& stack) override;
};

// Enters every bent strip, bracket and crank class in the shared registration
// table; answers whether the table took all of them.
bool RegisterBentStripClasses();

// Shared by the bent strips.

// The boss of a crank, bell crank, slide or fork piece, drawn after the
// strip at (x, 0, z) turned about z: radius 3/16, 3/8 high, its cross holes
// 1/4 up. It is drawn in the one segment of the bent shape that holds its
// centre, however the part is bent.
void DrawStripBoss(CStrip& strip, CRenderState& state, double x, double z, double turn, int bottomDisc,
                   int topDisc, int shape);
// Whether the drawing call now running draws the segment of the part that
// holds the flat point (x, y): the only call of an unbent part, else the
// segment before the first drawn line that does not turn the point.
bool DrawsSegmentHolding(CBendPart& part, double x, double y);
// A crank's layout: the strip's row, one of its holes left uncut under the
// boss (neither drawn nor pickable), then the boss's bore and cross holes at
// (x, 0, z) as the last three holes.
void PlaceCrankHoles(CStrip& strip, int hiddenHole, double x, double z, int boreKind);
// The bell crank's five holes: the y arm's end hole and slot, the corner
// (drawn or not), the x arm's slot and end hole.
void PlaceBellCrankHoles(CStrip& strip, int cornerVisible);
// The L of the bell cranks: round arm ends, a sharp inner corner (one
// position, two normals) and a round outer corner.
void BuildBellCrankOutline(CStrip& strip, COutline& outline, CPointArray& normals);
