#pragma once

#include "framework/UndoableCollection.h"

#include <cstdint>
#include <memory>
#include <vector>

class CBend;
class CBendPart;
class CGeneralBend;
class CHole;
class CPart;
class CRenderState;
class CView;

// The bend lines of one part, owned, in drawing order: the order in which
// the part's shape is cut into segments and points are carried through them.
class CBends : public CUndoableCollection
{
    TV_DECLARE_SERIAL(CBends)

public:
    CBends();
    explicit CBends(CBendPart* owner);
    ~CBends() override;
    // Whether the pointer is a collection that has not been destroyed: a bend
    // asks before it touches the collection it names, which may be gone
    // (a failed read, a file that names another part's lines).
    static bool IsLive(const CBends* bends);
    CBends(const CBends&) = delete;
    CBends& operator=(const CBends&) = delete;

    void Serialize(CArchive& ar) override;
    // Whole-part codes (9 to 12) run through a temporary current bend; the
    // others go to the lines in order and stop at the first that takes them.
    virtual int RunBendCommand(int code, float value, CView* view, CHole* anchor, CPart* source);

    int GetCount() const { return int(m_lines.size()); }
    // Throws std::invalid_argument outside 0 .. count - 1.
    CGeneralBend* GetAt(int i) const;
    // 0 when absent.
    int IndexOf(const CGeneralBend* line) const;
    CBendPart* GetOwner() const { return m_owner; }
    void SetOwner(CBendPart* owner) { m_owner = owner; }

    // Before the first line with a greater offset, else at the end.
    CGeneralBend* InsertSorted(std::unique_ptr<CGeneralBend> line);
    // Sorts with CompareBendLines once there are two bends.
    void Sort();
    // Takes the line out without deleting it; null when absent.
    std::unique_ptr<CGeneralBend> Remove(const CGeneralBend* line);

    void AddSlaveLines(CBend* bend);
    void RemoveSlaveLines(CBend* bend);
    void RemoveSlaveLinesOf(const CBend* bend);
    void RemoveAll();
    // Lines (and with them their bends' other lines) whose angle is nil.
    void RemoveFlatLines();
    int InvertAll();
    void ActivateAll();
    void DeactivateAll();
    int HasTurnedLine() const;
    int OnMouseDown(CView* view, uint32_t flags, int x, int y);
    // Every line draws its handles, in model coordinates.
    void RenderSelectors(CRenderState& state, CView* view);
    int ForwardHandleKey(uint32_t key, uint32_t repeat, uint32_t flags, CView* view);
    void ForwardSelectorCommand(CView* view, int code, uint32_t flags);
    void InvalidateOwner();
    // Replaces the lines by copies of the other collection's, each slave line
    // following the copy of its bend.
    void CopyLinesFrom(const CBends& other);
    // Keeps a removed bend alive until the walk that removed it has ended.
    void DeferDelete(std::unique_ptr<CGeneralBend> line);

    // Shared by every part: which meaning Invert Bending has next.
    static int s_invertToggle;

private:
    std::vector<CGeneralBend*> Snapshot() const;
    bool Contains(const CGeneralBend* line) const;

    CBendPart* m_owner = nullptr;
    std::vector<std::unique_ptr<CGeneralBend>> m_lines;
    std::vector<std::unique_ptr<CGeneralBend>> m_removed;
};
