/*
 * Moves a set of parts as one: masters start the motion, stops stay out of the moved set, and an
 * optional pivot supplies the hole or frame to move about. Move rebuilds the set, moves a single
 * part and carries the others by that part's change. OnKey turns a key into such a move inside an
 * undo step, and a named unit hands its motion on through PassMotion to the model's other units.
 * The moved set and the drive list are derived from masters, stops and pivot, so they are rebuilt
 * on demand and not stored.
 */
#include "model/Unit.h"

#include "framework/CompositePart.h"

#include "framework/DocumentLink.h"
#include "framework/Hole.h"
#include "framework/InputFlags.h"
#include "framework/Part.h"
#include "framework/PivotChoice.h"
#include "framework/RenderState.h"
#include "framework/View.h"
#include "model/Model.h"
#include "model/Units.h"
#include "platform/ArchiveCollections.h"
#include "platform/Services.h"
#include "platform/Text.h"
#include "resources/StringTable.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <iterator>
#include <string>
#include <string_view>

TV_IMPLEMENT_SERIAL(CUnit, CSelectorOwner, kVersionableSchema)

namespace
{

bool Contains(const std::vector<CPart*>& parts, const CPart* part)
{
    return std::find(parts.begin(), parts.end(), part) != parts.end();
}

void Erase(std::vector<CPart*>& parts, const CPart* part)
{
    parts.erase(std::remove(parts.begin(), parts.end(), part), parts.end());
}

// A temporary unit moving more than this many parts may ask first.
constexpr size_t kBigMoveParts = 10;

} // namespace

CUnit::CUnit() = default;

CUnit::CUnit(std::u16string name) : m_name(std::move(name)) {}

// The parts are only referred to: after a failed read they may be gone already.
CUnit::~CUnit() = default;

void CUnit::Serialize(CArchive& ar)
{
    if (ar.IsStoring())
    {
        WriteObjects(ar, m_masters);
        WriteObjects(ar, m_stops);
        ar << m_name;
        ar.WriteObject(m_pivot);
        ar << m_arrowMask;
        return;
    }
    m_masters.clear();
    m_stops.clear();
    // The moved set is not in the archive, and its pointers belong to the content before the read;
    // the next CollectMovedParts fills it again.
    ClearMovedParts();
    ReadObjectRefs(ar, m_masters);
    ReadObjectRefs(ar, m_stops);
    ar >> m_name;
    m_pivot = ar.ReadObjectAs<CPart>();
    ar >> m_arrowMask;
    // Units of old files stored no arrows at all: they offer every one.
    if (m_arrowMask == 0)
        m_arrowMask = kAllArrows;
}

bool CUnit::AddMaster(CPart* part)
{
    if (!part || IsMaster(part))
        return false;
    m_masters.push_back(part);
    return true;
}

// Without direct, the part itself decides what joins the unit, through its AddToUnit, and a
// non-zero answer counts as success. With direct, just this pointer is stored, unless it is
// already a stop or a master.
bool CUnit::AddStop(CPart* part, bool direct)
{
    if (!part)
        return false;
    if (!direct)
        return part->AddToUnit(this) != 0;
    if (IsStop(part) || IsMaster(part))
        return false;
    m_stops.push_back(part);
    return true;
}

bool CUnit::AddMovedPart(CPart* part)
{
    // The insert doubles as the duplicate test and stands last, so a null or a stop never gets
    // into the lookup. List and lookup must hold the same parts.
    if (!part || IsStop(part) || !m_movedLookup.insert(part).second)
        return false;
    m_movedParts.push_back(part);
    return true;
}

void CUnit::ClearMovedParts()
{
    m_movedParts.clear();
    m_movedLookup.clear();
    m_driveParts.clear();
}

bool CUnit::RemoveListEntry(int list, size_t n)
{
    std::vector<CPart*>* parts = list == kMasterList ? &m_masters : list == kStopList ? &m_stops : nullptr;
    if (!parts || n >= parts->size())
        return false;
    parts->erase(parts->begin() + static_cast<std::ptrdiff_t>(n));
    return true;
}

