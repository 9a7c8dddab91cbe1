#pragma once

#include "framework/Outline.h"
#include "framework/SelectorOwner.h"
#include "framework/Triplet.h"
#include "platform/SmallObjectPool.h"

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <span>
#include <string>
#include <vector>

class CBlock;
class CCmdUI;
class CContextMenu;
class CHole;
class CMatrixStack;
class CModel;
class CRenderState;
class CShapeKey;
struct SSharedGeometry;
class CUnit;
class CView;
class GLUtesselator;

// Catalogue index (or colour key) to colour; key -1 stands for every catalogue
// part and a value of -1 for parts whose colours differ.
using CColourMap = std::map<int32_t, int32_t>;
using CColourSet = std::set<int32_t>;
// From the object pools: every part of a model holds one.
using CHoleList = std::vector<std::unique_ptr<CHole>, SmallObjects::CPoolAllocator<std::unique_ptr<CHole>>>;

// The base of every part. A part built with a model registers for an id and
// takes the model's colours; one built without (a probe) only answers
// questions and is deleted. Families answer the virtual operations below;
// the defaults here are what a part that says nothing about them does.
class CPart : public CSelectorOwner
{
    TV_DECLARE_SERIAL(CPart)

public:
    static constexpr int kDisplayListCount = 80;
    static constexpr int32_t kNoColour = -1;
    // The status-bar text while a part is selected ("Ready").
    static constexpr int kReadyPromptId = 57345;
    // Attachment modes.
    static constexpr int32_t kFree = 0;
    static constexpr int32_t kSlave = 1;
    static constexpr int32_t kFixed = 2;
    static constexpr int32_t kGrubScrew = 3;

    CPart();
    explicit CPart(CModel* model);
    ~CPart() override;
    CPart(const CPart&) = delete;
    CPart& operator=(const CPart&) = delete;

    // ---- object bases ----
    void Serialize(CArchive& ar) override;
    // Frees the display lists (a shape or colour changed).
    void Invalidate() override;
    int OnPick(CView* view, CModel* model, uint32_t flags, int mode) override;
    int IsPart() const override { return 1; }
    void SetId(int32_t id) override { m_partId = id; }

    // ---- handles ----
    int OnMouseUp(CView* view, uint32_t flags, int x, int y) override;
    void EnableSelectors(CView* view) override;
    // The arrows that work now: bit i for arrow i (0-2 move along x, y, z,
    // 3-5 turn about them).
    virtual int GetEnabledArrows(CView* view);
    // The view's pivot hole when it has one, else the reference frame.
    void GetSelectorFrame(CView* view, float out[16]) override;
    // The channel (0 red, 1 green, 2 blue) of the main colour's smallest byte.
    int GetSelectorColourChannel() override;

    // ---- what fits together ----
    virtual int GetBoreKind() { return 0; }
    virtual int Accepts(CPart*) { return 0; }
    virtual void Unhook(CModel*) {}
    virtual void OnUpdateCopyBending(CCmdUI* ui);
    virtual void OnUpdateAddPart(CCmdUI* ui);
    virtual void OnUpdateAddWasher(CCmdUI* ui);
    virtual void OnUpdateAddBend(CCmdUI* ui);
    virtual int OnUpdateHook(CCmdUI* ui);
    virtual int OnUpdateScrewOnly(CCmdUI* ui);
    virtual int OnUpdateTighten(CCmdUI* ui);

    // ---- matrices ----
    virtual float* GetMatrix(float out[16]);
    // T(position) x Rx x Ry x Rz x T(offset); the rotation may be null.
    virtual void BuildMatrix(const CTriplet& position, const CTriplet& offset, float out[16],
                             const CTriplet* rotation);
    virtual void ThreadPartThroughHoles(CPart* part);
    virtual void Hook(CModel*) {}
    virtual int ThreadThroughHole(CHole*) { return 0; }
    virtual int AddWasher(CView*, CModel*) { return 0; }
    virtual int CanInvert(CView* view);
    virtual int CollectLinked(CUnit* unit, int flag);
    // Links the part (it then moves with this one); with linkBack the other
    // part links back and its answer is returned.
    virtual int Link(CPart* part, int linkBack);
    virtual int IsLinked(const CPart* part);
    virtual void Unlink(CPart* part, int unlinkBack);
    virtual int FitIntoHole(CPart* part, CHole* hole, CHole* secondHole);
    virtual int AddNut(CView*, CModel*) { return 0; }

