// How parts enter and leave a model: adding to the selected part, the click
// on a hole, the Delete command, and a part's removal from every structure
// that names it.

#include "model/Model.h"

#include "framework/CmdUI.h"
#include "framework/DocumentLink.h"
#include "framework/Hole.h"
#include "framework/InputFlags.h"
#include "framework/Part.h"
#include "framework/PartChains.h"
#include "framework/RenderState.h"
#include "framework/Screw.h"
#include "framework/View.h"
#include "model/Unit.h"
#include "model/Units.h"
#include "platform/Services.h"
#include "resources/StringTable.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <exception>
#include <string>
#include <utility>
#include <vector>

namespace
{

constexpr std::u16string_view kUnitDeletedText =
    u"The Part you have just deleted was a component of Unit '%s'. This Unit has been deleted too.";

constexpr CModel::SCompanionCommand kCompanionCommands[] = {
    {165, u"Add Part No. 142c", 524},  {166, u"Add Part No. 155", 560},   {167, u"Add Part No. 168a", 601},
    {168, u"Add Part No. 168b", 602},  {169, u"Add Part No. 168c", 603},  {170, u"Add Part No. 168d", 604},
    {171, u"Add Part No. 142a", 522},  {172, u"Add Part No. 216", 738},   {173, u"Add Part No. 142", 521},
    {174, u"Add Part No. 142b", 523},  {175, u"Add Part No. 452", 856},   {176, u"Add Part No. 142d", 525},
    {182, u"Add Part No. A045", 941},  {194, u"Add Part No. 142j", 526},  {195, u"Add Part No. 142l", 527},
    {196, u"Add Part No. 142m", 528},  {197, u"Add Part No. P78", 360},   {198, u"Add Part No. 120df", 478},
    {199, u"Add Part No. 120dm", 479}, {200, u"Add Part No. 120dr", 480}, {201, u"Add Part No. 537", 889},
    {202, u"Add Part No. 527", 881},   {203, u"Add Part No. 528", 882},   {204, u"Add Part No. 526", 880},
    {405, u"Add Part No. 522", 875},   {406, u"Add Part No. 540c", 894},  {407, u"Add Part No. 540j", 898},
    {408, u"Add Part No. 540r", 902},  {409, u"Add Part No. 540v", 906},  {414, u"Add Part No. 525", 879},
    {416, u"Add Part No. 554", 920},   {417, u"Add Part No. 520", 871},   {419, u"Add Part No. 142r", 529},
};

CDocumentLink* DocumentOf(CView* view, CDocumentLink* fallback)
{
    CDocumentLink* document = view ? view->GetDocument() : nullptr;
    return document ? document : fallback;
}

// What the slide after a click may change of the selected screw: its frame,
// the holes it passes and their slot offsets. Kept and put back, so that a
// step can be taken before a change that is known only once it is made.
struct SFitState
{
    std::array<float, 16> matrix{};
    std::vector<std::pair<CHole*, CTriplet>> holes;
};

SFitState GetFitState(CScrew& screw)
{
    SFitState state;
    screw.GetMatrix(state.matrix.data());
    for (CHole* hole : screw.GetThroughHoles())
        state.holes.emplace_back(hole, hole->GetSlotOffset());
    return state;
}

void SetFitState(CScrew& screw, const SFitState& state)
{
    for (CHole* hole : CScrew::CHoleRefs(screw.GetThroughHoles()))
    {
        if (hole->IsOccupiedBy(&screw))
        {
            hole->AssignOccupant(nullptr);
            hole->SetSlotOffset(CTriplet(0, 0, 0));
        }
        screw.RemoveThroughHole(hole);
    }
    for (const auto& [hole, offset] : state.holes)
    {
        hole->AssignOccupant(&screw);
        hole->SetSlotOffset(offset);
        screw.AttachToHole(hole, 0);
    }
    screw.SetMatrix(state.matrix.data());
}

// Equal within the rounding that threading the same holes again gives.
bool IsSameFit(const SFitState& a, const SFitState& b)
{
    constexpr double kTolerance = 1e-6;
    if (a.holes.size() != b.holes.size())
        return false;
    for (size_t i = 0; i < a.matrix.size(); ++i)
        if (std::fabs(double(a.matrix[i]) - double(b.matrix[i])) > kTolerance)
            return false;
    for (size_t i = 0; i < a.holes.size(); ++i)
    {
        const CTriplet& p = a.holes[i].second;
        const CTriplet& q = b.holes[i].second;
        if (a.holes[i].first != b.holes[i].first || std::fabs(p.x - q.x) > kTolerance ||
            std::fabs(p.y - q.y) > kTolerance || std::fabs(p.z - q.z) > kTolerance)
            return false;
    }
    return true;
}

} // namespace

