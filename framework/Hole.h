#pragma once

#include "framework/Outline.h"
#include "framework/SelectableObject.h"
#include "framework/Triplet.h"

#include <cstdint>

class CModel;
class CPart;
class CUnit;
class CView;

// A hole, slot or shaped cut-out of a part: the joint through which screws and
// rods join parts. Its owner creates it and gives it its geometry in
// PlaceHoles; only the occupant, the slot offset and (in undo snapshots) the
// id are stored, everything else is rebuilt after loading.
class CHole : public CSelectableObject
{
    TV_DECLARE_SERIAL(CHole)

public:
    // Radii by kind: 0 standard round hole, 1 threaded, 2 tri-axle bore;
    // kind 4 is a shaped cut-out whose outline the owner builds.
    static constexpr double kStandardRadius = 0.086;
    static constexpr double kThreadedRadius = 0.0625;
    static constexpr double kTriAxleRadius = 0.0815;

    CHole();
    ~CHole() override;

    void Serialize(CArchive& ar) override;
    void SetId(int32_t id) override { m_id = id; }
    // Adds the occupant and the owner (unless excepted) to a moving set.
    virtual int CollectMovingSet(CUnit* unit, int flags, CPart* exceptPart);

    // A hole that is not cut into the faces, drawn as two discs: visible,
    // pickable, without a contour.
    void InitVirtual(CPart* owner, const CTriplet& position, const CTriplet& orientation, int kind,
                     double thickness, double slotLength, double angle);
    // A shaped cut-out: the caller fills the contour and normals itself.
    void InitCutout(CPart* owner);
    int SetVisible(int visible) { return m_visible = visible; }
    int SetVirtual(int isVirtual) { return m_virtual = isVirtual; }

    CPart* GetOwner() const { return m_owner; }
    void SetOwner(CPart* owner) { m_owner = owner; }
    int32_t GetId() const { return m_id; }
    // The screw, bolt or rod passing through; null when free.
    CPart* GetOccupant() const { return m_occupant; }
    // Makes the part the occupant with no fitting (screws record their holes so).
    void AssignOccupant(CPart* occupant) { m_occupant = occupant; }
    int IsFree() const { return m_occupant ? 0 : 1; }
    int IsOccupiedBy(const CPart* part) const { return part && m_occupant == part ? 1 : 0; }
    void CountIfOccupied(int& counter) const
    {
        if (m_occupant)
            ++counter;
    }
    // Frees the hole unless the part stays attached to the hole's part.
    int ReleaseOccupant(CPart* part);
    // Lets the occupant know that the hole is going (the screw drops it).
    void DetachFromOccupant(CView* view, CModel* model, int keep);

    double GetRadius() const;
    int IsVisible() const { return m_visible; }
    int IsVirtual() const { return m_virtual; }
    int GetKind() const { return m_kind; }
    double GetThickness() const { return m_thickness; }
    double GetSlotLength() const { return m_slotLength; }
    double GetSlotWidth() const { return m_slotWidth; }
    double GetAngle() const { return m_angle; }
    const CTriplet& GetPosition() const { return m_position; }
    const CTriplet& GetOrientation() const { return m_orientation; }
    const CTriplet& GetSlotOffset() const { return m_slotOffset; }
    void SetSlotOffset(const CTriplet& offset) { m_slotOffset = offset; }
    // Same owner and exactly the same position.
    int IsSameHole(const CHole* other) const;
    COutline& GetContour() { return m_contour; }
    CPointArray& GetNormals() { return m_normals; }

    // The hole's frame in its owner: translate by the position, turn by the
    // orientation about x, then y, then z, translate by the slot offset.
    void BuildLocalMatrix(float out[16]) const;
    // The inverse of that frame, built by the given part (else the owner).
    void BuildLocalInverse(float out[16], CPart* part) const;
    // The owner's matrix times the local frame; the local frame alone
    // without an owner.
    void GetWorldMatrix(float out[16]) const;

private:
    void RegisterWithOwnersModel();

    CPart* m_occupant = nullptr;
    CTriplet m_position{0, 0, 0};
    CTriplet m_orientation{0, 0, 0};
    double m_thickness = 0;
    double m_angle = 0;
    double m_slotWidth = 0;
    double m_slotLength = 0;
    CTriplet m_slotOffset{0, 0, 0};
    int32_t m_visible = 0;
    int32_t m_virtual = 0;
    int32_t m_kind = 4;
    COutline m_contour;
    CPointArray m_normals;
    CPart* m_owner = nullptr;
    int32_t m_id = -1;
};
