#include "framework/Hole.h"

#include "framework/DocumentLink.h"
#include "framework/Geometry.h"
#include "framework/InputFlags.h"
#include "framework/Matrix.h"
#include "framework/Part.h"
#include "framework/RenderState.h"
#include "framework/Screw.h"
#include "framework/SharedGeometry.h"
#include "framework/View.h"
#include "model/Model.h"
#include "model/Unit.h"
#include "platform/Archive.h"
#include "platform/PointerSet.h"
#include "platform/Services.h"
#include "resources/StringTable.h"

#include <GL/gl.h>
#include <GL/glu.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <unordered_set>
#include <utility>

TV_IMPLEMENT_SERIAL(CHole, CSelectableObject, kVersionableSchema)

namespace
{

// The step that gives a standard hole eight points per half circle.
constexpr double kStepTimesRadius = 0.03377212102609027;
// A contour reserves room for no more points than this ahead of filling it.
constexpr size_t kMaxReservedPoints = 4096;
// Clearance of a free hole: the occupant radius taken when there is none.
constexpr double kFreeOccupantRadius = 0.0625;
// Inches: beyond the longest slot of any part.
constexpr double kMaxSlotOffset = 1000;

// Marks the document and redraws after a click changed the model: unmarked,
// the change would be lost at closing without a question.
void EndChange(CView* view, CDocumentLink* document)
{
    view->Invalidate(true);
    if (!document)
        return;
    document->SetModifiedFlag(true);
    document->UpdateAllViews(view, CDocumentLink::kHintNone, nullptr);
}

// The model is as before the click; the step stays for Redo.
void UndoFailedChange(CDocumentLink* document)
{
    if (document)
        document->UndoLastStep();
}

CPointerSet<CHole>& LiveHoles()
{
    static CPointerSet<CHole> holes;
    return holes;
}

double ToRadians(double degrees)
{
    return degrees * std::numbers::pi / 180.0;
}

double ToDegrees(double radians)
{
    return radians * 180.0 / std::numbers::pi;
}

// The window depth of a model point as the view's camera projects it; false
// when the point projects to infinity.
bool WindowDepth(const CRenderState& state, const float point[3], double& depth)
{
    double eye[4];
    for (int row = 0; row < 4; ++row)
        eye[row] = double(state.m_modelView[row]) * point[0] + double(state.m_modelView[4 + row]) * point[1] +
                   double(state.m_modelView[8 + row]) * point[2] + double(state.m_modelView[12 + row]);
    double clip[4];
    for (int row = 0; row < 4; ++row)
        clip[row] = state.m_projection[row] * eye[0] + state.m_projection[4 + row] * eye[1] +
                    state.m_projection[8 + row] * eye[2] + state.m_projection[12 + row] * eye[3];
    if (clip[3] == 0.0)
        return false;
    depth = (clip[2] / clip[3]) * 0.5 + 0.5;
    return true;
}

} // namespace

void CHole::BeginClickStep(CDocumentLink* document)
{
    if (document)
        document->BeginUndoStep(Str::undoChangingHole);
}

CHole::CHole()
{
    LiveHoles().Insert(this);
}

CHole::~CHole()
{
    LiveHoles().Erase(this);
    // A screw that still lists the hole forgets it, so that no list is left
    // naming a hole that is gone. After a failed read the screw may be gone
    // already: only a live one is told.
    if (CScrew* screw = GetOccupantScrew())
        screw->ForgetThroughHole(this);
    if (m_id == -1 || !m_owner)
        return;
    CModel* model = m_owner->GetModel();
    if (model && CModel::IsLive(model))
        model->UnregisterObject(m_id, this);
}

bool CHole::IsLive(const CHole* hole)
{
    return hole && LiveHoles().Contains(hole);
}

void CHole::PrefetchLiveEntry(const CHole* hole)
{
    LiveHoles().Prefetch(hole);
}

CScrew* CHole::GetOccupantScrew() const
{
    // The occupant is only ever read through after this test: a stale one
    // (corrupt data) answers null.
    const CScrew* asScrew = static_cast<const CScrew*>(static_cast<const void*>(m_occupant));
    if (!m_occupant || !CScrew::IsLive(asScrew))
        return nullptr;
    // A live screw at the occupant's address is the occupant: a part's bases
    // form one chain from its first byte. No cast is asked for it, as every
    // hole of a model being opened asks.
    return const_cast<CScrew*>(asScrew);
}

