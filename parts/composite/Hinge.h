#pragma once

#include "framework/BendPart.h"
#include "framework/CompositePart.h"
#include "framework/GeneralBend.h"
#include "parts/fasteners/Rod.h"

// A hinge: two leaves of one class with opposite sides, the second turned
// half round so that their knuckles interleave, and a pin through both
// knuckles. The leaves are fixed to the hinge through their knuckle hole and
// turn about it; the pin is picked by itself, and removing it frees the
// leaves.
class CHinge : public CCompositePart
{
    TV_DECLARE_DYNAMIC(CHinge)

public:
    CHinge() = default;
    explicit CHinge(CModel* model) : CCompositePart(model) {}
    ~CHinge() override = default;

    // The arrows and the pivot sit at the centroid of the selected pieces
    // (of all of them when the hinge as a whole is selected); not turned.
    void GetReferenceFrame(CView* view, float out[16]) override;
    // The leaves turn about the pin by themselves: only the pin takes the
    // whole hinge along.
    bool MovesWithPiece(const CPart* piece) override;

protected:
    // Leaf +1, leaf -1, the pin; then the pin is threaded through the
    // knuckle hole of the first and then of the second leaf, moving nothing.
    template <class TLeaf, class TPin> void BuildHinge(CModel* model);

private:
    static void ThreadPin(CPart* pin, CPart* first, CPart* second);
};

// A leaf: a sheet whose hinge edge (x = L/2) carries knuckle tabs curled
// three quarters of a turn round the pin by eight fixed bends.
class CHingeLeaf : public CBendPart
{
    TV_DECLARE_DYNAMIC(CHingeLeaf)

public:
    CHingeLeaf() = default;
    explicit CHingeLeaf(CModel* model) : CBendPart(model) {}
    ~CHingeLeaf() override = default;

    // The pin axis's height above the leaf's mid-plane.
    virtual double GetKnuckleRadius() = 0;
    // One eighth of the curled length, and the first bend's offset.
    virtual double GetKnuckleStep();
    virtual double GetFirstBendOffset();

    // The part record, then the side.
    void Serialize(CArchive& ar) override;
    int GetCatalogueIndex() override;
    int MountOn(CPart* hinge) override;
    void CreateDefaultBends() override;
    int IsSlaved() override;
    // A leaf is picked by itself, not as its hinge.
    int OnPick(CView* view, CModel* model, uint32_t flags, int mode) override;
    // A leaf turns about its knuckle on the pin, whatever else holds it.
    int BeginDrag(CView* view) override;
    CHole* GetFixingHole() override;
    // Turning about the knuckle: along x and y and about z only.
    int GetEnabledArrows(CView* view) override;
    int GetSide() const { return m_side; }

protected:
    // Side, mode, master and place, colours, holes.
    void SetUp(CModel* model, CPart* hinge, int side, int holeCount);
    // Hole 0, the knuckle hole on the pin axis.
    void PlaceKnuckleHole();

    int32_t m_side = 1;
};

// The pin: a plain rod along the hinge line at the knuckles' height.
class CHingePin : public CRod
{
    TV_DECLARE_DYNAMIC(CHingePin)

public:
    CHingePin() = default;
    explicit CHingePin(CModel* model) : CRod(model) {}
    ~CHingePin() override = default;

    // The pin's axis in the hinge: its offset (y, z) after the quarter turn.
    virtual void GetPinOffset(double& y, double& z) = 0;

    int MountOn(CPart* hinge) override;
    int DrawGeometry(CRenderState& state) override;
    int GetEnabledArrows(CView*) override { return 0; }
    CHole* GetFixingHole() override;
    // Frees the leaves before it goes.
    int Remove(CView* view, CModel* model, int keepScrews) override;

protected:
    void SetUp(CModel* model, CPart* hinge);
};

template <class TLeaf, class TPin> void CHinge::BuildHinge(CModel* model)
{
    if (!model)
        return;
    CPart* first = AddSubPart(std::make_unique<TLeaf>(model, this, 1));
    CPart* second = AddSubPart(std::make_unique<TLeaf>(model, this, -1));
    CPart* pin = AddSubPart(std::make_unique<TPin>(model, this));
    ThreadPin(pin, first, second);
}
