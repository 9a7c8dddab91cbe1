/*
 * Places the holes of a battery box's pieces, joins the pieces and brings boxes from old files up
 * to the present piece list. The y positions come from the SBatteryLayout that a concrete piece
 * returns from GetLayout, so the same code serves the 6 and 3 volt boxes. Body hole 0 and lever
 * hole 1 share pivotY, and JoinPieces puts the hidden screw in both. The order covers, lever,
 * nuts, body, screw matters: Serialize inserts by index and GetEnabledArrows takes the last piece
 * for the screw.
 */
#include "parts/composite/BatteryBox.h"

#include "framework/Hole.h"
#include "framework/VirtualScrew.h"
#include "platform/Archive.h"

#include <stdexcept>

// These battery classes are abstract, as GetLayout and NewNuts are pure virtual; objects are made
// from the concrete classes in the header.
TV_IMPLEMENT_DYNAMIC(CBatteryPiece, CMeshPiece)
TV_IMPLEMENT_DYNAMIC(CBatteryBody, CBatteryPiece)
TV_IMPLEMENT_DYNAMIC(CBatteryCovers, CBatteryPiece)
TV_IMPLEMENT_DYNAMIC(CBatteryLever, CBatteryPiece)
TV_IMPLEMENT_DYNAMIC(CBatteryNuts, CBatteryPiece)
TV_IMPLEMENT_DYNAMIC(CBatteryBox, CCompositePart)

namespace
{

// Files up to this version have no nuts and bolts piece.
constexpr int32_t kLastVersionWithoutNuts = 21;
// In such a file: covers, lever, body, hidden screw.
constexpr size_t kOldBodyAt = 2;

} // namespace

const SBatteryLayout kBattery6VLayout = {0.38814960629921264,
                                         0.7556299212598425,
                                         1.0411417322834644,
                                         EElectricalMesh::battery6VBody,
                                         EElectricalMesh::battery6VCovers,
                                         EElectricalMesh::battery6VLever,
                                         EElectricalMesh::battery6VNuts};
const SBatteryLayout kBattery3VLayout = {-0.002755905511811024,
                                         0.3651968503937008,
                                         0.6516141732283465,
                                         EElectricalMesh::battery3VBody,
                                         EElectricalMesh::battery3VCovers,
                                         EElectricalMesh::battery3VLever,
                                         EElectricalMesh::battery3VNuts};

// ---- the pieces ----

int CBatteryPiece::GetEnabledArrows(CView* view)
{
    return FixedPieceArrows(*this, view, CMeshPiece::GetEnabledArrows(view));
}

void CBatteryBody::PlaceHoles()
{
    CMeshPart::PlaceHoles();
    const SHoleSpec holes[] = {{0, GetLayout().pivotY, 0, 0, 0, 0, 0, 0}};
    PlaceHoleTable(*this, holes);
}

void CBatteryCovers::PlaceHoles()
{
    CMeshPart::PlaceHoles();
    const double y = GetLayout().coverY, z = 0.4984251968503937, t = GetThickness();
    // The sign of y and the 90 or -90 degree turn change together, so the holes at the two ends
    // face opposite ways. For 6 volts the first lies at about (0, 0.756, 0.498).
    const SHoleSpec holes[] = {{0, y, z, 90, 0, 0, 0, t},
                               {0, -y, z, -90, 0, 0, 0, t},
                               {0, y, -z, 90, 0, 0, 0, t},
                               {0, -y, -z, -90, 0, 0, 0, t}};
    PlaceHoleTable(*this, holes);
}

void CBatteryLever::PlaceHoles()
{
    CMeshPart::PlaceHoles();
    const SHoleSpec holes[] = {{0, GetLayout().leverY, 1.3537795275590552, 0, 0, 0, 0, GetThickness()},
                               {0, GetLayout().pivotY, 0, 0, 0, 0, 0, 0}};
    PlaceHoleTable(*this, holes);
}

CHole* CBatteryLever::GetFixingHole()
{
    // Index 1 is the pivot entry of the table in PlaceHoles; the result is null while the lever
    // has fewer than two holes.
    return m_holes.size() > 1 ? m_holes[1].get() : nullptr;
}

// ---- the box ----

void CBatteryBox::JoinPieces(CModel* model, CPart* covers, CPart* lever, CPart* nuts, CPart* body)
{
    CScrew* screw = AddPiece<CVirtualScrew>(*this, model);
    nuts->Link(body, 1);
    covers->Link(body, 1);
    Link(body, 1);
    // The lever turns on the hidden screw in the body's hole.
    body->GetHole(0)->InsertOccupant(screw, 0, 0);
    lever->GetHole(1)->SetOccupant(nullptr, screw, 0);
}

void CBatteryBox::Serialize(CArchive& ar)
{
    CCompositePart::Serialize(ar);
    if (!ar.IsLoading() || !ar.IsFileArchive() || ar.GetFileVersion() > kLastVersionWithoutNuts)
        return;
    if (m_subParts.size() <= kOldBodyAt)
        throw std::invalid_argument("battery box: too few pieces");
    // Taken before the insertion, since index 2 is the nuts afterwards. The pointer stays good
    // because the insertion moves the unique_ptr, not the body.
    CPart* body = m_subParts[kOldBodyAt].get();
    std::unique_ptr<CPart> nuts = NewNuts(m_model);
    CPart* added = nuts.get();
    m_subParts.insert(m_subParts.begin() + kOldBodyAt, std::move(nuts));
    float m[16];
    // The nuts take the body's matrix, as the body may have been moved before the file was saved.
    body->GetMatrix(m);
    added->SetMatrix(m);
    added->Link(body, 1);
    Link(body, 1);
}

int CBatteryBox::GetEnabledArrows(CView* view)
{
    // The hidden screw, last of the list, has no fixing hole: the box keeps
    // its arrows.
    if (m_subParts.empty())
        return CCompositePart::GetEnabledArrows(view);
    return FixedPieceArrows(*m_subParts.back(), view, CCompositePart::GetEnabledArrows(view));
}