void CHole::Serialize(CArchive& ar)
{
    const bool withId = ar.GetForm() == CArchive::Form::memory;
    if (ar.IsStoring())
    {
        ar.WriteObject(m_occupant);
        if (withId)
            CModel::StoreOwnId(ar, m_id, this);
        ar.WriteValues(m_slotOffset.x, m_slotOffset.y, m_slotOffset.z);
        return;
    }
    m_occupant = ar.ReadObjectAs<CScrew>();
    if (withId)
        CModel::LoadOwnId(ar, m_id, this);
    CTriplet slotOffset = m_slotOffset;
    slotOffset.Serialize(ar);
    m_slotOffset = slotOffset;
    // Where a screw sits in its slot reaches the screw's placement on the
    // next click and every fit: a number that is not finite, or longer than
    // any slot, would put the screw where no file can hold it.
    if (!withId)
        for (const double v : {m_slotOffset.x, m_slotOffset.y, m_slotOffset.z})
            if (!(std::fabs(v) <= kMaxSlotOffset))
                ar.Fail(CArchiveException::generic, "A hole's slot offset that is not finite or too large");
}

int CHole::CollectMovingSet(CUnit* unit, int flags, CPart* exceptPart)
{
    if (!unit || !m_occupant)
        return 1;
    m_occupant->CollectMovingSet(unit, flags, exceptPart, this, 0);
    if (m_owner && m_owner != exceptPart)
        m_owner->CollectMovingSet(unit, flags, exceptPart, this, 0);
    return 1;
}

// ---- set-up ----

void CHole::RegisterWithOwnersModel()
{
    if (m_id != -1 || !m_owner || !m_owner->GetModel())
        return;
    m_id = m_owner->GetModel()->RegisterObject(this);
}

void CHole::BuildContour(CPart* owner, const CTriplet& position, const CTriplet& orientation,
                         double thickness, double slotLength, double angle, int kind, double radius,
                         int visible, int segments, int flat)
{
    m_owner = owner;
    m_position = position;
    m_orientation = orientation;
    m_thickness = thickness;
    m_slotLength = slotLength;
    m_angle = angle;
    m_kind = kind;
    m_visible = visible;
    m_virtual = 0;
    // Built afresh: holes are placed again after every merge or undo, and a
    // contour appended twice would tessellate as two rings.
    if (m_drawn)
    {
        m_drawn->m_outline.Clear();
        m_drawn->m_normals.clear();
    }

    double r = radius == 0.0 ? kStandardRadius : radius;
    const double s = segments != 0 ? 2.0 * std::numbers::pi / segments : kStepTimesRadius / r;
    m_contourSteps = std::max(1, int(std::numbers::pi / s + 0.5));
    if (kind == 1)
        r = kThreadedRadius;
    m_contourRadius = r;
    // The owner's bend as it is now, as the contour would have been made now.
    m_contourCurvature = flat || !owner ? 0.0 : owner->GetRadius();
    m_contourPending = true;
    m_contourFromSetUp = true;
    RegisterWithOwnersModel();
}

CHole::SContour& CHole::Drawn() const
{
    if (!m_drawn)
        m_drawn = std::make_unique<SContour>();
    return *m_drawn;
}

const CHole::SContour& CHole::NoContour()
{
    static const SContour none;
    return none;
}

