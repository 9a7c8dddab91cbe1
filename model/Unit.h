#pragma once

#include "framework/SelectorOwner.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <unordered_set>
#include <vector>

class CPart;

// A group of parts that move as one: collecting starts at the masters and
// ends at the stops; the pivot's frame gives the directions of motion, and the
// arrow mask the motions offered. Named units belong to the model; views and
// parts build unnamed ones for the moment. The unit refers to its parts, it
// never owns them.
class CHole;
class CModel;
class CView;

class CUnit : public CSelectorOwner
{
    TV_DECLARE_SERIAL(CUnit)

public:
    // Bits 0 to 2: move along axis 0 to 2; bits 3 to 5: turn about axis 0 to 2.
    static constexpr int32_t kDefaultArrowMask = 36; // move along and turn about axis 2
    static constexpr int32_t kAllArrows = -1;
    // Motion kinds, also the index of the pass flags.
    static constexpr int kTranslation = 0;
    static constexpr int kRotation = 1;
    // Lists of RemoveListEntry.
    static constexpr int kMasterList = 0;
    static constexpr int kStopList = 1;

    // A unit's own arrows: other colours than a part's, so that the colour
    // under the mouse tells whose arrow it is.
    static constexpr SArrow kUnitArrows[6] = {
        {CSelector::kMoveX, 0.3, 0xBD00FF}, {CSelector::kMoveY, 0.3, 0x6300FF},
        {CSelector::kMoveZ, 0.5, 0x0000FF}, {CSelector::kTurnX, 0.3, 0xC6FF00},
        {CSelector::kTurnY, 0.3, 0x5AFF00}, {CSelector::kTurnZ, 0.5, 0x08FF00},
    };

    CUnit();
    explicit CUnit(std::u16string name);
    ~CUnit() override;
    CUnit(const CUnit&) = delete;
    CUnit& operator=(const CUnit&) = delete;

    // Masters, stops, name, pivot and arrow mask in every form; the handles,
    // the moved set and the flags are rebuilt, never stored.
    void Serialize(CArchive& ar) override;

    const std::u16string& GetName() const { return m_name; }
    void SetName(std::u16string name) { m_name = std::move(name); }
    bool IsNamed() const { return !m_name.empty(); }

    // Appends unless null or already there; true when added.
    bool AddMaster(CPart* part);
    // Direct: appends unless null, already a stop or a master. Otherwise the
    // part decides how it joins the stops.
    bool AddStop(CPart* part, bool direct);
    // Enters a part in the moved set unless it is a stop or already there.
    bool AddMovedPart(CPart* part);
    void ClearMovedParts();
    void SetPivot(CPart* part) { m_pivot = part; }
    CPart* GetPivot() const { return m_pivot; }
    // Removes the n-th master (kMasterList) or stop (kStopList).
    bool RemoveListEntry(int list, size_t n);
    // Forgets the part everywhere; true when the unit is broken by it: the
    // part was its pivot or no master is left.
    bool RemovePart(const CPart* part);

    bool IsMaster(const CPart* part) const;
    bool IsStop(const CPart* part) const;
    bool IsMoved(const CPart* part) const { return m_movedLookup.count(part) != 0; }
    // At least one master and a pivot.
    bool IsComplete() const { return !m_masters.empty() && m_pivot != nullptr; }

    int32_t GetArrowMask() const { return m_arrowMask; }
    void SetArrowMask(int32_t mask) { m_arrowMask = mask; }
    // The first offered axis for a motion kind, trying axis 2, then 0, then 1;
    // -1 when the mask offers none.
    int GetMotionAxis(int kind) const;
    // The six arrows of the unit, arrow i enabled when bit i of the mask is
    // set. The view's handle mode is left as choosing the unit set it.
    void CreateSelectors(CView* view) override;
    // The mask again from the arrows' enabled flags (bit i from arrow i),
    // after the unit dialog toggled some; answers it.
    int32_t UpdateArrowMask();
    // Selects exactly the parts the unit moves.
    void SelectParts(CView* view, CModel* model);
    // The descriptions of the masters and stops, and of the pivot (empty
    // without one), as the unit dialog lists them.
    void FillDialogLists(std::vector<std::u16string>& masters, std::u16string& pivot,
                         std::vector<std::u16string>& stops) const;

    const std::vector<CPart*>& GetMasters() const { return m_masters; }
    const std::vector<CPart*>& GetStops() const { return m_stops; }
    const std::vector<CPart*>& GetMovedParts() const { return m_movedParts; }
    const std::vector<CPart*>& GetDriveParts() const { return m_driveParts; }

    bool IsMovedInPass(int kind) const;
    void SetMovedInPass(int kind);
    void ResetMoveFlags();
    bool IsBigMoveAsked() const { return m_bigMoveAsked != 0; }
    void SetBigMoveAsked() { m_bigMoveAsked = 1; }

    // Whether every part the unit names (masters, stops, pivot) passes the
    // test; the model drops loaded units that name parts it does not hold.
    bool RefersOnlyTo(const std::function<bool(const CPart*)>& inModel) const;

    // ---- motion ----
    // The moved set from the masters (stopping at the stops and at `part`'s
    // side), then the drive list: the masters and what the pivot holds.
    void CollectMovedParts(CPart* part);
    // Whether the move is refused: an unnamed unit that would move more than
    // half of a model asks once, and Cancel refuses.
    bool ConfirmBigMove();
    // The hole of the first master that the pivot occupies, or null.
    CHole* GetPivotHole() const;
    // Moves the unit by an amount (degrees or inches) along or about one of
    // the pivot's axes: the part at the pivot hole moves, the rest of the
    // moved set follows; a named unit passes the motion on. True when it moved.
    bool Move(CView* view, int kind, double amount, int axis) override;
    // The numeric pad's + and - step the unit along or about the axis of the
    // view's handle mode by the profile's step settings (the small ones with
    // Shift, CModel::kKeyShift in flags); true when the key was used.
    bool OnKey(uint32_t key, uint32_t flags, CView* view);
    // The motion of a driving part reaches this unit through an engagement or
    // a mesh: it moves once per pass, then drives the units its parts touch.
    void PassMotion(CView* view, int kind, double amount, int axis, CPart* driving, CUnit* source);
    // The arrows sit at the pivot hole, or at the pivot's reference frame.
    void GetSelectorFrame(CView* view, float out[16]) override;

private:
    std::u16string m_name;
    std::vector<CPart*> m_masters;
    CPart* m_pivot = nullptr;
    std::vector<CPart*> m_stops;
    // In the order collected, with a lookup beside it: collecting asks about
    // every part it meets.
    std::vector<CPart*> m_movedParts;
    std::unordered_set<const CPart*> m_movedLookup;
    std::vector<CPart*> m_driveParts;
    int32_t m_arrowMask = kDefaultArrowMask;
    int32_t m_movedInPass[2] = {0, 0};
    int32_t m_bigMoveAsked = 0;
};
