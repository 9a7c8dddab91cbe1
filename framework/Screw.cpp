/*
 * Threads screws through the holes of other parts and moves them within the room those holes
 * leave. The centre of it is m_throughHoles, which threading keeps in order of depth along the
 * screw's z axis, while each hole names the screw as its occupant; most methods need both sides to
 * agree. Threading measures a hole in the screw's frame, turns the screw if needed, inserts the
 * hole and links it. Sliding, tilting and flipping then take their limits from the face depths of
 * the listed holes. Loops that may change the list walk a copy of it.
 */
#include "framework/Screw.h"

#include "framework/CmdUI.h"
#include "framework/DocumentLink.h"
#include "framework/Geometry.h"
#include "framework/Hole.h"
#include "framework/Matrix.h"
#include "framework/RenderState.h"
#include "framework/Selector.h"
#include "framework/View.h"
#include "model/Model.h"
#include "model/Unit.h"
#include "platform/ArchiveCollections.h"
#include "platform/PointerSet.h"
#include "platform/Services.h"

#include <GL/gl.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <unordered_set>

TV_IMPLEMENT_SERIAL(CScrew, CUnbendablePart, kVersionableSchema)

namespace
{

// Axes 45 degrees or more apart do not thread.
constexpr double kMaxTilt = 0.7853981633974483;
// Lateral tolerance of the threading test.
constexpr double kLateralTolerance = 0.03125;
// The catalogue index of the washer that Add Washer puts on.
constexpr int kWasherIndex = 243;
// Arrow bits: moving along x, y, z, then turning about x, y, z.
constexpr int kAllArrows = 0x3F;
// Bits 2 and 5, so 4 + 32 = 36: only the move along z and the turn about z.
constexpr int kAlongAndAboutZ = (1 << 2) | (1 << 5);

CPointerSet<CScrew>& LiveScrews()
{
    // Built on first use, so it exists before the first screw enters itself.
    static CPointerSet<CScrew> screws;
    return screws;
}

double ToDegrees(double radians)
{
    return radians * 180.0 / std::numbers::pi;
}

// An offset over the room a hole leaves; a hole with no room left (a screw
// exactly its width) makes any offset weigh heavily instead of dividing by 0.
double Ratio(double offset, double room)
{
    // An offset of 0.01 with no room left gives 0.01 / 1e-9, or ten million, which outweighs the
    // holes that do have room.
    constexpr double kLeastRoom = 1e-9;
    return offset / (std::fabs(room) < kLeastRoom ? kLeastRoom : room);
}

} // namespace

CScrew::CScrew()
{
    LiveScrews().Insert(this);
}

CScrew::CScrew(CModel* model) : CUnbendablePart(model)
{
    LiveScrews().Insert(this);
    // Only a screw made for a model draws a random angle; one built by the default constructor
    // gets its angle from Serialize.
    if (model)
        m_headAngle = float(Services().random->Next() % 360);
}

CScrew::~CScrew()
{
    // Taken out first, so IsLive already answers no for this screw while its holes are being
    // freed.
    LiveScrews().Erase(this);
    // Holes that still name the screw are freed; after a failed read a hole
    // may be gone already, so only live ones are touched.
    for (CHole* hole : m_throughHoles)
        if (CHole::IsLive(hole) && hole->GetOccupant() == this)
            hole->AssignOccupant(nullptr);
    m_throughHoles.clear();
}

bool CScrew::IsLive(const CScrew* screw)
{
    // The address is only looked up, not read through, so a stale pointer may be asked about.
    return screw && LiveScrews().Contains(screw);
}

void CScrew::Serialize(CArchive& ar)
{
    CUnbendablePart::Serialize(ar);
    if (ar.IsStoring())
    {
        WriteObjects(ar, m_throughHoles);
        ar << m_headAngle;
        return;
    }
    // Reading must keep the order of writing: base part, holes, head angle.
    m_throughHoles.clear();
    ReadObjectRefs(ar, m_throughHoles);
    ar >> m_headAngle;
}

// ---- threading ----