void CHole::MakeContour() const
{
    m_contourPending = false;
    COutline& contour = Drawn().m_outline;
    CPointArray& normals = m_drawn->m_normals;
    const int n = m_contourSteps;
    const double h = std::numbers::pi / n;
    const double r = m_contourRadius;
    const double curvature = m_contourCurvature;
    const bool curvedSlot = curvature != 0.0 && m_slotLength != 0.0;
    const double halfLength = m_slotLength / 2;
    const double t = m_thickness;
    // The points the loops below add, counted as they step, so that the
    // contour takes its room at once: vectors that grow while they are
    // filled cost a block for every doubling.
    size_t straight = 0;
    if (curvedSlot)
        for (double x = 0.01; x < halfLength && straight < kMaxReservedPoints; x += 0.02)
            ++straight;
    size_t around = 0;
    for (double a = h / 2; a <= std::numbers::pi - h / 2 + 1e-7 && around < kMaxReservedPoints; a += h)
        ++around;
    // The way back stops where the way out began; the mirror doubles the
    // half, and closing repeats the first pair.
    const size_t pairs = 2 * (2 * straight + around) + 1;
    contour.Reserve(pairs);
    normals.reserve(pairs);

    double lastX = 0.0;
    bool hasStraight = false;
    if (curvedSlot)
        for (double x = 0.01; x < halfLength; x += 0.02)
        {
            AddOutlinePoint(x, r, t, 0, -1, 0, contour, normals);
            lastX = x;
            hasStraight = true;
        }
    for (double a = h / 2; a <= std::numbers::pi - h / 2 + 1e-7; a += h)
        AddOutlinePoint(halfLength + r * std::sin(a), r * std::cos(a), t, -std::sin(a), -std::cos(a), 0,
                        contour, normals);
    if (curvedSlot && hasStraight)
        for (double x = lastX; x > 0.01; x -= 0.02)
            AddOutlinePoint(x, -r, t, 0, 1, 0, contour, normals);
    MirrorOutline(contour, normals, 1, true);
    if (curvedSlot)
        CurveOutline(contour, normals, curvature);
    RotateOutline(contour, normals, ToRadians(m_angle));
    TranslateOutline(contour, m_position.x, m_position.y);
}

void CHole::InitVirtual(CPart* owner, const CTriplet& position, const CTriplet& orientation, int kind,
                        double thickness, double slotLength, double angle)
{
    // The contour a hole had stays as it was made, from the frame it had.
    TakeContour();
    m_owner = owner;
    m_position = position;
    m_orientation = orientation;
    m_kind = kind;
    m_thickness = thickness;
    m_slotLength = slotLength;
    m_angle = angle;
    m_visible = 1;
    m_virtual = 1;
    RegisterWithOwnersModel();
}

int CHole::InitCopy(const CHole& other)
{
    BuildContour(other.m_owner, other.m_position, other.m_orientation, other.m_thickness, other.m_slotLength,
                 other.m_angle, 0, 0.0, 1, 0, 0);
    SetVirtual(1);
    return 1;
}

void CHole::InitCutout(CPart* owner)
{
    m_owner = owner;
    m_kind = 4;
    m_visible = 0;
    m_virtual = 0;
    RegisterWithOwnersModel();
}

// ---- queries ----

double CHole::GetRadius() const
{
    if (!m_visible)
        return 0.0;
    switch (m_kind)
    {
    case 0:
        return kStandardRadius;
    case 1:
        return kThreadedRadius;
    case 2:
        return kTriAxleRadius;
    default:
        return 0.0;
    }
}

int CHole::IsSameHole(const CHole* other) const
{
    return other && other->m_owner == m_owner && other->m_position == m_position ? 1 : 0;
}

int CHole::IsAtOccupantEnd() const
{
    CScrew* screw = GetOccupantScrew();
    if (!screw)
        return 1;
    return screw->IsEndHole(this);
}

// ---- frames ----

void CHole::BuildLocalMatrix(float out[16]) const
{
    const CTriplet orientation = m_orientation;
    if (m_owner)
        m_owner->BuildMatrix(m_position, m_slotOffset, out, &orientation);
    else
        CPart::ComposeMatrix(m_position, m_slotOffset, out, &orientation);
}

void CHole::BuildLocalInverse(float out[16], CPart* part) const
{
    CPart* builder = part ? part : m_owner;
    const CTriplet orientation = m_orientation;
    if (builder)
        builder->BuildInverseMatrix(m_position, m_slotOffset, out, &orientation);
    else
    {
        float local[16];
        BuildLocalMatrix(local);
        InvertMatrix(local, out);
    }
}

void CHole::GetWorldMatrix(float out[16]) const
{
    float local[16];
    BuildLocalMatrix(local);
    if (!m_owner)
    {
        std::copy(local, local + 16, out);
        return;
    }
    float owner[16];
    m_owner->GetMatrix(owner);
    MultiplyMatrices(owner, local, out);
}

