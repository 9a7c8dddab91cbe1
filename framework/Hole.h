#pragma once

#include "framework/Outline.h"
#include "framework/SelectableObject.h"
#include "framework/Triplet.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>

class CDocumentLink;
class CMatrixStack;
class CModel;
class CPart;
class CRenderState;
class CShapeKey;
class CScrew;
class CUnit;
class CView;
class GLUtesselator;

// A hole, slot or shaped cut-out of a part: the joint through which screws and
// rods join parts. Its owner creates it and gives it its geometry in
// PlaceHoles; only the occupant, the slot offset and (in undo snapshots) the
// id are stored, everything else is rebuilt after loading.
//
// The hole's frame: origin at its centre in the middle of the material, z
// along its axis, x along a slot, y across it; the near face at
// z = -thickness/2, the far face at +thickness/2.
class CHole : public CSelectableObject
{
    TV_DECLARE_SERIAL(CHole)

public:
    // Radii by kind: 0 standard round hole, 1 threaded, 2 tri-axle bore;
    // kind 4 is a shaped cut-out whose outline the owner builds.
    static constexpr double kStandardRadius = 0.086;
    static constexpr double kThreadedRadius = 0.0625;
    static constexpr double kTriAxleRadius = 0.0815;

    // What a bendable part keeps of its fastened holes across a bend command.
    using CMatrixMap = std::map<const CHole*, std::array<float, 16>>;
    using CUnitMap = std::map<const CHole*, std::unique_ptr<CUnit>>;

    CHole();
    ~CHole() override;

    // Whether the pointer is a hole that has not been destroyed; asked before
    // reading through a screw's list entry that may be stale.
    static bool IsLive(const CHole* hole);
    // Brings the live-hole set's slot for the hole into the cache, for a
    // caller that will delete it soon and knows it ahead.
    static void PrefetchLiveEntry(const CHole* hole);

    // The undo step of a click on holes. A click that changes the model opens
    // one "Changing Hole" step before the change; the walk over the holes
    // under a click compares the document's steps begun before and after, so
    // that the slide after the walk takes its own only when none did.
    static void BeginClickStep(CDocumentLink* document);

    void Serialize(CArchive& ar) override;
    // A click on the hole: 0 ends the walk over the holes under the click, 1
    // goes on threading the holes behind, 2 goes on as before, 4 ends the click.
    int OnPick(CView* view, CModel* model, uint32_t flags, int mode) override;
    void SetId(int32_t id) override { m_id = id; }
    // Adds the occupant and the owner (unless excepted) to a moving set; a
    // free hole joins nothing.
    virtual int CollectMovingSet(CUnit* unit, int flags, CPart* exceptPart);

    // ---- set-up, from the owner's PlaceHoles ----
    // A hole cut into the faces. Radius 0 means the standard radius and
    // segments 0 the default step; a curved owner bends a slot round itself
    // unless `flat`. The contour is rebuilt from scratch on every call, when
    // it is first read: most holes of an opened model are never drawn on
    // their own, their part calling geometry that its identical peers share.
    void BuildContour(CPart* owner, const CTriplet& position, const CTriplet& orientation, double thickness,
                      double slotLength, double angle, int kind, double radius, int visible, int segments,
                      int flat);
    // A hole that is not cut into the faces, drawn as two discs: visible,
    // pickable, without a contour.
    void InitVirtual(CPart* owner, const CTriplet& position, const CTriplet& orientation, int kind,
                     double thickness, double slotLength, double angle);
    // A standard round hole at the other hole's place that is not cut: a
    // second joint in the same place.
    int InitCopy(const CHole& other);
    // A shaped cut-out: the caller fills the contour and normals itself.
    void InitCutout(CPart* owner);
    int SetVisible(int visible) { return m_visible = visible; }
    int SetVirtual(int isVirtual) { return m_virtual = isVirtual; }

