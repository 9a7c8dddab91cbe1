#pragma once

#include "framework/CompositePart.h"
#include "parts/composite/CompositePieces.h"
#include "parts/composite/MeshPart.h"

// The battery boxes, 6 and 3 volt: covers, lever, nuts and bolts and body
// pieces and a hidden screw on which the lever turns. The two differ in
// their meshes, a few hole places and their weight.

// Where a box's holes lie (along y) and which meshes it draws.
struct SBatteryLayout
{
    double pivotY; // the body's hole and the lever's fixing hole
    double coverY; // the covers' holes, either end
    double leverY; // the lever's other hole
    EElectricalMesh body, covers, lever, nuts;
};

extern const SBatteryLayout kBattery6VLayout;
extern const SBatteryLayout kBattery3VLayout;

// A battery box piece: its side faces in its main material.
class CBatteryPiece : public CMeshPiece
{
    TV_DECLARE_DYNAMIC(CBatteryPiece)

public:
    CBatteryPiece() = default;
    explicit CBatteryPiece(CModel* model) : CMeshPiece(model) {}
    ~CBatteryPiece() override = default;

    virtual const SBatteryLayout& GetLayout() const = 0;
    int ApplySideMaterial(CRenderState& state) override { return ApplyMainMaterial(state); }
    int DrawsHoles() override { return 1; }
    // Only the turn about the axis while the view pivots on its fixing hole.
    int GetEnabledArrows(CView* view) override;
};

class CBatteryBody : public CBatteryPiece
{
    TV_DECLARE_DYNAMIC(CBatteryBody)

public:
    CBatteryBody() = default;
    explicit CBatteryBody(CModel* model) : CBatteryPiece(model) {}
    ~CBatteryBody() override = default;

    EElectricalMesh GetMesh() const override { return GetLayout().body; }
    void PlaceHoles() override;
};

class CBatteryCovers : public CBatteryPiece
{
    TV_DECLARE_DYNAMIC(CBatteryCovers)

public:
    CBatteryCovers() = default;
    explicit CBatteryCovers(CModel* model) : CBatteryPiece(model) {}
    ~CBatteryCovers() override = default;

    double GetThickness() override { return 0.03937007874015748; }
    EElectricalMesh GetMesh() const override { return GetLayout().covers; }
    void PlaceHoles() override;
    int GetEnabledArrows(CView* view) override { return CPart::GetEnabledArrows(view); }
};

// The lever: picked by itself, it turns about its fixing hole on the hidden
// screw; it is never deleted on its own.
class CBatteryLever : public CBatteryPiece
{
    TV_DECLARE_DYNAMIC(CBatteryLever)

public:
    CBatteryLever() = default;
    explicit CBatteryLever(CModel* model) : CBatteryPiece(model) {}
    ~CBatteryLever() override = default;

    double GetThickness() override { return 0.23661417322834646; }
    EElectricalMesh GetMesh() const override { return GetLayout().lever; }
    void PlaceHoles() override;
    CHole* GetFixingHole() override;
    int Delete(CView*, CModel*) override { return 0; }
};

class CBatteryNuts : public CBatteryPiece
{
    TV_DECLARE_DYNAMIC(CBatteryNuts)

public:
    CBatteryNuts() = default;
    explicit CBatteryNuts(CModel* model) : CBatteryPiece(model) {}
    ~CBatteryNuts() override = default;

    EElectricalMesh GetMesh() const override { return GetLayout().nuts; }
};

// The box: builds its pieces and joins the lever to the body; files from
// before the nuts and bolts existed gain them when read.
class CBatteryBox : public CCompositePart
{
    TV_DECLARE_DYNAMIC(CBatteryBox)

public:
    CBatteryBox() = default;
    explicit CBatteryBox(CModel* model) : CCompositePart(model) {}
    ~CBatteryBox() override = default;

    double GetBoundingRadius() override { return 4.0; }
    void Serialize(CArchive& ar) override;
    int GetEnabledArrows(CView* view) override;

protected:
    // A nuts-and-bolts piece of the box's own kind.
    virtual std::unique_ptr<CPart> NewNuts(CModel* model) = 0;

    template <class TCovers, class TLever, class TNuts, class TBody> void BuildBox(CModel* model)
    {
        if (!model)
            return;
        TakeModelDefaults(model);
        CPart* covers = AddPiece<TCovers>(*this, model);
        CPart* lever = AddPiece<TLever>(*this, model);
        CPart* nuts = AddPiece<TNuts>(*this, model);
        CPart* body = AddPiece<TBody>(*this, model);
        JoinPieces(model, covers, lever, nuts, body);
    }

private:
    void JoinPieces(CModel* model, CPart* covers, CPart* lever, CPart* nuts, CPart* body);
};

