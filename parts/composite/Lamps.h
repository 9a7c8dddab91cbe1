/*
 * Describes each part through small overrides that shared code calls back. For the magnet and the
 * holders, CMeshPart reads the mesh, hole table and trailing groups when it places holes and
 * draws. A lamp is a composite instead: the constructor of a colour class calls BuildLamp, which
 * creates three mesh pieces and links them, and each piece mounts itself on the lamp through
 * BuildPiece. The colour sets share this construction and differ in their classes and catalogue
 * indices.
 */
#pragma once

#include "framework/CompositePart.h"
#include "parts/composite/CompositePieces.h"
#include "parts/composite/MeshPart.h"

// The electrical set's permanent magnet and its holder, the lamp holder and
// the four lamps. A holder offers and takes its companions, which place
// themselves in it; a lamp's glass is drawn see-through after the opaque
// parts.

// Permanent magnet 537: its north pole in the third colour.
class C537 : public CMeshPart
{
    TV_DECLARE_SERIAL(C537)

public:
    C537() = default;
    explicit C537(CModel* model);
    ~C537() override = default;

    void Serialize(CArchive& ar) override;
    int GetCatalogueIndex() override { return 889; }
    double GetWeight() override { return 6.0; }
    double GetBoundingRadius() override { return 1.5; }
    int GetBoreKind() override { return 4; }
    // Works with the base's GetTrailingGroups of 1: the last group of the mesh is the one drawn in
    // the third colour.
    int HasThirdColour() override { return 1; }
    EElectricalMesh GetMesh() const override { return EElectricalMesh::magnet; }
    void ApplyMeshTransform() override;
    // DrawMeshOf then skips the hole drawing. The hole table is also left at the base's empty one,
    // so PlaceHoles positions nothing and only prepares the mesh.
    int DrawsHoles() override { return 0; }
    int MountOn(CPart* host) override;
};

// Magnet holder 538: a bolt 37b in its tapped side hole comes with it.
class C538 : public CMeshPart
{
    TV_DECLARE_SERIAL(C538)

public:
    C538() = default;
    explicit C538(CModel* model);
    ~C538() override = default;

    int GetCatalogueIndex() override { return 891; }
    double GetThickness() override { return 0.047; }
    double GetWeight() override { return 2.0; }
    double GetBoundingRadius() override { return 1.5; }
    EElectricalMesh GetMesh() const override { return EElectricalMesh::magnetHolder; }
    std::span<const SHoleSpec> GetHoleTable() override;
    void ApplyMeshTransform() override;
    // Goes together with CreateGrubScrew, which makes the screw announced here and hands its
    // ownership to the caller.
    int NeedsGrubScrew() override { return 1; }
    std::unique_ptr<CPart> CreateGrubScrew(CModel* model) override;
    // The companions enabled here, listed in the context menu and taken by Accepts need to stay
    // the same set.
    void OnUpdateAddPart(CCmdUI* ui) override;
    int Accepts(CPart* part) override;
    void CustomizeContextMenu(CContextMenu& menu) override;
};

// Lamp holder 539: its contacts in the third colour.
class C539 : public CMeshPart
{
    TV_DECLARE_SERIAL(C539)

public:
    C539() = default;
    explicit C539(CModel* model);
    ~C539() override = default;

    void Serialize(CArchive& ar) override;
    int GetCatalogueIndex() override { return 892; }
    double GetThickness() override { return 0.11; }
    double GetWeight() override { return 6.0; }
    double GetBoundingRadius() override { return 1.5; }
    int HasThirdColour() override { return 1; }
    EElectricalMesh GetMesh() const override { return EElectricalMesh::lampHolder; }
    std::span<const SHoleSpec> GetHoleTable() override;
    void ApplyMeshTransform() override;
    // One more than the base's default, so the last two groups of this mesh take the third colour,
    // not just the last.
    int GetTrailingGroups() override { return 2; }
    void OnUpdateAddPart(CCmdUI* ui) override;
    int Accepts(CPart* part) override;
    void CustomizeContextMenu(CContextMenu& menu) override;
};

// A lamp: insulation, contacts and glass pieces; drawn after the opaque
// parts so that its glass blends over them.
class C540 : public CCompositePart
{
    TV_DECLARE_DYNAMIC(C540)

public:
    C540() = default;
    explicit C540(CModel* model) : CCompositePart(model) {}
    ~C540() override = default;