int CScrew::CanPassThrough(CHole* hole, int absolute, double* lateralOffset)
{
    // A hole that is taken, or that counts as the same as one already threaded, is refused before
    // any geometry is worked out.
    if (!hole || !hole->IsFree() || PassesThroughSameHole(hole))
        return 0;
    CTriplet position(0, 0, 0), angles(0, 0, 0), origin(0, 0, 0);
    if (!hole->GetFrameInScrew(position, &angles, &origin, this))
        return 0;
    // A hole seen from behind counts as aligned.
    const double ax = std::asin(std::sin(angles.x));
    // Folding through the sine brings 170 degrees to 10 and 180 to 0, so only the tilt between the
    // two axes is left.
    const double ay = std::asin(std::sin(angles.y));
    // With absolute set, a hole behind the screw's start is judged as if it lay the same distance
    // ahead.
    if (absolute)
        position.z = std::fabs(position.z);
    const double halfThickness = hole->GetThickness() / 2;
    // The hole's thickness must overlap the stretch from 0 to the usable length. With a usable
    // length of 1 and a thickness of 0.5, its middle may lie from -0.25 to 1.25.
    if (position.z + halfThickness < 0 || GetUsableLength() + 1e-5 < position.z - halfThickness ||
        std::fabs(ax) >= kMaxTilt || std::fabs(ay) >= kMaxTilt)
        return 0;
    // A caller that asks for the offset gets it in place of the lateral test, so a 1 here speaks
    // for depth and tilt only.
    if (lateralOffset)
    {
        *lateralOffset = origin.x;
        return 1;
    }
    // Along the slot the axis may be off by half the slot length plus the tolerance, across it by
    // the tolerance alone. A slot length of 0.5 allows just under 0.28125 in x and 0.03125 in y.
    return std::fabs(origin.x) < hole->GetSlotLength() / 2 + kLateralTolerance &&
                   std::fabs(origin.y) < kLateralTolerance
               ? 1
               : 0;
}

int CScrew::AddThroughHole(CHole* hole)
{
    if (!hole)
        return 0;
    // Must come before the frame is read: a flip changes the screw's matrix and reverses the list,
    // and the depth below has to be counted from the new start.
    FlipTowardHole(nullptr, hole);
    CTriplet position(0, 0, 0), origin(0, 0, 0);
    hole->GetFrameInScrew(position, nullptr, &origin, this);
    // The hole goes in front of the first one that lies deeper, and after one of equal depth.
    // IsEndHole, SlideAlongAxis and GetMaxFarFaceBefore rely on this order.
    auto at = std::find_if(m_throughHoles.begin(), m_throughHoles.end(),
                           [&position](CHole* other) { return other->GetFaceDepth(0) > position.z; });
    m_throughHoles.insert(at, hole);
    hole->AssignOccupant(this);
    // The hole's frame moves onto the screw's axis, within its clearance.
    CMatrixStack unused;
    hole->MoveInSlot(nullptr, 0, float(origin.x), unused);
    hole->MoveInSlot(nullptr, 1, float(origin.y), unused);
    return 1;
}

int CScrew::ThreadThroughHole(CHole* hole)
{
    if (!hole || hole->GetOccupant() == this)
        return 0;
    // No offset is asked for, so the lateral test applies, and a hole wholly behind the start is
    // refused.
    return CanPassThrough(hole, 0, nullptr) ? AddThroughHole(hole) : 0;
}

void CScrew::AttachToHole(CHole* hole, int)
{
    // Sets only the screw's side of the link: the hole's occupant is not touched, and the entry
    // goes to the end of the list whatever its depth.
    if (hole && !HasThroughHole(hole))
        m_throughHoles.push_back(hole);
}

void CScrew::Unhook(CModel*)
{
    // Walks a copy, since RemoveThroughHole erases from the list. A hole that does not release the
    // screw stays listed.
    for (CHole* hole : CHoleRefs(m_throughHoles))
        if (hole->ReleaseOccupant(this))
            RemoveThroughHole(hole);
}

void CScrew::Hook(CModel* model)
{
    if (!model)
        return;
    // The pointers are copied out first, so the walk does not depend on the model's own list
    // staying still while parts thread.
    std::vector<CPart*> parts;
    parts.reserve(model->GetPartCount());
    for (const auto& part : model->GetParts())
        parts.push_back(part.get());
    for (CPart* part : parts)
        part->ThreadPartThroughHoles(this);
}

// Not a dry run: the holes that fit stay threaded, so AutoFit unhooks the screw after each trial
// and calls this once more for the final position.
int CScrew::CountThreadable(const CHoleRefs& holes)
{
    int count = 0;
    for (CHole* hole : CHoleRefs(holes))
        if (ThreadThroughHole(hole))
            ++count;
    return count;
}

