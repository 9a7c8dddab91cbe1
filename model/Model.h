#pragma once

#include "framework/UndoableCollection.h"
#include "model/Catalogue.h"
#include "model/EngagementManager.h"
#include "model/MotionManager.h"

#include <array>
#include <cstdint>
#include <list>
#include <memory>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

class CBlock;
class CBlocks;
class CDocumentLink;
class CPart;
class CSelectableObject;
class CUnit;
class CUnits;
class CView;

// Raised when a pane's content changed; the desktop refills the pane when idle.
extern bool g_modelBarDirty;
extern bool g_partsBarDirty;
extern bool g_motionBarDirty;

// The content of one document: its parts (newest first), blocks, units,
// engagements and motions, its colour table and part set, the default nut and
// bolt kinds, and the map from model-wide object ids to parts and holes.
class CModel : public CUndoableCollection
{
    TV_DECLARE_SERIAL(CModel)

public:
    using CPartList = std::list<std::unique_ptr<CPart>>;
    using CIndexTable = std::array<int32_t, kCatalogueSize>;

    // Catalogue indexes the model itself knows.
    static constexpr int kNut = 238;
    static constexpr int kBolt = 239;
    static constexpr int kAllenBolt = 240;
    static constexpr int kHexagonalNut = 241;
    static constexpr int kBall = 604;

    // For loading, undo snapshots, the clipboard copy and thumbnails: the
    // default scheme's colours, no blocks until the record gives them.
    CModel();
    // The model of a new document: one block "Default", the profile's colour
    // scheme, part set and default nut and bolt kinds.
    explicit CModel(CDocumentLink* document);
    ~CModel() override;
    CModel(const CModel&) = delete;
    CModel& operator=(const CModel&) = delete;

    // Whether the pointer is a model that has not been destroyed (objects that
    // only refer to their model ask before they touch it).
    static bool IsLive(const CModel* model);

    void Serialize(CArchive& ar) override;

    // The document that holds the model as its own: its views hear of deleted
    // blocks, and only its model writes the default kinds back to the profile.
    CDocumentLink* GetDocument() const { return m_document; }
    void SetDocument(CDocumentLink* document) { m_document = document; }
    // Frees the display lists of every part (before a document closes).
    void ReleaseParts();

    // ---- parts ----
    // Takes ownership and puts the part at the head; a part already in the
    // list is not entered twice.
    void AddToPartList(CPart* part);
    // Gives ownership back to the caller; false when the part is not in the list.
    bool RemoveFromPartList(CPart* part);
    bool IsInPartList(const CPart* part) const { return m_partSet.count(part) != 0; }
    size_t GetPartCount() const { return m_parts.size(); }
    const CPartList& GetParts() const { return m_parts; }
    void AddToRedrawList(CPart* part) { m_redrawList.push_back(part); }
    const std::vector<CPart*>& GetRedrawList() const { return m_redrawList; }
    void ClearRedrawList() { m_redrawList.clear(); }
    // Takes a part that is being deleted out of the model's structures; the
    // caller then owns it (true when the list held it).
    bool RemovePart(CPart* part);

    // ---- object ids ----
    // Enters the object under the next id and answers it. Ids are full 32-bit
    // values (they are also the objects' OpenGL selection names).
    int32_t RegisterObject(CSelectableObject* object);
    CSelectableObject* FindObject(int32_t id) const;
    // With an object given, only when the id is still that object's.
    void UnregisterObject(int32_t id, const CSelectableObject* object = nullptr);
    int32_t GetNextId() const { return m_nextId; }
    size_t GetObjectCount() const { return m_objectIds.size(); }

    // ---- holes, blocks, bend ----
    // Places the holes of every part once after a load.
    void BuildHoles();
    bool AreHolesBuilt() const { return m_holesBuilt; }
    CBlocks* GetBlocks() const { return m_blocks.get(); }
    CBlock* GetCurrentBlock() const { return m_currentBlock; }
    void SetCurrentBlock(CBlock* block);
    CBlock* GetFirstBlock() const;
    size_t GetBlockCount() const;
    bool HasBlock(const CBlock* block) const;
    bool IsBlockUnused(const CBlock* block) const;
    void ShowOnlyCurrentBlock(CView* view);
    void ShowAllBlocks(CView* view);
    // The bend line being edited, null when none.
    CObject* GetCurrentBend() const { return m_currentBend; }
    void SetCurrentBend(CObject* bend) { m_currentBend = bend; }
    CUnits* GetUnits() const { return m_units.get(); }
    // A new named unit; null when the name is taken.
    CUnit* NewUnit(std::u16string_view name);
    CUnit* FindUnit(std::u16string_view name) const;
    bool RenameUnit(CUnit* unit, std::u16string_view name);
    // Takes the unit out of the model and empties the motion rows that drive
    // it; the caller deletes it.
    std::unique_ptr<CUnit> DeleteUnit(CUnit* unit);
    void RemoveMotionsOfUnit(const CUnit* unit) { m_motions.RemoveMotionsOfUnit(unit); }
    CEngagementManager& GetEngagements() { return m_engagements; }
    CMotionManager& GetMotions() { return m_motions; }

