#pragma once

#include "framework/Catalogue.h"
#include "framework/InputFlags.h"
#include "framework/UndoableCollection.h"
#include "model/EngagementManager.h"
#include "model/MotionManager.h"
#include "platform/IntKeyMap.h"
#include "platform/PointerSet.h"
#include "platform/SmallObjectPool.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <iosfwd>
#include <list>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

class CBlock;
class CBlocks;
class CCmdUI;
class CDisplayListRegistry;
class CDocumentLink;
class CPart;
class CSelectableObject;
class CTriplet;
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
    // Its nodes come from the object pools, as the parts do.
    using CPartList = std::list<std::unique_ptr<CPart>, SmallObjects::CPoolAllocator<std::unique_ptr<CPart>>>;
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
    // A private model with the given colours, the profile left unread
    // (a catalogue thumbnail: one for each part).
    explicit CModel(const CIndexTable& colours);
    ~CModel() override;
    CModel(const CModel&) = delete;
    CModel& operator=(const CModel&) = delete;

    // Whether the pointer is a model that has not been destroyed (objects that
    // only refer to their model ask before they touch it).
    static bool IsLive(const CModel* model);
    // Set while a copy or a paste writes or reads a model (one process-wide
    // flag, as only the user-interface thread touches models): a screw that
    // loses its last hole then stays, and a unit that loses a part goes
    // without a message. The scope clears it again on every way out.
    static bool IsClipboardTransfer();
    class CClipboardTransfer
    {
    public:
        CClipboardTransfer();
        ~CClipboardTransfer();
        CClipboardTransfer(const CClipboardTransfer&) = delete;
        CClipboardTransfer& operator=(const CClipboardTransfer&) = delete;

    private:
        bool m_previous;
    };
    // A bend that goes stops being current in every model that lives; the
    // bend never reads through its own references to find its model.
    static void ForgetCurrentBend(const CObject* bend);

    void Serialize(CArchive& ar) override;

    // The document that holds the model as its own: its views hear of deleted
    // blocks, and only its model writes the default kinds back to the profile.
    CDocumentLink* GetDocument() const { return m_document; }
    void SetDocument(CDocumentLink* document) { m_document = document; }
    // Frees the display lists of every part (before a document closes).
    void ReleaseParts();
    // The document's record of the display lists its parts compile; null for
    // models outside a document (thumbnails, clipboard copies).
    CDisplayListRegistry* GetDisplayListRegistry() const { return m_displayListRegistry; }
    void SetDisplayListRegistry(CDisplayListRegistry* registry) { m_displayListRegistry = registry; }

    // ---- parts ----
    // Takes ownership and puts the part at the head; a part already in the
    // list is not entered twice.
    void AddToPartList(CPart* part);
    // Gives ownership back to the caller; false when the part is not in the list.
    bool RemoveFromPartList(CPart* part);
    bool IsInPartList(const CPart* part) const { return m_partSet.Contains(part); }
    size_t GetPartCount() const { return m_parts.size(); }
    const CPartList& GetParts() const { return m_parts; }
    void AddToRedrawList(CPart* part) { m_redrawList.push_back(part); }
    const std::vector<CPart*>& GetRedrawList() const { return m_redrawList; }
    void ClearRedrawList() { m_redrawList.clear(); }
    // A marker with no part: something else changed (an arrow switched).
    void MarkRedraw() { m_redrawList.push_back(nullptr); }
    // Takes a part that is being deleted out of the model's structures; the
    // caller then owns it (true when the list held it).
    bool RemovePart(CPart* part);
    // Takes a part, already out of the list, whose removal began inside a
    // call on something it owns: it cannot be deleted there, so it is kept
    // until DeleteDeferred (after a deletion command, and with the model).
    void DeferDelete(CPart* part);
    void DeleteDeferred();
    // While one is open, the parts removed from the model are unhooked from
    // what names them through one walk over the model, made at the first
    // removal, rather than one walk each: deleting a whole selection, or
    // trimming a copy, costs one walk. Removal makes no part; an object
    // registered all the same has the walk made again. Scopes nest.
    class CRemovalBatch
    {
    public:
        explicit CRemovalBatch(CModel& model);
        ~CRemovalBatch();
        CRemovalBatch(const CRemovalBatch&) = delete;
        CRemovalBatch& operator=(const CRemovalBatch&) = delete;

    private:
        CModel& m_model;
    };

    // ---- object ids ----
    // Enters the object under the next id and answers it. Ids are full 32-bit
    // values (they are also the objects' OpenGL selection names).
    int32_t RegisterObject(CSelectableObject* object);
    CSelectableObject* FindObject(int32_t id) const;
    // With an object given, only when the id is still that object's.
    void UnregisterObject(int32_t id, const CSelectableObject* object = nullptr);
    int32_t GetNextId() const { return m_nextId; }
    size_t GetObjectCount() const { return m_objectIds.size(); }
    // Whether the object is registered here now; compares addresses only, so
    // it is safe for a pointer to an object that is gone.
    bool IsRegisteredObject(const CSelectableObject* object) const;
    // Every registered part: sub-parts and parts outside the list too.
    std::vector<CPart*> GetRegisteredParts() const;
    // A memory record of a model gives most ids back through the records of
    // their parts and holes, which carry their own ids anyway; its id table
    // lists only the rest. A part or hole stores its id and a byte that says
    // whether the model whose memory record the archive writes keeps it under
    // that id (then the table leaves it out); loading, a record that said so
    // enters the object again. Any other archive, and any record outside a
    // model's, leaves the object to the table.
    static void StoreOwnId(CArchive& ar, int32_t id, const CSelectableObject* object);
    static void LoadOwnId(CArchive& ar, int32_t& id, CSelectableObject* object);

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
    // One tick of the view's motion timer; true when anything moved.
    bool OnTimer(CView* view);
    // The engagement dialog on the first and second selected parts; true
    // when OK was pressed.
    bool Engage(CView* view, const CEngagementEditor& editor);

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

    // ---- adding and removing parts (ModelParts.cpp) ----
    // An "Add Part No." command of a context menu: its id is its string id.
    struct SCompanionCommand
    {
        int32_t commandId;
        std::u16string_view text;
        int32_t index;
    };
    static std::span<const SCompanionCommand> GetCompanionCommands();
    // Null for an id that is not a companion command.
    static const SCompanionCommand* FindCompanionCommand(int32_t commandId);
    // Adds a part of the catalogue index to the view's selection (any part
    // to an empty model), recording "Adding"; message 151 when the selected
    // part does not take it.
    bool AddPart(CView* view, int index);
    // Fits a new part to the selection and enters it in the model; takes it.
    bool InsertPart(CView* view, CPart* part);
    // A companion command adds its part; false for any other id.
    bool AddPartByCommand(CView* view, int32_t commandId);
    // The hits of a click, nearest first: a part selects itself; holes in
    // front of the first part take the click one by one.
    void ProcessPick(CView* view, const std::vector<CSelectableObject*>& hits, uint32_t keyFlags);
    // The Delete command: every selected part that may go, under "Deleting".
    bool DeleteSelected(CView* view);
    void UpdateAddPartUI(CView* view, CCmdUI* ui);
    void UpdateDeleteUI(CView* view, CCmdUI* ui);

    // ---- commands on the selection (ModelCommands.cpp) ----
    // Key flags of OnKeyDown: Shift and Ctrl as in mouse messages, Alt as the
    // system-key bit of key messages.
    static constexpr uint32_t kKeyShift = kKeyShiftFlag;
    static constexpr uint32_t kKeyControl = kKeyControlFlag;
    static constexpr uint32_t kKeyAlt = kKeyAltFlag;

    // With exactly one part selected, that part adds its nut or washer
    // (a screw through AddPart, recording "Adding"); false otherwise.
    bool AddNut(CView* view);
    bool AddWasher(CView* view);
    void UpdateAddNutUI(CView* view, CCmdUI* ui);
    void UpdateAddWasherUI(CView* view, CCmdUI* ui);
    // Moves the whole model so that the selection's pivot is at the origin;
    // the document's viewpoints follow, and every view hears kHintModelMoved
    // with a CMoveHint holding the pivot matrix, by which its camera follows
    // (m_modelView times the matrix). No undo step.
    bool Reposition(CView* view);
    static constexpr int32_t kHintModelMoved = 1;
    class CMoveHint : public CObject
    {
    public:
        float m_matrix[16];
    };
    // Every selected part goes to the block; true when any part is selected.
    bool MoveSelectedToBlock(CView* view, CBlock* block);
    // selected 1: hides the selected parts (and deselects them); 0: hides
    // the parts that are not selected.
    void HideParts(CView* view, int selected);
    // Every part hidden in the view is shown again and queued for redrawing.
    void Unhide(CView* view);
    // Turns the view's temporary unit, or the single selected part, by 180
    // degrees, about local x and y in turn (one axis for the whole program).
    // Records no step: the Invert command records "Moving" before it; the
    // Alt+Left/Right keys record none.
    bool FlipSelected(CView* view);
    static int GetFlipAxis();
    static void SetFlipAxis(int axis);
    void UpdateInvertUI(CView* view, CCmdUI* ui);
    void UpdateRotateUI(CView* view, CCmdUI* ui);
    // The Move command: the single selected part shows its arrows and takes
    // the mouse; BeginMove also serves a double-click.
    bool Move(CView* view);
    bool BeginMove(CView* view, uint32_t keyFlags, int x, int y);
    void UpdateMoveUI(CView* view, CCmdUI* ui);
    // Every selected part hooks (a screw threads every free hole it passes)
    // or unhooks. No undo step.
    void Hook(CView* view);
    void Unhook(CView* view);
    // Offers every free hole of the model to the screw.
    void HookScrew(CPart* screw);
    void UpdateHookUI(CView* view, CCmdUI* ui);
    void UpdateSelectHookedUI(CView* view, CCmdUI* ui);
    // Screws align the parts on them; records "Moving" itself and drops the
    // step again when nothing was tightened.
    bool Tighten(CView* view);
    void UpdateTightenUI(CView* view, CCmdUI* ui);
    void UpdateTwoSelectedUI(CView* view, CCmdUI* ui);

    // ---- bending ----
    // The first selected part shows the handles of every bend line.
    void ShowBendHandles(CView* view);
    // A default bend on the first selected part, current and with handles.
    bool AddBend(CView* view);
    // Records "Bending" itself (dropped again when the part refuses); the
    // current bend goes.
    bool RemoveCurrentBend(CView* view);
    // Bend operation op (0 to 12) with its value on the first selected
    // part; when it acts the view redraws and the document is modified and
    // every view updated. Records no step (Soften/Sharpen: the view's).
    bool RunBendCommand(int op, float value, CView* view);
    // Record "Bending" themselves: the factory bends again, or none; then no
    // current bend, no edit mode and no copy-bending target (the view drops
    // its active handle). Invert Bending records no step.
    bool ResetBending(CView* view);
    bool FlattenSelected(CView* view);
    bool InvertBending(CView* view);
    // Flat lines every quarter inch with the middle one's handles, or the
    // middle line's handles alone.
    bool AddBendLines(CView* view);
    bool EditMiddleBendLine(CView* view);
    void UpdateInvertBendingUI(CView* view, CCmdUI* ui);
    void UpdateAddBendUI(CView* view, CCmdUI* ui);
    void UpdateRemoveBendUI(CView* view, CCmdUI* ui);
    void UpdateSoftenBendUI(CView* view, CCmdUI* ui);
    void UpdateSharpenBendUI(CView* view, CCmdUI* ui);
    void UpdateResetBendingUI(CView* view, CCmdUI* ui);
    void UpdateFlattenUI(CView* view, CCmdUI* ui);
    void UpdateCopyBendingUI(CView* view, CCmdUI* ui);

    // ---- transparency and enabling ----
    // The selection becomes transparent when none of it is, and stops being
    // so when any of it is; records its own unnamed step.
    bool ToggleTransparent(CView* view);
    void UpdateTransparentEnable(CView* view, CCmdUI* ui);
    // 0 none, 1 all, 2 some of the selection transparent.
    void UpdateTransparentCheck(CView* view, CCmdUI* ui);
    // At least one part selected.
    void UpdateSelectionUI(CView* view, CCmdUI* ui);
    // The clipboard holds copied parts.
    void UpdatePasteUI(CView* view, CCmdUI* ui);
    void UpdateExtendSelectionUI(CView* view, CCmdUI* ui);

    // ---- view input ----
    // The single selected part's menu, else the view's menu 211 (several
    // selected) or 215 (none), at the window point.
    void ShowContextMenu(CView* view, int x, int y);
    static constexpr int32_t kMultipleSelectionMenuId = 211;
    static constexpr int32_t kModelMenuId = 215;
    // The first selected part, then with Alt held the arrow and keypad moves
    // of the selection (Shift 4x, Ctrl 1/8 the step; Windows virtual-key
    // codes; a repeat of 0 counts as 1). Records no step; the moves mark the
    // document modified and update the views.
    bool OnKeyDown(uint32_t key, uint32_t repeat, uint32_t flags, CView* view);
    // The single selected part's handles, else the view's current unit.
    bool OnLButtonDown(CView* view, uint32_t keyFlags, int x, int y);
    bool OnMouseMove(CView* view, uint32_t keyFlags, int x, int y);
    bool OnLButtonUp(CView* view, uint32_t keyFlags, int x, int y);
    // A selected part on one fixing moves one hole along its screw.
    bool StepSelected(CView* view, bool up);
    // The selected parts move along or turn about their local axis 0 to 2
    // (inches, degrees); true when any moved.
    bool TranslateSelected(CView* view, int axis, double distance);
    bool RotateSelected(CView* view, double angle, int axis);

    // ---- clipboard and merge (ModelClipboard.cpp) ----
    // Writes a model of the selected parts, with their relations among
    // themselves, to the clipboard; false when nothing could be placed there.
    bool CopyToClipboard(CView* view);
    // Copy, then Delete ("Deleting") when the copy succeeded.
    bool CutToClipboard(CView* view);
    // The document reads the clipboard's model for placement.
    bool PasteFromClipboard(CView* view);
    void RememberSelection(CView* view);
    void ClearRememberedSelection(CView* view);
    // The clipboard copy: every part not remembered goes, then (with more
    // than one block) every block no part uses.
    void TrimClipboardCopy();
    // Moves the whole model so that its selection pivot (of the visible
    // parts when none is selected) lands on the point.
    void MovePivotTo(CView* view, const CTriplet& point);
    // Every object of the other model takes the next id of this one, so
    // that it can be merged in later; the other's id map is keyed anew.
    void RenumberForMerge(CModel& other);
    // Moves parts (as the newest), blocks, units and engagements of the
    // other model into this one; with mergeSet the part sets combine.
    bool Merge(CModel& other, bool mergeSet);
    // Parts outside the current block join this model's first block of
    // their block's name; blocks left without parts that way go.
    void FixBlockReferences();

    // ---- part list (ModelPartList.cpp) ----
    // Per catalogue part in index order with a count: the kind-0 catalogue
    // text (number TAB name) and the count. Top-level parts only.
    void
    FillPartListDialog(const std::function<void(const std::u16string& text, int32_t count)>& addLine) const;
    // Grams.
    double GetTotalWeight() const;
    // Lines "number TAB count CR LF" in Windows-1252; false when writing failed.
    bool ExportPartList(std::ostream& out) const;
    bool ExportPartList(const std::filesystem::path& path) const;

    // ---- selection and drawing (ModelDrawing.cpp) ----
    // A view's step player: how many parts, counted from the oldest, are
    // drawn (-1 all, -2 one fewer than the part count), the step drawn last,
    // whether drawing selects the step's part, and whether the view's picture
    // survives a buffer swap: only then is a step that only advanced drawn
    // over the last picture.
    struct SPlayerState
    {
        int32_t m_playerStep = -1;
        int32_t m_drawnStep = -1;
        bool m_selectStepPart = false;
        bool m_framePreserved = false;
    };

    // The first part selected in the view (the second with `second`), or its
    // selected piece; null when there is none.
    CPart* GetFirstSelected(CView* view, bool second = false) const;
    CPart* GetSelectedScrew(CView* view) const;
    int CountSelected(CView* view) const;
    bool HasSingleSelection(CView* view) const;
    // Mode 2 adds the part to the selection; any other mode first deselects
    // everything. A null part only deselects.
    void Select(CView* view, CPart* part, int mode);
    // Selection by rectangle: the controlling part of every part hit, once
    // each; Shift (key flag 4) keeps the earlier selection.
    void SelectList(CView* view, const std::vector<CSelectableObject*>& hits, uint32_t keyFlags);
    void SelectAll(CView* view);
    void InvertSelection(CView* view);
    void DeselectAll(CView* view);
    void ExtendSelection(CView* view);
    void SelectHooked(CView* view);
    // The catalogue index the parts pane shows for the single selected part;
    // -1 unless exactly one part is selected.
    int GetSelectInPartsListIndex(CView* view) const;

    // Draws the model for the view, oldest part first, translucent parts last,
    // then the handles; with a player, only its steps. Needs the document's
    // screen context current.
    bool Draw(CView* view, SPlayerState* player = nullptr);
    // Draws only the queued parts and the handles; whether anything was queued.
    bool DrawRedrawList(CView* view);
    // Whether the view may keep its last picture and draw only the parts the
    // player has newly reached.
    bool CanDrawIncrementally(CView* view, const SPlayerState* player) const;

    // The mean origin of the selected parts' reference frames (of the parts
    // shown when none is selected) as a translation; held while the view has
    // the mouse, so a drag turns about the pivot of its start.
    void GetSelectionPivot(CView* view, float out[16]);
    // The mean of the selected parts' reference points, or of the visible
    // parts' when none is selected; the origin for an empty model.
    CTriplet GetMeanReferencePoint(CView* view) const;
    // The origin of the current unit's handle frame, else of the pivot.
    void GetPivotPoint(CView* view, CTriplet& out);
    // Around the camera rotation: makes it turn about the pivot in world axes.
    bool ApplyPivotFrame(CView* view, bool begin);

    // Display lists are freed in the document's screen context: a part that
    // drops its lists queues them here, and the next draw (or the document,
    // with that context current) frees them.
    void QueueDisplayListDeletion(uint32_t list) { m_listsToDelete.push_back(list); }
    void FlushDisplayLists();
    size_t GetQueuedListCount() const { return m_listsToDelete.size(); }

