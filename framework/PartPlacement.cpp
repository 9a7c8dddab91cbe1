// Where a part is and how it moves: its matrix and the frames derived from
// it, the moves of the arrows, keys and menu commands, the set of parts that
// moves with it, and joining parts through holes.

#include "framework/Part.h"

#include "framework/CompositePart.h"
#include "framework/Culling.h"
#include "framework/DocumentLink.h"
#include "framework/Geometry.h"
#include "framework/Hole.h"
#include "framework/Matrix.h"
#include "framework/PivotChoice.h"
#include "framework/RenderState.h"
#include "framework/Screw.h"
#include "framework/Selector.h"
#include "framework/View.h"
#include "framework/VirtualScrew.h"
#include "model/Model.h"
#include "model/Unit.h"
#include "platform/Services.h"

#include <GL/gl.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

namespace
{

// Arrow bits: moving along x, y, z, then turning about x, y, z.
constexpr int kAllArrows = 0x3F;
// Bits 2 and 5 make 4 + 32 = 36. EnableSelectors shifts the mask by the selector type, so 36
// leaves on just the types 2 and 5.
constexpr int kAlongAndAboutZ = (1 << 2) | (1 << 5);
constexpr int kAboutZ = 1 << 5;

// For frames taken to be invertible: the result of InvertMatrix is dropped here, while
// GetInverseMatrix and BuildInverseMatrix pass it on.
void Invert(const float m[16], float out[16])
{
    InvertMatrix(m, out);
}

// Without a view nothing is reported, and the document is not marked as modified either. The view
// redraws itself through Invalidate and is named as the sender to the others.
void NotifyMoved(CView* view)
{
    if (!view)
        return;
    view->Invalidate();
    if (CDocumentLink* document = view->GetDocument())
    {
        document->SetModifiedFlag(true);
        document->UpdateAllViews(view, CDocumentLink::kHintNone, nullptr);
    }
}

} // namespace

// ---- the moving set of a unit ----

void CPart::CollectUnitParts(CUnit* unit, CPart* part)
{
    // Rebuilds the moved set from the unit's masters; the previous set is dropped first. With part
    // null the masters enter the set themselves and their links are followed.
    if (!unit)
        return;
    unit->ClearMovedParts();
    for (CPart* master : std::vector<CPart*>(unit->GetMasters()))
        master->CollectMovingSet(unit, 0, part, nullptr, 0);
}

// Returns true when there is nothing to move, and false when ConfirmBigMove answers nonzero, in
// which case no part has moved yet. Otherwise every part of the set gets the same move b x a.
bool CPart::MoveUnitParts(CUnit* unit, const float a[16], const float b[16])
{
    if (!unit || unit->GetMovedParts().empty())
        return true;
    if (unit->ConfirmBigMove())
        return false;
    for (CPart* part : std::vector<CPart*>(unit->GetMovedParts()))
        part->MoveWith(a, b);
    return true;
}

// Turns moved parts that share an axis with a stop into stops. Masters and first stops must be in
// the unit before the call.
void CPart::PropagateUnitStops(CUnit* unit)
{
    if (!unit)
        return;
    CollectUnitParts(unit, nullptr);
    for (CPart* moved : std::vector<CPart*>(unit->GetMovedParts()))
    {
        // A piece goes where its assembly goes, whatever axis it shares.
        if (auto* whole = dynamic_cast<CCompositePart*>(moved->GetMaster());
            whole && whole->MovesWithPiece(moved) && unit->IsMoved(whole))
            continue;
        // The stops are read afresh for each moved part, so a new stop counts for those after it.
        // With stop S and moved parts A and B, A on S's axis becomes a stop, and B is then tested
        // against S and A.
        for (CPart* stop : std::vector<CPart*>(unit->GetStops()))
            if (moved != stop && moved->IsCoaxialWith(stop, 0))
            {
                unit->AddStop(moved, false);
                break;
            }
    }
}

// ---- bounds ----