// Answers whether the unit has lost its base: the part was the pivot, or no master is left. That
// can be true for a part that was in no list, and m_pivot keeps its value, so the caller decides
// whether the unit goes.
bool CUnit::RemovePart(const CPart* part)
{
    Erase(m_masters, part);
    Erase(m_stops, part);
    // The moved set and the drive list are rebuilt at the next move, but must
    // not keep a part that is going away until then.
    if (m_movedLookup.erase(part) != 0)
        Erase(m_movedParts, part);
    Erase(m_driveParts, part);
    return (part && part == m_pivot) || m_masters.empty();
}

bool CUnit::IsMaster(const CPart* part) const
{
    return part && Contains(m_masters, part);
}

bool CUnit::IsStop(const CPart* part) const
{
    return part && Contains(m_stops, part);
}

// Mask bits 0 to 2 are the translation axes and bits 3 to 5 the rotation axes; axis 2 is
// preferred, then 0, then 1. With mask 40 (bits 3 and 5) a rotation gets axis 2 and a translation
// gets -1, which Move refuses.
int CUnit::GetMotionAxis(int kind) const
{
    const int firstBit = kind == kRotation ? 3 : 0;
    for (int axis : {2, 0, 1})
        if (m_arrowMask & (1 << (firstBit + axis)))
            return axis;
    return -1;
}

void CUnit::CreateSelectors(CView*)
{
    DeleteSelectors();
    // Disabled arrows get a selector too, so that selector i, table entry i and mask bit i stay in
    // step; UpdateArrowMask relies on that.
    for (size_t i = 0; i < std::size(kUnitArrows); ++i)
    {
        const SArrow& arrow = kUnitArrows[i];
        const int32_t enabled = (m_arrowMask & (1 << i)) ? 1 : 0;
        m_selectors.push_back(
            std::make_unique<CSelector>(this, arrow.size, arrow.type, arrow.colour, enabled));
    }
}

int32_t CUnit::UpdateArrowMask()
{
    // Built from the selectors alone: with numbers 0 and 2 enabled the mask is 1 + 4 = 5. Without
    // selectors it would become 0, so CreateSelectors has to come first.
    int32_t mask = 0;
    for (size_t i = 0; i < m_selectors.size() && i < std::size(kUnitArrows); ++i)
        if (m_selectors[i]->IsEnabled())
            mask |= 1 << i;
    m_arrowMask = mask;
    return m_arrowMask;
}

void CUnit::SelectParts(CView* view, CModel* model)
{
    if (!view || !model)
        return;
    CollectMovedParts(nullptr);
    model->Select(view, nullptr, 0);
    // Walks a copy, so the loop stays valid even if the moved set is rebuilt during a call.
    for (CPart* part : std::vector<CPart*>(m_movedParts))
        model->Select(view, part, 2);
}

void CUnit::FillDialogLists(std::vector<std::u16string>& masters, std::u16string& pivot,
                            std::vector<std::u16string>& stops) const
{
    masters.clear();
    stops.clear();
    for (CPart* part : m_masters)
        masters.push_back(part->GetDescription());
    for (CPart* part : m_stops)
        stops.push_back(part->GetDescription());
    pivot = m_pivot ? m_pivot->GetDescription() : std::u16string();
}

bool CUnit::IsMovedInPass(int kind) const
{
    return (kind == 0 || kind == 1) && m_movedInPass[kind] != 0;
}

void CUnit::SetMovedInPass(int kind)
{
    if (kind == 0 || kind == 1)
        m_movedInPass[kind] = 1;
}

// PassMotion returns at once while either flag is set, so both must be cleared before the unit can
// take part in a new motion.
void CUnit::ResetMoveFlags()
{
    m_movedInPass[0] = 0;
    m_movedInPass[1] = 0;
}

// The unit hands over bare pointers and follows none of them, so the question can be asked even
// when some parts may be gone. A missing pivot counts as fine.
bool CUnit::RefersOnlyTo(const std::function<bool(const CPart*)>& inModel) const
{
    for (const CPart* part : m_masters)
        if (!inModel(part))
            return false;
    for (const CPart* part : m_stops)
        if (!inModel(part))
            return false;
    return !m_pivot || inModel(m_pivot);
}

// ---- motion ----