private:
    // Creating a nut or bolt of a default kind makes its kind the default.
    void NoteDefaultKind(int index);
    // Every loaded model has a block, and every top-level part one of its blocks.
    void EnsureBlocks();
    void FixUpAfterLoad();
    // ModelReferences.cpp: the parts the model owns (its list and their
    // pieces); before a part goes, nothing the model keeps names it, its
    // pieces or their holes; and the last step of reading a file or the
    // clipboard: every reference names what the model owns, else it fails.
    CPointerSet<CPart> CollectOwnedParts() const;
    // The parts and their pieces: every holder outside them lets go of them.
    void UnhookParts(std::span<CPart* const> gone);
    // A part and its pieces, in a removal batch: through the batch's record
    // of who names whom.
    void UnhookInBatch(const std::vector<CPart*>& going);
    void CheckReferencesAfterLoad(CArchive& ar);
    void SerializeColours(CArchive& ar);
    void SerializeSet(CArchive& ar);
    // What the records inside a model's memory record said of their ids.
    struct SOwnIds;
    void SerializeObjectIds(CArchive& ar, const SOwnIds& own);
    // Each thread's own: an archive is written or read on one thread.
    static thread_local SOwnIds* s_ownIds;
    // Whether the model whose memory record ar writes keeps object under id;
    // the id is then noted as carried back.
    static bool NoteStoredId(const CArchive& ar, int32_t id, const CSelectableObject* object);
    // Whether the object is registered here under the id.
    bool Holds(int32_t id, const CSelectableObject* object) const;
    // Copies to walk while the walk may change the list or the selection.
    std::vector<CPart*> GetPartPointers() const;
    std::vector<CPart*> GetSelectedParts(CView* view) const;
    // Before the deletion of parts[i]: brings what the next few will read
    // into the cache.
    void FetchRemovalAhead(const std::vector<CPart*>& parts, size_t i) const;
    // The arrows of the single selected part and of the view's current unit.
    void DrawHandles(CView* view);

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
    // The object and whether it is a part, in one word: an object's address
    // is a multiple of eight, so its low bit is free. The id map keeps one
    // for every id, and a big model's walks over the map read them all.
    struct SRegistered
    {
        SRegistered() = default;
        SRegistered(CSelectableObject* object, bool isPart)
            : word(reinterpret_cast<uintptr_t>(object) | (isPart ? 1u : 0u))
        {
        }
        CSelectableObject* Object() const { return reinterpret_cast<CSelectableObject*>(word & ~uintptr_t(1)); }
        bool IsPart() const { return (word & 1) != 0; }

        uintptr_t word = 0;
    };
    CIntKeyMap<SRegistered> m_objectIds;
    // The registered parts by address, to tell a live part from a stale
    // pointer without reading through it. Holes need no such test.
    CPointerSet<void> m_liveParts;
    CPointerSet<CPart> m_partSet;
    std::vector<std::unique_ptr<CPart>> m_deferredDeletes;
    // The open removal batch's record, made by one walk: every part that a
    // holder names (its master, a link), with the holders.
    struct SRemovalIndex
    {
        bool built = false;
        // Each part named by a master or a link beside the part naming it,
        // in the order of the named parts; a holder let go of is null.
        std::vector<std::pair<const CPart*, CPart*>> namers;
    };
    int m_removalBatches = 0;
    SRemovalIndex m_removalIndex;
    int32_t m_nextId = 0;
    // Set while the whole model is being deleted.
    bool m_closing = false;
    int32_t m_nutType = 0;
    int32_t m_boltType = 0;
    CDocumentLink* m_document = nullptr;
    std::vector<uint32_t> m_listsToDelete;
    CDisplayListRegistry* m_displayListRegistry = nullptr;
};