namespace
{

// Just the switch behind SetCulling and IsCulling; the bounds are worked out the same way whether
// it is on or off.
bool g_culling = true;

// The sphere's radius about the part's origin, rounded up to a float so that
// keeping it never leaves out a pixel; infinite when the part gives no extent.
float OwnRadius(CPart& part)
{
    // Families answer their extent about the origin for fitting a view, with
    // little to spare: the sphere is widened so that edges, bosses and
    // outline lines always fall inside.
    constexpr double kSpread = 1.25;
    constexpr double kPad = 0.25;
    constexpr float kEverywhere = std::numeric_limits<float>::infinity();
    const double radius = part.GetBoundingRadius();
    // Written as a negation so that NaN fails too, along with zero, negative values and anything
    // from 50 up. Such parts count as being everywhere.
    if (!(radius > 0 && radius < 50.0))
        return kEverywhere;
    float m[16];
    part.GetMatrix(m);
    // The longest axis of the frame, should it ever scale.
    double scale = 0;
    // The matrix is stored by columns, so elements 0 to 2, 4 to 6 and 8 to 10 are the axes and the
    // position is left out. A rigid frame gives a scale of 1.
    for (int column = 0; column < 3; ++column)
        scale = std::max(
            scale, std::hypot(double(m[4 * column]), double(m[4 * column + 1]), double(m[4 * column + 2])));
    // A radius of 2 at scale 1 becomes 2 x 1.25 + 0.25 = 2.75.
    const double placed = (radius * kSpread + kPad) * scale;
    if (!std::isfinite(placed))
        return kEverywhere;
    // The conversion to float may round down, and the next float up then restores a sphere that is
    // no smaller than the one worked out.
    float kept = float(placed);
    if (double(kept) < placed)
        kept = std::nextafter(kept, kEverywhere);
    return kept;
}

// A sphere round every piece's: the pieces are what a composite draws, and
// each keeps its own bounds as it moves.
SPlacedBounds PiecesBounds(const CCompositePart& composite)
{
    SPlacedBounds all;
    const auto& pieces = composite.GetSubParts();
    // A composite without pieces, or with one piece of unlimited extent, answers the default
    // bounds, which count as everywhere.
    if (pieces.empty())
        return all;
    std::vector<SPlacedBounds> each;
    each.reserve(pieces.size());
    for (const auto& piece : pieces)
    {
        each.push_back(GetPlacedBounds(*piece));
        if (each.back().everywhere)
            return all;
    }
    // The centre is the mean of the pieces' centres and must be complete before the radius is
    // measured from it. Pieces at x = 0 and x = 4 with radii 1 and 2 give centre 2 and radius
    // max(2 + 1, 2 + 2) = 4.
    for (const SPlacedBounds& piece : each)
        for (int i = 0; i < 3; ++i)
            all.centre[i] += piece.centre[i] / double(each.size());
    for (const SPlacedBounds& piece : each)
        all.radius =
            std::max(all.radius, std::hypot(piece.centre[0] - all.centre[0], piece.centre[1] - all.centre[1],
                                            piece.centre[2] - all.centre[2]) +
                                     piece.radius);
    all.everywhere = false;
    return all;
}

} // namespace

SPlacedBounds GetPlacedBounds(CPart& part)
{
    // A composite's pieces move on their own: the union is taken each time
    // from the pieces' kept bounds.
    if (const auto* composite = dynamic_cast<const CCompositePart*>(&part))
        return PiecesBounds(*composite);
    // A negative radius means not worked out yet. The infinite answer is kept as well, so such a
    // part is not measured again until its matrix changes.
    float radius = part.GetCullRadius();
    if (radius < 0)
    {
        radius = OwnRadius(part);
        part.SetCullRadius(radius);
    }
    SPlacedBounds bounds;
    if (std::isinf(radius))
        return bounds;
    // Every write of the matrix forgets the radius, so the origin read now is
    // the one it was worked out at.
    float m[16];
    part.GetMatrix(m);
    for (int i = 0; i < 3; ++i)
        bounds.centre[i] = m[12 + i];
    bounds.radius = radius;
    bounds.everywhere = false;
    return bounds;
}

// Any code that writes m_matrix directly must call this afterwards, or the part may be culled by a
// sphere that no longer fits it.
void ForgetPlacedBounds(CPart* part)
{
    part->SetCullRadius(-1.0f);
}

void SetCulling(bool on)
{
    g_culling = on;
}

bool IsCulling()
{
    return g_culling;
}

// ---- matrices ----

float* CPart::GetMatrix(float out[16])
{
    std::memcpy(out, m_matrix, sizeof(m_matrix));
    return out;
}

// The qualified call reads the stored matrix itself, even where a derived class answers GetMatrix
// in another way.
void CPart::CopyMatrix(float out[16])
{
    CPart::GetMatrix(out);
}

void CPart::SetMatrix(const float m[16])
{
    std::memcpy(m_matrix, m, sizeof(m_matrix));
    ForgetPlacedBounds(this);
}