// Sums how far the holes sit off the axis, each offset taken as a share of its room, squared, with
// y counted twice. A hole off by half its room both ways adds 0.25 + 2 * 0.25 = 0.75; a centred
// one adds 0.
double CScrew::FitError(CHole* first, const CHoleRefs& others)
{
    const double r = GetRadius();
    double error = 0.0;
    auto add = [&](const CHole* hole)
    {
        CTriplet position(0, 0, 0), origin(0, 0, 0);
        hole->GetFrameInScrew(position, nullptr, &origin, this);
        const double ex = Ratio(origin.x, hole->GetSlotLength() / 2 + CHole::kStandardRadius - r);
        const double ey = Ratio(origin.y, CHole::kStandardRadius / 2 - r);
        error += ex * ex + 2 * ey * ey;
    };
    if (first)
        add(first);
    for (const CHole* hole : others)
        add(hole);
    return error;
}

// Tries the screw at a grid of offsets inside its first hole, counts at each how many of the other
// holes thread, and then repeats the chosen offset for good. With fewer than two holes there is
// nothing to line up, and the screw is left alone.
int CScrew::AutoFit()
{
    const int count = int(m_throughHoles.size());
    if (count < 2)
        return count;
    CHole* first = m_throughHoles.front();
    // The holes are remembered here because Unhook takes them off the list.
    const CHoleRefs rest(m_throughHoles.begin() + 1, m_throughHoles.end());
    float saved[16];
    GetMatrix(saved);
    // Below any real count, so the first trial is taken even if no other hole threads.
    int bestCount = -1;
    double referenceError = 100000;
    float bestX = 0, bestY = 0;
    Unhook(m_model);

    const double halfSlot = first->GetSlotLength() * 0.5;
    // Three steps across the slot, and steps of 1/128 along it to just past both ends. A slot
    // length of 0 makes 3 * 3 = 9 trials, one of 0.5 makes 3 * 67 = 201.
    for (float y = -1.0f / 64; y <= 1.0f / 64; y += 1.0f / 64)
        for (float x = float(first->GetSlotLength() * -0.5 - 1.0 / 128); x <= halfSlot + 1.0 / 128;
             x += 1.0f / 128)
        {
            ThreadThroughHole(first);
            Translate(nullptr, 0, x, first, nullptr);
            Translate(nullptr, 1, y, first, nullptr);
            const int threaded = CountThreadable(rest);
            Unhook(m_model);
            if (threaded > bestCount)
            {
                bestCount = threaded;
                bestX = x;
                bestY = y;
            }
            else if (threaded == bestCount)
            {
                // Measured while the screw still stands at the trial offset; SetMatrix below puts
                // it back for the next trial.
                const double error = FitError(first, rest);
                if (error < referenceError)
                {
                    bestX = x;
                    bestY = y;
                    referenceError = error;
                }
            }
            SetMatrix(saved);
        }

    // The same steps in the same order as in a trial, this time without unhooking afterwards.
    ThreadThroughHole(first);
    Translate(nullptr, 0, bestX, first, nullptr);
    Translate(nullptr, 1, bestY, first, nullptr);
    CountThreadable(rest);
    // One more for the first hole, which CountThreadable is not given: three others threaded make
    // 4.
    return bestCount + 1;
}

// ---- the through-hole list ----

int CScrew::HasThroughHole(const CHole* hole) const
{
    return hole && std::find(m_throughHoles.begin(), m_throughHoles.end(), hole) != m_throughHoles.end() ? 1
                                                                                                         : 0;
}

int CScrew::PassesThroughSameHole(const CHole* hole) const
{
    // Compares with IsSameHole, not by address as HasThroughHole does, so another hole object can
    // match too.
    for (const CHole* through : m_throughHoles)
        if (through->IsSameHole(hole))
            return 1;
    return 0;
}

int CScrew::IsEndHole(const CHole* hole)
{
    // The last hole is an end for any screw, the first one only for a double-ended screw.
    if (m_throughHoles.empty() || !hole)
        return 0;
    if (m_throughHoles.back() == hole)
        return 1;
    return IsDoubleEnded() && m_throughHoles.front() == hole ? 1 : 0;
}

double CScrew::GetMaxFarFaceBefore(const CHole* hole)
{
    // Takes the deepest far face, not simply that of the previous hole, and never less than 0.
    // With far faces at 0.25, 0.5 and 0.75, the third hole gets 0.5; a null or unlisted hole gets
    // 0.75, the far side of the whole stack.
    double largest = 0.0;
    for (const CHole* through : m_throughHoles)
    {
        if (through == hole)
            break;
        largest = std::max(largest, through->GetFaceDepth(1));
    }
    return largest;
}