void CHole::LoadWorldMatrix(CMatrixStack& stack, CPart* part) const
{
    CPart* base = part ? part : m_owner;
    float m[16];
    if (base)
        base->GetMatrix(m);
    else
        SetIdentityF(m);
    stack.LoadMatrix(m);
    float local[16];
    BuildLocalMatrix(local);
    stack.MultMatrix(local);
}

int CHole::GetFrameInScrew(CTriplet& position, CTriplet* angles, CTriplet* screwOrigin, CPart* screw) const
{
    CPart* reference = screw ? screw : m_occupant;
    if (!reference || !m_owner)
        return 0;
    float screwMatrix[16], world[16], relative[16];
    reference->GetMatrix(screwMatrix);
    GetWorldMatrix(world);
    MultiplyInverse(screwMatrix, world, relative);
    GetMatrixPosition(relative, position);
    if (angles)
        GetMatrixAngles(relative, *angles);
    if (screwOrigin)
    {
        float inverse[16];
        InvertMatrix(relative, inverse);
        GetMatrixPosition(inverse, *screwOrigin);
    }
    return 1;
}

double CHole::GetFaceDepth(int side) const
{
    CTriplet position(0, 0, 0);
    GetFrameInScrew(position, nullptr, nullptr, nullptr);
    return position.z + side * m_thickness / 2;
}

double CHole::GetDepthAndFacing(int& facing) const
{
    facing = 1;
    CTriplet position(0, 0, 0), origin(0, 0, 0);
    if (!GetFrameInScrew(position, nullptr, &origin, nullptr))
        return 0.0;
    facing = origin.z >= 0.0 ? 1 : -1;
    return position.z;
}

int CHole::PlaceOwnerOnRod(CPart* rod)
{
    if (!rod || !m_owner || m_kind != 0 || m_owner->GetFixingCount() != 0)
        return 0;
    float m[16];
    rod->GetMatrix(m);
    CMatrixStack stack;
    stack.LoadMatrix(m);
    m_owner->ApplyRandomSpin(stack);
    float inverse[16];
    BuildLocalInverse(inverse, nullptr);
    stack.MultMatrix(inverse);
    stack.Get(m);
    m_owner->SetMatrix(m);
    return 1;
}

// ---- occupant ----

void CHole::Free()
{
    m_occupant = nullptr;
    m_slotOffset = CTriplet(0, 0, 0);
}

int CHole::SetOccupant(CView* view, CPart* part, int attach)
{
    if (attach == 0 && part && view && m_owner)
    {
        CHole* other = m_owner->FindHoleOccupiedBy(part, 0);
        CScrew* screw = dynamic_cast<CScrew*>(part);
        // The part leaves its other hole of the owner for this one: the owner
        // is refitted so that this hole takes the other's place on the part.
        if (other && other != this && other->IsOccupiedBy(part) && screw && screw->HasThroughHole(other) &&
            part->IsSelected(&view->GetRenderState()))
        {
            // The other hole keeps its slot offset until the fit: it says
            // where the part passed.
            other->m_occupant = nullptr;
            screw->RemoveThroughHole(other);
            m_occupant = part;
            const int fitted = m_owner->FitIntoHole(part, this, other);
            if (other->IsFree())
                other->m_slotOffset = CTriplet(0, 0, 0);
            return fitted;
        }
    }

    m_occupant = part;
    if (!part)
    {
        m_slotOffset = CTriplet(0, 0, 0);
        return 0;
    }
    if (attach != 0)
    {
        CRenderState* state = view ? &view->GetRenderState() : nullptr;
        if (state)
            state->m_viewFlags |= CRenderState::kThreadingScrew;
        if (CScrew* screw = dynamic_cast<CScrew*>(part))
            screw->FlipTowardHole(view, this);
        part->AttachToHole(this, attach);
        if (state)
            state->m_viewFlags &= ~CRenderState::kThreadingScrew;
        return 1;
    }
    return m_owner ? m_owner->FitIntoHole(part, this, nullptr) : 0;
}