void CPart::CaptureMatrix(const CMatrixStack& stack)
{
    stack.Get(m_matrix);
    ForgetPlacedBounds(this);
}

// Replaces the current OpenGL matrix rather than multiplying it, so a GL context must be current.
void CPart::LoadMatrix()
{
    glLoadMatrixf(m_matrix);
}

int CPart::GetInverseMatrix(float out[16])
{
    return InvertMatrix(m_matrix, out) ? 1 : 0;
}

void CPart::BuildMatrix(const CTriplet& position, const CTriplet& offset, float out[16],
                        const CTriplet* rotation)
{
    ComposeMatrix(position, offset, out, rotation);
}

// Builds position x Rx x Ry x Rz x offset, with angles in degrees. A point therefore takes the
// offset first, then the turns about z, y and x, then the position. With position (1, 0, 0),
// offset (1, 0, 0) and 90 about z, the origin goes to (1, 0, 0), (0, 1, 0) and ends at (1, 1, 0).
void CPart::ComposeMatrix(const CTriplet& position, const CTriplet& offset, float out[16],
                          const CTriplet* rotation)
{
    CMatrixStack stack;
    stack.Translate(float(position.x), float(position.y), float(position.z));
    if (rotation)
    {
        stack.Rotate(float(rotation->x), 1, 0, 0);
        stack.Rotate(float(rotation->y), 0, 1, 0);
        stack.Rotate(float(rotation->z), 0, 0, 1);
    }
    stack.Translate(float(offset.x), float(offset.y), float(offset.z));
    stack.Get(out);
}

int CPart::BuildInverseMatrix(const CTriplet& position, const CTriplet& offset, float out[16],
                              const CTriplet* rotation)
{
    float m[16];
    BuildMatrix(position, offset, m, rotation);
    return InvertMatrix(m, out) ? 1 : 0;
}

// Multiplies from the left, so m is a move in world coordinates. The result is written over an
// operand, which MultiplyMatrices has to allow.
int CPart::Transform(const float m[16])
{
    MultiplyMatrices(m, m_matrix, m_matrix);
    ForgetPlacedBounds(this);
    return 1;
}

// Applies a first and b second. Passing the inverse of an old frame as a and the new frame as b
// carries the part along from one to the other, which is how FitIntoHole uses it.
void CPart::MoveWith(const float a[16], const float b[16])
{
    float ba[16];
    MultiplyMatrices(b, a, ba);
    MultiplyMatrices(ba, m_matrix, m_matrix);
    ForgetPlacedBounds(this);
}

// Works on the inverse: m^-1 x a x b is inverted again, which leaves b^-1 x a^-1 x m. The second
// argument is thus the inverse of the frame to reach, and the first the frame to leave.
void CPart::TransformBy(const float a[16], const float b[16])
{
    float m[16];
    Invert(m_matrix, m);
    MultiplyMatrices(m, a, m);
    MultiplyMatrices(m, b, m);
    float result[16];
    Invert(m, result);
    SetMatrix(result);
}

// The inverse of the reference hole's local matrix puts that hole exactly at the world origin with
// its axes along the world's. Without a reference hole the part's own frame starts there.
void CPart::InitPlacement()
{
    if (CHole* reference = GetReferenceHole())
    {
        float local[16];
        reference->BuildLocalMatrix(local);
        Invert(local, m_matrix);
    }
    else
        SetIdentityF(m_matrix);
    ForgetPlacedBounds(this);
    CPart* controlling = GetControllingPart();
    if (controlling && controlling->HasExtraTransform())
        FollowMaster();
}

// Leaves the inverse of the controlling part's extra transform multiplied from the left onto the
// matrix. There must be a controlling part, as InitPlacement checks before calling.
void CPart::FollowMaster()
{
    CMatrixStack stack;
    GetControllingPart()->ApplyExtraTransform(stack);
    float extra[16];
    stack.Get(extra);
    float m[16];
    Invert(m_matrix, m);
    MultiplyMatrices(m, extra, m);
    Invert(m, m_matrix);
    ForgetPlacedBounds(this);
}

// The extra transform is multiplied from the right, so it acts in the axes of the hole or part
// frame chosen above it.
void CPart::GetReferenceFrame(CView*, float out[16])
{
    if (CHole* reference = GetReferenceHole())
        reference->GetWorldMatrix(out);
    else
        GetMatrix(out);
    if (HasExtraTransform())
    {
        CMatrixStack stack;
        stack.LoadMatrix(out);
        ApplyExtraTransform(stack);
        stack.Get(out);
    }
}