void CScrew::RemoveThroughHole(const CHole* hole)
{
    // Clears the screw's side of the link only; the hole's occupant is left to the caller.
    std::erase(m_throughHoles, hole);
}

void CScrew::ForgetThroughHole(const CHole* hole)
{
    // The hole is compared by address and not read, so it may already be on its way out.
    std::erase(m_throughHoles, hole);
}

void CScrew::DropThroughHole(CView* view, CModel* model, CHole* hole, int keep)
{
    RemoveThroughHole(hole);
    // A copy being trimmed keeps its screws: the copied ones stay free.
    if (keep || !m_throughHoles.empty() || CModel::IsClipboardTransfer())
        return;
    // With its last hole gone the screw takes itself out of the model, so no member is used after
    // this call.
    Remove(view, model, 0);
}

void CScrew::FlipTowardHole(CView* view, CHole* hole)
{
    // A screw that holds nothing yet keeps its direction.
    if (!hole || m_throughHoles.empty())
        return;
    CMatrixStack stack;
    hole->LoadWorldMatrix(stack, nullptr);
    float world[16], relative[16];
    stack.Get(world);
    MultiplyInverse(m_matrix, world, relative);
    // Element 14 is the z of the translation, here the hole's depth on the screw's axis. Below 0
    // the hole lies behind the start, and the screw has to turn round to reach it.
    if (relative[14] < 0.0f)
        Flip(view, 1);
}

void CScrew::PruneHoleOccupants()
{
    CPart::PruneHoleOccupants();
    // Entries that name a hole that is gone, twice, or whose hole is held by
    // another screw leave the list; nothing is read through a dead one.
    // In place: every loaded screw passes here.
    auto kept = m_throughHoles.begin();
    for (auto it = m_throughHoles.begin(); it != m_throughHoles.end(); ++it)
    {
        CHole* hole = *it;
        // IsLive has to be asked first, as the next test reads the hole. For A, B, A the second A
        // is found among those kept and dropped, which leaves A, B in order.
        if (CHole::IsLive(hole) && hole->GetOccupant() == this &&
            std::find(m_throughHoles.begin(), kept, hole) == kept)
            *kept++ = hole;
    }
    m_throughHoles.erase(kept, m_throughHoles.end());
}

// ---- moving ----

void CScrew::ApplyFlipRotation(CMatrixStack& stack, int flag)
{
    // Both turns reverse z; the results differ by half a turn about z.
    if (flag)
        stack.Rotate(180, 1, 0, 0);
    else
        stack.Rotate(180, 0, 1, 0);
}

int CScrew::Flip(CView* view, int axisFlag)
{
    CMatrixStack stack;
    stack.LoadMatrix(m_matrix);
    // Chooses the point where the turned screw starts. With a usable length of 2 and a stack
    // ending at 0.5, a double-ended screw in a view that is not threading starts from 2, its old
    // far end; otherwise the start lands at 0.5, on the far side of the stack.
    if (IsDoubleEnded() && view && !(view->GetRenderState().m_viewFlags & CRenderState::kThreadingScrew))
        stack.Translate(0, 0, float(GetUsableLength()));
    else
        OffsetIntoHole(stack, nullptr, 1);
    ApplyFlipRotation(stack, axisFlag);
    float flipped[16];
    stack.Get(flipped);
    SetMatrix(flipped);
    // Depths now count from the other side, so the old last hole comes first.
    std::reverse(m_throughHoles.begin(), m_throughHoles.end());
    return 1;
}

void CScrew::OffsetIntoHole(CMatrixStack& stack, CHole* hole, int direction)
{
    const double depth = GetMaxFarFaceBefore(hole);
    stack.Translate(0, 0, float(direction ? depth : -depth));
}