    // ---- queries ----
    CPart* GetOwner() const { return m_owner; }
    void SetOwner(CPart* owner) { m_owner = owner; }
    int32_t GetId() const { return m_id; }
    // The screw, bolt or rod passing through; null when free.
    CPart* GetOccupant() const { return m_occupant; }
    // The occupant when it is a screw (every occupant the program makes is).
    CScrew* GetOccupantScrew() const;
    // Makes the part the occupant with no fitting (screws record their holes so).
    void AssignOccupant(CPart* occupant) { m_occupant = occupant; }
    int IsFree() const { return m_occupant ? 0 : 1; }
    int IsOccupiedBy(const CPart* part) const { return part && m_occupant == part ? 1 : 0; }
    void CountIfOccupied(int& counter) const
    {
        if (m_occupant)
            ++counter;
    }
    double GetRadius() const;
    int IsVisible() const { return m_visible; }
    int IsVirtual() const { return m_virtual; }
    int GetKind() const { return m_kind; }
    double GetThickness() const { return m_thickness; }
    double GetSlotLength() const { return m_slotLength; }
    double GetAngle() const { return m_angle; }
    CTriplet GetPosition() const { return m_position; }
    CTriplet GetOrientation() const { return m_orientation; }
    CTriplet GetSlotOffset() const { return m_slotOffset; }
    // Where the slot offset lies and its bytes, for a walk that fetches holes
    // ahead of reading them.
    const void* GetSlotOffsetAddress() const { return &m_slotOffset; }
    static constexpr size_t kSlotOffsetBytes = 3 * sizeof(double);
    void SetSlotOffset(const CTriplet& offset) { m_slotOffset = offset; }
    // Same owner and exactly the same position.
    int IsSameHole(const CHole* other) const;
    // Free, or the last hole on its screw (the first too on a double-ended one).
    int IsAtOccupantEnd() const;
    // A contour handed out to be changed is the caller's from then on, until
    // the next BuildContour.
    COutline& GetContour()
    {
        TakeContour();
        return Drawn().m_outline;
    }
    const COutline& GetContour() const
    {
        EnsureContour();
        return m_drawn ? m_drawn->m_outline : NoContour().m_outline;
    }
    CPointArray& GetNormals()
    {
        TakeContour();
        return Drawn().m_normals;
    }
    const CPointArray& GetNormals() const
    {
        EnsureContour();
        return m_drawn ? m_drawn->m_normals : NoContour().m_normals;
    }
    // Whether BuildContour's points are still to be made (they are made on
    // the first read).
    bool IsContourPending() const { return m_contourPending; }

    // ---- frames ----
    // The hole's frame in its owner: translate by the position, turn by the
    // orientation about x, then y, then z, translate by the slot offset.
    void BuildLocalMatrix(float out[16]) const;
    // The inverse of that frame, built by the given part (else the owner).
    void BuildLocalInverse(float out[16], CPart* part) const;
    // The owner's matrix times the local frame; the local frame alone
    // without an owner.
    void GetWorldMatrix(float out[16]) const;
    // Loads the part's (else the owner's) matrix and multiplies the local frame on.
    void LoadWorldMatrix(CMatrixStack& stack, CPart* part) const;
    // The hole's frame in the screw's (the occupant when null): its centre,
    // its angles (radians) and the screw's origin in the hole's frame. 0,
    // changing nothing, without a screw or an owner.
    int GetFrameInScrew(CTriplet& position, CTriplet* angles, CTriplet* screwOrigin, CPart* screw) const;
    // Depth along the occupant of the near face (-1), centre (0) or far face (+1).
    double GetFaceDepth(int side) const;
    // The centre's depth along the occupant, and +1 when the occupant's
    // origin lies on the far side of the hole's near half (z >= 0), else -1.
    double GetDepthAndFacing(int& facing) const;
    // Sets the owner on the rod's axis through this hole (round holes of a
    // part held nowhere else).
    int PlaceOwnerOnRod(CPart* rod);