void CPart::GetInverseReferenceFrame(CView* view, float out[16])
{
    float frame[16];
    GetReferenceFrame(view, frame);
    Invert(frame, out);
}

// The view's pivot hole takes precedence, even when it belongs to another part, so the arrows sit
// where the turning happens.
void CPart::GetSelectorFrame(CView* view, float out[16])
{
    if (view && view->GetPivotHole())
        view->GetPivotHole()->GetWorldMatrix(out);
    else
        GetReferenceFrame(view, out);
}

void CPart::SaveAnchorFrame(CMatrixStack& stack, CHole* hole, CPart* part)
{
    if (hole)
    {
        hole->LoadWorldMatrix(stack, part);
        return;
    }
    float m[16];
    (part ? part : this)->GetMatrix(m);
    stack.LoadMatrix(m);
}

// Counterpart of SaveAnchorFrame, for a stack that may have been moved in between. The hole's
// world frame is the owner's matrix times the local one, so multiplying by the local inverse
// recovers the part's matrix.
void CPart::RestoreAnchorFrame(CMatrixStack& stack, CHole* hole, CPart* part)
{
    if (hole)
    {
        float inverse[16];
        hole->BuildLocalInverse(inverse, part);
        stack.MultMatrix(inverse);
    }
    float m[16];
    stack.Get(m);
    if (hole || IsSlaved())
        SetMatrix(m);
    else
        CaptureMatrix(stack);
}

void CPart::OffsetIntoHole(CMatrixStack& stack, CHole* hole, int direction)
{
    CPart::OffsetToHoleFace(stack, hole, direction);
}

// Goes from the middle of the hole to one of its faces: a thickness of 0.1 shifts the stack by
// 0.05 along z when direction is nonzero and by -0.05 when it is 0. A null hole leaves the stack
// alone.
void CPart::OffsetToHoleFace(CMatrixStack& stack, CHole* hole, int direction)
{
    if (!hole)
        return;
    const double half = hole->GetThickness() / 2;
    stack.Translate(0, 0, float(direction ? half : -half));
}

// Gives the other part's origin as seen in this part's frame. GetHoleAxis takes the same relative
// matrix and reads its angles. The part must not be null in either.
CTriplet& CPart::GetHolePosition(CTriplet& out, CPart* part)
{
    float other[16];
    float relative[16];
    part->GetMatrix(other);
    MultiplyInverse(m_matrix, other, relative);
    GetMatrixPosition(relative, out);
    return out;
}

CTriplet& CPart::GetHoleAxis(CTriplet& out, CPart* part)
{
    float other[16];
    float relative[16];
    part->GetMatrix(other);
    MultiplyInverse(m_matrix, other, relative);
    GetMatrixAngles(relative, out);
    return out;
}

// ---- moving ----

int CPart::Rotate(CView* view, double angle, int axis, CHole* pivotHole, CPart* reference)
{
    // Without a given hole the part looks for its own pivot. The hole may stay null, and the frame
    // then comes from the reference part or, failing that, from this part.
    if (!pivotHole)
        GetPivotHole(pivotHole);
    float frame[16];
    if (pivotHole)
        pivotHole->GetWorldMatrix(frame);
    else if (reference)
        reference->GetReferenceFrame(view, frame);
    else
        GetReferenceFrame(view, frame);
    float frameInverse[16];
    Invert(frame, frameInverse);
    // An exact half turn is not limited, so a flip goes through whole. Other angles are limited
    // when both a pivot hole and a reference part are known.
    if (pivotHole && reference && angle != 180.0)
        angle = LimitRotation(view, angle, axis, pivotHole, reference, this);

    // m := W x R(angle) x W^-1 x m, as the inverse of m^-1 x W x R(-angle) x W^-1.
    CMatrixStack stack;
    float inverse[16];
    Invert(m_matrix, inverse);
    stack.LoadMatrix(inverse);
    stack.MultMatrix(frame);
    stack.Rotate(float(-angle), axis == 0 ? 1.0f : 0.0f, axis == 1 ? 1.0f : 0.0f, axis == 2 ? 1.0f : 0.0f);
    stack.MultMatrix(frameInverse);
    float result[16];
    stack.Get(result);
    float placed[16];
    Invert(result, placed);
    SetMatrix(placed);
    NotifyMoved(view);
    return 1;
}

// Turns about z pass unchanged. For the other axes a screw is asked to limit the angle; the test
// against this keeps a screw from asking itself again.
double CPart::LimitRotation(CView* view, double angle, int axis, CHole* pivotHole, CPart* part, CPart* caller)
{
    if (axis == 2)
        return angle;
    if (part && part != this && part->IsScrew())
        return part->LimitRotation(view, angle, axis, pivotHole, part, caller);
    return angle;
}