    // ---- colours ----
    virtual void SetColour(int32_t colour);
    virtual void ApplyColours(const CColourMap& colours, CModel* model);
    virtual int StoreColours(CModel* model, CColourMap& colours, int first);
    virtual void ResetColours(CModel* model);
    virtual int32_t GetDefaultColour(CModel* model);

    // ---- removal and attachment ----
    // Takes the part out of the model without deleting it; 0 when it may not go.
    virtual int Detach(CView* view, CModel* model, int keepScrews);
    virtual void OnSlaveRemoved(CPart*, CView*, CModel*, int) {}
    virtual int IsSlaved();
    virtual int Delete(CView* view, CModel* model);
    virtual CPart* GetControllingPart();
    virtual CPart* GetMasterOrSelf();
    virtual CHole* GetFixingHole() { return nullptr; }
    virtual CHole* GetJoiningHole(const CPart* part);
    // m_matrix := b x a x m_matrix.
    virtual void MoveWith(const float a[16], const float b[16]);
    // m_matrix := the top of the stack.
    virtual void CaptureMatrix(const CMatrixStack& stack);
    // glLoadMatrixf of m_matrix.
    virtual void LoadMatrix();
    virtual double GetRadius() { return 0.0; }
    // Parts with curved slots convert a slot offset to flat coordinates and back.
    virtual void MapSlotPosition(CTriplet&, int) {}
    virtual void PlaceCompanion(CPart*) {}
    virtual int Flip(CView* view, int axisFlag);
    virtual int Rotate(CView* view, double angle, int axis, CHole* pivotHole, CPart* reference);
    virtual int CollectMovingSet(CUnit* unit, int stops, CPart* fromPart, CHole* fromHole, int extra);
    virtual int IsMarkedTransparent(const CRenderState* state, int onlyUnselected);
    virtual int OnUpdateDelete(CCmdUI* ui);
    virtual void OnUpdateRotate(CView* view, CCmdUI* ui);
    virtual void OnUpdateAddNut(CCmdUI* ui);
    virtual void OnUpdateEditBending(CCmdUI* ui);
    virtual int MountOn(CPart*) { return 0; }
    virtual int InvertBending() { return 0; }
    virtual int RunBendCommand(int, float, CView*, CPart*) { return 0; }
    // Every catalogue class answers its index; -1 for a bare part.
    virtual int GetCatalogueIndex() { return -1; }
    virtual int GetMasterCatalogueIndex();
    virtual int CopyBendingFrom(CPart*) { return 0; }
    virtual int OnKeyDown(uint32_t, uint32_t, uint32_t, CView*) { return 0; }
    virtual void OnOccupantReleased(CView*, CModel*, int) {}

