#pragma once

#include "framework/BendPart.h"
#include "framework/Hole.h"

// A part the user may bend: it stores its bend lines with the part and
// carries out Add Bend, Flatten, Reset, Invert and Copy Bending; the parts
// fastened to it follow it when it is bent.
class CBendablePart : public CBendPart
{
    TV_DECLARE_DYNAMIC(CBendablePart)

public:
    static constexpr int kContextMenuId = 213;
    static constexpr double kGridStep = 0.25;

    CBendablePart() : CBendPart(SNoBends{}) {}
    explicit CBendablePart(CModel* model) : CBendPart(model) {}
    ~CBendablePart() override;

    // The part record, then the bend lines.
    void Serialize(CArchive& ar) override;
    // Copy Bending onto this part from the view's first selected part.
    void OnModePick(CView* view, CModel* model, uint32_t flags) override;
    int OnMouseDown(CView* view, uint32_t flags, int x, int y) override;
    void OnUpdateAddBend(CCmdUI* ui) override;
    void OnUpdateEditBending(CCmdUI* ui) override;
    int InvertBending() override;
    // Only in edit modes 0x100 and 0x200; the parts fastened to the holes
    // follow, the busiest fastened unit's hole staying put.
    int RunBendCommand(int code, float value, CView* view, CPart* source) override;
    // Clones the source's lines; 0 when this part may not bend.
    int CopyBendingFrom(CPart* source) override;
    int OnKeyDown(uint32_t key, uint32_t repeat, uint32_t flags, CView* view) override;
    void OnUpdateResetBending(CCmdUI* ui) override;
    void OnUpdateFlatten(CCmdUI* ui) override;
    void OnUpdateBendableOnly(CCmdUI* ui) override;
    // Drops the lines without angle, then selects as a part does.
    void Select(CView* view, int mode) override;
    int GetContextMenuId() override { return kContextMenuId; }
    void Flatten() override;
    void CreateBendSelectors() override;

    virtual CBend* AddBend();
    // A line every quarter inch along the part, the middle one active.
    virtual void AddBendLines();
    // Not when the part is among the parts that move with it.
    virtual int IsBendable();

    void CreateMiddleBendSelectors();

protected:
    // What is fastened to the holes while the part changes shape: the hole
    // that holds the most stays where it is (of holes that hold as much, the
    // first of the part's), and what hangs on the others follows them.
    struct SFastenedHoles
    {
        CHole::CMatrixMap matrices;
        CHole::CUnitMap units;
        CHole* anchor = nullptr;
    };
    SFastenedHoles GatherFastenedHoles();
    // After the change: every hole but the anchor takes its parts along.
    void MoveFastenedHoles(SFastenedHoles& fastened);
};