void CScrew::SlideAlongAxis(CView* view, CHole* hole, float distance, CMatrixStack& stack)
{
    double x = distance;
    if (!hole)
    {
        // Translate hands in the step reversed, so a negative x moves the screw forward. It stops
        // when its start meets the near face of the first hole, or the far face if double-ended.
        if (x < 0 && !m_throughHoles.empty())
        {
            const CHole* first = m_throughHoles.front();
            const double t = IsDoubleEnded() ? first->GetThickness() : 0.0;
            x = std::max(x, -(first->GetFaceDepth(-1) + t));
        }
        else if (x >= 0 && !m_throughHoles.empty())
        {
            const CHole* last = m_throughHoles.back();
            // Moving back, the tip stops at the near face of the last hole. With a usable length
            // of 2, a thickness of 0.25 and a far face at 1.5, x is at most 0.75.
            x = std::min(x, GetUsableLength() + last->GetThickness() - last->GetFaceDepth(1));
        }
        stack.Translate(0, 0, float(x));
        return;
    }

    int facing = 1;
    const double depth = hole->GetDepthAndFacing(facing);
    const double s = depth >= 0 ? 1.0 : -1.0;
    const double sign = x < 0 ? -1.0 : 1.0;
    double a = std::fabs(x);
    // The product is -1 when the hole travels toward the screw's tip, and 1 when it travels toward
    // the start.
    const double d = s * facing * sign;
    CUnit* unit = view ? view->GetCurrentUnit() : nullptr;
    if (unit)
    {
        const bool master = unit->IsMaster(this);
        const bool shiftDrag = view->GetShiftDrag();
        const CHoleRefs holes(m_throughHoles);
        for (size_t i = 0; i < holes.size(); ++i)
        {
            const CHole* h = holes[i];
            CPart* owner = h->GetOwner();
            // When the screw is the unit's master the holes of its stops set the limits, otherwise
            // those of the moving parts do. The tightest one wins.
            const bool counts = master ? unit->IsStop(owner) : unit->IsMoved(owner);
            if (!counts)
                continue;
            if (d == -1)
            {
                double limit = GetUsableLength() + h->GetThickness();
                // The next part that stays put blocks the way: a far face at 0.5 and its near face
                // at 0.8 leave 0.3. A shift drag ignores such neighbours and keeps only the
                // screw's ends as limits.
                if (!shiftDrag)
                    for (size_t j = i + 1; j < holes.size(); ++j)
                        if (!unit->IsMoved(holes[j]->GetOwner()))
                        {
                            limit = holes[j]->GetFaceDepth(-1);
                            break;
                        }
                a = std::min(a, limit - h->GetFaceDepth(1));
            }
            else
            {
                double limit = -(IsDoubleEnded() ? h->GetThickness() : 0.0);
                if (!shiftDrag)
                    for (size_t j = i; j-- > 0;)
                        if (!unit->IsMoved(holes[j]->GetOwner()))
                        {
                            limit = holes[j]->GetFaceDepth(1);
                            break;
                        }
                a = std::min(a, h->GetFaceDepth(-1) - limit);
            }
        }
    }
    // Parts already pressed together do not slide back through each other.
    a = std::max(a, 0.0);
    float world[16], worldInverse[16], screw[16], screwInverse[16];
    hole->GetWorldMatrix(world);
    InvertMatrix(world, worldInverse);
    GetMatrix(screw);
    InvertMatrix(screw, screwInverse);
    // The slide runs along the screw's axis while the stack stands in the hole's frame. So the
    // chain goes over to the screw's frame, shifts along z and comes back; with a distance of 0 it
    // cancels out.
    stack.MultMatrix(worldInverse);
    stack.MultMatrix(screw);
    stack.Translate(0, 0, float(-facing * sign * a * s));
    stack.MultMatrix(screwInverse);
    stack.MultMatrix(world);
}

int CScrew::Translate(CView* view, int axis, float distance, CHole* hole, CPart* screw)
{
    // The master would otherwise carry the screw back while its frame is read.
    CPart* master = m_master;
    m_master = nullptr;
    float a[16], b[16], c[16];
    InvertMatrix(m_matrix, a);
    if (hole)
        hole->GetWorldMatrix(b);
    else if (screw)
        screw->GetMatrix(b);
    else
        GetMatrix(b);
    // For a hole the way back is read after the step instead.
    if (!hole)
        InvertMatrix(b, c);

    // The stack builds the inverse of the screw's new matrix: the old inverse, the way into the
    // chosen frame, the step, the way out. That is why a step of 1 in the screw's own frame goes
    // in as -1 and comes out as 1 after the final inversion.
    CMatrixStack stack;
    stack.LoadMatrix(a);
    stack.MultMatrix(b);
    if (axis == 0 || axis == 1)
    {
        if (hole)
            hole->MoveInSlot(view, axis, distance, stack);
        else
            stack.Translate(axis == 0 ? -distance : 0.0f, axis == 1 ? -distance : 0.0f, 0);
    }
    else if (axis == 2)
    {
        if (hole)
            hole->MoveInSlot(view, 2, -distance, stack);
        else
            SlideAlongAxis(view, nullptr, -distance, stack);
    }
    if (hole)
    {
        // The step may have moved the hole's frame.
        float world[16];
        hole->GetWorldMatrix(world);
        InvertMatrix(world, c);
    }
    stack.MultMatrix(c);
    float result[16], placed[16];
    stack.Get(result);
    InvertMatrix(result, placed);
    SetMatrix(placed);
    // Put back on the only way out; a return added above this would leave the screw without its
    // master.
    m_master = master;
    return 1;
}