// Whether a temporary unit's move is refused: an unnamed unit that would
// move more than half of a model asks once, and Cancel refuses.
bool CUnit::ConfirmBigMove()
{
    if (IsBigMoveAsked())
        return false;
    const size_t moved = GetMovedParts().size();
    if (!IsNamed() && moved > kBigMoveParts)
    {
        const CModel* model = GetMovedParts().front()->GetModel();
        // The division is in whole numbers: 16 moved of 30 gives 1 and asks, 16 of 32 gives 2 and
        // does not. The size test above also guarantees that front() has an element.
        if (model && model->GetPartCount() / moved < 2 &&
            Services().messages->Show(Str::bigMove, {}, MessageButtons::okCancel) == MessageAnswer::cancel)
            return true;
    }
    // Also reached when no question was needed, so a later, bigger move of this unit goes unasked.
    // Cancel returns earlier, which leaves the question open for the next attempt.
    SetBigMoveAsked();
    return false;
}

void CUnit::CollectMovedParts(CPart* part)
{
    ClearMovedParts();
    m_driveParts.clear();
    for (CPart* master : std::vector<CPart*>(m_masters))
        master->CollectMovingSet(this, 0, part, nullptr, 0);
    // The drive list starts as the masters, and a pivot that is not a stop may add the parts it
    // holds. PassMotion uses this list both to find a ratio and to pass motion on.
    m_driveParts = m_masters;
    if (m_pivot && !IsStop(m_pivot))
        m_pivot->CollectHeldParts(m_driveParts, this);
}

CHole* CUnit::GetPivotHole() const
{
    if (m_masters.empty() || !m_pivot)
        return nullptr;
    CPart* first = m_masters.front();
    CHole* hole = first->GetJoiningHole(m_pivot);
    // A grub screw holds its part to nothing: the part turns about its own
    // axis.
    return IsGrubScrewJoin(*first, hole) ? nullptr : hole;
}

void CUnit::GetSelectorFrame(CView* view, float out[16])
{
    // A joining hole gives the most exact frame, then the pivot's frame, then the base class's.
    // Without masters there is no first part to ask about, so the pivot's own frame serves.
    if (CHole* hole = GetPivotHole())
        hole->GetWorldMatrix(out);
    else if (m_pivot)
        (m_masters.empty() ? m_pivot : GetPivotFrameOwner(*m_masters.front(), m_pivot))
            ->GetReferenceFrame(view, out);
    else
        CSelectorOwner::GetSelectorFrame(view, out);
}

// Answers true only when the part's matrix really changed; OnKey depends on this to drop an empty
// undo step.
bool CUnit::Move(CView* view, int kind, double amount, int axis)
{
    if (axis == -1 || m_masters.empty())
        return false;
    CollectMovedParts(nullptr);
    CPart* first = m_masters.front();
    // Asked once per unit; a refusal moves nothing.
    if (!m_movedParts.empty() && ConfirmBigMove())
        return false;

    // The view's chosen pivot hole takes precedence, except while a motion is running; otherwise
    // the unit's own joint is used.
    CHole* hole = view && !view->IsMotionRunning() ? view->GetPivotHole() : nullptr;
    if (!hole)
        hole = GetPivotHole();
    // The hole's owner moves in place of the first master, unless it is a stop. The rest of the
    // set follows whichever part was picked.
    CPart* part = first;
    if (hole && hole->GetOwner() && !IsStop(hole->GetOwner()))
        part = hole->GetOwner();

    float before[16];
    part->GetMatrix(before);
    if (m_pivot && part->GetControllingPart() == m_pivot->GetControllingPart() && amount == 180.0 &&
        axis != 2)
        return false;

    // About a grub screw in its boss, the part moves about its own frame.
    CPart* pivot = GetPivotFrameOwner(*part, m_pivot);
    if (kind == kRotation)
        part->Rotate(view, amount, axis, hole, pivot);
    else
        part->Translate(view, axis, float(amount), hole, pivot);
    float after[16];
    part->GetMatrix(after);
    // Held where it is (a bolt's hole, a stop): nothing moved, so nothing
    // is changed and nothing is marked.
    if (std::equal(std::begin(before), std::end(before), std::begin(after)))
        return false;
    float afterInverse[16];
    part->GetInverseMatrix(afterInverse);

    // An unnamed unit (the view's) turning its own pivot about no hole turns
    // the pivot alone, unless the pivot is a screw; a named unit always
    // carries its set along.
    const bool pivotAlone =
        !IsNamed() && !hole && kind == kRotation && part == m_pivot && !m_pivot->IsScrewPart();
    // A composite that moved took its pieces with it.
    const auto* whole = dynamic_cast<const CCompositePart*>(part);
    // The matrix before and the inverse after together describe the part's change, which each
    // other part then receives. The part itself and pieces carried by a composite are skipped, or
    // they would move twice.
    if (!pivotAlone)
        for (CPart* moved : std::vector<CPart*>(m_movedParts))
            if (moved != part && !(whole && whole->Carries(moved)))
                moved->TransformBy(before, afterInverse);

    if (view)
    {
        // The view is passed as the sender below, and senders are left out of the update, so it
        // must be redrawn here.
        view->Invalidate();
        if (CDocumentLink* document = view->GetDocument())
        {
            document->SetModifiedFlag(true);
            document->UpdateAllViews(view, CDocumentLink::kHintNone, nullptr);
        }
    }
    if (IsNamed())
        PassMotion(view, kind, amount, axis, nullptr, this);
    return true;
}