    double GetOwnWeight() override { return 5.0; }
    double GetBoundingRadius() override { return 1.0; }
    int GetBoreKind() override { return 4; }
    int HasExtraTransform() override { return 1; }
    void ApplyExtraTransform(CMatrixStack& stack) override;
    int IsTranslucent() override { return 1; }
    int Accepts(CPart* part) override;
    int MountOn(CPart* host) override;

protected:
    // The build of a concrete lamp, from its constructor.
    template <class TInsulation, class TContacts, class TGlass> void BuildLamp(CModel* model)
    {
        // Without a model the lamp is left with no pieces, links or placement.
        if (!model)
            return;
        TakeModelDefaults(model);
        // The template arguments come in the order insulation, contacts, glass, which is _C, _B,
        // _A by class suffix. The piece constructors all have the same signature, so swapped
        // arguments would still compile and give the wrong links.
        CPart* insulation = AddPiece<TInsulation>(*this, model);
        CPart* contacts = AddPiece<TContacts>(*this, model);
        CPart* glass = AddPiece<TGlass>(*this, model);
        // The glass is the hub: contacts, insulation and the lamp itself are each linked to it,
        // not to one another. The flag is 1 here, where PlaceOnHost passes 0 for its one-way link.
        // Placement follows once pieces and links exist.
        contacts->Link(glass, 1);
        insulation->Link(glass, 1);
        Link(glass, 1);
        InitPlacement();
    }
};

// The glass, in its lamp's colour, see-through.
class C540_A : public CMeshPiece
{
    TV_DECLARE_DYNAMIC(C540_A)

public:
    C540_A() = default;
    explicit C540_A(CModel* model) : CMeshPiece(model) {}
    ~C540_A() override = default;

    EElectricalMesh GetMesh() const override { return EElectricalMesh::lampGlass; }
    int ApplyMainMaterial(CRenderState& state) override;
    int DrawGeometry(CRenderState& state) override;
    // Reverses the true that CMeshPart returns, so the glass stays out of the geometry shared by a
    // class. The contacts and the insulation keep sharing theirs.
    bool AddSharedShapeKey(CShapeKey&) override { return false; }
};

// The contacts of a lamp. Only the mesh is settled here; the colour classes below add the
// catalogue index, and drawing and mounting come from CMeshPart and CMeshPiece.
class C540_B : public CMeshPiece
{
    TV_DECLARE_DYNAMIC(C540_B)

public:
    C540_B() = default;
    explicit C540_B(CModel* model) : CMeshPiece(model) {}
    ~C540_B() override = default;

    EElectricalMesh GetMesh() const override { return EElectricalMesh::lampContacts; }
};

// The insulation of a lamp, arranged like the contacts: the mesh here, the catalogue index in the
// colour classes.
class C540_C : public CMeshPiece
{
    TV_DECLARE_DYNAMIC(C540_C)

public:
    C540_C() = default;
    explicit C540_C(CModel* model) : CMeshPiece(model) {}
    ~C540_C() override = default;

    EElectricalMesh GetMesh() const override { return EElectricalMesh::lampInsulation; }
};

