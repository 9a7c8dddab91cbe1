#pragma once

#include "framework/BendablePart.h"
#include "framework/CompositePart.h"
#include "framework/GeneralBend.h"
#include "framework/UnbendablePart.h"

// An eccentric: a strap whose ring embraces two discs, and bosses that sit
// off-centre on the discs at the throws. Hidden screws hold it together: one
// is the common axis of the strap and the discs, one per boss passes through
// the discs at its throw. The strap and the discs turn about the axis; the
// bosses are slaved to the eccentric and carry grub screws.
class CEccentric : public CCompositePart
{
    TV_DECLARE_DYNAMIC(CEccentric)

public:
    CEccentric() = default;
    explicit CEccentric(CModel* model) : CCompositePart(model) {}
    ~CEccentric() override = default;

    int HasExtraTransform() override { return 1; }
    void ApplyExtraTransform(CMatrixStack& stack) override;
    // The bosses first: a rod through the strap's arm or a disc would turn
    // the eccentric about no throw.
    std::vector<CPart*> GetInsertionOrder() const override;

protected:
    // The strap, then both discs onto the common hidden screw S1, the second
    // disc turned over.
    static void JoinStrapAndDiscs(CPart* s1, CPart* strap, CPart* b1, CPart* b2);
};

// The strap's outline and holes, per class.
struct SStrapShape
{
    double armEndY;
    double shoulderY;
    double ringRadius;
    double ringStart; // degrees
    double ringEnd;   // degrees, reached the long way round
    double holeY[2];
    double boreRadius;
};

class CEccentricStrap : public CBendablePart
{
    TV_DECLARE_DYNAMIC(CEccentricStrap)

public:
    static constexpr double kThickness = 0.032;

    CEccentricStrap() = default;
    CEccentricStrap(CModel* model, CPart* eccentric);
    ~CEccentricStrap() override = default;

    virtual const SStrapShape& GetShape() = 0;

    int GetCatalogueIndex() override;
    double GetThickness() override { return kThickness; }
    void BuildOutline(COutline& outline, CPointArray& normals) override;
    void PlaceHoles() override;
    // The bore, on the common hidden screw.
    CHole* GetFixingHole() override;
    int GetEnabledArrows(CView* view) override;
    int Delete(CView*, CModel*) override { return 0; }
};

class CEccentricDisc : public CUnbendablePart
{
    TV_DECLARE_DYNAMIC(CEccentricDisc)

public:
    static constexpr double kThickness = 0.032;

    CEccentricDisc() = default;
    CEccentricDisc(CModel* model, CPart* eccentric);
    ~CEccentricDisc() override = default;

    virtual double GetDiscRadius() = 0;
    // Per full turn; 0 the default step.
    virtual int GetSegmentCount() = 0;
    // The throw holes after the centre hole.
    virtual void PlaceThrowHoles() = 0;

    double GetThickness() override { return kThickness; }
    int MountOn(CPart* eccentric) override;
    void BuildOutline(COutline& outline, CPointArray& normals) override;
    void PlaceHoles() override;
    CHole* GetFixingHole() override;
    int GetEnabledArrows(CView* view) override;
    int Delete(CView*, CModel*) override { return 0; }

protected:
    // A throw hole (not visible): a joint for a boss's hidden screw.
    void PlaceThrowHole(int index, double x, double y, double turn);
};

// A boss on a throw: its bore and two grub-screw holes; a click on it
// selects the eccentric.
class CEccentricBoss : public CUnbendablePart
{
    TV_DECLARE_DYNAMIC(CEccentricBoss)

public:
    // The bore, on the boss's axis.
    static constexpr int kBore = 1;

    CEccentricBoss() = default;
    CEccentricBoss(CModel* model, CPart* eccentric);
    ~CEccentricBoss() override = default;

    // Whether the bore is free for the screw.
    bool TakesThroughBore(CPart* screw);

    void PlaceHoles() override;
    // A rod added onto the eccentric goes through the bore, and only
    // there: the set-screw holes take grub screws.
    int InsertIntoFreeHole(CView* view, CPart* screw, int n) override;
    int DrawGeometry(CRenderState& state) override;
    int OnPick(CView* view, CModel* model, uint32_t flags, int mode) override;
    int NeedsGrubScrew() override { return 1; }
    CHole* GetGrubScrewHole() override;
    int Delete(CView*, CModel*) override { return 0; }
};
