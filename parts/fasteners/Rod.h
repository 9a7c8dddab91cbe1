#pragma once

#include "framework/Screw.h"

#include <span>

class CMatrixStack;

// A round axle rod, 5/32 inch across, with a spherical cap at each end. Its
// frame is the screw's: the cylindrical shaft runs from z = 0 to the shaft
// length, the first cap lies below z = 0 and the second beyond the shaft.
// A rod carries parts with a round bore and passes round holes only; it takes
// no nut.
class CRod : public CScrew
{
    TV_DECLARE_DYNAMIC(CRod)

public:
    static constexpr double kDiameter = 0.15625;
    // The caps are parts of a sphere of this radius whose rim is the shaft.
    static constexpr double kCapSphereRadius = 0.1;
    static constexpr double kCapSphereRadiusSquared = 0.010000000000000002;

    CRod();
    explicit CRod(CModel* model);
    ~CRod() override;

    // ---- the rod family's own operations ----
    // The caps (ends: 1 the one at z = 0, 2 the far one) and, in the outline
    // pass, the rings at both ends of the shaft; answers whether outlines
    // were drawn.
    virtual int DrawRodBody(CRenderState& state, int ends, int segments);
    virtual double GetEndCapHeight();
    virtual double GetShaftLength();

    // ---- answers to the screw and part interfaces ----
    int Accepts(CPart* part) override;
    int AcceptsHoleKind(int kind) override { return kind == 0 ? 1 : 0; }
    int AddNut(CView*, CModel*) override { return 0; }
    void OnUpdateAddNut(CCmdUI* ui) override;
    int IsAxleRod() override { return 1; }
    double GetThickness() override { return kDiameter; }
    double GetWeight() override { return GetLength() * 2.609; }
    // A rod read back is drawn turned by its stored head angle; one just made
    // is not.
    int IsLoose() override { return m_madeWithModel; }
    int IsDoubleEnded() override { return 1; }
    double GetUsableLength() override { return GetShaftLength(); }
    int DrawGeometry(CRenderState& state) override;
    // Shaft and caps follow from the class's constants (the head angle turns
    // the frame, outside the lists): identical rods share them. The bent rods
    // cache their own drawing and never reach the shared path.
    bool AddSharedShapeKey(CShapeKey&) override { return true; }

    int WasMadeWithModel() const { return m_madeWithModel; }

protected:
    // One bend line of a rod drawn bent: its distance along the shaft from
    // its start, and the angle in degrees.
    struct SBendLine
    {
        double x;
        double angle;
    };

    // In the outline pass, the rings at both ends of the shaft; answers
    // whether outlines are drawn.
    int DrawShaftRings(CRenderState& state, int segments);
    // The shaft cylinder and the caps, with the given slices.
    int DrawStraightRod(CRenderState& state, int ends, int slices);
    // The straight rod turned so that its axis is +x; the bent rods draw this
    // between their clip planes.
    int DrawTurnedRod(CRenderState& state);
    // The cached drawing of a rod bent at the given lines across its axis.
    int DrawBentCached(CRenderState& state, std::span<const SBendLine> bends);

    int32_t m_madeWithModel = 0;
};

// ---- plain axle rods and the pendulum rod: constants only, some with a
// weight of their own instead of the length rule ----