double CScrew::LimitRotation(CView*, double angle, int axis, CHole* pivotHole, CPart*, CPart* caller)
{
    // Turning about the screw's own axis, or without a hole to turn in, has no limit.
    if (axis == 2 || !pivotHole)
        return angle;
    if (std::fabs(angle) > 45)
        return 0;
    // Half the opening, half the thickness and the screw's radius give the tilt at which the screw
    // touches the hole's edges. With a = 4, h = 3 and r = 3 that is 53.13 - 36.87 = 16.26 degrees;
    // with r = 4 it is 0. The slot adds room only for turns about y.
    const double a = pivotHole->GetRadius() + (axis == 1 ? pivotHole->GetSlotLength() / 2 : 0.0);
    const double h = pivotHole->GetThickness() / 2;
    const double r = GetRadius();
    double limit = 0.0;
    if (a * a + h * h - r * r >= 0)
        limit = std::max(0.0, ToDegrees(std::atan2(std::sqrt(a * a + h * h - r * r), r) - std::atan2(h, a)));

    // How far the hole is tilted on the screw already.
    CTriplet position(0, 0, 0), origin(0, 0, 0);
    pivotHole->GetFrameInScrew(position, nullptr, &origin, this);
    CMatrixStack frame;
    frame.LoadMatrix(m_matrix);
    frame.Translate(0, 0, float(position.z));
    if (origin.z > 0)
        frame.Rotate(180, 1, 0, 0);
    float world[16], f[16], relative[16];
    pivotHole->GetWorldMatrix(world);
    frame.Get(f);
    MultiplyInverse(f, world, relative);
    CTriplet angles;
    GetMatrixAngles(relative, angles);
    // The turn about z is taken out first, so that the angles read again below are the tilt about
    // x and y alone.
    frame.Rotate(float(-ToDegrees(angles.z)), 0, 0, 1);
    frame.Get(f);
    MultiplyInverse(f, world, relative);
    GetMatrixAngles(relative, angles);
    const double current = ToDegrees(axis == 0 ? angles.x : angles.y);
    // The limit holds for the total tilt. With a limit of 10 and a current tilt of 4, the screw
    // may turn from -14 to 6; when the other part turns, the signs swap and it may go from -6 to
    // 14. The limit is never negative, which std::clamp needs here.
    if (caller == this)
        return std::clamp(angle, -limit - current, limit - current);
    return -std::clamp(-angle, -limit - current, limit - current);
}

int CScrew::Tighten(int all)
{
    int aligned = 0;
    const CHoleRefs holes(m_throughHoles);
    // Unless all is set, the first hole is left out and only those after it are aligned. Each is
    // tested again at its turn, as aligning an earlier one may have changed it.
    for (size_t i = all ? 0 : 1; i < holes.size(); ++i)
        if (CHole::IsLive(holes[i]) && holes[i]->IsOccupiedBy(this) && holes[i]->AlignOccupant())
            aligned = 1;
    return aligned;
}

int CScrew::StepHole(CView* view, CHole* hole, int forward)
{
    if (m_throughHoles.size() < 2)
        return 0;
    auto at = std::find(m_throughHoles.begin(), m_throughHoles.end(), hole);
    if (at == m_throughHoles.end())
        return 0;
    const size_t i = size_t(at - m_throughHoles.begin());
    // Already at that end: the answer is 1 although nothing moves.
    if (forward ? i + 1 >= m_throughHoles.size() : i == 0)
        return 1;
    const size_t j = forward ? i + 1 : i - 1;
    CHole* neighbour = m_throughHoles[j];
    // The neighbour goes to the other side of the hole; both parts then refit.
    m_throughHoles.erase(m_throughHoles.begin() + std::ptrdiff_t(j));
    // Looked up again because the erase shifted the positions. In A, B, C, stepping A forward
    // takes B out and puts it in front of A, giving B, A, C.
    auto holeAt = std::find(m_throughHoles.begin(), m_throughHoles.end(), hole);
    m_throughHoles.insert(forward ? holeAt : holeAt + 1, neighbour);
    // The one now nearer the start is refitted first, so that the other
    // lands on its new far face and the stack stays closed.
    CHole* nearer = forward ? neighbour : hole;
    CHole* farther = forward ? hole : neighbour;
    nearer->SetOccupant(view, this, 0);
    farther->SetOccupant(view, this, 0);
    return 1;
}

