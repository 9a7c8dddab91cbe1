#pragma once

#include "framework/UnbendablePart.h"

#include <cstdint>
#include <vector>

class CHole;
class CMatrixStack;

// The base of everything that passes through holes: bolts, screws, rods and
// pins. The screw keeps the holes it passes, ordered along its axis, and is
// each one's occupant. Its frame: origin at its start (under a bolt's head, or
// one end of a rod), +z along the shank.
class CScrew : public CUnbendablePart
{
    TV_DECLARE_SERIAL(CScrew)

public:
    using CHoleRefs = std::vector<CHole*>;

    static constexpr double kShankRadius = 0.078125;

    CScrew();
    explicit CScrew(CModel* model);
    // Frees the holes that still name it, so that none is left pointing at it.
    ~CScrew() override;

    // Whether the pointer is a screw that has not been destroyed; asked before
    // reading through a hole's occupant that may be stale.
    static bool IsLive(const CScrew* screw);

    void Serialize(CArchive& ar) override;

    // ---- the screw family's own operations ----
    // Threads the screw through the hole, keeping the list ordered by depth.
    virtual int AddThroughHole(CHole* hole);
    virtual int SpareScrewFlag() { return 1; }
    // A half turn onto the stack: about x with the flag, else about y.
    virtual void ApplyFlipRotation(CMatrixStack& stack, int flag);
    // Rods that thread from either end answer 1.
    virtual int IsDoubleEnded() { return 0; }
    virtual double GetUsableLength() { return GetLength(); }
    // The threading test. With `absolute` the hole may lie on either side of
    // the start; with an offset out, the lateral offset is answered instead of
    // being tested.
    virtual int CanPassThrough(CHole* hole, int absolute, double* lateralOffset);
    // Multiplies a slide along the axis, limited by the holes on the screw,
    // onto the stack; `hole` is the hole the slide is measured in, or null.
    virtual void SlideAlongAxis(CView* view, CHole* hole, float distance, CMatrixStack& stack);
    virtual double GetLength() { return 0.0; }
    virtual int AcceptsHoleKind(int kind) { return kind == 0 || kind == 1 ? 1 : 0; }

    // ---- answers to the part interface ----
    int GetEnabledArrows(CView* view) override;
    int GetBoreKind() override { return 4; }
    int Accepts(CPart* part) override;
    void Unhook(CModel* model) override;
    void OnUpdateAddPart(CCmdUI* ui) override;
    void OnUpdateAddWasher(CCmdUI* ui) override;
    void OnUpdateAddNut(CCmdUI* ui) override;
    int OnUpdateHook(CCmdUI* ui) override;
    int OnUpdateScrewOnly(CCmdUI* ui) override;
    int OnUpdateTighten(CCmdUI* ui) override;
    void Hook(CModel* model) override;
    int ThreadThroughHole(CHole* hole) override;
    int AddWasher(CView* view, CModel* model) override;
    int AddNut(CView* view, CModel* model) override;
    int Detach(CView* view, CModel* model, int keepScrews) override;
    CHole* GetJoiningHole(const CPart* part) override;
    double GetRadius() override { return kShankRadius; }
    int Flip(CView* view, int axisFlag) override;
    int CollectMovingSet(CUnit* unit, int stops, CPart* fromPart, CHole* fromHole, int extra) override;
    int Translate(CView* view, int axis, float distance, CHole* hole, CPart* screw) override;
    void OffsetIntoHole(CMatrixStack& stack, CHole* hole, int direction) override;
    int OnUpdateSelectHookedParts(CView* view, CCmdUI* ui) override;
    void SelectHookedParts(CView* view) override;
    int IsScrew() override { return 1; }
    void AttachToHole(CHole* hole, int second) override;
    // Screw classes draw themselves.
    int DrawGeometry(CRenderState&) override { return 0; }
    int BeginDrag(CView* view) override;
    int PassesThrough(CPart* part) override;
    double GetWeight() override { return GetLength() * 4.0; }
    void ApplyHeadRotation(CRenderState& state) override;
    int GetRotationPivot(CHole*& out, int mode) override;
    int PivotOn(CView* view, CPart* part) override;
    double LimitRotation(CView* view, double angle, int axis, CHole* pivotHole, CPart* part,
                         CPart* caller) override;
    int Tighten(int all) override;
    int IsLoose() override { return m_throughHoles.empty() ? 1 : 0; }
    void SelectConnected(CView* view, int recurse, int skipSelected) override;
    int IsCoaxialWith(CPart* other, int noReturnTest) override;
    void PruneHoleOccupants() override;
    void CollectHeldParts(std::vector<CPart*>& parts, CUnit* unit) override;
    int GetContextMenuId() override { return 212; }
    double GetBoundingRadius() override { return GetLength(); }
    int HasExtraTransform() override { return 1; }
    void ApplyExtraTransform(CMatrixStack& stack) override;

    // ---- through-holes ----
    const CHoleRefs& GetThroughHoles() const { return m_throughHoles; }
    float GetHeadAngle() const { return m_headAngle; }
    int HasThroughHole(const CHole* hole) const;
    // A through-hole is the same hole as this one (same owner and position).
    int PassesThroughSameHole(const CHole* hole) const;
    // The last through-hole, or the first too on a double-ended screw.
    int IsEndHole(const CHole* hole);
    // The largest far-face depth of the through-holes before the hole (all of
    // them for null or a hole not on the screw); at least 0.
    double GetMaxFarFaceBefore(const CHole* hole);
    void RemoveThroughHole(const CHole* hole);
    // A part that holds the screw is going: the screw forgets the hole and
    // removes itself once it passes none (the screw may be deleted on return).
    void DropThroughHole(CView* view, CModel* model, CHole* hole, int keep);
    // Turns end for end when the hole lies behind the screw's start.
    void FlipTowardHole(CView* view, CHole* hole);
    // Threads every hole that it can pass; answers how many.
    int CountThreadable(const CHoleRefs& holes);
    // How far the screw lies off the centres of the holes, weighted across.
    double FitError(CHole* first, const CHoleRefs& others);
    // Slides the screw in its first hole's slot to pass the most holes;
    // answers the number passed.
    int AutoFit();
    // Moves the hole's part one place along the screw.
    int StepHole(CView* view, CHole* hole, int forward);
    // The hole is being destroyed: drop it without any other effect.
    void ForgetThroughHole(const CHole* hole);

protected:
    float m_headAngle = 0.0f;
    CHoleRefs m_throughHoles;
};
