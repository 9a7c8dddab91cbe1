/*
 * Keeps the values of one editable bend and derives from them the direction, offset and angle
 * share of its parallel lines. Edits come in as mode picks, selector commands or numbered bend
 * commands. A value change there runs between saving and restoring the frame of an anchor hole,
 * with the part invalidated before the restore. The collection adds and removes the slave lines;
 * the bend reaches part and model through its collection pointer, which may be null. Direction and
 * angle are sure to be in their normal ranges only after Normalize, which not every edit calls.
 */
#include "framework/Bend.h"

#include "framework/BendPart.h"
#include "framework/BendSelectorBend.h"
#include "framework/BendSelectorPick.h"
#include "framework/BendSelectorRotate.h"
#include "framework/BendSelectorTrans.h"
#include "framework/Bends.h"
#include "framework/Hole.h"
#include "framework/Matrix.h"
#include "framework/RenderState.h"
#include "framework/Triplet.h"
#include "framework/View.h"
#include "model/Model.h"
#include "platform/Archive.h"

#include <cmath>
#include <numbers>

TV_IMPLEMENT_SERIAL(CBend, CGeneralBend, kVersionableSchema)

namespace
{

constexpr uint32_t kEditBits = CRenderState::kEditModeMask;
constexpr uint32_t kEditBending = 0x20;

// Without a view this is 0: OnModePick then finds no case to run, while OnSelectorCommand merely
// does not forward and still edits.
uint32_t EditBits(CView* view)
{
    return view ? view->GetRenderState().m_viewFlags & kEditBits : 0;
}

} // namespace

CBend::CBend(CBends* owner) : m_owner(owner) {}

// The stored offset can still be negative, since Normalize may turn the line back: direction 30
// with offset -2 becomes 210 and 2, then 30 and -2 again, while 120 with -2 becomes 300 and 2,
// then -60 and 2.
CBend::CBend(CBends* owner, double direction, double offset, double angle, double tilt) : m_owner(owner)
{
    if (offset < 0)
    {
        direction += 180;
        offset = -offset;
    }
    m_direction = float(direction);
    m_offset = float(offset);
    m_angle = float(angle);
    m_tilt = float(tilt);
    Normalize();
}

// The offset is the distance of (x, y) from the origin, so (3, 4) and (-3, -4) both give 5; the
// side comes from the direction alone.
CBend::CBend(CBends* owner, double x, double y, double direction, double angle, double spacing, double tilt)
    : m_owner(owner)
{
    m_offset = float(std::sqrt(x * x + y * y));
    m_direction = float(direction);
    m_angle = float(angle);
    m_spacing = float(spacing);
    m_tilt = float(tilt);
    Normalize();
}

CBend::~CBend()
{
    // Its extra lines go with it. The collection and the model are only
    // referred to and may be gone already (a failed read, a closing model):
    // only a collection that lives is touched, and the models that live are
    // asked, never reached through the collection's part.
    if (CBends::IsLive(m_owner))
        m_owner->RemoveSlaveLinesOf(this);
    CModel::ForgetCurrentBend(this);
}

// The field order is the file format, so reading and writing must change together. Files below
// version 6 carry no signed curvature and those below 13 no tilt; the members then keep the values
// they had, 0 in a new bend.
void CBend::Serialize(CArchive& ar)
{
    CSelectorOwner::Serialize(ar);
    if (ar.IsStoring())
    {
        ar.WriteObject(m_owner);
        ar << m_direction << m_offset << m_angle << m_extraLines << m_spacing << m_twist << m_curvature
           << m_signedCurvature << m_tilt;
        return;
    }
    m_owner = ar.ReadObjectAs<CBends>();
    ar >> m_direction >> m_offset >> m_angle >> m_extraLines >> m_spacing >> m_twist >> m_curvature;
    if (ar.GetFileVersion() >= 6)
        ar >> m_signedCurvature;
    if (ar.GetFileVersion() >= 13)
        ar >> m_tilt;
    // The count divides the angle and numbers the slave lines.
    if (m_extraLines < 0 || m_extraLines > 100000)
        throw CArchiveException(CArchiveException::badCount, "a bend with a bad number of extra lines");
    // The program never makes a bend of infinite or undefined measures; they
    // would reach the line count and the shape's loops.
    for (const float value :
         {m_direction, m_offset, m_angle, m_spacing, m_twist, m_curvature, m_signedCurvature, m_tilt})
        if (!std::isfinite(value))
            ar.Fail(CArchiveException::generic, "A bend with a measure that is not a number");
}

CBendPart* CBend::GetPart() const
{
    return m_owner ? m_owner->GetOwner() : nullptr;
}

CModel* CBend::GetModel() const
{
    CBendPart* part = GetPart();
    return part ? part->GetModel() : nullptr;
}