    // ---- blocks and hidden state ----
    virtual void HideIfSelectionIs(int selected, CView* view);
    virtual void SetHidden(CView* view, int hidden);
    virtual int IsHidden(const CRenderState* state);
    virtual int SetBlock(CBlock* block);
    virtual void ReplaceBlock(CBlock* oldBlock, CBlock* newBlock);
    // Rods and nuts turn by a random whole degree about z when fitted.
    virtual void ApplyRandomSpin(CMatrixStack&) {}
    virtual void SetMarkedTransparent(CView* view, int mode);
    virtual void OnUpdateMove(CView* view, CCmdUI* ui);
    virtual void OnUpdateTransparentCheck(CView* view, CCmdUI* ui);
    virtual int InsertIntoFreeHole(CView* view, CPart* screw, int n);
    virtual void AddToModel(CModel* model);
    // Gives the holes their positions, kinds and contours.
    virtual void PlaceHoles() {}
    virtual void OnUpdateResetBending(CCmdUI* ui);
    virtual void OnUpdateFlatten(CCmdUI* ui);
    virtual void OnUpdateBendableOnly(CCmdUI* ui);
    virtual int Translate(CView* view, int axis, float distance, CHole* hole, CPart* screw);
    // The part is leaving the model: stop following it, drop the link.
    virtual void ReleaseMaster(CPart* part);
    virtual int IsAxleRod() { return 0; }
    virtual int StepAlongScrew(CView* view, int direction);
    virtual int HasOneFixing();
    // Asked when one of the part's holes is clicked; 0 ends the click.
    virtual int OnOccupiedHoleClicked(CView*, CModel*, CHole*) { return 1; }
    // Moves the stack's frame half the hole's thickness along z (+ with the flag).
    virtual void OffsetIntoHole(CMatrixStack& stack, CHole* hole, int direction);
    virtual int OnUpdateSelectHookedParts(CView*, CCmdUI* ui);
    virtual void SelectHookedParts(CView*) {}
    virtual void OffsetToHoleFace(CMatrixStack& stack, CHole* hole, int direction);
    // 1 selects, 0 unselects (and drops the view's arrows and units), -1 toggles.
    virtual void Select(CView* view, int mode);
    virtual int IsScrew() { return 0; }
    virtual int IsSelected(const CRenderState* state);
    virtual int IsSoleUnfixedSelection(CView* view);
    virtual int BuildInverseMatrix(const CTriplet& position, const CTriplet& offset, float out[16],
                                   const CTriplet* rotation);
    virtual int GetInverseMatrix(float out[16]);
    virtual void CopyMatrix(float out[16]);
    virtual void SetMatrix(const float m[16]);