int CHole::InsertOccupant(CPart* part, int pushIn, int turnToViewer, CView* view)
{
    if (!part || m_occupant)
        return 0;
    m_occupant = part;
    float world[16];
    GetWorldMatrix(world);
    CMatrixStack stack;
    stack.LoadMatrix(world);

    if (turnToViewer)
    {
        double nearDepth = 0.0, farDepth = 0.0;
        if (view)
        {
            const CRenderState& state = view->GetRenderState();
            CMatrixStack ahead;
            ahead.LoadMatrix(world);
            ahead.Translate(0, 0, 1);
            const float origin[3] = {world[12], world[13], world[14]};
            const float tip[3] = {ahead.Top()[12], ahead.Top()[13], ahead.Top()[14]};
            if (!WindowDepth(state, origin, nearDepth) || !WindowDepth(state, tip, farDepth))
                nearDepth = farDepth = 0.0;
        }
        // The part goes in from the side facing the viewer.
        if (nearDepth > farDepth)
            stack.Rotate(180, 1, 0, 0);
    }

    if (pushIn)
    {
        const CScrew* screw = dynamic_cast<const CScrew*>(part);
        const double length = screw ? const_cast<CScrew*>(screw)->GetLength() : 0.0;
        stack.Translate(0, 0, float(-(std::max(0.0, length - m_thickness) + m_thickness / 2)));
    }
    else if (m_owner)
        m_owner->OffsetToHoleFace(stack, this, 0);
    else
        stack.Translate(0, 0, float(-m_thickness / 2));

    float placed[16];
    stack.Get(placed);
    part->SetMatrix(placed);
    part->AttachToHole(this, 0);
    return 1;
}

int CHole::ReleaseOccupant(CPart* part)
{
    if (!part || part != m_occupant)
        return 0;
    if (part->GetAttachmentMode() != CPart::kFree && m_owner &&
        m_owner->GetControllingPart() == part->GetControllingPart())
        return 0;
    Free();
    return 1;
}

void CHole::ClearOccupant(CView* view, CModel* model, int keep)
{
    Free();
    // Last: the owner may delete itself, and this hole with it.
    if (m_owner)
        m_owner->OnOccupantReleased(view, model, keep);
}

void CHole::DetachFromOccupant(CView* view, CModel* model, int keep)
{
    if (!m_occupant)
        return;
    CScrew* screw = GetOccupantScrew();
    // Freed first: the screw may remove itself, and must not be left named here.
    Free();
    if (screw)
        screw->DropThroughHole(view, model, this, keep);
}

void CHole::PruneOccupant()
{
    if (!m_occupant)
        return;
    CScrew* screw = GetOccupantScrew();
    if (!screw || !screw->HasThroughHole(this))
        Free();
}

int CHole::ThreadPart(CPart* part)
{
    if (!part || !m_visible || m_occupant)
        return 0;
    return part->ThreadThroughHole(this);
}

int CHole::AlignOccupant()
{
    CScrew* screw = GetOccupantScrew();
    if (!screw || !m_owner || m_owner->GetFixingCount() > 2)
        return 0;
    const double gap = screw->GetMaxFarFaceBefore(this) + m_thickness / 2 - GetFaceDepth(0);
    float screwMatrix[16];
    screw->GetMatrix(screwMatrix);

    if (m_owner->GetFixingCount() == 1)
    {
        CMatrixStack stack;
        stack.LoadMatrix(screwMatrix);
        stack.Translate(0, 0, float(gap));
        float moved[16], inverse[16];
        stack.Get(moved);
        InvertMatrix(moved, inverse);
        m_owner->TransformBy(screwMatrix, inverse);
        return 1;
    }

    // Held by a second fixing: the owner turns about that fixing's axis so
    // that this hole advances along its screw.
    CHole* other = m_owner->FindConnectedHole(0, 0, this);
    CPart* otherScrew = other ? other->GetOccupant() : nullptr;
    if (!otherScrew)
        return 0;
    CTriplet position(0, 0, 0), origin(0, 0, 0);
    GetFrameInScrew(position, nullptr, &origin, otherScrew);
    const double r = std::hypot(origin.x, origin.y);
    if (r < 1e-5)
        return 0;
    CMatrixStack frame;
    frame.LoadMatrix(screwMatrix);
    frame.Translate(0, 0, float(GetFaceDepth(0)));
    float f[16], otherMatrix[16], relative[16];
    frame.Get(f);
    otherScrew->GetMatrix(otherMatrix);
    MultiplyInverse(f, otherMatrix, relative);
    CTriplet p;
    GetMatrixPosition(relative, p);
    frame.Rotate(float(ToDegrees(std::atan2(p.y, p.x))), 0, 0, 1);
    frame.Translate(float(std::hypot(p.x, p.y)), 0, float(p.z));
    frame.Get(f);
    frame.Rotate(float(ToDegrees(std::atan2(gap, r))), 0, 1, 0);
    float g[16], gInverse[16];
    frame.Get(g);
    InvertMatrix(g, gInverse);
    m_owner->TransformBy(f, gInverse);
    return 1;
}