// A nonzero flag turns about x, zero about y. No reference part is passed on, so Rotate does not
// limit the turn.
int CPart::Flip(CView* view, int axisFlag)
{
    return Rotate(view, 180.0, axisFlag ? 0 : 1, view ? view->GetPivotHole() : nullptr, nullptr);
}

// Moves the part along a slot when a hole is given, otherwise along an axis of the screw's frame
// or of its own. Unlike Rotate it does not call NotifyMoved itself.
int CPart::Translate(CView* view, int axis, float distance, CHole* hole, CPart* screw)
{
    if (hole)
    {
        float ownerMatrix[16], world[16];
        if (hole->GetOwner())
            hole->GetOwner()->GetMatrix(ownerMatrix);
        else
            SetIdentityF(ownerMatrix);
        hole->GetWorldMatrix(world);
        CMatrixStack stack;
        stack.LoadMatrix(world);
        hole->MoveInSlot(view, axis, axis == 2 ? distance : -distance, stack);
        float localInverse[16];
        hole->BuildLocalInverse(localInverse, nullptr);
        stack.MultMatrix(localInverse);
        float c[16], moved[16];
        stack.Get(moved);
        Invert(moved, c);
        // The stack now holds the place the hole's owner would have after the slide, and c its
        // inverse. This part thus takes the move that leads from the owner's old matrix to that
        // place.
        TransformBy(ownerMatrix, c);
        return 1;
    }
    // An unknown axis moves nothing but still reports 1.
    if (axis < 0 || axis > 2)
        return 1;
    float frame[16], frameInverse[16];
    if (screw)
        screw->GetReferenceFrame(view, frame);
    else
        GetMatrix(frame);
    Invert(frame, frameInverse);
    // The shift is built into the inverse matrix, so the part moves by -d. Without a screw,
    // distance 2 on axis 0 moves it 2 towards its own negative x; with one, it moves 2 towards the
    // positive x of the screw's frame.
    const float d = screw ? -distance : distance;
    CMatrixStack stack;
    float inverse[16];
    Invert(m_matrix, inverse);
    stack.LoadMatrix(inverse);
    stack.MultMatrix(frame);
    stack.Translate(axis == 0 ? d : 0.0f, axis == 1 ? d : 0.0f, axis == 2 ? d : 0.0f);
    stack.MultMatrix(frameInverse);
    float result[16], placed[16];
    stack.Get(result);
    Invert(result, placed);
    SetMatrix(placed);
    return 1;
}

// Needs a selected part with exactly one occupied hole. It is the screw in that hole that carries
// out the step; an occupant that is no screw gives 0.
int CPart::StepAlongScrew(CView* view, int direction)
{
    if (!view || !IsSelected(&view->GetRenderState()) || GetFixingCount() != 1)
        return 0;
    for (const auto& hole : m_holes)
        if (CScrew* screw = hole->GetOccupantScrew())
            return screw->StepHole(view, hole.get(), direction);
    return 0;
}

// ---- fixings and pivots ----

int CPart::GetFixingCount()
{
    int count = 0;
    for (const auto& hole : m_holes)
        hole->CountIfOccupied(count);
    return count;
}

// One occupied hole still leaves an axis to turn about; from two on the part is held.
int CPart::CanRotate()
{
    return GetFixingCount() < 2 ? 1 : 0;
}

int CPart::HasOneFixing()
{
    return GetFixingCount() == 1 ? 1 : 0;
}

int CPart::IsLoose()
{
    return GetFixingCount() == 0 ? 1 : 0;
}

CHole* CPart::GetJoiningHole(const CPart* part)
{
    for (const auto& hole : m_holes)
        if (hole->IsOccupiedBy(part))
            return hole.get();
    return nullptr;
}

// A part with a master asks the controlling part instead, unless noMaster is set. A part that
// controls itself ends the chain and looks through its own holes.
CHole* CPart::FindHoleOccupiedBy(const CPart* part, int noMaster)
{
    if (m_master && !noMaster)
    {
        CPart* controlling = GetControllingPart();
        if (controlling != this)
            return controlling->FindHoleOccupiedBy(part, 0);
    }
    return GetJoiningHole(part);
}

int CPart::CountHolesOccupiedBy(const CPart* part)
{
    int count = 0;
    for (const auto& hole : m_holes)
        count += hole->IsOccupiedBy(part);
    return count;
}