    // A live part of this model whose controlling part is in the parts list;
    // safe for pointers to parts that are gone (it never reads through one).
    bool IsValidPart(const CPart* part) const;
    // False when a ball already sits where the part's matrix would put it.
    bool IsBallPositionFree(CPart* part) const;
    // The engagements' answer for a driving and a driven part; 0 when none.
    double GetMotionTransfer(CView* view, CPart* driver, CUnit* sourceUnit, CPart* driven, CUnit* drivenUnit,
                             int kind, int* outKind);

    // ---- catalogue, colours and part set ----
    // The entry has a category: it can be added on its own.
    static bool IsCataloguePart(int index) { return IsCataloguePartIndex(index); }
    // The catalogue's colour, or the model's; throws std::invalid_argument
    // for an index outside the catalogue.
    int32_t GetPartColour(int index, bool fromCatalogue = false) const;
    // The colours of the profile's default scheme (-1: the catalogue's).
    void LoadColourScheme();
    const CIndexTable& GetColours() const { return m_colours; }
    void SetColours(const CIndexTable& colours) { m_colours = colours; }
    // Set n of the profile; a negative number lifts the restriction.
    void LoadSet(int set);
    const CIndexTable& GetSetQuantities() const { return m_setQuantities; }
    void SetQuantities(const CIndexTable& quantities, bool allParts);
    bool GetAllParts() const { return m_allParts; }
    bool IsPartAvailable(int index) const;

    // ---- part factory ----
    // A part of the catalogue index, built with this model (standalone: with
    // none); null for an index whose class is not there.
    std::unique_ptr<CPart> CreatePart(int index, bool standalone);
    // The part a click into a hole adds: the kind chosen in the view when it
    // goes into holes, else the default bolt. Records "Adding" unless standalone.
    std::unique_ptr<CPart> CreateInsertablePart(CView* view, bool standalone);
    // Bolt 37b, or Allen bolt 37bh when that is the default bolt kind.
    std::unique_ptr<CPart> CreateDefaultBolt();
    int GetDefaultNutIndex() const { return m_nutType == 1 ? kHexagonalNut : kNut; }
    int32_t GetNutType() const { return m_nutType; }
    int32_t GetBoltType() const { return m_boltType; }
    void SetNutType(int32_t type) { m_nutType = type; }
    void SetBoltType(int32_t type) { m_boltType = type; }

private:
    // Creating a nut or bolt of a default kind makes its kind the default.
    void NoteDefaultKind(int index);
    // Every loaded model has a block, and every top-level part one of its blocks.
    void EnsureBlocks();
    void FixUpAfterLoad();
    // Whether an object that a unit, engagement or motion names is one of
    // this model's; asks by address, never reading through the pointer.
    bool IsRegisteredHere(const CObject* object) const;
    void SerializeColours(CArchive& ar);
    void SerializeSet(CArchive& ar);
    void SerializeObjectIds(CArchive& ar);

    CPartList m_parts;
    CBlock* m_currentBlock = nullptr;
    CObject* m_currentBend = nullptr;
    bool m_holesBuilt = true;
    std::unique_ptr<CBlocks> m_blocks;
    std::unique_ptr<CUnits> m_units;
    CEngagementManager m_engagements;
    CMotionManager m_motions;
    std::vector<CPart*> m_redrawList;
    CIndexTable m_colours{};
    CIndexTable m_setQuantities{};
    bool m_allParts = true;
    struct SRegistered
    {
        CSelectableObject* object;
        bool isPart;
    };
    std::unordered_map<int32_t, SRegistered> m_objectIds;
    // The registered parts by address, to tell a live part from a stale
    // pointer without reading through it. Holes need no such test.
    std::unordered_set<const void*> m_liveParts;
    std::unordered_set<const CPart*> m_partSet;
    int32_t m_nextId = 0;
    int32_t m_nutType = 0;
    int32_t m_boltType = 0;
    CDocumentLink* m_document = nullptr;
};