void CHole::MoveInSlot(CView* view, int direction, double amount, CMatrixStack& stack)
{
    if (direction == 2)
    {
        if (CScrew* screw = GetOccupantScrew())
            screw->SlideAlongAxis(view, this, float(amount), stack);
        return;
    }
    if (direction != 0 && direction != 1)
        return;
    const double occupantRadius = m_occupant ? m_occupant->GetRadius() : kFreeOccupantRadius;
    const double clearance = std::max(0.0, GetRadius() - occupantRadius);
    const double limitX = m_slotLength / 2 + clearance;
    const double limitY = clearance;
    CTriplet offset = m_slotOffset;
    if (m_owner)
        m_owner->MapSlotPosition(offset, 1);
    if (direction == 0)
        offset.x += amount;
    else
        offset.y += amount;
    offset.x = std::clamp(offset.x, -limitX, limitX);
    offset.y = std::clamp(offset.y, -limitY, limitY);
    if (m_owner)
        m_owner->MapSlotPosition(offset, 0);
    m_slotOffset = offset;
}

// ---- the click ----

int CHole::OnPick(CView* view, CModel* model, uint32_t flags, int mode)
{
    if (!view || !model)
        return kPickStop;
    const int threading = mode & kPickThreading;

    if (flags & kMouseRightButton)
    {
        model->Select(view, nullptr, (flags & kMouseShiftKey) ? kPickAddToSelection : kPickSelectOnly);
        return kPickStop;
    }
    if (!m_visible)
        return kPickStop;
    if (!threading && m_owner && m_owner->OnOccupiedHoleClicked(view, model, this) == 0)
        return kPickGoOn;

    CDocumentLink* document = view->GetDocument();
    // Asking the model walks its parts: with nothing selected there is no screw.
    CPart* selected = view->GetRenderState().m_selected.empty() ? nullptr : model->GetSelectedScrew(view);
    if (CScrew* screw = dynamic_cast<CScrew*>(selected))
    {
        if (screw->PassesThroughSameHole(this) || m_occupant)
            return kPickPassOn;
        // Through no hole yet: a rod answers IsLoose for how it is drawn.
        if (screw->GetThroughHoles().empty())
        {
            BeginClickStep(document);
            InsertOccupant(screw, /*pushIn=*/0, /*turnToViewer=*/0, view);
            EndChange(view, document);
            return threading ? kPickPassOn : kPickStop;
        }
        if (!threading && m_owner && !screw->MovesWith(m_owner))
        {
            BeginClickStep(document);
            if (SetOccupant(view, screw, /*attach=*/0) == 0)
            {
                UndoFailedChange(document);
                return kPickUndone;
            }
            EndChange(view, document);
            return kPickStop;
        }
        bool mayChange = threading != 0;
        if (!mayChange && m_owner)
            if (CHole* held = m_owner->FindHoleOccupiedBy(screw, /*noMaster=*/0))
            {
                // Counted as free for the test only.
                CPart* occupant = held->m_occupant;
                held->m_occupant = nullptr;
                const bool ownerFollows = screw->MovesWith(m_owner) != 0;
                held->m_occupant = occupant;
                mayChange = !ownerFollows && held->IsAtOccupantEnd();
            }
        if (!mayChange)
        {
            // The bolt stays where it is: the click adds a new part here instead.
            model->Select(view, nullptr, /*mode=*/0);
            return OnPick(view, model, flags, kPickHole);
        }
        double lateral = 0.0;
        if ((mode != kPickHole && !screw->CanPassThrough(this, /*absolute=*/1, &lateral)) ||
            !screw->AcceptsHoleKind(m_kind))
            return threading ? kPickPassOn : kPickStop;

        BeginClickStep(document);
        view->SetCurrentUnit(nullptr);
        view->DeleteTemporaryUnit();
        view->SetPivotHole(nullptr);
        screw->DeleteSelectors();
        if (SetOccupant(view, screw, threading) == 0)
        {
            UndoFailedChange(document);
            return kPickUndone;
        }
        EndChange(view, document);
        return threading ? kPickPassOn : kPickStop;
    }

    if (m_occupant)
        return kPickPassOn;
    std::unique_ptr<CPart> probe = model->CreateInsertablePart(view, true);
    if (!probe)
        return kPickStop;
    // Only a screw goes into a hole: any other part is as wrong as a screw
    // that does not fit this one.
    auto* probeScrew = dynamic_cast<CScrew*>(probe.get());
    if (!probeScrew || !probeScrew->AcceptsHoleKind(m_kind))
    {
        Services().messages->Show(Str::incompatibleHole, {}, MessageButtons::ok);
        return kPickStop;
    }
    probe.reset();
    std::unique_ptr<CPart> part = model->CreateInsertablePart(view, false);
    if (!part)
        return kPickStop;
    InsertOccupant(part.get(), /*pushIn=*/0, /*turnToViewer=*/1, view);
    CPart* inserted = part.release();
    if (!model->InsertPart(view, inserted))
        return kPickStop;
    // The factory opened the "Adding" step.
    model->Select(view, inserted, kPickSelectOnly);
    return kPickGoOn;
}