// Finds a hole that ties the part to another. A slave asks its controlling part unless ownHoles is
// set.
CHole* CPart::FindConnectedHole(int ownHoles, int any, const CHole* excluded)
{
    if (m_attachmentMode == kSlave && !ownHoles)
    {
        CPart* controlling = GetControllingPart();
        if (controlling != this)
            return controlling->FindConnectedHole(0, any, excluded);
    }
    // Without any and without an excluded hole the answer must be unambiguous, so zero or several
    // occupied holes give null. With either, the first match is taken.
    if (!any && !excluded && GetFixingCount() != 1)
        return nullptr;
    auto matches = [excluded](const std::unique_ptr<CHole>& hole)
    { return !hole->IsFree() && hole.get() != excluded; };
    if (GetControllingPart() == this)
    {
        for (auto it = m_holes.begin(); it != m_holes.end(); ++it)
            if (matches(*it))
                return it->get();
    }
    else
    {
        // A part under another's control is searched from its last hole backwards, so with several
        // occupied holes it answers a different one than the forward search would.
        for (auto it = m_holes.rbegin(); it != m_holes.rend(); ++it)
            if (matches(*it))
                return it->get();
    }
    return nullptr;
}

int CPart::GetPivotHole(CHole*& out)
{
    out = FindConnectedHole(0, 0, nullptr);
    // Held by its grub screw alone, a wheel turns about its own axis, not
    // across its boss.
    if (out && out->GetOwner() && IsGrubScrewJoin(*out->GetOwner(), out))
        out = nullptr;
    // The result tells whether the part may turn, not whether a pivot was found. A loose part
    // returns 1 with out null, and one with two occupied holes returns 0.
    return GetFixingCount() < 2 ? 1 : 0;
}

bool IsGrubScrewJoin(CPart& part, const CHole* hole)
{
    return hole && (part.HasBoss() || part.NeedsGrubScrew()) && hole == part.GetGrubScrewHole();
}

// For a grub screw join the answer is the part itself, so the turn uses the wheel's frame and not
// the screw's. In other cases the pivot comes back unchanged, null included.
CPart* GetPivotFrameOwner(CPart& part, CPart* pivot)
{
    return pivot && IsGrubScrewJoin(part, part.GetJoiningHole(pivot)) ? &part : pivot;
}

int CPart::QueryPivotHole(CHole*& out)
{
    return GetPivotHole(out);
}

int CPart::GetRotationPivot(CHole*& out, int)
{
    return GetPivotHole(out);
}

int CPart::CanInvert(CView* view)
{
    if (GetFixingCount() < 2)
        return 1;
    if (!view || !view->GetTemporaryUnit())
        return 0;
    CHole* pivot = view->GetPivotHole();
    if (!pivot || !pivot->GetOccupant())
        return 0;
    // With two or more fixings the part can still be inverted about the pivot of a running move,
    // unless the pivot's occupant passes through two or more of its holes, as a rod through both
    // flanges would.
    return CountHolesOccupiedBy(pivot->GetOccupant()) < 2 ? 1 : 0;
}

// ---- the moving set ----

int CPart::CollectMovingSet(CUnit* unit, int stops, CPart* fromPart, CHole* fromHole, int)
{
    if (!unit)
        return 0;
    // The part the walk came from is not entered into the set, but its holes are still followed.
    if (this != fromPart)
    {
        // A refused entry ends the branch. This is what stops the walk in closed loops of parts,
        // where the same part is reached again by another way.
        const bool added = stops ? unit->AddStop(this, false) : unit->AddMovedPart(this);
        if (!added)
            return 0;
    }
    CHole* fixing = GetFixingHole();
    // Raw pointers: collecting never removes a hole, but a part may answer
    // another list than its own.
    std::vector<CHole*> holes;
    holes.reserve(m_holes.size());
    for (const auto& hole : m_holes)
        holes.push_back(hole.get());
    for (CHole* hole : holes)
        if (hole != fixing && hole != fromHole)
            hole->CollectMovingSet(unit, stops, this);
    // The fixing hole comes last and is skipped for a stop, so the motion does not pass through a
    // stop to what holds it. The hole the walk entered by is not taken back either.
    if (!unit->IsStop(this) && fixing && fixing != fromHole)
        fixing->CollectMovingSet(unit, stops, this);
    // Links are followed where a walk starts, not where it arrives through a hole. Linked parts
    // are collected with a null fromPart, so their own links are followed in turn.
    if (!fromPart)
        CollectLinked(unit, stops);
    // A piece takes its whole assembly along: the composite's own frame and
    // the pieces that no hole or link of this one reaches.
    if (auto* whole = dynamic_cast<CCompositePart*>(m_master);
        whole && whole->MovesWithPiece(this) && whole->IsPlaced())
        whole->CollectMovingSet(unit, stops, nullptr, nullptr, 0);
    return 1;
}