class C013 : public CRod
{
    TV_DECLARE_SERIAL(C013)

public:
    C013() = default;
    explicit C013(CModel* model);
    ~C013() override = default;
    int GetCatalogueIndex() override;
    double GetLength() override;
    double GetWeight() override;
};
class C013a : public CRod
{
    TV_DECLARE_SERIAL(C013a)

public:
    C013a() = default;
    explicit C013a(CModel* model);
    ~C013a() override = default;
    int GetCatalogueIndex() override;
    double GetLength() override;
    double GetWeight() override;
};
class C013b : public CRod
{
    TV_DECLARE_SERIAL(C013b)

public:
    C013b() = default;
    explicit C013b(CModel* model);
    ~C013b() override = default;
    int GetCatalogueIndex() override;
    double GetLength() override;
};
class C013c : public CRod
{
    TV_DECLARE_SERIAL(C013c)

public:
    C013c() = default;
    explicit C013c(CModel* model);
    ~C013c() override = default;
    int GetCatalogueIndex() override;
    double GetLength() override;
};
class C013d : public CRod
{
    TV_DECLARE_SERIAL(C013d)

public:
    C013d() = default;
    explicit C013d(CModel* model);
    ~C013d() override = default;
    int GetCatalogueIndex() override;
    double GetLength() override;
};
class C014 : public CRod
{
    TV_DECLARE_SERIAL(C014)

public:
    C014() = default;
    explicit C014(CModel* model);
    ~C014() override = default;
    int GetCatalogueIndex() override;
    double GetLength() override;
    double GetWeight() override;
};
class C014a : public CRod
{
    TV_DECLARE_SERIAL(C014a)

public:
    C014a() = default;
    explicit C014a(CModel* model);
    ~C014a() override = default;
    int GetCatalogueIndex() override;
    double GetLength() override;
};
class C015 : public CRod
{
    TV_DECLARE_SERIAL(C015)

public:
    C015() = default;
    explicit C015(CModel* model);
    ~C015() override = default;
    int GetCatalogueIndex() override;
    double GetLength() override;
    double GetWeight() override;
};
class C015a : public CRod
{
    TV_DECLARE_SERIAL(C015a)

public:
    C015a() = default;
    explicit C015a(CModel* model);
    ~C015a() override = default;
    int GetCatalogueIndex() override;
    double GetLength() override;
    double GetWeight() override;
};
class C015b : public CRod
{
    TV_DECLARE_SERIAL(C015b)

public:
    C015b() = default;
    explicit C015b(CModel* model);
    ~C015b() override = default;
    int GetCatalogueIndex() override;
    double GetLength() override;
    double GetWeight() override;
};
class C016 : public CRod
{
    TV_DECLARE_SERIAL(C016)

public:
    C016() = default;
    explicit C016(CModel* model);
    ~C016() override = default;
    int GetCatalogueIndex() override;
    double GetLength() override;
    double GetWeight() override;
};
class C016a : public CRod
{
    TV_DECLARE_SERIAL(C016a)

public:
    C016a() = default;
    explicit C016a(CModel* model);
    ~C016a() override = default;
    int GetCatalogueIndex() override;
    double GetLength() override;
    double GetWeight() override;
};
class C016b : public CRod
{
    TV_DECLARE_SERIAL(C016b)

public:
    C016b() = default;
    explicit C016b(CModel* model);
    ~C016b() override = default;
    int GetCatalogueIndex() override;
    double GetLength() override;
    double GetWeight() override;
};
class C017 : public CRod
{
    TV_DECLARE_SERIAL(C017)

public:
    C017() = default;
    explicit C017(CModel* model);
    ~C017() override = default;
    int GetCatalogueIndex() override;
    double GetLength() override;
    double GetWeight() override;
};
class C018a : public CRod
{
    TV_DECLARE_SERIAL(C018a)

public:
    C018a() = default;
    explicit C018a(CModel* model);
    ~C018a() override = default;
    int GetCatalogueIndex() override;
    double GetLength() override;
    double GetWeight() override;
};
class C018b : public CRod
{
    TV_DECLARE_SERIAL(C018b)

public:
    C018b() = default;
    explicit C018b(CModel* model);
    ~C018b() override = default;
    int GetCatalogueIndex() override;
    double GetLength() override;
    double GetWeight() override;
};
class C018c : public CRod
{
    TV_DECLARE_SERIAL(C018c)

public:
    C018c() = default;
    explicit C018c(CModel* model);
    ~C018c() override = default;
    int GetCatalogueIndex() override;
    double GetLength() override;
};
class C018d : public CRod
{
    TV_DECLARE_SERIAL(C018d)

public:
    C018d() = default;
    explicit C018d(CModel* model);
    ~C018d() override = default;
    int GetCatalogueIndex() override;
    double GetLength() override;
};
class C252 : public CRod
{
    TV_DECLARE_SERIAL(C252)

public:
    C252() = default;
    explicit C252(CModel* model);
    ~C252() override = default;
    int GetCatalogueIndex() override;
    double GetLength() override;
    double GetWeight() override;
};

// ---- rods with a shape of their own ----

// Crank handle with grip: drawn from its mesh, the grip in the third colour.
class C019g : public CRod
{
    TV_DECLARE_SERIAL(C019g)

public:
    C019g() = default;
    explicit C019g(CModel* model);
    ~C019g() override = default;

    // Files before the third colour entered the part record carry the grip's
    // colour after the rod's record.
    void Serialize(CArchive& ar) override;
    int GetCatalogueIndex() override;
    double GetLength() override;
    double GetWeight() override;
    int HasThirdColour() override { return 1; }
    void PlaceHoles() override;
    int DrawGeometry(CRenderState& state) override;
};

// Crank handles bent into a dog-leg: a 45 degree leg toward -x at B1 and back
// to the shaft's direction at B2.
class C019h : public CRod
{
    TV_DECLARE_SERIAL(C019h)

public:
    C019h() = default;
    explicit C019h(CModel* model);
    ~C019h() override = default;

    int GetCatalogueIndex() override;
    double GetLength() override;
    double GetWeight() override;
    int DrawGeometry(CRenderState& state) override;
    int DrawCached(CRenderState& state) override;
};

class C019s : public CRod
{
    TV_DECLARE_SERIAL(C019s)

public:
    C019s() = default;
    explicit C019s(CModel* model);
    ~C019s() override = default;

    int GetCatalogueIndex() override;
    double GetLength() override;
    double GetWeight() override;
    int DrawGeometry(CRenderState& state) override;
    int DrawCached(CRenderState& state) override;
};

// Drift: a round bar tapering to a point, drawn from its mesh.
class C036c : public CRod
{
    TV_DECLARE_SERIAL(C036c)

public:
    C036c() = default;
    explicit C036c(CModel* model);
    ~C036c() override = default;

    int GetCatalogueIndex() override;
    double GetLength() override;
    double GetWeight() override;
    void PlaceHoles() override;
    int DrawGeometry(CRenderState& state) override;
};

// Centre fork: a short rod with a toothed blade at its start. Only its rounded
// end is free, and its reference frame stays at its start.
class C065 : public CRod
{
    TV_DECLARE_SERIAL(C065)

public:
    C065() = default;
    explicit C065(CModel* model);
    ~C065() override = default;

    int GetCatalogueIndex() override;
    double GetLength() override;
    double GetWeight() override;
    double GetBoundingRadius() override { return 1.0; }
    int IsDoubleEnded() override { return 0; }
    void ApplyExtraTransform(CMatrixStack&) override {}
    int DrawGeometry(CRenderState& state) override;
};

// Crankshaft: a rod bent into one crank throw of 1/2 inch toward -x.
class C134 : public CRod
{
    TV_DECLARE_SERIAL(C134)

public:
    C134() = default;
    explicit C134(CModel* model);
    ~C134() override = default;

    int GetCatalogueIndex() override;
    double GetLength() override;
    double GetWeight() override;
    int DrawGeometry(CRenderState& state) override;
    int DrawCached(CRenderState& state) override;
};
