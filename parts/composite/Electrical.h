#pragma once

#include "framework/CompositePart.h"
#include "parts/composite/CompositePieces.h"
#include "parts/composite/MeshPart.h"
#include "parts/fasteners/RodPart.h"
#include "parts/strips/Strip.h"

// The electrical set's coils, core holder, cores, short circuit piece and
// insulating spacer. They carry no electrical state: they fit into each
// other as companions (a selected part offers and accepts the others, and a
// new one places itself on it).

// Rectangular coil 520 on its base: contacts, coil and body pieces.
class C520 : public CCompositePart
{
    TV_DECLARE_SERIAL(C520)

public:
    C520() = default;
    explicit C520(CModel* model);
    ~C520() override = default;

    int GetCatalogueIndex() override { return 871; }
    double GetOwnWeight() override { return 5.0; }
    double GetBoundingRadius() override { return 2.0; }
    void OnUpdateAddPart(CCmdUI* ui) override;
    int Accepts(CPart* part) override;
    void CustomizeContextMenu(CContextMenu& menu) override;
    int MountOn(CPart* host) override;
};

class C520_A : public CMeshPiece
{
    TV_DECLARE_SERIAL(C520_A)

public:
    C520_A() = default;
    C520_A(CModel* model, CPart* coil);
    ~C520_A() override = default;

    EElectricalMesh GetMesh() const override { return EElectricalMesh::coil520Body; }
    std::span<const SHoleSpec> GetHoleTable() override;
    int DrawsHoles() override { return 1; }
};

class C520_B : public CMeshPiece
{
    TV_DECLARE_SERIAL(C520_B)

public:
    C520_B() = default;
    C520_B(CModel* model, CPart* coil);
    ~C520_B() override = default;

    int GetCatalogueIndex() override { return 873; }
    EElectricalMesh GetMesh() const override { return EElectricalMesh::coil520Winding; }
};

class C520_C : public CMeshPiece
{
    TV_DECLARE_SERIAL(C520_C)

public:
    C520_C() = default;
    C520_C(CModel* model, CPart* coil);
    ~C520_C() override = default;

    int GetCatalogueIndex() override { return 874; }
    EElectricalMesh GetMesh() const override { return EElectricalMesh::coil520Contacts; }
};

// Cylindrical coil 522: contacts, coil and body pieces; it turns about the
// middle of its length.
class C522 : public CCompositePart
{
    TV_DECLARE_SERIAL(C522)

public:
    C522() = default;
    explicit C522(CModel* model);
    ~C522() override = default;

    int GetCatalogueIndex() override { return 875; }
    double GetOwnWeight() override { return 5.0; }
    double GetBoundingRadius() override { return 2.0; }
    int HasExtraTransform() override { return 1; }
    void ApplyExtraTransform(CMatrixStack& stack) override;
    void OnUpdateAddPart(CCmdUI* ui) override;
    int Accepts(CPart* part) override;
    void CustomizeContextMenu(CContextMenu& menu) override;
    int MountOn(CPart* host) override;
};

class C522_A : public CMeshPiece
{
    TV_DECLARE_SERIAL(C522_A)

public:
    C522_A() = default;
    C522_A(CModel* model, CPart* coil);
    ~C522_A() override = default;

    EElectricalMesh GetMesh() const override { return EElectricalMesh::coil522Body; }
    std::span<const SHoleSpec> GetHoleTable() override;
    int DrawsHoles() override { return 1; }
};

class C522_B : public CMeshPiece
{
    TV_DECLARE_SERIAL(C522_B)

public:
    C522_B() = default;
    C522_B(CModel* model, CPart* coil);
    ~C522_B() override = default;

    int GetCatalogueIndex() override { return 877; }
    EElectricalMesh GetMesh() const override { return EElectricalMesh::coil522Winding; }
};

class C522_C : public CMeshPiece
{
    TV_DECLARE_SERIAL(C522_C)

public:
    C522_C() = default;
    C522_C(CModel* model, CPart* coil);
    ~C522_C() override = default;

    int GetCatalogueIndex() override { return 878; }
    EElectricalMesh GetMesh() const override { return EElectricalMesh::coil522Contacts; }
};

// Core holder 525: a short strip drawn from its mesh, one hole.
class C525 : public CStrip
{
    TV_DECLARE_SERIAL(C525)

public:
    C525() = default;
    explicit C525(CModel* model);
    ~C525() override = default;

    int GetCatalogueIndex() override { return 879; }
    double GetThickness() override { return 0.014803149606299214; }
    double GetLength() override { return 1.25; }
    int GetHoleCount() override { return 1; }
    int HasExtraTransform() override { return 1; }
    void ApplyExtraTransform(CMatrixStack& stack) override;
    void PlaceHoles() override;
    void BuildOutline(COutline&, CPointArray&) override {}
    int DrawGeometry(CRenderState& state) override;
    bool AddSharedShapeKey(CShapeKey&) override { return true; }
    void OnUpdateAddPart(CCmdUI* ui) override;
    int Accepts(CPart* part) override;
    void CustomizeContextMenu(CContextMenu& menu) override;
    int MountOn(CPart* host) override;
};

