#pragma once

#include "framework/BendablePart.h"
#include "framework/UnbendablePart.h"

class CMesh;

// Helical springs of round wire. The keypad's *, + and - step the coil pitch
// (the gap) while one is selected; the tension spring twists its second loop
// with Shift held. They draw themselves as a helix and do not bend.
class CSpring : public CBendablePart
{
    TV_DECLARE_DYNAMIC(CSpring)

public:
    static constexpr uint32_t kKeyMultiply = 106;
    static constexpr uint32_t kKeyAdd = 107;
    static constexpr uint32_t kKeySubtract = 109;
    static constexpr double kGapStep = 0.0005;

    CSpring() = default;
    CSpring(CModel* model, double gap) : CBendablePart(model), m_gap(gap) {}
    ~CSpring() override = default;

    // The bendable record, then the gap.
    void Serialize(CArchive& ar) override;
    int OnKeyDown(uint32_t key, uint32_t repeat, uint32_t flags, CView* view) override;
    // The open turns from the current matrix on; the matrix is left at the
    // far end of the helix.
    int DrawGeometry(CRenderState& state) override;
    int GetPromptId() override { return 157; }

    virtual double GetCoilRadius() = 0;
    virtual double GetCoilCount() = 0;
    virtual double GetRestGap() = 0;
    virtual int AdjustSpring(int torsion, int step);
    virtual int AdjustTorsion(int) { return 0; }

    int StepGap(int step);
    double GetGap() const { return m_gap; }
    // 0 for *, +1 for +, -1 for - of the keypad; false for any other key.
    static bool KeyStep(uint32_t key, int& step);

protected:
    // One cross-section pair of the wire: ring A at the segment's start, ring
    // B a sixteenth of a turn on and s higher.
    struct SWire
    {
        double a[8][3], na[8][3], b[8][3], nb[8][3];
    };
    SWire BuildWire(double advance);
    // Count segments of a sixteenth of a turn each, moving the matrix on.
    static void DrawSegments(const SWire& wire, int count);
    // A line loop, or a polygon facing (0, ny, 0), through ring A.
    static void DrawRingA(const SWire& wire, bool polygon, double ny);
    // The document side of a key step: an undo step before it.
    static void BeginKeyStep(CView* view);
    static void EndKeyStep(CView* view);

    double m_gap = 0;
};

// Compression springs: closed end turns round open ones, threaded onto a rod
// or bolt through the thin holes at their two ends.
class CCompressionSpring : public CSpring
{
    TV_DECLARE_DYNAMIC(CCompressionSpring)

public:
    CCompressionSpring() = default;
    CCompressionSpring(CModel* model, double gap) : CSpring(model, gap) {}

    virtual int GetEndTurns() = 0;
    double GetThickness() override { return 0.015625; }
    double GetLength() override;
    void PlaceHoles() override;
    int OnKeyDown(uint32_t key, uint32_t repeat, uint32_t flags, CView* view) override;
    int DrawGeometry(CRenderState& state) override;
};

class C120b : public CCompressionSpring
{
    TV_DECLARE_SERIAL(C120b)

public:
    C120b() = default;
    explicit C120b(CModel* model);
    ~C120b() override = default;
    int GetCatalogueIndex() override;
    double GetCoilRadius() override { return 0.0859375; }
    double GetCoilCount() override { return 6.0; }
    double GetRestGap() override { return 0.07552083333333333; }
    int GetEndTurns() override { return 1; }
    double GetWeight() override { return 0.03; }
};

class C120c : public CCompressionSpring
{
    TV_DECLARE_SERIAL(C120c)

public:
    C120c() = default;
    explicit C120c(CModel* model);
    ~C120c() override = default;
    int GetCatalogueIndex() override;
    double GetCoilRadius() override { return (0.21875 - 0.015625) / 2; }
    double GetCoilCount() override { return 8.0; }
    double GetRestGap() override { return 0.083984375; }
    int GetEndTurns() override { return 2; }
    double GetWeight() override { return 0.03; }
};

// Shock absorber spring: mounts itself between the two bodies.
class C120dr : public CCompressionSpring
{
    TV_DECLARE_SERIAL(C120dr)

public:
    C120dr() = default;
    explicit C120dr(CModel* model);
    int GetCatalogueIndex() override;
    double GetThickness() override { return 0.031; }
    double GetCoilRadius() override { return 0.139; }
    double GetCoilCount() override { return 9.5; }
    double GetRestGap() override { return 0.10200000000000001; }
    int GetEndTurns() override { return 1; }
    double GetWeight() override { return 0.05; }
    int MountOn(CPart* part) override;
};