// ---- the moving set and handles ----

int CScrew::CollectMovingSet(CUnit* unit, int stops, CPart* fromPart, CHole* fromHole, int extra)
{
    // When the base part declines, the walk does not go on through the holes.
    if (!CPart::CollectMovingSet(unit, stops, fromPart, fromHole, extra))
        return 0;
    CHole* fixing = GetFixingHole();
    // The hole the walk came through is skipped so that it does not turn back.
    for (CHole* hole : CHoleRefs(m_throughHoles))
        if (hole != fixing && hole != fromHole)
            hole->CollectMovingSet(unit, stops, nullptr);
    return 1;
}

void CScrew::CollectHeldParts(std::vector<CPart*>& parts, CUnit* unit)
{
    for (const CHole* hole : m_throughHoles)
    {
        CPart* owner = hole->GetOwner();
        // Each owner is listed once, even if several of its holes are on the screw. Without a unit
        // no stops are filtered out.
        if (owner && !(unit && unit->IsStop(owner)) &&
            std::find(parts.begin(), parts.end(), owner) == parts.end())
            parts.push_back(owner);
    }
}

int CScrew::BeginDrag(CView* view)
{
    if (!view)
        return 0;
    // A pivot in the screw itself is handled as for any part; the rest deals with holes in other
    // parts or no pivot at all.
    CHole* pivot = view->GetPivotHole();
    if (pivot && pivot->GetOwner() == this)
        return CPart::BeginDrag(view);
    view->DeleteTemporaryUnit();
    auto* unit = new CUnit;
    view->SetTemporaryUnit(unit);
    view->SetCurrentUnit(unit);
    if (pivot)
    {
        unit->AddMaster(this);
        if (CPart* owner = pivot->GetOwner())
        {
            // Whatever moves together with the pivot's owner is collected as stops, so the screw
            // is dragged against that whole group.
            owner->CollectMovingSet(unit, 1, nullptr, nullptr, 0);
            unit->SetPivot(owner);
        }
    }
    else
    {
        // With no pivot chosen the fixing hole becomes one, and every part on the screw is a stop.
        view->SetPivotHole(GetFixingHole());
        unit->SetPivot(this);
        unit->AddMaster(this);
        for (const CHole* hole : CHoleRefs(m_throughHoles))
            unit->AddStop(hole->GetOwner(), false);
    }
    // Has to follow the branches above, which put the first stops into the unit.
    PropagateUnitStops(unit);
    EnableSelectors(view);
    return 1;
}

int CScrew::GetEnabledArrows(CView* view)
{
    CHole* pivot = view ? view->GetPivotHole() : nullptr;
    if (pivot)
    {
        CUnit* unit = view->GetCurrentUnit();
        // A second hole in a part that stays put holds the screw in line, so it can only slide and
        // spin.
        for (const CHole* hole : m_throughHoles)
            if (hole != pivot && unit && unit->IsStop(hole->GetOwner()))
                return kAlongAndAboutZ;
        return kAllArrows;
    }
    // Through the holes themselves: a rod answers IsLoose for how it is drawn.
    return m_throughHoles.empty() ? kAllArrows : kAlongAndAboutZ;
}

int CScrew::PivotOn(CView* view, CPart* part)
{
    if (!view || !part)
        return 0;
    if (part == this)
    {
        view->SetPivotHole(nullptr);
        BeginDrag(view);
        view->Invalidate();
        return 1;
    }
    CPart* controlling = part->GetControllingPart();
    for (CHole* hole : m_throughHoles)
        if (hole->GetOwner() && hole->GetOwner()->GetControllingPart() == controlling)
        {
            // Already the pivot, so the running drag is not started afresh.
            if (hole == view->GetPivotHole())
                return 1;
            view->SetPivotHole(hole);
            BeginDrag(view);
            view->Invalidate();
            return 1;
        }
    return 0;
}