// A slaved part adds the links of its controlling part to its own, since links may have been made
// with either.
int CPart::CollectLinked(CUnit* unit, int flag)
{
    if (IsSlaved())
    {
        CPart* controlling = GetControllingPart();
        if (controlling != this)
            controlling->CollectLinked(unit, flag);
    }
    for (CPart* linked : std::vector<CPart*>(m_linkedParts))
        linked->CollectMovingSet(unit, flag, nullptr, nullptr, 0);
    return 1;
}

// Tries the move out in a local unit without stops and looks whether the part would be in it.
// Nothing is moved.
int CPart::MovesWith(CPart* part)
{
    CUnit unit;
    unit.AddMaster(this);
    CollectUnitParts(&unit, nullptr);
    return unit.IsMoved(part) ? 1 : 0;
}

int CPart::BeginDrag(CView* view)
{
    if (!view)
        return 0;
    // The old unit goes before the new one is set as both the temporary and the current unit. A
    // pivot hole already chosen, as by PivotOn, is kept.
    view->DeleteTemporaryUnit();
    auto* unit = new CUnit;
    view->SetTemporaryUnit(unit);
    view->SetCurrentUnit(unit);
    if (!view->GetPivotHole())
        view->SetPivotHole(FindConnectedHole(0, 1, nullptr));
    if (CHole* grub = view->GetPivotHole();
        grub && grub->GetOwner() && IsGrubScrewJoin(*grub->GetOwner(), grub))
    {
        // A grub screw is no pivot: another join holds the part, or it
        // turns about its own axis and takes the screw along in its boss.
        view->SetPivotHole(FindConnectedHole(0, 1, grub));
        if (!view->GetPivotHole())
        {
            unit->AddMaster(this);
            // The grub screw is the pivot but not a stop here, so it stays free to move with the
            // part.
            unit->SetPivot(grub->GetOccupant());
            PropagateUnitStops(unit);
            EnableSelectors(view);
            return 1;
        }
    }
    if (CHole* pivot = view->GetPivotHole())
    {
        unit->AddMaster(this);
        unit->SetPivot(pivot->GetOccupant());
        // The occupant of the pivot hole stands still while the part moves about it, hence the
        // stop.
        unit->AddStop(pivot->GetOccupant(), false);
    }
    else
    {
        // With no occupied hole to turn in, the part is its own pivot. The fixing hole set here
        // may be null.
        view->SetPivotHole(GetFixingHole());
        unit->SetPivot(this);
        unit->AddMaster(this);
    }
    // The unit must have its masters and stops by now, and the arrows come after it because they
    // depend on the moving set.
    PropagateUnitStops(unit);
    EnableSelectors(view);
    return 1;
}

int CPart::BeginMove(CView* view)
{
    // The selectors have to exist before BeginDrag, whose last step enables them and does nothing
    // when there are none.
    CreateSelectors(view);
    BeginDrag(view);
    if (view)
        view->Invalidate();
    return 1;
}

int CPart::PivotOn(CView* view, CPart* part)
{
    if (!view || !part)
        return 0;
    if (part == this && m_attachmentMode == kFixed)
        view->SetPivotHole(GetFixingHole());
    else
    {
        CHole* hole = GetJoiningHole(part);
        if (!hole)
            return 0;
        // Picking the present pivot again counts as success but leaves the running move as it is.
        // A part that shares no hole with this one returned 0 before this, with the pivot
        // unchanged.
        if (hole == view->GetPivotHole())
            return 1;
        view->SetPivotHole(hole);
    }
    BeginDrag(view);
    view->Invalidate();
    return 1;
}

int CPart::GetEnabledArrows(CView* view)
{
    CHole* pivot = view ? view->GetPivotHole() : nullptr;
    CScrew* screw = pivot ? pivot->GetOccupantScrew() : nullptr;
    CUnit* unit = view ? view->GetCurrentUnit() : nullptr;
    if (!screw || !unit)
        return kAllArrows;
    // The set is collected again because stops may have been added since the unit was filled.
    CollectUnitParts(unit, nullptr);
    for (CHole* hole : std::vector<CHole*>(screw->GetThroughHoles()))
    {
        CPart* owner = hole->GetOwner();
        if (owner && owner != this && unit->IsMoved(owner))
            // Held on an axis that a moved part shares: only along and about it.
            // An invisible pin of a composite does not slide.
            return dynamic_cast<CVirtualScrew*>(screw) ? kAboutZ : kAlongAndAboutZ;
    }
    return kAllArrows;
}