// Core 526 for the rectangular coil and the magnet holder.
class C526 : public CRodPart
{
    TV_DECLARE_SERIAL(C526)

public:
    C526() = default;
    explicit C526(CModel* model);
    ~C526() override = default;

    int GetCatalogueIndex() override { return 880; }
    double GetThickness() override { return 0.25; }
    double GetWeight() override { return 18.0; }
    double GetBoundingRadius() override { return 2.0; }
    int HasExtraTransform() override { return 1; }
    void ApplyExtraTransform(CMatrixStack& stack) override;
    void ApplyRandomSpin(CMatrixStack&) override {}
    void PlaceHoles() override;
    int DrawGeometry(CRenderState& state) override;
    bool AddSharedShapeKey(CShapeKey&) override { return true; }
    int MountOn(CPart* host) override;
};

// The cylindrical coil's cores: the slotted 527 and the plain 528 both take
// the coil, which then sits exactly on them.
class C527 : public CRodPart
{
    TV_DECLARE_SERIAL(C527)

public:
    C527() = default;
    explicit C527(CModel* model);
    ~C527() override = default;

    int GetCatalogueIndex() override { return 881; }
    double GetWeight() override { return 18.0; }
    double GetBoundingRadius() override { return 2.0; }
    int HasExtraTransform() override { return 1; }
    void ApplyExtraTransform(CMatrixStack& stack) override;
    void ApplyRandomSpin(CMatrixStack&) override {}
    void PlaceHoles() override;
    int DrawGeometry(CRenderState& state) override;
    bool AddSharedShapeKey(CShapeKey&) override { return true; }
    void OnUpdateAddPart(CCmdUI* ui) override;
    int Accepts(CPart* part) override;
    void CustomizeContextMenu(CContextMenu& menu) override;
    int MountOn(CPart* host) override;
};

// A round bar with a threaded bore and a tapped hole at each end face: the
// plain core 528 and the insulating spacer 564.
class CTappedBar : public CUnbendablePart
{
    TV_DECLARE_DYNAMIC(CTappedBar)

public:
    CTappedBar() = default;
    explicit CTappedBar(CModel* model) : CUnbendablePart(model) {}
    ~CTappedBar() override = default;

    int HasExtraTransform() override { return 1; }
    void ApplyExtraTransform(CMatrixStack& stack) override;
    int ApplySideMaterial(CRenderState& state) override { return ApplyMainMaterial(state); }
    void PlaceHoles() override;
    int DrawGeometry(CRenderState& state) override;
    bool AddSharedShapeKey(CShapeKey&) override { return true; }
};

class C528 : public CTappedBar
{
    TV_DECLARE_SERIAL(C528)

public:
    C528() = default;
    explicit C528(CModel* model);
    ~C528() override = default;

    int GetCatalogueIndex() override { return 882; }
    double GetThickness() override { return 1.0; }
    double GetWeight() override { return 11.0; }
    double GetBoundingRadius() override { return 1.5; }
    void OnUpdateAddPart(CCmdUI* ui) override;
    int Accepts(CPart* part) override;
    void CustomizeContextMenu(CContextMenu& menu) override;
    int MountOn(CPart* host) override;
};

class C564 : public CTappedBar
{
    TV_DECLARE_SERIAL(C564)

public:
    C564() = default;
    explicit C564(CModel* model);
    ~C564() override = default;

    int GetCatalogueIndex() override { return 926; }
    double GetThickness() override { return 0.5; }
    double GetWeight() override { return 0.3333333333333333; }
    double GetBoundingRadius() override { return 1.0; }
};

// Short circuit piece 554: kept off every bolt and rod.
class C554 : public CMeshPart
{
    TV_DECLARE_SERIAL(C554)

public:
    C554() = default;
    explicit C554(CModel* model);
    ~C554() override = default;

    int GetCatalogueIndex() override { return 920; }
    double GetThickness() override { return 0.0481496062992126; }
    double GetWeight() override { return 4.0; }
    double GetBoundingRadius() override { return 1.0; }
    int GetBoreKind() override { return 4; }
    EElectricalMesh GetMesh() const override { return EElectricalMesh::shortCircuitPiece; }
    int DrawsHoles() override { return 0; }
    int MountOn(CPart* host) override;
};

// Whether the cores of the cylindrical coil take it, shared by 527 and 528.
int CoreAcceptsCoil(CPart* part);
// The cylindrical coil on its core: in the core's frame.
int MountOnCylindricalCoil(CPart& core, CPart* host);

// A coil's build: its colours, then contacts, coil and body in that order
// (the stored order), each linked both ways with the body, the coil linked
// with the body, and every piece placed.
template <class TContacts, class TCoil, class TBody> void BuildCoil(CCompositePart& coil, CModel* model)
{
    if (!model)
        return;
    coil.TakeModelDefaults(model);
    CPart* contacts = AddPiece<TContacts>(coil, model);
    CPart* winding = AddPiece<TCoil>(coil, model);
    CPart* body = AddPiece<TBody>(coil, model);
    contacts->Link(body, 1);
    winding->Link(body, 1);
    coil.Link(body, 1);
    coil.InitPlacement();
}