// ---- drawing ----

void CHole::DrawHole(CRenderState& state)
{
    if (!m_owner || m_owner->IsDrawnAsOutline(state))
        return;
    // In every pass: a display list compiled while picking must still name
    // the hole when it is called later.
    m_owner->NameHoleForPicking(*this, m_visible);

    const COutline& contour = std::as_const(*this).GetContour();
    const CPointArray& normals = std::as_const(*this).GetNormals();
    const size_t count = std::min({contour.m_top.size(), contour.m_bottom.size(), normals.size()});
    if (!m_virtual && m_kind != 1 && count != 0 && m_owner->ApplySideMaterial(state))
    {
        glBegin(GL_QUAD_STRIP);
        for (size_t i = 0; i < count; ++i)
        {
            glNormal3dv(normals[i].data());
            glVertex3dv(contour.m_top[i].data());
            glVertex3dv(contour.m_bottom[i].data());
        }
        glEnd();
        CPart::EndPrimitiveRun();
    }
    if (!m_visible)
        return;

    // Caps that are picked but never seen: no fragment passes alpha < 0.
    glEnable(GL_ALPHA_TEST);
    glAlphaFunc(GL_LESS, 0);
    glDisable(GL_CULL_FACE);
    float colour[4];
    glGetFloatv(GL_CURRENT_COLOR, colour);
    glColor4f(0, 0, 0, 1);
    if (m_virtual)
    {
        GLUquadric* quadric = gluNewQuadric();
        if (quadric)
        {
            glPushMatrix();
            glTranslated(m_position.x, m_position.y, m_position.z);
            glRotated(m_orientation.x, 1, 0, 0);
            glRotated(m_orientation.y, 0, 1, 0);
            glRotated(m_orientation.z, 0, 0, 1);
            for (const double z : {m_thickness / 2, -m_thickness / 2})
            {
                glPushMatrix();
                glTranslated(0, 0, z);
                glScaled(1 + m_slotLength * 0.5 / kStandardRadius, 1, 1);
                gluDisk(quadric, 0, GetRadius(), 20, 1);
                CPart::EndPrimitiveRun();
                glPopMatrix();
            }
            glPopMatrix();
            gluDeleteQuadric(quadric);
        }
    }
    else
    {
        // A hole whose bolt is hidden in this view shows red.
        if (state.GetRenderMode() != CRenderState::kModeReal && m_occupant && m_occupant->IsHidden(&state))
        {
            glDisable(GL_ALPHA_TEST);
            glColor3f(1, 0, 0);
        }
        const int lighting = state.SetLighting(0);
        for (const CPointArray* ring : {&contour.m_top, &contour.m_bottom})
        {
            glBegin(GL_POLYGON);
            for (const CPoint3& point : *ring)
                glVertex3dv(point.data());
            glEnd();
            CPart::EndPrimitiveRun();
        }
        state.SetLighting(lighting);
    }
    glEnable(GL_CULL_FACE);
    glDisable(GL_ALPHA_TEST);
    glColor4fv(colour);
}