// ---- companion commands ----

std::span<const CModel::SCompanionCommand> CModel::GetCompanionCommands()
{
    return kCompanionCommands;
}

const CModel::SCompanionCommand* CModel::FindCompanionCommand(int32_t commandId)
{
    for (const SCompanionCommand& command : kCompanionCommands)
        if (command.commandId == commandId)
            return &command;
    return nullptr;
}

bool CModel::AddPartByCommand(CView* view, int32_t commandId)
{
    const SCompanionCommand* command = FindCompanionCommand(commandId);
    if (!command)
        return false;
    AddPart(view, command->index);
    return true;
}

// ---- adding ----

bool CModel::AddPart(CView* view, int index)
{
    CPart* selected = GetFirstSelected(view);
    std::unique_ptr<CPart> probe = CreatePart(index, true);
    // No class for the index: nothing can be built, and no step is left behind.
    if (!probe)
        return false;
    const bool accepted = m_parts.empty() || (selected && selected->Accepts(probe.get()));
    probe.reset();
    if (!accepted)
    {
        Services().messages->Show(Str::incompatiblePart, {}, MessageButtons::ok);
        return false;
    }
    if (CDocumentLink* document = DocumentOf(view, m_document))
        document->BeginUndoStep(Str::undoAdding);
    std::unique_ptr<CPart> part = CreatePart(index, false);
    if (!part)
        return false;
    return InsertPart(view, part.release());
}

bool CModel::InsertPart(CView* view, CPart* part)
{
    if (!part)
        return false;
    CPart* selected = GetFirstSelected(view);
    if (selected && selected->IsScrew())
    {
        if (part->InsertIntoFreeHole(view, selected, 0) && view->GetTemporaryUnit())
            selected->BeginDrag(view);
    }
    else if (selected)
    {
        // Every host is tested, so a companion never mounts on nothing.
        part->MountOn(selected);
    }
    else if (!m_parts.empty())
        part->Select(view, 1);

    part->AddToModel(this);
    part->SetBlock(m_currentBlock);
    if (view)
        view->Invalidate();
    if (CDocumentLink* document = DocumentOf(view, m_document))
    {
        document->SetModifiedFlag(true);
        document->UpdateAllViews(view, CDocumentLink::kHintNone, part);
    }
    return true;
}

// ---- the click ----

void CModel::ProcessPick(CView* view, const std::vector<CSelectableObject*>& hits, uint32_t keyFlags)
{
    if (!view)
        return;
    const int selectMode = (keyFlags & kMouseShiftKey) ? kPickAddToSelection : kPickSelectOnly;
    if (hits.empty())
    {
        Select(view, nullptr, selectMode);
        return;
    }
    if (hits.front()->IsPart())
    {
        hits.front()->OnPick(view, this, keyFlags, selectMode);
        return;
    }
    CDocumentLink* document = DocumentOf(view, m_document);
    const uint32_t stepsBefore = document ? document->GetStepsBegun() : 0;
    int flags = kPickHole;
    for (CSelectableObject* hit : hits)
    {
        if (hit->IsPart())
            break;
        const int answer = hit->OnPick(view, this, keyFlags, flags);
        if (answer == kPickStop)
            break;
        if (answer == kPickUndone)
            return;
        if (answer != kPickPassOn)
            flags |= kPickThreading;
    }
    // The screw slides in its first hole's slot to pass as many as it can.
    if (CScrew* screw = dynamic_cast<CScrew*>(GetSelectedScrew(view)))
        try
        {
            const SFitState before = GetFitState(*screw);
            screw->AutoFit();
            const SFitState after = GetFitState(*screw);
            if (IsSameFit(before, after))
            {
                // Threaded again where it was: not a change of the model.
                SetFitState(*screw, before);
                return;
            }
            if (!document || document->GetStepsBegun() == stepsBefore)
            {
                // Nothing of this click took a step yet: the slide gets its own.
                SetFitState(*screw, before);
                CHole::BeginClickStep(document);
                SetFitState(*screw, after);
            }
            if (document)
            {
                document->SetModifiedFlag(true);
                document->UpdateAllViews(view, CDocumentLink::kHintNone, nullptr);
            }
        }
        catch (const std::exception&)
        {
        }
}

