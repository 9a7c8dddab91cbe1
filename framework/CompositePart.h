#pragma once

#include "framework/Part.h"

#include <array>
#include <memory>
#include <vector>

// An assembly of pieces (each a part of its own class) that the model and the
// views treat as one part: most operations are handed on to the pieces and
// their answers combined. Concrete classes build the pieces and pin them with
// virtual screws, which are pieces too.
class CCompositePart : public CPart
{
    TV_DECLARE_DYNAMIC(CCompositePart)

public:
    using CPieceList = std::vector<std::unique_ptr<CPart>>;

    CCompositePart() = default;
    explicit CCompositePart(CModel* model);
    ~CCompositePart() override;

    // Appends a piece the composite now owns; answers it.
    CPart* AddSubPart(std::unique_ptr<CPart> piece);
    const CPieceList& GetSubParts() const { return m_subParts; }
    bool HasSubPart(const CPart* piece) const;
    // The piece, or a piece of a piece: what moves when the composite does.
    bool Carries(const CPart* part) const;
    // Whether the assembly (the outermost one holding it) is among the
    // model's parts: while it is being built, its pieces are placed one by
    // one and move alone.
    bool IsPlaced() const;
    // Whether the whole assembly moves when this piece of it moves, by a
    // unit or by the keys; a class whose pieces turn by themselves answers
    // false for those. A free piece (a clockwork motor's output rod and
    // pinion) moves as an ordinary part; the hidden screws are the
    // assembly's own axles.
    virtual bool MovesWithPiece(const CPart* piece);
    // The pieces in the order in which they are offered a rod or screw that
    // the assembly is put onto: the list's order unless a class puts others
    // first.
    virtual std::vector<CPart*> GetInsertionOrder() const { return SnapshotPieces(); }

    // The weight of the frame itself; the pieces add theirs.
    virtual double GetOwnWeight() { return 0.0; }

    void Serialize(CArchive& ar) override;
    int OnPick(CView* view, CModel* model, uint32_t flags, int mode) override;
    void ThreadPartThroughHoles(CPart* part) override;
    void ApplyColours(const CColourMap& colours, CModel* model) override;
    int StoreColours(CModel* model, CColourMap& colours, int first) override;
    void ResetColours(CModel* model) override;
    void OnSlaveRemoved(CPart* piece, CView* view, CModel* model, int keep) override;
    CHole* GetJoiningHole(const CPart* part) override;
    int Rotate(CView* view, double angle, int axis, CHole* pivotHole, CPart* reference) override;
    int Translate(CView* view, int axis, float distance, CHole* hole, CPart* screw) override;
    int CollectMovingSet(CUnit* unit, int stops, CPart* fromPart, CHole* fromHole, int extra) override;
    int IsMarkedTransparent(const CRenderState* state, int onlyUnselected) override;
    void HideIfSelectionIs(int selected, CView* view) override;
    int IsHidden(const CRenderState* state) override;
    int SetBlock(CBlock* block) override;
    void SetMarkedTransparent(CView* view, int mode) override;
    int InsertIntoFreeHole(CView* view, CPart* screw, int n) override;
    void PlaceHoles() override;
    void Select(CView* view, int mode) override;
    int IsSelected(const CRenderState* state) override;
    int DrawCached(CRenderState& state) override;
    int Remove(CView* view, CModel* model, int keepScrews) override;
    int CanDelete() override;
    int GetPivotHole(CHole*& out) override;
    int GetFixingCount() override;
    double GetWeight() override;
    CHole* FindConnectedHole(int ownHoles, int any, const CHole* excluded) override;
    CPart* GetSelectedComponent(CView* view) override;
    CHole* FindHoleOccupiedBy(const CPart* part, int noMaster) override;
    int AddGrubScrew(CModel* model) override;
    int PivotOn(CView* view, CPart* part) override;
    int CountHolesOccupiedBy(const CPart* part) override;
    void SelectConnected(CView* view, int recurse, int skipSelected) override;
    void InitPlacement() override;
    int Transform(const float m[16]) override;
    void SetModel(CModel* model) override;
    int RememberSelection(CView* view) override;
    void ClearRememberedSelection(int flag) override;
    int SafeDelete(CModel* model) override;
    void PruneHoleOccupants() override;
    int IsSamePart(const CPart* part) override;
    int AddToUnit(CUnit* unit) override;
    void MarkUsedColours(CModel* model, CColourSet& colours) override;

protected:
    CPieceList m_subParts;

    // The pieces as they are now, for walks during which pieces may leave.
    std::vector<CPart*> SnapshotPieces() const;

private:
    // Whether a stop of the unit is one of the pieces (or a piece of one):
    // held there, the assembly holds whole, its own frame with it.
    bool IsHeldBy(const CUnit* unit) const;
    // The first hole of a piece that holds a part from outside the assembly
    // (not a grub screw in its boss); null when none does. With `count`, the
    // number of such holes.
    CHole* FindOuterJoin(const CHole* excluded, int* count = nullptr);
    // What stayed behind of the assembly (the frame, pieces) follows the
    // piece that moved from its frame in `before` (the composite's own
    // first, then the pieces').
    void FollowPiece(CPart* moved, const std::vector<CPart*>& pieces,
                     const std::vector<std::array<float, 16>>& before);
    // The pieces follow the composite's own frame from where it was.
    void CarryPieces(const float before[16]);
    // The selected pieces when the view has only some of them selected and
    // each of them moves by itself (a hinge leaf): those move alone. Empty
    // otherwise: a selected piece that takes its assembly along moves it
    // whole.
    std::vector<CPart*> SelectedPiecesAlone(CView* view);
    // A command on pieces selected alone (a hinge leaf) moves just those
    // (move(piece, true)); otherwise the assembly moves as one about its own
    // frame (move(*this, false)), its pieces carried along.
    template <class MoveFn> int MoveAloneOrWhole(CView* view, bool mayBeAlone, MoveFn move);
    // The last piece left on its own while its removal is still running: the
    // composite leaves the model, and the model deletes it (with that piece)
    // once the removal has returned.
    void RemoveAfterLastPiece(CView* view, CModel* model);

    // Pieces that left: they stay alive (their own removal may still be
    // running) and go with the composite.
    CPieceList m_removedParts;
    // Set while the composite walks its pieces in a way that can remove them:
    // it decides about itself after the walk.
    bool m_walking = false;
};