// Tension spring: a close-wound body with a loop at each end, the second
// loop twisted round the axis by the torsion.
class C043 : public CSpring
{
    TV_DECLARE_SERIAL(C043)

public:
    C043() = default;
    explicit C043(CModel* model);
    int GetCatalogueIndex() override;
    void Serialize(CArchive& ar) override;
    double GetThickness() override { return 0.0234375; }
    double GetCoilRadius() override { return (0.25 - 0.0234375) / 2; }
    double GetCoilCount() override { return 60 + m_torsion; }
    double GetRestGap() override { return 0.0234375; }
    double GetLength() override { return GetCoilCount() * m_gap + 2 * GetCoilRadius(); }
    double GetWeight() override { return 0.5; }
    int GetPromptId() override { return 158; }
    int AdjustSpring(int torsion, int step) override;
    int AdjustTorsion(int step) override;
    void PlaceHoles() override;
    int OnKeyDown(uint32_t key, uint32_t repeat, uint32_t flags, CView* view) override;
    int DrawGeometry(CRenderState& state) override;

    float GetTorsion() const { return m_torsion; }
    void PlaceEndHoles();
    void StepGapKeepingEnds(int step);
    void StepTorsion(int step);

private:
    float m_torsion = 0.25f;
};

// Shock absorber bodies: mesh parts mounting face to face, taking the spring.
class CShockAbsorberBody : public CUnbendablePart
{
    TV_DECLARE_DYNAMIC(CShockAbsorberBody)

public:
    static constexpr int kFemale = 478;
    static constexpr int kMale = 479;
    static constexpr int kSpring = 480;

    CShockAbsorberBody() = default;
    explicit CShockAbsorberBody(CModel* model) : CUnbendablePart(model) {}

    double GetWeight() override { return 1.0; }
    double GetBoundingRadius() override { return 1.2; }
    int HasExtraTransform() override { return 1; }
    void ApplyExtraTransform(CMatrixStack& stack) override;
    int Accepts(CPart* part) override;
    void OnUpdateAddPart(CCmdUI* ui) override;
    void CustomizeContextMenu(CContextMenu& menu) override;
    int MountOn(CPart* part) override;
    void PlaceHoles() override;
    int DrawGeometry(CRenderState& state) override;

    // The other body's index.
    virtual int GetPartnerIndex() = 0;
    virtual CMesh& GetMesh() = 0;
    virtual double GetMeshLift() = 0;
};

class C120df : public CShockAbsorberBody
{
    TV_DECLARE_SERIAL(C120df)

public:
    C120df() = default;
    explicit C120df(CModel* model);
    ~C120df() override = default;
    int GetCatalogueIndex() override;
    int GetPartnerIndex() override { return kMale; }
    CMesh& GetMesh() override;
    double GetMeshLift() override { return 0.782; }
};

class C120dm : public CShockAbsorberBody
{
    TV_DECLARE_SERIAL(C120dm)

public:
    C120dm() = default;
    explicit C120dm(CModel* model);
    ~C120dm() override = default;
    int GetCatalogueIndex() override;
    int GetPartnerIndex() override { return kFemale; }
    CMesh& GetMesh() override;
    double GetMeshLift() override { return 1.0; }
};

// Spring clip: a narrow strip curled three quarters round a rod.
class C035 : public CBendPart
{
    TV_DECLARE_SERIAL(C035)

public:
    C035() = default;
    explicit C035(CModel* model);
    int GetCatalogueIndex() override;
    double GetThickness() override { return 0.0148; }
    double GetWidth() override { return 0.21875; }
    double GetLength() override;
    double GetWeight() override { return 0.24; }
    CHole* GetReferenceHole() override;
    void ApplyRandomSpin(CMatrixStack& stack) override;
    void PlaceHoles() override;
    void BuildOutline(COutline& outline, CPointArray& normals) override;
    void CreateDefaultBends() override;
    // The radius the clip curls round: half the sheet and the rod's radius.
    double GetCurlRadius() { return GetThickness() / 2 + 0.078125; }
};