bool CUnit::OnKey(uint32_t key, uint32_t flags, CView* view)
{
    if (!view)
        return false;
    const int mode = view->GetRenderState().m_handleMode;
    if (mode < 2 || mode > 7 || (key != kKeyPadPlus && key != kKeyPadMinus))
        return false;
    // Modes 2 to 4 translate and 5 to 7 rotate, each along axes 0 to 2. Mode 6 turns about axis (6
    // - 2) % 3 = 1.
    const bool turning = mode >= 5;
    const bool small = (flags & CModel::kKeyShift) != 0;
    double step = 0.0;
    if (turning)
        step = GetStepSetting(small ? 1 : 0);
    else
        step = -GetStepSetting(small ? 3 : 2);
    // The signs combine with the step's: for a setting of 5, pad plus translates by -1 * -5 = 5
    // but rotates by -5.
    const double factor = key == kKeyPadPlus ? -1.0 : 1.0;

    CDocumentLink* document = view->GetDocument();
    // The step has to hold the state before the move, so it is begun before anyone knows whether
    // something will move.
    if (document)
        document->BeginUndoStep(Str::undoMoving);
    if (step == 0.0 || !Move(view, turning ? kRotation : kTranslation, factor * step, (mode - 2) % 3))
    {
        // Nothing moved: an empty step would only undo nothing.
        if (document)
            document->DropLastStep();
    }
    view->Invalidate();
    return true;
}

void CUnit::PassMotion(CView* view, int kind, double amount, int axis, CPart* driving, CUnit* source)
{
    // A mark of either kind is enough to stop, so motion that comes round to this unit again ends
    // here.
    if (m_movedInPass[0] || m_movedInPass[1])
        return;
    int movedKind = kind;
    if (driving)
    {
        CollectMovedParts(nullptr);
        double ratio = 0.0;
        for (CPart* drive : std::vector<CPart*>(m_driveParts))
        {
            int outKind = kind;
            // The first drive part with a non-zero ratio decides, and it may also change the kind
            // of motion. A ratio of -0.5 turns an amount of 90 into -45; if all ratios are 0, this
            // unit is not driven.
            ratio = driving->GetMotionRatio(view, source, drive, this, kind, &outKind);
            if (ratio != 0.0)
            {
                movedKind = outKind;
                break;
            }
        }
        if (ratio == 0.0)
            return;
        Move(view, movedKind, ratio * amount, GetMotionAxis(movedKind));
    }
    // Marked before the other units are told: otherwise two coupled units could drive each other
    // without end.
    SetMovedInPass(kind);
    CModel* model = view ? view->GetModel() : nullptr;
    CUnits* units = model ? model->GetUnits() : nullptr;
    if (!units)
        return;
    for (CPart* drive : std::vector<CPart*>(m_driveParts))
        units->PassMotionToAll(view, movedKind, amount, axis, drive, this);
}