int CBend::IsCurrent() const
{
    CModel* model = GetModel();
    return model && model->GetCurrentBend() == this ? 1 : 0;
}

void CBend::MakeCurrent()
{
    if (CModel* model = GetModel())
        model->SetCurrentBend(this);
}

int CBend::GetIndex() const
{
    return m_owner ? m_owner->IndexOf(this) : 0;
}

void CBend::InvalidatePart()
{
    if (CBendPart* part = GetPart())
        part->Invalidate();
}

void CBend::Invalidate()
{
    if (m_owner)
        m_owner->InvalidateOwner();
}

double CBend::GetLineAngle() const
{
    return m_angle / float(m_extraLines + 1);
}

// With the centre line drawn the steps are whole: index 1 gives 1. With it undrawn the lines
// straddle the centre: 1 gives 0.5, 2 gives 1.5 and -1 gives -0.5, so the two innermost still lie
// one spacing apart.
float CBend::LineStep(int index) const
{
    const float half = IsLineDrawn() ? 0.0f : (index >= 0 ? 0.5f : -0.5f);
    return float(index) - half;
}

double CBend::GetLineDirection(int index) const
{
    return double(m_direction) + double(LineStep(index) * m_twist);
}

// Curvature shifts both sides the same way, signed curvature pushes them apart. With spacing 0.5,
// curvature 0.25 and a drawn centre, index 2 adds 1 + 0.5 = 1.5 and index -2 adds -1 + 0.5 = -0.5;
// the same 0.25 as signed curvature gives 1.5 and -1.5.
double CBend::GetLineOffset(int index) const
{
    const float sign = index >= 0 ? 1.0f : -1.0f;
    const float square = float(index) * float(index);
    const float step = LineStep(index) * m_spacing + m_curvature * m_spacing * square +
                       m_signedCurvature * m_spacing * square * sign;
    return double(m_offset) + double(step);
}

void CBend::Normalize()
{
    // Whole turns off at once: a value from a file may be far out, and taking
    // 360 off at a time in single precision need never end.
    if (m_angle > 450)
    {
        // For 900 the remainder is 90, less 360 is -270, and 450 - 270 gives 180. The result lands
        // in (90, 450].
        const double r = std::fmod(double(m_angle) - 450, 360);
        m_angle = float(450 + (r > 0 ? r - 360 : r));
    }
    else if (m_angle < -450)
    {
        const double r = std::fmod(double(m_angle) + 450, 360);
        m_angle = float(-450 + (r < 0 ? r + 360 : r));
    }
    if (m_direction > 270 || m_direction <= -90)
    {
        // 300 has the remainder 30 and becomes -60. Exactly -90 has remainder 0 and goes to 270,
        // which the next step makes 90, so the range stays open at its lower end.
        const double r = std::fmod(double(m_direction) + 90, 360);
        m_direction = float(-90 + (r <= 0 ? r + 360 : r));
    }
    // A normal turned by 180 with the offset negated describes the same line: 120 with 2 becomes
    // -60 with -2.
    if (m_direction > 90)
    {
        m_direction -= 180;
        m_offset = -m_offset;
    }
}

// The mirrored direction is not normalised here: 30 becomes 330 and turns into -30 only at the
// next Normalize.
int CBend::Invert(int flag)
{
    if (flag)
        m_angle = -m_angle;
    else
        m_direction = 360 - m_direction;
    return 1;
}

int CBend::AddLine(CView*, uint32_t)
{
    if (m_owner)
        m_owner->AddSlaveLines(this);
    InvalidatePart();
    return 1;
}

// Answers 0 when there is nothing to take away. The part is not invalidated here; RunBendCommand
// does that after its switch.
int CBend::ChangeLineCount(int soften)
{
    if (!m_owner)
        return 0;
    if (soften)
        m_owner->AddSlaveLines(this);
    else if (m_extraLines > 0)
        m_owner->RemoveSlaveLines(this);
    else
        return 0;
    m_owner->ActivateAll();
    return 1;
}

int CBend::RemoveLine(CView*, uint32_t)
{
    if (m_extraLines == 0 || !m_owner)
        return 0;
    m_owner->RemoveSlaveLines(this);
    InvalidatePart();
    return 1;
}

int CBend::IncreaseSpacing(CView*, uint32_t flags)
{
    // A step of 1 adds 0.03125, as much as kDefaultSpacing. The part's display lists still hold
    // the old shape, hence the invalidation after this and the similar changes below.
    m_spacing += float(BendStep(flags) / 32);
    InvalidatePart();
    return 1;
}

int CBend::DecreaseSpacing(CView*, uint32_t flags)
{
    m_spacing -= float(BendStep(flags) / 32);
    InvalidatePart();
    return 1;
}

int CBend::IncreaseTwist(CView*, uint32_t flags)
{
    m_twist += float(BendStep(flags));
    InvalidatePart();
    return 1;
}