    // ---- drawing ----
    virtual int DrawCached(CRenderState& state);
    virtual void AttachToHole(CHole* hole, int second);
    // Throws std::invalid_argument for an index outside the hole list.
    virtual CHole* GetHole(int index);
    virtual double AddThickness(double total);
    // Detaches and deletes the part; 0 when it may not go.
    virtual int Remove(CView* view, CModel* model, int keepScrews);
    virtual int CanRotate();
    virtual int CanDelete() { return 1; }
    virtual int GetPivotHole(CHole*& out);
    virtual int QueryPivotHole(CHole*& out);
    virtual void RestoreAnchorFrame(CMatrixStack& stack, CHole* hole, CPart* part);
    virtual void SaveAnchorFrame(CMatrixStack& stack, CHole* hole, CPart* part);
    virtual double GetThickness() { return 0.0; }
    virtual int DrawGeometry(CRenderState& state);
    virtual int BeginDrag(CView* view);
    virtual int GetHoleCount() { return 0; }
    virtual int GetFixingCount();
    // The amount by which the other part's unit moves per unit of motion of
    // this part's unit; 0 when not coupled.
    virtual double GetMotionRatio(CView* view, CUnit* ownUnit, CPart* other, CUnit* otherUnit, int kind,
                                  int* outKind);
    virtual int PassesThrough(CPart*) { return 0; }
    virtual int CanEngage(CView* view, CUnit* ownUnit, CPart* other, CUnit* otherUnit, int kind,
                          int* outKind);
    // How GetAxisOrientationSign compares the two units' frames.
    enum ESignRule : int
    {
        kSignOfFacing = 0,  // on which side of each other the frames lie (FacingSign)
        kSignOfZAxes = 1,   // whether the z axes point the same way (GetZAxisSign)
        kSignOfTangent = 2, // which way the other's z axis crosses past this one's, as crossed helical
                            // gears and a worm's partner meet
    };
    // +1 or -1 by the rule; +1 without both units.
    virtual int GetAxisOrientationSign(CView* view, CUnit* ownUnit, CPart* other, CUnit* otherUnit,
                                       ESignRule rule);
    virtual void ApplyWhiteMaterial(CRenderState& state);
    virtual int IsFlatShaded() { return 0; }
    virtual double GetWeight() { return 0.0; }
    virtual void DrawHoles(CRenderState& state);
    // The bore and the two cross holes of a boss, all virtual holes.
    virtual void PlaceBossHoles(const CTriplet& base, double length, double radius, double crossFromEnd,
                                double angle, int lastThree, double boreRadius, int boreKind);
    virtual void ApplyHeadRotation(CRenderState&) {}
    virtual int GetDisplayList(int drawState);
    virtual int NewDisplayList(int drawState);
    virtual int GetRotationPivot(CHole*& out, int second);
    virtual void AddHoles(int count);
    virtual int ApplySecondMaterial(CRenderState& state);
    virtual void SetSecondColour(int32_t colour);
    virtual int32_t GetSecondDisplayColour(bool trueColour);
    virtual CHole* FindConnectedHole(int ownHoles, int any, const CHole* excluded);
    virtual int EndDisplayList();
    virtual int BeginCachedDraw(CRenderState& state);
    virtual void DrawDisk(CRenderState& state, double innerRadius, double outerRadius, int outline,
                          int outward, int slices, int secondMaterial, int sideMaterial);
    virtual void DrawBoss(CRenderState& state, double radius, double length, double crossLevel,
                          int bottomDisc, int topDisc, int shape, double e, double f);
    virtual void DrawThread(CRenderState& state, double coreRadius, double crestRadius, double length,
                            int turns, int segmentsPerTurn, int closeFarEnd, int closeNearEnd, int inverted,
                            int secondMaterial);
    virtual int ApplyOutlineStyle(CRenderState& state);
    virtual int ApplySecondOutlineStyle(CRenderState& state);
    virtual int ApplyMainMaterial(CRenderState& state);
    virtual int ApplySideMaterial(CRenderState& state);
    virtual void DrawOutlineBody(CRenderState& state, COutline& outline, CPointArray& normals, int edgeKind);
    virtual void DrawOutlineFaces(GLUtesselator* tess, CRenderState& state, COutline& outline,
                                  CPointArray& normals, int edgeKind);
    virtual int DrawMaterialFaces(GLUtesselator* tess, CRenderState& state, COutline& outline,
                                  CPointArray& normals, int edgeKind);
    virtual void DrawOutlineEdges(GLUtesselator* tess, CRenderState& state, COutline& outline,
                                  CPointArray& normals, int edgeKind);
    virtual void DrawOutlineSides(GLUtesselator* tess, CRenderState& state, COutline& outline,
                                  CPointArray& normals, int edgeKind);
    virtual void TessellateContour(int ring, GLUtesselator* tess, COutline& outline, CPointArray& normals);
    // Flat families give their developed outline; nothing here.
    virtual void BuildOutline(COutline&, CPointArray&) {}
    virtual void DrawClippedSegment(double x, double y, double direction, double angle, CRenderState& state,
                                    double tilt);
    virtual CPart* GetSelectedComponent(CView*) { return this; }
    // The holes drawing and cutting use; a class may answer another list.
    virtual CHoleList& GetHoles() { return m_holes; }
    virtual CHole* FindHoleOccupiedBy(const CPart* part, int noMaster);
    virtual int NeedsGrubScrew() { return 0; }
    virtual int AddGrubScrew(CModel* model);
    virtual std::unique_ptr<CPart> CreateGrubScrew(CModel* model);
    virtual CHole* GetGrubScrewHole();
    virtual void TakeModelDefaults(CModel* model);
    virtual int GetSecondColourKey() { return GetCatalogueIndex() + 1; }
    virtual int PivotOn(CView* view, CPart* part);
    virtual int CountHolesOccupiedBy(const CPart* part);
    virtual int HasBoss() { return 0; }
    virtual double LimitRotation(CView* view, double angle, int axis, CHole* pivotHole, CPart* part,
                                 CPart* caller);
    virtual float GetShade();
    // Screws align the parts on them (all: the first hole too).
    virtual int Tighten(int) { return 0; }
    virtual int IsLoose();
    virtual int MovesWith(CPart* part);
    virtual void SelectConnected(CView* view, int recurse, int skipSelected);
    // The reference hole at the origin, else the identity; then the master's
    // extra transform when it has one.
    virtual void InitPlacement();
    virtual CHole* GetReferenceHole() { return nullptr; }
    virtual void GetReferenceFrame(CView* view, float out[16]);
    virtual void GetInverseReferenceFrame(CView* view, float out[16]);
    virtual int IsTranslucent() { return 0; }
    // m_matrix := m x m_matrix.
    virtual int Transform(const float m[16]);
    virtual int GetPromptId() { return kReadyPromptId; }
    virtual void SetModel(CModel* model) { m_model = model; }
    virtual void TessVertex(const double vertex[3]);
    virtual void ShowContextMenu(CView* view, int x, int y);
    virtual int IsDrawnAsOutline(const CRenderState& state);
    virtual int IsDrawnGhosted(const CRenderState& state);
    virtual void CustomizeContextMenu(CContextMenu&) {}
    virtual int IsCoaxialWith(CPart*, int) { return 0; }
    virtual CTriplet& GetHolePosition(CTriplet& out, CPart* part);
    virtual CTriplet& GetHoleAxis(CTriplet& out, CPart* part);
    virtual int RememberSelection(CView* view);
    virtual void ClearRememberedSelection(int) { m_rememberedSelection = 0; }
    // Deletes the part unless the clipboard copy keeps it; never throws.
    virtual int SafeDelete(CModel* model);
    virtual void PruneHoleOccupants();
    virtual double GetDiameter() { return 0.0; }
    virtual int GetTeethCount() { return 0; }
    virtual int IsSamePart(const CPart* part) { return part == this ? 1 : 0; }
    virtual int AddToUnit(CUnit* unit);
    // Screws add the owners of their holes that are not stops of the unit.
    virtual void CollectHeldParts(std::vector<CPart*>&, CUnit*) {}
    virtual int GetContextMenuId() { return 210; }
    virtual double GetBoundingRadius() { return 50.0; }
    virtual int HasExtraTransform() { return 0; }
    virtual void ApplyExtraTransform(CMatrixStack&) {}
    virtual void FollowMaster();
    // The common initialiser every catalogue constructor calls with its hole count.
    virtual void Init(CModel* model, int holeCount);
    virtual void MarkUsedColours(CModel* model, CColourSet& colours);
    virtual int HasThirdColour() { return 0; }
    // Four floats (alpha 1) in a static array that the next call overwrites.
    virtual const float* GetThirdColour(bool trueColour);
    virtual int ApplyThirdMaterial(CRenderState& state);
    virtual int GetThirdColourKey() { return GetCatalogueIndex() + HasBoss() + 1; }
    virtual int IsScrewPart() { return 0; }
    // Identical parts share one compiled copy of their geometry. A class
    // whose drawing follows from its class's constants alone answers true
    // (adding to the key whatever else its drawing reads); the class itself,
    // the drawing state, the colours and the holes' state are added by the
    // caller. A class whose shape depends on its own state answers false, or
    // adds that state. Parts that answer false compile their own geometry.
    virtual bool AddSharedShapeKey(CShapeKey&) { return false; }

