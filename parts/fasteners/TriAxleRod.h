#pragma once

#include "parts/fasteners/CatalogueClass.h"
#include "parts/fasteners/Rod.h"

// A rod of the tri-axle system, in metric lengths, drawn from its mesh: it
// also takes the tri-axle bores and holes, and all its length threads.
class CTriAxleRod : public CRod
{
    TV_DECLARE_DYNAMIC(CTriAxleRod)

public:
    static constexpr double kMillimetre = 0.03937007874015748;

    CTriAxleRod() = default;
    explicit CTriAxleRod(CModel* model);
    ~CTriAxleRod() override = default;

    int Accepts(CPart* part) override;
    int AcceptsHoleKind(int kind) override { return kind == 0 || kind == 2 ? 1 : 0; }
    double GetRadius() override { return 0.0815; }
    double GetUsableLength() override { return GetLength(); }
    // The mesh of the class's catalogue index.
    void PlaceHoles() override;
    int DrawGeometry(CRenderState& state) override;
};

#define TV_DECLARE_TRI_AXLE_ROD(name)                                                                        \
    TV_DECLARE_CATALOGUE_CLASS(name, CTriAxleRod, double GetLength() override;)

TV_DECLARE_TRI_AXLE_ROD(C315)
TV_DECLARE_TRI_AXLE_ROD(C315a)
TV_DECLARE_TRI_AXLE_ROD(C315b)
TV_DECLARE_TRI_AXLE_ROD(C316)
TV_DECLARE_TRI_AXLE_ROD(C316a)
TV_DECLARE_TRI_AXLE_ROD(C316b)
TV_DECLARE_TRI_AXLE_ROD(C317)
TV_DECLARE_TRI_AXLE_ROD(C318c)
TV_DECLARE_TRI_AXLE_ROD(CB634)

#undef TV_DECLARE_TRI_AXLE_ROD

// Pivot axle: a short headed pin drawn from its mesh; round holes only, and
// no nut.
class C260d : public CScrew
{
    TV_DECLARE_SERIAL(C260d)

public:
    C260d() = default;
    explicit C260d(CModel* model);
    ~C260d() override = default;

    int GetCatalogueIndex() override;
    double GetLength() override { return 0.5; }
    double GetWeight() override { return 1.0; }
    double GetBoundingRadius() override { return 1.0; }
    int AcceptsHoleKind(int kind) override { return kind == 0 ? 1 : 0; }
    void OnUpdateAddNut(CCmdUI* ui) override;
    void PlaceHoles() override;
    int DrawGeometry(CRenderState& state) override;
};