    // ---- occupant ----
    // Makes the part the occupant. attach 0 fits the owner (and what moves
    // with it) onto the part; otherwise the part takes the hole as it stands.
    int SetOccupant(CView* view, CPart* part, int attach);
    // Puts the part into the free hole along its axis: at the near face, or
    // pushed in so that its far end is flush with the far face; with
    // turnToViewer its axis is made to point away from the view's eye.
    int InsertOccupant(CPart* part, int pushIn, int turnToViewer, CView* view = nullptr);
    // Frees the hole unless the part stays attached to the hole's part.
    int ReleaseOccupant(CPart* part);
    // Frees the hole and tells its owner (a nut deletes itself then; the hole
    // may be gone on return).
    void ClearOccupant(CView* view, CModel* model, int keep);
    // The hole's part is going: the hole is freed and its screw forgets it
    // (and removes itself when it passes no other hole).
    void DetachFromOccupant(CView* view, CModel* model, int keep);
    // Frees the hole when its occupant does not list it.
    void PruneOccupant();
    // Offers the visible, free hole to the part.
    int ThreadPart(CPart* part);
    // Moves the owner along the occupant so that this hole meets the parts
    // before it on the screw (Tighten).
    int AlignOccupant();
    // Moves the occupant within the slot: direction 0 along, 1 across (the
    // slot offset, clamped to the clearance), 2 along the occupant's axis
    // (multiplied onto the stack).
    void MoveInSlot(CView* view, int direction, double amount, CMatrixStack& stack);

    // ---- drawing, in the owner's coordinates ----
    // The inner wall and the invisible picking caps named by the hole's id.
    void DrawHole(CRenderState& state);
    // Adds what DrawHole reads of the hole's and the view's state to the key
    // of geometry that identical parts share.
    void AddDrawingKey(const CRenderState& state, CShapeKey& key) const;
    // Ring 0 (top) or 1 (bottom) as a line strip; nothing for a virtual hole.
    void DrawRingOutline(int ring);
    // Adds a ring as one contour of a running tessellation: the top ring
    // without its closing point, the bottom ring reversed.
    void TessellateRing(int ring, GLUtesselator* tess);

    // ---- bending: what is fastened at the hole follows it ----
    void StoreInverseMatrix(CMatrixMap& matrices) const;
    void GatherFastenedUnit(CUnitMap& units) const;
    void MoveFastenedUnit(const CMatrixMap& matrices, CUnitMap& units) const;

private:
    // What only drawing reads: made on the first read of the contour, apart
    // from the hole, since most holes of an opened model are never drawn on
    // their own and a model holds tens of thousands of holes.
    struct SContour
    {
        COutline m_outline;
        CPointArray m_normals;
    };
    // A triplet's values without its object's header: a model holds tens of
    // thousands of holes, each with three.
    struct SValues
    {
        SValues() = default;
        SValues(const CTriplet& t) : x(t.x), y(t.y), z(t.z) {}
        operator CTriplet() const { return CTriplet(x, y, z); }
        bool operator==(const SValues& other) const { return x == other.x && y == other.y && z == other.z; }
        double x = 0;
        double y = 0;
        double z = 0;
    };

    void RegisterWithOwnersModel();
    void Free();
    void EnsureContour() const
    {
        if (m_contourPending)
            MakeContour();
    }
    void TakeContour()
    {
        EnsureContour();
        m_contourFromSetUp = false;
    }
    void MakeContour() const;
    SContour& Drawn() const;
    static const SContour& NoContour();

    CPart* m_occupant = nullptr;
    SValues m_position;
    SValues m_orientation;
    double m_thickness = 0;
    double m_angle = 0;
    double m_slotLength = 0;
    SValues m_slotOffset;
    int32_t m_visible = 0;
    int32_t m_virtual = 0;
    int32_t m_kind = 4;
    int32_t m_id = -1;
    CPart* m_owner = nullptr;
    // What BuildContour was given, from which the contour is made on the
    // first read; none is made before.
    double m_contourRadius = 0;
    double m_contourCurvature = 0;
    int32_t m_contourSteps = 0;
    mutable bool m_contourPending = false;
    // The contour is BuildContour's own (no caller has changed it).
    bool m_contourFromSetUp = false;
    mutable std::unique_ptr<SContour> m_drawn;
};