// The run-time classes of one box and its four pieces.
#define TV_IMPLEMENT_BATTERY_BOX(name)                                                                       \
    TV_IMPLEMENT_SERIAL(name, CBatteryBox, kVersionableSchema)                                               \
    TV_IMPLEMENT_SERIAL(name##_A, CBatteryBody, kVersionableSchema)                                          \
    TV_IMPLEMENT_SERIAL(name##_B, CBatteryCovers, kVersionableSchema)                                        \
    TV_IMPLEMENT_SERIAL(name##_C, CBatteryLever, kVersionableSchema)                                         \
    TV_IMPLEMENT_SERIAL(name##_D, CBatteryNuts, kVersionableSchema)

// One box: the box and its four pieces.
class CA652_A : public CBatteryBody
{
    TV_DECLARE_SERIAL(CA652_A)

public:
    CA652_A() = default;
    CA652_A(CModel* model, CPart* box) : CBatteryBody(model) { BuildPiece(model, box, 1); }
    const SBatteryLayout& GetLayout() const override { return kBattery6VLayout; }
};

class CA652_B : public CBatteryCovers
{
    TV_DECLARE_SERIAL(CA652_B)

public:
    CA652_B() = default;
    CA652_B(CModel* model, CPart* box) : CBatteryCovers(model) { BuildPiece(model, box, 4); }
    int GetCatalogueIndex() override { return 945; }
    const SBatteryLayout& GetLayout() const override { return kBattery6VLayout; }
};

class CA652_C : public CBatteryLever
{
    TV_DECLARE_SERIAL(CA652_C)

public:
    CA652_C() = default;
    CA652_C(CModel* model, CPart* box) : CBatteryLever(model) { BuildPiece(model, box, 2, kFixed); }
    int GetCatalogueIndex() override { return 946; }
    const SBatteryLayout& GetLayout() const override { return kBattery6VLayout; }
};

class CA652_D : public CBatteryNuts
{
    TV_DECLARE_SERIAL(CA652_D)

public:
    CA652_D() = default;
    CA652_D(CModel* model, CPart* box) : CBatteryNuts(model) { BuildPiece(model, box, 0); }
    int GetCatalogueIndex() override { return 947; }
    const SBatteryLayout& GetLayout() const override { return kBattery6VLayout; }
};

class CA652 : public CBatteryBox
{
    TV_DECLARE_SERIAL(CA652)

public:
    CA652() = default;
    explicit CA652(CModel* model) : CBatteryBox(model)
    {
        BuildBox<CA652_B, CA652_C, CA652_D, CA652_A>(model);
    }
    int GetCatalogueIndex() override { return 943; }
    double GetOwnWeight() override { return 66.0; }

protected:
    std::unique_ptr<CPart> NewNuts(CModel* model) override { return std::make_unique<CA652_D>(model, this); }
};

class CA652_3V_A : public CBatteryBody
{
    TV_DECLARE_SERIAL(CA652_3V_A)

public:
    CA652_3V_A() = default;
    CA652_3V_A(CModel* model, CPart* box) : CBatteryBody(model) { BuildPiece(model, box, 1); }
    const SBatteryLayout& GetLayout() const override { return kBattery3VLayout; }
};

class CA652_3V_B : public CBatteryCovers
{
    TV_DECLARE_SERIAL(CA652_3V_B)

public:
    CA652_3V_B() = default;
    CA652_3V_B(CModel* model, CPart* box) : CBatteryCovers(model) { BuildPiece(model, box, 4); }
    int GetCatalogueIndex() override { return 950; }
    const SBatteryLayout& GetLayout() const override { return kBattery3VLayout; }
};

class CA652_3V_C : public CBatteryLever
{
    TV_DECLARE_SERIAL(CA652_3V_C)

public:
    CA652_3V_C() = default;
    CA652_3V_C(CModel* model, CPart* box) : CBatteryLever(model) { BuildPiece(model, box, 2, kFixed); }
    int GetCatalogueIndex() override { return 951; }
    const SBatteryLayout& GetLayout() const override { return kBattery3VLayout; }
};

class CA652_3V_D : public CBatteryNuts
{
    TV_DECLARE_SERIAL(CA652_3V_D)

public:
    CA652_3V_D() = default;
    CA652_3V_D(CModel* model, CPart* box) : CBatteryNuts(model) { BuildPiece(model, box, 0); }
    int GetCatalogueIndex() override { return 952; }
    const SBatteryLayout& GetLayout() const override { return kBattery3VLayout; }
};

class CA652_3V : public CBatteryBox
{
    TV_DECLARE_SERIAL(CA652_3V)

public:
    CA652_3V() = default;
    explicit CA652_3V(CModel* model) : CBatteryBox(model)
    {
        BuildBox<CA652_3V_B, CA652_3V_C, CA652_3V_D, CA652_3V_A>(model);
    }
    int GetCatalogueIndex() override { return 948; }
    double GetOwnWeight() override { return 40.0; }

protected:
    std::unique_ptr<CPart> NewNuts(CModel* model) override
    {
        return std::make_unique<CA652_3V_D>(model, this);
    }
};