int CBend::DecreaseTwist(CView*, uint32_t flags)
{
    m_twist -= float(BendStep(flags));
    InvalidatePart();
    return 1;
}

int CBend::IncreaseCurvature(CView*, uint32_t flags)
{
    // The effect grows with the square of the index: at index 10 a step of 1 moves a line by a
    // tenth of the spacing.
    m_curvature += float(BendStep(flags) * 0.001);
    InvalidatePart();
    return 1;
}

int CBend::DecreaseCurvature(CView*, uint32_t flags)
{
    m_curvature -= float(BendStep(flags) * 0.001);
    InvalidatePart();
    return 1;
}

int CBend::ClearCurvature(CView*, uint32_t)
{
    m_curvature = 0;
    m_signedCurvature = 0;
    InvalidatePart();
    return 1;
}

// Keys go to the one angle handle shared by all bends, whichever bend it belongs to; with none
// grabbed the key stays unhandled.
int CBend::OnHandleKey(uint32_t key, uint32_t repeat, uint32_t flags, CView* view)
{
    CBendSelector* handle = CBendSelector::GetBendAngleHandle();
    return handle ? handle->OnKey(key, repeat, flags, view) : 0;
}

int CBend::TransformPoint(const CTriplet& point, CMatrixStack& stack) const
{
    return IsLineDrawn() ? CGeneralBend::TransformPoint(point, stack) : 0;
}

// Clears the model's current bend even if that is another one, so it has to come before a new bend
// is made current.
void CBend::Deactivate()
{
    InvalidatePart();
    DeleteSelectors();
    if (CModel* model = GetModel())
        model->SetCurrentBend(nullptr);
}

void CBend::Activate()
{
    InvalidatePart();
    CreateBendSelectors();
}

// The old handles go first, so a repeated call does not double them. OnMouseDown asks them in this
// order and stops at the first that takes the press.
void CBend::CreateBendSelectors()
{
    DeleteSelectors();
    m_selectors.push_back(std::make_unique<CBendSelectorPick>(this));
    m_selectors.push_back(std::make_unique<CBendSelectorTrans>(this));
    m_selectors.push_back(std::make_unique<CBendSelectorBend>(this));
    m_selectors.push_back(std::make_unique<CBendSelectorRotate>(this));
}

int CBend::OnMouseDown(CView* view, uint32_t flags, int x, int y)
{
    // The walk runs over a copy, so a HitTest that changes m_selectors cannot invalidate the loop;
    // after a hit no copied pointer is used again.
    std::vector<CSelector*> handles;
    for (const auto& handle : m_selectors)
        handles.push_back(handle.get());
    for (CSelector* handle : handles)
        if (handle->HitTest(view, flags, x, y))
            return 1;
    return 0;
}

int CBend::RunBendCommand(int code, float value, CView* view, CHole* anchor, CPart* source)
{
    // IsCurrent reaches the model through collection and part, so past this test neither m_owner
    // nor part can be null.
    if (!IsCurrent())
        return 0;
    CBendPart* part = GetPart();
    CMatrixStack stack;
    part->SaveAnchorFrame(stack, anchor, nullptr);
    // Only code 11 can change this answer; an unknown code also gives 1.
    int answer = 1;
    switch (code)
    {
    case 0:
        m_offset += value;
        // Drawing and BuildMatrix walk the lines in collection order, so a moved line must be put
        // back in its place.
        m_owner->Sort();
        break;
    case 1:
    {
        float v = value;
        if (anchor)
        {
            // The anchor stays put, so on the bent side the other side turns.
            const double d = GetDirection() * std::numbers::pi / 180.0;
            const CTriplet& p = anchor->GetPosition();
            // The signed distance of the anchor from the line along its normal: direction 0, foot
            // (2, 0) and anchor (5, 1) give 3, so the change is negated.
            const double across = (p.x - GetFootX()) * std::cos(d) + (p.y - GetFootY()) * std::sin(d);
            if (across > 0)
                v = -v;
        }
        // Takes off one turn at most: 270 becomes -90, while 180 stays.
        if (v > 180)
            v -= 360;
        else if (v < -180)
            v += 360;
        m_angle += v;
        break;
    }
    case 2:
        m_direction += value;
        break;
    case 3:
        ChangeLineCount(value != 0 ? 1 : 0);
        break;
    case 4:
        m_spacing += value;
        break;
    case 5:
        m_twist += value;
        break;
    case 6:
        m_curvature += value;
        break;
    case 7:
        m_signedCurvature += value;
        break;
    case 8:
        RemoveFromPart(view);
        break;
    case 9:
        part->CreateDefaultBends();
        break;
    case 10:
        part->Flatten();
        break;
    case 11:
        answer = part->CopyBendingFrom(source);
        break;
    case 12:
        part->InvertBending();
        break;
    default:
        break;
    }
    part->Invalidate();
    part->RestoreAnchorFrame(stack, anchor, nullptr);
    return answer;
}