    // ---- drawing, not virtual ----
    // The display-list slot of a drawing state: mode (3 when drawn as an
    // outline) + 5 x selected + 10 x ghosted + 20 x output (0 screen,
    // 1 printing, 2 print preview).
    int GetDrawState(const CRenderState& state);
    // Mesh groups in the current matrix (the caller scales them to inches):
    // the last trailingGroups groups first in the third colour when the part
    // has one, the others in the main colour, then the flagged edges.
    void DrawMesh(CRenderState& state, int groupCount, const int32_t* triangleCounts,
                  const double* const* vertices, const int32_t* const* corners, const float* const* normals,
                  const uint8_t* const* edgeFlags, int trailingGroups, int twoSided);
    // A GLU cylinder from z to z + height; a cone widening upwards (or with
    // turnOver) is drawn upside down and two-sided. endFlags 1 and 2 outline
    // the bottom and top ends.
    void DrawCylinder(CRenderState& state, double z, double baseRadius, double topRadius, double height,
                      int endFlags, int inside, int slices, int turnOver);
    // One piece of a hub (angles in radians): outer radius a, height b,
    // radial hole at height d, piece code e, gap width f, bore radius g,
    // radial hole radius h (0: the code's default).
    void DrawHubQuarter(CRenderState& state, double a, double b, double d, unsigned e, double f, double g,
                        double h);
    // Moves the camera back for a catalogue thumbnail.
    void PlaceForThumbnail();
    // Ends the run of primitives that a display list merges into one draw:
    // Mesa 22 crashes replaying a merged run of mixed primitives in the
    // selection pass. Drawing code calls it after each glEnd or GLU quadric
    // that a part's display list records; it costs nothing on screen.
    static void EndPrimitiveRun();
    // Names the part for the picking pass (glInitNames, then its id). Drawing
    // names through this and CHole::DrawHole only, so that shared geometry can
    // give every part its own names.
    void NameForPicking();
    // The same for a hole of this part: its id, or no name with `named` 0.
    void NameHoleForPicking(const CHole& hole, int named);
    // The points of a thread: (turns + 1) x segments crest points with two
    // normals each, (turns + 2) x segments root points.
    struct SThreadHelix
    {
        CPointArray crest;
        CPointArray root;
        CPointArray innerNormals;
        CPointArray outerNormals;
    };
    static void BuildThreadHelix(double coreRadius, double crestRadius, double length, int turns,
                                 int segmentsPerTurn, int inverted, SThreadHelix& out);