// ---- deleting ----

bool CModel::DeleteSelected(CView* view)
{
    if (!view)
        return false;
    CDocumentLink* document = DocumentOf(view, m_document);
    if (document)
        document->BeginUndoStep(Str::undoDeleting);
    const CRenderState& state = view->GetRenderState();
    bool deleted = false;
    // A target that said it was deleted but is still there is not asked
    // again, so that the passes end. Each pass takes the selected parts in
    // list order; a part that an earlier deletion took with it is passed
    // over. The next pass finds what a deletion left selected.
    CPointerSet<CPart> answered;
    {
        CRemovalBatch batch(*this);
        for (bool again = true; again;)
        {
            again = false;
            const std::vector<CPart*> selected = GetSelectedParts(view);
            answered.Reserve(answered.Size() + selected.size());
            for (size_t i = 0; i < selected.size(); ++i)
            {
                FetchRemovalAhead(selected, i);
                CPart* part = selected[i];
                if (!m_partSet.Contains(part) || !part->IsSelected(&state))
                    continue;
                CPart* target = part->GetSelectedComponent(view);
                if (!target || answered.Contains(target))
                    continue;
                if (target->Delete(view, this))
                {
                    answered.Insert(target);
                    deleted = true;
                    again = true;
                }
            }
        }
    }

    DeleteDeferred();
    if (!deleted)
    {
        if (document)
            document->DropLastStep();
        return false;
    }
    ClearRedrawList();
    view->Invalidate();
    if (document)
    {
        // Modified even when no part is left: the deletion is worth a prompt.
        document->SetModifiedFlag(true);
        document->UpdateAllViews(nullptr, CDocumentLink::kHintNone, nullptr);
    }
    SetCurrentBend(nullptr);
    view->GetRenderState().m_viewFlags &= ~CRenderState::kEditModeMask;
    return true;
}

// The parts that a deletion reaches next are fetched in stages: the part,
// then the list of its holes, then the holes, then the slots of the tables
// that the part and its holes leave, each stage from what the one before
// brought in. Removing a part reads every one of its holes, each a block of
// its own, and in a model of thousands of parts they and their slots are long
// out of the cache by then. Only parts still in the model are read: an
// earlier removal may have taken one with it.
void CModel::FetchRemovalAhead(const std::vector<CPart*>& parts, size_t i) const
{
    constexpr size_t kPartAhead = 6;
    constexpr size_t kListAhead = 4;
    constexpr size_t kHolesAhead = 2;
    constexpr size_t kSlotsAhead = 1;
    constexpr size_t kLine = 64;
    const auto fetch = [](const void* start, size_t bytes)
    {
        const auto* p = static_cast<const char*>(start);
        for (size_t at = 0; at < bytes; at += kLine)
            __builtin_prefetch(p + at);
    };
    const auto live = [&](size_t ahead)
    { return i + ahead < parts.size() && m_partSet.Contains(parts[i + ahead]); };
    if (i == 0)
        for (size_t first = 0; first < kPartAhead && first < parts.size(); ++first)
            fetch(parts[first], sizeof(CPart));
    if (i + kPartAhead < parts.size())
    {
        fetch(parts[i + kPartAhead], sizeof(CPart));
        // Whether it is still in the model is asked at each stage after.
        m_partSet.Prefetch(parts[i + kPartAhead]);
    }
    if (live(kListAhead))
    {
        const CHoleList& holes = parts[i + kListAhead]->GetHoles();
        fetch(holes.data(), holes.size() * sizeof(holes[0]));
    }
    if (live(kHolesAhead))
        for (const auto& hole : parts[i + kHolesAhead]->GetHoles())
            fetch(hole.get(), sizeof(CHole));
    if (live(kSlotsAhead))
    {
        CPart* part = parts[i + kSlotsAhead];
        m_objectIds.Prefetch(part->GetPartId());
        m_liveParts.Prefetch(part);
        for (const auto& hole : part->GetHoles())
        {
            m_objectIds.Prefetch(hole->GetId());
            CHole::PrefetchLiveEntry(hole.get());
        }
    }
}