void CBend::RemoveFromPart(CView* view)
{
    CBends* owner = m_owner;
    CBendPart* part = GetPart();
    if (CModel* model = GetModel())
        model->SetCurrentBend(nullptr);
    if (!owner)
        return;
    // The slave lines go while the bend is still in the collection. The locals above serve the
    // steps after Remove, which no longer read m_owner.
    owner->RemoveSlaveLinesOf(this);
    owner->DeferDelete(owner->Remove(this));
    part->Invalidate();
    if (view)
    {
        uint32_t& flags = view->GetRenderState().m_viewFlags;
        // The mask spares 0x20, so 0x210 becomes exactly 0x20.
        flags = (flags & ~0x3D0u) | kEditBending;
        part->CreateBendSelectors();
        view->Invalidate();
    }
}

void CBend::OnModePick(CView* view, CModel*, uint32_t flags)
{
    const uint32_t bits = EditBits(view);
    if (bits == kEditBending)
    {
        Activate();
        return;
    }
    CBendPart* part = GetPart();
    if (!part)
        return;
    CHole* pivot = nullptr;
    if (!part->GetPivotHole(pivot))
        return;
    CMatrixStack stack;
    part->SaveAnchorFrame(stack, pivot, nullptr);
    // Owns the bend taken out by 0x10 until the pivot frame is restored, so this function does not
    // run on a freed object.
    std::unique_ptr<CGeneralBend> removed;
    switch (bits)
    {
    case 0x10:
        if (m_owner)
            removed = m_owner->Remove(this);
        // The methods called in the other cases invalidate the part themselves.
        part->Invalidate();
        break;
    case 0x30:
        AddLine(view, flags);
        break;
    case 0x40:
        RemoveLine(view, flags);
        break;
    case 0x50:
        IncreaseSpacing(view, flags);
        break;
    case 0x60:
        DecreaseSpacing(view, flags);
        break;
    case 0x70:
        IncreaseTwist(view, flags);
        break;
    case 0x80:
        DecreaseTwist(view, flags);
        break;
    case 0x90:
        IncreaseCurvature(view, flags);
        break;
    case 0xA0:
        DecreaseCurvature(view, flags);
        break;
    case 0xB0:
        ClearCurvature(view, flags);
        break;
    default:
        break;
    }
    part->RestoreAnchorFrame(stack, pivot, nullptr);
    // Last: freeing the bend frees this.
    removed.reset();
}

void CBend::OnSelectorCommand(CView* view, int code, uint32_t flags)
{
    if (flags & kMouseRightButton)
        return;
    if (EditBits(view) == 0x200)
    {
        if (m_owner)
            m_owner->ForwardSelectorCommand(view, code, flags);
        return;
    }
    const double step = BendStep(flags);
    CBendPart* part = GetPart();
    if (!part)
        return;
    CHole* pivot = nullptr;
    if (!part->GetPivotHole(pivot))
        return;
    CMatrixStack stack;
    part->SaveAnchorFrame(stack, pivot, nullptr);
    // With a step of 1 the angle and the offset move by 0.125 and the direction by 5 degrees; the
    // quarter turn of code 12 ignores the step.
    switch (code)
    {
    case 6:
        m_angle += float(step / 8);
        break;
    case 7:
        m_angle -= float(step / 8);
        break;
    case 8:
        m_direction += float(5 * step);
        break;
    case 9:
        m_direction -= float(5 * step);
        break;
    case 10:
        m_offset += float(step / 8);
        break;
    case 11:
        m_offset -= float(step / 8);
        break;
    case 12:
        m_angle += (flags & kMouseShiftKey) ? -90.0f : 90.0f;
        break;
    default:
        break;
    }
    part->Invalidate();
    // Comes before the restore, so the pivot is put back for the final values: an angle of 400
    // plus a quarter turn is 490 and becomes 130.
    Normalize();
    part->RestoreAnchorFrame(stack, pivot, nullptr);
}

// The copy knows its new collection but is not inserted into it here, and though the extra line
// count is copied, no slave lines are made.
std::unique_ptr<CBend> CBend::Clone(CBends* owner) const
{
    auto copy = std::make_unique<CBend>(owner);
    copy->m_extraLines = m_extraLines;
    copy->m_direction = m_direction;
    copy->m_offset = m_offset;
    copy->m_angle = m_angle;
    copy->m_tilt = m_tilt;
    copy->m_spacing = m_spacing;
    copy->m_twist = m_twist;
    copy->m_curvature = m_curvature;
    copy->m_signedCurvature = m_signedCurvature;
    return copy;
}