    // ---- not virtual ----
    // The moving set of a unit until units collect it themselves: every
    // master collects what moves with it (from `part`, null for the masters
    // themselves).
    static void CollectUnitParts(CUnit* unit, CPart* part);
    // Moves every collected part by b x a; false when the user refuses a move
    // of most of the model.
    static bool MoveUnitParts(CUnit* unit, const float a[16], const float b[16]);
    // Collected parts that lie on the axis of a stop become stops.
    static void PropagateUnitStops(CUnit* unit);
    // A separator and one "Add Part No." item per known command id, for the
    // context menus of parts that take companions.
    static void AppendCompanionItems(CContextMenu& menu, std::span<const int32_t> commandIds);
    // The Move command: the arrows, and the unit they move.
    int BeginMove(CView* view);
    // Tries the holes in order until one puts the part on the rod's axis.
    int PlaceOnRod(CPart* rod);
    // T(position) x Rx x Ry x Rz x T(offset), as a part without bends builds it.
    static void ComposeMatrix(const CTriplet& position, const CTriplet& offset, float out[16],
                              const CTriplet* rotation);
    CModel* GetModel() const { return m_model; }
    int32_t GetPartId() const { return m_partId; }
    int32_t GetAttachmentMode() const { return m_attachmentMode; }
    void SetAttachmentMode(int32_t mode) { m_attachmentMode = mode; }
    CPart* GetMaster() const { return m_master; }
    void SetMaster(CPart* master) { m_master = master; }
    CBlock* GetBlock() const { return m_block; }
    const std::vector<CPart*>& GetLinkedParts() const { return m_linkedParts; }
    // The main colour; with a display depth, the colour the display shows.
    int32_t GetColour() const { return m_colour; }
    int32_t GetColour(bool trueColour) const;
    int32_t GetSecondColour() const { return m_secondColour; }
    int32_t GetThirdColourValue() const { return m_thirdColour; }
    float GetOwnShade() const { return m_shade; }
    int32_t GetRememberedSelection() const { return m_rememberedSelection; }
    const int32_t* GetDisplayLists() const { return m_displayLists; }
    // The culling sphere's radius about the part's origin, kept until the part
    // next moves or changes shape (see Culling.h): below 0 while not worked
    // out, infinite for a part that gives no extent of its own.
    float GetCullRadius() const { return m_cullRadius; }
    void SetCullRadius(float radius) { m_cullRadius = radius; }
    // The displayed part number of the catalogue entry.
    std::u16string GetDescription();
    std::u16string GetBlockName() const;
    // m_matrix := b^-1 x a^-1 x m_matrix.
    void TransformBy(const float a[16], const float b[16]);
    int OnUpdateInvert(CView* view, CCmdUI* ui);

protected:
    // rand() / 32767 / 15 - 1/30 in single precision: within about 1/30 of 0.
    static float DrawShade();
    // The first step of selecting what is connected: the part (its master
    // when it has one) is selected, unless skipSelected finds it selected
    // already; false when there is nothing more to do.
    bool SelectMasterOrSelf(CView* view, int skipSelected);