void CHole::AddDrawingKey(const CRenderState& state, CShapeKey& key) const
{
    // What DrawHole and the owner's outline read besides the layout the
    // owner's class gives every hole.
    const bool red =
        state.GetRenderMode() != CRenderState::kModeReal && m_occupant && m_occupant->IsHidden(&state);
    key.Add(int64_t(m_visible) | int64_t(m_virtual) << 8 | int64_t(m_kind) << 16 |
            int64_t(red ? 1 : 0) << 48);
    // A contour still to be made is told by what it will be made from, so
    // that drawing identical parts makes only the first one's.
    if (m_contourFromSetUp)
    {
        key.Add(1);
        key.AddDouble(m_contourRadius);
        key.AddDouble(m_contourCurvature);
        key.Add(m_contourSteps);
        key.AddDouble(m_slotLength);
        key.AddDouble(m_thickness);
        key.AddDouble(m_angle);
        key.AddDouble(m_position.x);
        key.AddDouble(m_position.y);
        return;
    }
    key.Add(0);
    const COutline& contour = m_drawn ? m_drawn->m_outline : NoContour().m_outline;
    key.Add(int64_t(contour.m_top.size()) | int64_t(contour.m_bottom.size()) << 32);
}

void CHole::DrawRingOutline(int ring)
{
    if (m_virtual)
        return;
    const COutline& contour = std::as_const(*this).GetContour();
    const CPointArray& points = ring == 0 ? contour.m_top : contour.m_bottom;
    glBegin(GL_LINE_STRIP);
    for (const CPoint3& point : points)
        glVertex3dv(point.data());
    glEnd();
    CPart::EndPrimitiveRun();
}

void CHole::TessellateRing(int ring, GLUtesselator* tess)
{
    if (m_virtual || !tess)
        return;
    EnsureContour();
    if (!m_drawn)
        return;
    CPointArray& points = ring == 0 ? m_drawn->m_outline.m_top : m_drawn->m_outline.m_bottom;
    if (points.empty())
        return;
    gluTessBeginContour(tess);
    if (ring == 0)
        for (size_t i = 0; i + 1 < points.size(); ++i)
            gluTessVertex(tess, points[i].data(), points[i].data());
    else
        for (size_t i = points.size(); i-- > 0;)
            gluTessVertex(tess, points[i].data(), points[i].data());
    gluTessEndContour(tess);
}

// ---- bending ----

void CHole::StoreInverseMatrix(CMatrixMap& matrices) const
{
    if (!m_occupant)
        return;
    float world[16];
    GetWorldMatrix(world);
    std::array<float, 16>& inverse = matrices[this];
    InvertMatrix(world, inverse.data());
}

void CHole::GatherFastenedUnit(CUnitMap& units) const
{
    if (!m_occupant)
        return;
    auto unit = std::make_unique<CUnit>();
    unit->AddMaster(m_occupant);
    unit->AddStop(m_owner, false);
    CPart::CollectUnitParts(unit.get(), nullptr);
    units[this] = std::move(unit);
}

void CHole::MoveFastenedUnit(const CMatrixMap& matrices, CUnitMap& units) const
{
    if (!m_occupant)
        return;
    auto matrix = matrices.find(this);
    auto unit = units.find(this);
    if (matrix == matrices.end() || unit == units.end() || !unit->second)
        return;
    float world[16];
    GetWorldMatrix(world);
    CPart::MoveUnitParts(unit->second.get(), matrix->second.data(), world);
}