// The run-time classes of one lamp colour and its three pieces.
#define TV_IMPLEMENT_LAMP(name)                                                                              \
    TV_IMPLEMENT_SERIAL(name, C540, kVersionableSchema)                                                      \
    TV_IMPLEMENT_SERIAL(name##_A, C540_A, kVersionableSchema)                                                \
    TV_IMPLEMENT_SERIAL(name##_B, C540_B, kVersionableSchema)                                                \
    TV_IMPLEMENT_SERIAL(name##_C, C540_C, kVersionableSchema)

// One lamp colour: the lamp and its three pieces, the contacts and the
// insulation with entries of their own.
class C540c_A : public C540_A
{
    // TV_IMPLEMENT_LAMP pastes _A, _B and _C onto the lamp's name, so the piece classes of a
    // colour must keep exactly these suffixes.
    TV_DECLARE_SERIAL(C540c_A)

public:
    C540c_A() = default;
    // A hole count of 0 skips AddHoles, but PlaceHoles still runs and prepares the mesh's edge
    // flags. The mode is left at its default, kSlave, and the lamp becomes the piece's master.
    C540c_A(CModel* model, CPart* lamp) : C540_A(model) { BuildPiece(model, lamp, 0); }
};

class C540c_B : public C540_B
{
    TV_DECLARE_SERIAL(C540c_B)

public:
    C540c_B() = default;
    C540c_B(CModel* model, CPart* lamp) : C540_B(model) { BuildPiece(model, lamp, 0); }
    // Within a colour the contacts take the lamp's index plus 2 and the insulation plus 3: 894,
    // 896 and 897 here. The next colour starts four higher, at 898. The glass has no index of its
    // own and goes through CompositeIndexOf in CMeshPiece.
    int GetCatalogueIndex() override { return 896; }
};

class C540c_C : public C540_C
{
    TV_DECLARE_SERIAL(C540c_C)

public:
    C540c_C() = default;
    C540c_C(CModel* model, CPart* lamp) : C540_C(model) { BuildPiece(model, lamp, 0); }
    int GetCatalogueIndex() override { return 897; }
};

class C540c : public C540
{
    TV_DECLARE_SERIAL(C540c)

public:
    // Creates a lamp without pieces; they are built only by the constructor that takes a model.
    C540c() = default;
    // The build belongs in this body, not in the C540 constructor: by now virtual calls on the
    // lamp reach this class, so a piece that asks its composite for the catalogue index gets 894.
    explicit C540c(CModel* model) : C540(model) { BuildLamp<C540c_C, C540c_B, C540c_A>(model); }
    int GetCatalogueIndex() override { return 894; }
};

class C540j_A : public C540_A
{
    TV_DECLARE_SERIAL(C540j_A)

public:
    C540j_A() = default;
    C540j_A(CModel* model, CPart* lamp) : C540_A(model) { BuildPiece(model, lamp, 0); }
};

class C540j_B : public C540_B
{
    TV_DECLARE_SERIAL(C540j_B)

public:
    C540j_B() = default;
    C540j_B(CModel* model, CPart* lamp) : C540_B(model) { BuildPiece(model, lamp, 0); }
    // Lamp index 898 plus 2; the insulation below follows with 901.
    int GetCatalogueIndex() override { return 900; }
};

class C540j_C : public C540_C
{
    TV_DECLARE_SERIAL(C540j_C)

public:
    C540j_C() = default;
    C540j_C(CModel* model, CPart* lamp) : C540_C(model) { BuildPiece(model, lamp, 0); }
    int GetCatalogueIndex() override { return 901; }
};

class C540j : public C540
{
    TV_DECLARE_SERIAL(C540j)

public:
    C540j() = default;
    // All three arguments must come from the same colour set. A piece of another set would compile
    // here, but bring that set's run-time class and catalogue index into this lamp.
    explicit C540j(CModel* model) : C540(model) { BuildLamp<C540j_C, C540j_B, C540j_A>(model); }
    int GetCatalogueIndex() override { return 898; }
};

class C540r_A : public C540_A
{
    TV_DECLARE_SERIAL(C540r_A)

public:
    C540r_A() = default;
    C540r_A(CModel* model, CPart* lamp) : C540_A(model) { BuildPiece(model, lamp, 0); }
};

class C540r_B : public C540_B
{
    TV_DECLARE_SERIAL(C540r_B)

public:
    C540r_B() = default;
    C540r_B(CModel* model, CPart* lamp) : C540_B(model) { BuildPiece(model, lamp, 0); }
    // Lamp index 902 plus 2; the insulation below follows with 905.
    int GetCatalogueIndex() override { return 904; }
};

class C540r_C : public C540_C
{
    TV_DECLARE_SERIAL(C540r_C)

public:
    C540r_C() = default;
    C540r_C(CModel* model, CPart* lamp) : C540_C(model) { BuildPiece(model, lamp, 0); }
    int GetCatalogueIndex() override { return 905; }
};

class C540r : public C540
{
    TV_DECLARE_SERIAL(C540r)

public:
    C540r() = default;
    explicit C540r(CModel* model) : C540(model) { BuildLamp<C540r_C, C540r_B, C540r_A>(model); }
    int GetCatalogueIndex() override { return 902; }
};

class C540v_A : public C540_A
{
    TV_DECLARE_SERIAL(C540v_A)

public:
    C540v_A() = default;
    C540v_A(CModel* model, CPart* lamp) : C540_A(model) { BuildPiece(model, lamp, 0); }
};

class C540v_B : public C540_B
{
    TV_DECLARE_SERIAL(C540v_B)

public:
    C540v_B() = default;
    C540v_B(CModel* model, CPart* lamp) : C540_B(model) { BuildPiece(model, lamp, 0); }
    // Lamp index 906 plus 2; the insulation below follows with 909.
    int GetCatalogueIndex() override { return 908; }
};

class C540v_C : public C540_C
{
    TV_DECLARE_SERIAL(C540v_C)

public:
    C540v_C() = default;
    C540v_C(CModel* model, CPart* lamp) : C540_C(model) { BuildPiece(model, lamp, 0); }
    int GetCatalogueIndex() override { return 909; }
};

class C540v : public C540
{
    TV_DECLARE_SERIAL(C540v)

public:
    C540v() = default;
    explicit C540v(CModel* model) : C540(model) { BuildLamp<C540v_C, C540v_B, C540v_A>(model); }
    int GetCatalogueIndex() override { return 906; }
};