void CPart::EnableSelectors(CView* view)
{
    if (!HasSelectors())
        return;
    const int arrows = GetEnabledArrows(view);
    for (const auto& selector : m_selectors)
    {
        const int type = selector->GetType();
        // The selector type is the bit number in the mask: with 36, type 5 gives 36 >> 5 = 1 and
        // is enabled, type 0 gives 36 & 1 = 0 and is not. Types outside the range keep their
        // state.
        if (type >= CSelector::kMoveX && type <= CSelector::kTurnZ)
            selector->SetEnabled((arrows >> type) & 1);
    }
}

// ---- joining through holes ----

void CPart::ThreadPartThroughHoles(CPart* part)
{
    if (!part || part == this)
        return;
    // The loop runs over a copy, so it stays valid should threading a part change this part's own
    // hole list.
    std::vector<CHole*> holes;
    for (const auto& hole : m_holes)
        holes.push_back(hole.get());
    for (CHole* hole : holes)
        hole->ThreadPart(part);
}

void CPart::AttachToHole(CHole* hole, int)
{
    // Only a hole made for this part joins its list: the part owns it.
    if (!hole || (hole->GetOwner() && hole->GetOwner() != this))
        return;
    // A hole already in the list must not be added again, as two unique_ptrs would delete it
    // twice.
    for (const auto& own : m_holes)
        if (own.get() == hole)
            return;
    hole->SetOwner(this);
    m_holes.emplace_back(hole);
}

// Here n counts from zero among the visible, free holes of a kind the screw accepts. It is lowered
// at a suitable hole alone: with n = 1 the first suitable hole lowers it to 0 and the second is
// taken.
int CPart::InsertIntoFreeHole(CView* view, CPart* screw, int n)
{
    CScrew* asScrew = dynamic_cast<CScrew*>(screw);
    if (!asScrew)
        return 0;
    for (const auto& hole : m_holes)
        if (hole->IsVisible() && hole->IsFree() && asScrew->AcceptsHoleKind(hole->GetKind()) && n-- == 0)
        {
            hole->SetOccupant(view, screw, 0);
            return 1;
        }
    return 0;
}

// Brings this part, with all that moves along, to the given part so that its hole meets it. The
// part is a stop and is meant to stay in place.
int CPart::FitIntoHole(CPart* part, CHole* hole, CHole* secondHole)
{
    if (!part || !hole)
        return 0;
    CUnit unit;
    unit.AddMaster(this);
    unit.AddStop(part, false);
    CollectUnitParts(&unit, nullptr);

    CMatrixStack target;
    float m[16];
    if (secondHole)
    {
        secondHole->GetWorldMatrix(m);
        target.LoadMatrix(m);
        target.Translate(0, 0, float(hole->GetThickness() / 2));
    }
    else
    {
        part->GetMatrix(m);
        target.LoadMatrix(m);
        part->OffsetIntoHole(target, hole, 1);
    }
    // The spin is applied to the target alone, so this part arrives turned by it.
    ApplyRandomSpin(target);

    CMatrixStack source;
    hole->GetWorldMatrix(m);
    source.LoadMatrix(m);
    if (secondHole)
        source.Translate(0, 0, float(secondHole->GetThickness() / 2));
    else
        CPart::OffsetIntoHole(source, hole, 0);

    float p[16], q[16], qInverse[16];
    target.Get(p);
    source.Get(q);
    Invert(q, qInverse);
    // Moving by p x q^-1 carries the source frame q exactly onto the target p. A refused big move
    // returns before the hole is attached, so neither placement nor join has changed.
    if (!MoveUnitParts(&unit, qInverse, p))
        return 0;
    part->AttachToHole(hole, 0);
    return 1;
}

// The first hole that accepts the rod places the part, and the remaining holes are not tried.
int CPart::PlaceOnRod(CPart* rod)
{
    for (const auto& hole : m_holes)
        if (hole->PlaceOwnerOnRod(rod))
            return 1;
    return 0;
}

void CPart::PruneHoleOccupants()
{
    for (const auto& hole : m_holes)
        hole->PruneOccupant();
}