bool CModel::RemovePart(CPart* part)
{
    if (!part)
        return false;
    // The part goes with its pieces: nothing may go on naming any of them.
    const std::vector<CPart*> going = PartAndPieces(*part);
    const auto isGoing = [&going](const CPart* p)
    { return std::find(going.begin(), going.end(), p) != going.end(); };
    if (m_removalBatches > 0 && part->GetModel() == this)
        UnhookInBatch(going);
    else
        UnhookParts({&part, 1});
    if (m_units)
        for (size_t i = 0; i < m_units->GetCount();)
        {
            CUnit* unit = m_units->GetAt(i);
            // Broken: it loses its pivot or its last master. A unit still
            // being defined, with no master yet, survives.
            const bool hadMaster =
                std::any_of(going.begin(), going.end(), [unit](const CPart* p) { return unit->IsMaster(p); });
            const bool wasPivot = unit->GetPivot() && isGoing(unit->GetPivot());
            for (const CPart* p : going)
                unit->RemovePart(p);
            if (!wasPivot && !(hadMaster && unit->GetMasters().empty()))
            {
                ++i;
                continue;
            }
            // Trimming a copy deletes nothing of the user's.
            if (!IsClipboardTransfer())
            {
                std::u16string text(kUnitDeletedText);
                text.replace(text.find(u"%s"), 2, unit->GetName());
                Services().messages->Show(Str::unitDeleted, text, MessageButtons::ok);
            }
            std::unique_ptr<CUnit> gone = DeleteUnit(unit);
            // Every view that shows the unit drops it before it goes.
            if (m_document)
                m_document->UpdateAllViews(nullptr, CDocumentLink::kHintNone, gone.get());
            g_motionBarDirty = true;
        }
    for (const CPart* p : going)
        m_engagements.RemoveEngagementsOfPart(p);
    std::erase_if(m_redrawList, isGoing);
    return RemoveFromPartList(part);
}

CModel::CRemovalBatch::CRemovalBatch(CModel& model) : m_model(model)
{
    if (m_model.m_removalBatches++ == 0)
        m_model.m_removalIndex.built = false;
}

CModel::CRemovalBatch::~CRemovalBatch()
{
    if (--m_model.m_removalBatches == 0)
        m_model.m_removalIndex = {};
}

void CModel::DeferDelete(CPart* part)
{
    if (!part || m_partSet.Contains(part))
        return;
    for (const auto& queued : m_deferredDeletes)
        if (queued.get() == part)
            return;
    m_deferredDeletes.emplace_back(part);
}

void CModel::DeleteDeferred()
{
    // A deletion may queue another; each goes once.
    while (!m_deferredDeletes.empty())
    {
        std::unique_ptr<CPart> part = std::move(m_deferredDeletes.back());
        m_deferredDeletes.pop_back();
        part.reset();
    }
}

// ---- command enabling ----

void CModel::UpdateAddPartUI(CView* view, CCmdUI* ui)
{
    if (CountSelected(view) == 1)
    {
        if (CPart* part = GetFirstSelected(view))
        {
            part->OnUpdateAddPart(ui);
            return;
        }
    }
    ui->Enable(m_parts.empty());
}

void CModel::UpdateDeleteUI(CView* view, CCmdUI* ui)
{
    if (view)
    {
        const CRenderState& state = view->GetRenderState();
        for (const auto& part : m_parts)
            if (part->IsSelected(&state) && part->OnUpdateDelete(ui))
                return;
    }
    ui->Enable(false);
}