    // ---- the display-list caches (the part's own, and a bendable part's
    // second set for its bent shape) ----
    // A new list for the draw state in the given set, registered with the
    // document; 0 outside the table or when GL gives none.
    int GenerateList(int32_t* lists, int drawState);
    // Frees every list of the set (queued for the document's screen context
    // while the model lives).
    void FreeLists(int32_t* lists);
    // With the part's frame and pick name pushed: calls the set's list of the
    // draw state and answers 1, or opens it for compiling and answers 0 with
    // the frame left pushed for EndDisplayList.
    int CallOrOpenList(CRenderState& state, int32_t* lists, int drawState);
    // The list-id block of a memory record, sparse.
    void StoreListIds(CArchive& ar) const;
    void LoadListIds(CArchive& ar);

public:
    // While one is open, the display lists that the memory records of parts
    // written through its archive name are added to lists: what an undo
    // snapshot's parts will name again, gathered as they are written rather
    // than in a walk of its own over every part afterwards.
    class CListsNamed
    {
    public:
        CListsNamed(const CArchive& ar, std::vector<uint32_t>& lists);
        ~CListsNamed();
        CListsNamed(const CListsNamed&) = delete;
        CListsNamed& operator=(const CListsNamed&) = delete;

    private:
        friend class CPart;
        const CArchive& m_ar;
        std::vector<uint32_t>& m_lists;
        CListsNamed* m_previous;
    };

protected:
    // Whether some part's list is being compiled now: GL compilations cannot nest.
    static bool IsCompilingList();
    // Kinds of geometry a shape key stands for: what DrawGeometry draws, and
    // the flat shape of a bendable part.
    static constexpr int kGeometryOwn = 0;
    static constexpr int kGeometryFlat = 1;
    // The key of the part's geometry in the draw state; false when the part
    // does not share (its class says no, or there is no document registry).
    bool MakeSharedKey(CRenderState& state, int drawState, int kind, CShapeKey& key);
    // Compiles the draw state's own list as calls of the shared geometry of
    // the key, recording that geometry with `draw` first when no part has it
    // yet. With `execute` it is drawn as well, once, as a list compiled and
    // executed would be.
    template <class Draw>
    void CompileShared(CRenderState& state, int drawState, const CShapeKey& key, bool execute, Draw draw)
    {
        CompileShared(state, drawState, key, execute, &draw, [](void* d) { (*static_cast<Draw*>(d))(); });
    }
    void CompileShared(CRenderState& state, int drawState, const CShapeKey& key, bool execute, void* context,
                       void (*draw)(void*));
    // The pick names and the segments of shared geometry with this part's ids.
    void CallSharedGeometry(const SSharedGeometry& geometry);
    // The part's frame and pick name, as its own list is called in them.
    void PushPartFrame(CRenderState& state);

    CModel* m_model = nullptr;
    int32_t m_attachmentMode = kFree;
    float m_matrix[16];
    int32_t m_colour = kNoColour;
    int32_t m_secondColour = kNoColour;
    int32_t m_thirdColour = kNoColour;
    int32_t m_rememberedSelection = 0;
    int32_t m_displayLists[kDisplayListCount] = {};
    CHoleList m_holes;
    CPart* m_master = nullptr;
    float m_shade = 0.0f;
    // In the padding before m_block: the kept bounds cost a part no bytes.
    float m_cullRadius = -1.0f;
    CBlock* m_block = nullptr;
    std::vector<CPart*> m_linkedParts;
    int32_t m_partId = 0;
};

// A line loop of n points round the origin in the z = 0 plane, from +y
// towards +x.
void DrawCircle(double radius, int n);
// A sphere round the origin facing outward, as a GLU quadric draws it with
// smooth normals, but with each stack a primitive of its own: Mesa's picking
// pass crashes on a display list that holds a quadric's merged runs.
void DrawSphere(double radius, int slices, int stacks);