int CScrew::GetRotationPivot(CHole*& out, int mode)
{
    if (!CPart::GetRotationPivot(out, mode))
        return 0;
    // Only a single hole makes a clear pivot. With none, with several or in mode 2 the result is
    // still 1, but out is null.
    out = m_throughHoles.size() == 1 && mode != 2 ? m_throughHoles.front() : nullptr;
    return 1;
}

// ---- what fits together ----

int CScrew::Accepts(CPart* part)
{
    if (!part)
        return 0;
    const int bore = part->GetBoreKind();
    return bore == 0 || bore == 1 ? 1 : 0;
}

int CScrew::AddWasher(CView* view, CModel* model)
{
    return model && model->AddPart(view, kWasherIndex) ? 1 : 0;
}

int CScrew::AddNut(CView* view, CModel* model)
{
    return model && model->AddPart(view, model->GetDefaultNutIndex()) ? 1 : 0;
}

int CScrew::Detach(CView* view, CModel* model, int keepScrews)
{
    if (!CPart::Detach(view, model, keepScrews))
        return 0;
    // Each freed hole tells its owner; a nut deletes itself and its hole with it.
    const CHoleRefs holes(m_throughHoles);
    // Emptied before the holes are cleared, so calls back into the screw find no holes left; the
    // copy drives the loop.
    m_throughHoles.clear();
    for (CHole* hole : holes)
        if (CHole::IsLive(hole) && hole->IsOccupiedBy(this))
            hole->ClearOccupant(view, model, keepScrews);
    return 1;
}

CHole* CScrew::GetJoiningHole(const CPart* part)
{
    // If the part has several holes on the screw, the earliest in the list is returned.
    for (CHole* hole : m_throughHoles)
        if (hole->GetOwner() == part)
            return hole;
    return nullptr;
}

int CScrew::PassesThrough(CPart* part)
{
    return GetJoiningHole(part) ? 1 : 0;
}

void CScrew::SelectHookedParts(CView* view)
{
    for (const CHole* hole : CHoleRefs(m_throughHoles))
        if (CPart* owner = hole->GetOwner())
            owner->GetControllingPart()->Select(view, 1);
}

void CScrew::SelectConnected(CView* view, int recurse, int skipSelected)
{
    if (!SelectMasterOrSelf(view, skipSelected) || !recurse)
        return;
    // The owners are asked without recursion, so the selection spreads by one step and not through
    // the whole model.
    for (const CHole* hole : CHoleRefs(m_throughHoles))
        if (CPart* owner = hole->GetOwner())
            owner->SelectConnected(view, 0, 0);
}

int CScrew::IsCoaxialWith(CPart* other, int noReturnTest)
{
    if (!other)
        return 0;
    CTriplet p(0, 0, 0);
    GetHolePosition(p, other);
    // Within a degree of the axis; a product, so a part at the origin divides nothing.
    if (std::hypot(p.x, p.y) < 0.0174 * std::fabs(p.z))
        return noReturnTest ? 1 : other->IsCoaxialWith(this, 1);
    return 0;
}

void CScrew::ApplyExtraTransform(CMatrixStack& stack)
{
    // Moves the frame's origin to the middle of the screw's length.
    stack.Translate(0, 0, float(GetLength() * 0.5));
}

void CScrew::ApplyHeadRotation(CRenderState&)
{
    // Turns the current GL matrix directly, so a context must be current and the turn lasts until
    // the caller restores the matrix.
    if (!IsLoose())
        glRotatef(m_headAngle, 0, 0, 1);
}

// ---- command enabling ----

void CScrew::OnUpdateAddPart(CCmdUI* ui)
{
    ui->Enable(true);
}

void CScrew::OnUpdateAddWasher(CCmdUI* ui)
{
    ui->Enable(true);
}

void CScrew::OnUpdateAddNut(CCmdUI* ui)
{
    ui->Enable(true);
}

int CScrew::OnUpdateHook(CCmdUI* ui)
{
    ui->Enable(true);
    return 1;
}

int CScrew::OnUpdateScrewOnly(CCmdUI* ui)
{
    ui->Enable(true);
    return 1;
}

int CScrew::OnUpdateTighten(CCmdUI* ui)
{
    ui->Enable(true);
    return 1;
}

int CScrew::OnUpdateSelectHookedParts(CView*, CCmdUI* ui)
{
    // Without holes there are no parts to select, so the command is disabled and the result is 0.
    const int any = m_throughHoles.empty() ? 0 : 1;
    ui->Enable(any != 0);
    return any;
}
