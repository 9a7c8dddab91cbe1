#include "framework/CompositePart.h"

#include "framework/Geometry.h"
#include "framework/Hole.h"
#include "framework/PivotChoice.h"
#include "framework/RenderState.h"
#include "framework/View.h"
#include "framework/VirtualScrew.h"
#include "model/Model.h"
#include "model/Unit.h"
#include "platform/Archive.h"
#include "platform/ArchiveCollections.h"

#include <algorithm>
#include <array>

TV_IMPLEMENT_DYNAMIC(CCompositePart, CPart)

namespace
{

// Sets a flag for the length of a walk; the previous value comes back, so a
// nested walk does not end an outer one.
class CWalkGuard
{
public:
    explicit CWalkGuard(bool& flag) : m_flag(flag), m_previous(flag) { m_flag = true; }
    ~CWalkGuard() { m_flag = m_previous; }
    CWalkGuard(const CWalkGuard&) = delete;
    CWalkGuard& operator=(const CWalkGuard&) = delete;

private:
    bool& m_flag;
    bool m_previous;
};

} // namespace

CCompositePart::CCompositePart(CModel* model) : CPart(model) {}

CCompositePart::~CCompositePart()
{
    // The pieces go while the composite (their master) is still whole.
    m_subParts.clear();
    m_removedParts.clear();
}

CPart* CCompositePart::AddSubPart(std::unique_ptr<CPart> piece)
{
    if (!piece)
        return nullptr;
    m_subParts.push_back(std::move(piece));
    return m_subParts.back().get();
}

bool CCompositePart::HasSubPart(const CPart* piece) const
{
    return std::any_of(m_subParts.begin(), m_subParts.end(),
                       [piece](const std::unique_ptr<CPart>& p) { return p.get() == piece; });
}

bool CCompositePart::Carries(const CPart* part) const
{
    for (const auto& piece : m_subParts)
    {
        if (piece.get() == part)
            return true;
        if (const auto* inner = dynamic_cast<const CCompositePart*>(piece.get());
            inner && inner->Carries(part))
            return true;
    }
    return false;
}

bool CCompositePart::MovesWithPiece(const CPart* piece)
{
    return HasSubPart(piece) &&
           (piece->GetAttachmentMode() != kFree || dynamic_cast<const CVirtualScrew*>(piece) != nullptr);
}

bool CCompositePart::IsPlaced() const
{
    const CPart* outer = this;
    // A few deep at most; a loop of masters never ends the walk otherwise.
    for (int depth = 0; depth < 8; ++depth)
    {
        const auto* up = dynamic_cast<const CCompositePart*>(outer->GetMaster());
        if (!up || !up->HasSubPart(outer))
            break;
        outer = up;
    }
    return m_model && m_model->IsInPartList(outer);
}

std::vector<CPart*> CCompositePart::SnapshotPieces() const
{
    std::vector<CPart*> pieces;
    pieces.reserve(m_subParts.size());
    for (const auto& piece : m_subParts)
        pieces.push_back(piece.get());
    return pieces;
}

// ---- record ----

void CCompositePart::Serialize(CArchive& ar)
{
    CPart::Serialize(ar);
    if (ar.IsStoring())
    {
        WriteObjects(ar, m_subParts);
        return;
    }
    m_subParts.clear();
    ReadOwnedObjects(ar, m_subParts);
}

// ---- selection ----

int CCompositePart::OnPick(CView* view, CModel*, uint32_t, int mode)
{
    // A click that reaches the composite selects the whole assembly.
    for (const auto& piece : m_subParts)
        piece->Select(view, mode);
    CPart::Select(view, mode);
    return kPickGoOn;
}

void CCompositePart::Select(CView* view, int mode)
{
    for (const auto& piece : m_subParts)
        piece->Select(view, mode);
    CPart::Select(view, mode);
}

int CCompositePart::IsSelected(const CRenderState* state)
{
    int count = CPart::IsSelected(state) ? 1 : 0;
    for (const auto& piece : m_subParts)
        if (piece->IsSelected(state))
            ++count;
    return count;
}

CPart* CCompositePart::GetSelectedComponent(CView* view)
{
    if (!view)
        return nullptr;
    const CRenderState& state = view->GetRenderState();
    if (CPart::IsSelected(&state))
        return this;
    for (const auto& piece : m_subParts)
        if (piece->IsSelected(&state))
            return piece.get();
    return nullptr;
}

void CCompositePart::SelectConnected(CView* view, int recurse, int skipSelected)
{
    for (CPart* piece : SnapshotPieces())
        piece->SelectConnected(view, recurse, skipSelected);
}

int CCompositePart::RememberSelection(CView* view)
{
    int answer = CPart::RememberSelection(view);
    for (const auto& piece : m_subParts)
        answer = piece->RememberSelection(view);
    return answer;
}

void CCompositePart::ClearRememberedSelection(int flag)
{
    CPart::ClearRememberedSelection(flag);
    for (const auto& piece : m_subParts)
        piece->ClearRememberedSelection(flag);
}

void CCompositePart::HideIfSelectionIs(int selected, CView* view)
{
    for (const auto& piece : m_subParts)
        piece->HideIfSelectionIs(selected, view);
}

int CCompositePart::IsHidden(const CRenderState* state)
{
    for (const auto& piece : m_subParts)
        if (!piece->IsHidden(state))
            return 0;
    return 1;
}

void CCompositePart::SetMarkedTransparent(CView* view, int mode)
{
    for (const auto& piece : m_subParts)
        piece->SetMarkedTransparent(view, mode);
}

int CCompositePart::IsMarkedTransparent(const CRenderState* state, int onlyUnselected)
{
    int count = 0;
    for (const auto& piece : m_subParts)
        if (piece->IsMarkedTransparent(state, onlyUnselected))
            ++count;
    return count;
}

// ---- colours and blocks ----

void CCompositePart::ApplyColours(const CColourMap& colours, CModel* model)
{
    CPart::ApplyColours(colours, model);
    for (const auto& piece : m_subParts)
        piece->ApplyColours(colours, model);
}

int CCompositePart::StoreColours(CModel* model, CColourMap& colours, int first)
{
    (void)first;
    if (!CPart::StoreColours(model, colours, 0))
        return 0;
    for (const auto& piece : m_subParts)
        piece->StoreColours(model, colours, 1);
    return 1;
}

void CCompositePart::ResetColours(CModel* model)
{
    CPart::ResetColours(model);
    for (const auto& piece : m_subParts)
        piece->ResetColours(model);
}

void CCompositePart::MarkUsedColours(CModel* model, CColourSet& colours)
{
    for (const auto& piece : m_subParts)
        piece->MarkUsedColours(model, colours);
}

int CCompositePart::SetBlock(CBlock* block)
{
    for (const auto& piece : m_subParts)
        piece->SetBlock(block);
    return CPart::SetBlock(block);
}

void CCompositePart::SetModel(CModel* model)
{
    CPart::SetModel(model);
    for (const auto& piece : m_subParts)
        piece->SetModel(model);
}

// ---- placement and motion ----

void CCompositePart::ThreadPartThroughHoles(CPart* part)
{
    for (CPart* piece : SnapshotPieces())
        piece->ThreadPartThroughHoles(part);
}

void CCompositePart::PlaceHoles()
{
    for (const auto& piece : m_subParts)
        piece->PlaceHoles();
}

void CCompositePart::InitPlacement()
{
    CPart::InitPlacement();
    for (const auto& piece : m_subParts)
        piece->InitPlacement();
}

int CCompositePart::Transform(const float m[16])
{
    int answer = CPart::Transform(m);
    for (const auto& piece : m_subParts)
        answer = piece->Transform(m);
    return answer;
}

std::vector<CPart*> CCompositePart::SelectedPiecesAlone(CView* view)
{
    std::vector<CPart*> pieces;
    CPart* component = GetSelectedComponent(view);
    if (!component || component == this)
        return pieces;
    const CRenderState* state = &view->GetRenderState();
    for (const auto& piece : m_subParts)
        if (piece->IsSelected(state))
        {
            // One selected piece that takes its assembly along moves it
            // whole: a coupling's bolt moved alone would leave its bearing.
            if (MovesWithPiece(piece.get()))
                return {};
            pieces.push_back(piece.get());
        }
    return pieces;
}

void CCompositePart::CarryPieces(const float before[16])
{
    float inverse[16];
    if (!InvertMatrix(before, inverse))
        return;
    float change[16];
    MultiplyMatrices(m_matrix, inverse, change);
    for (CPart* piece : SnapshotPieces())
        piece->Transform(change);
}

template <class MoveFn> int CCompositePart::MoveAloneOrWhole(CView* view, bool mayBeAlone, MoveFn move)
{
    if (mayBeAlone)
        if (const std::vector<CPart*> alone = SelectedPiecesAlone(view); !alone.empty())
        {
            int answer = 0;
            for (CPart* piece : alone)
                answer |= move(*piece, true);
            return answer;
        }
    // About one frame: each piece moving about a pivot of its own would pull
    // the assembly apart.
    float before[16];
    GetMatrix(before);
    const int answer = move(*this, false);
    CarryPieces(before);
    return answer;
}

int CCompositePart::Rotate(CView* view, double angle, int axis, CHole* pivotHole, CPart* reference)
{
    if (!view || !IsSelected(&view->GetRenderState()))
        return 0;
    return MoveAloneOrWhole(view, !reference,
                            [&](CPart& part, bool piece)
                            {
                                return piece ? part.Rotate(view, angle, axis, pivotHole, nullptr)
                                             : CPart::Rotate(view, angle, axis, pivotHole, reference);
                            });
}

int CCompositePart::Translate(CView* view, int axis, float distance, CHole* hole, CPart* screw)
{
    return MoveAloneOrWhole(view, !hole && !screw,
                            [&](CPart& part, bool piece)
                            {
                                return piece ? part.Translate(view, axis, distance, nullptr, nullptr)
                                             : CPart::Translate(view, axis, distance, hole, screw);
                            });
}

int CCompositePart::CollectMovingSet(CUnit* unit, int stops, CPart* fromPart, CHole* fromHole, int extra)
{
    if (!unit)
        return 0;
    // Held as a stop, or held at one of its pieces (a motor's body as the
    // stop of its output rod's unit), the whole assembly holds, its own
    // frame with it: only what the moving pieces' holes and links reach
    // moves.
    if (!stops && IsHeldBy(unit))
        return 0;
    const bool added = stops ? unit->AddStop(this, true) : unit->AddMovedPart(this);
    if (!added)
        return 0;
    for (CPart* piece : SnapshotPieces())
        // A master is where the walk began: a bendable piece asks whether its
        // moving set comes back round to it, which its own assembly does not
        // make so.
        if (!unit->IsMaster(piece))
            piece->CollectMovingSet(unit, stops, fromPart, fromHole, extra);
    return 1;
}

bool CCompositePart::IsHeldBy(const CUnit* unit) const
{
    const std::vector<CPart*>& stops = unit->GetStops();
    return std::any_of(stops.begin(), stops.end(), [this](const CPart* stop) { return Carries(stop); });
}

int CCompositePart::AddToUnit(CUnit* unit)
{
    if (!unit)
        return 0;
    int added = 0;
    for (const auto& piece : m_subParts)
        if (unit->AddStop(piece.get(), true))
            added = 1;
    return added;
}

int CCompositePart::PivotOn(CView* view, CPart* part)
{
    if (part && part->GetMaster() == this)
        return 0;
    for (const auto& piece : m_subParts)
        if (piece->PivotOn(view, part))
        {
            CPart::EnableSelectors(view);
            return 1;
        }
    return 0;
}

int CCompositePart::GetPivotHole(CHole*& out)
{
    // Held from outside, the assembly turns about that hole; the joins of
    // its own pieces hold nothing.
    out = FindOuterJoin(nullptr);
    for (const auto& piece : m_subParts)
    {
        if (out)
            break;
        piece->GetPivotHole(out);
    }
    return GetFixingCount() <= 1 ? 1 : 0;
}

// ---- holes ----

int CCompositePart::InsertIntoFreeHole(CView* view, CPart* screw, int n)
{
    const std::vector<CPart*> pieces = SnapshotPieces();
    // The class's order decides which piece takes the screw (an eccentric's
    // bosses before its strap and discs).
    for (CPart* piece : GetInsertionOrder())
    {
        if (!HasSubPart(piece))
            continue;
        std::vector<std::array<float, 16>> before(pieces.size() + 1);
        GetMatrix(before[0].data());
        for (size_t i = 0; i < pieces.size(); ++i)
            pieces[i]->GetMatrix(before[i + 1].data());
        if (!piece->InsertIntoFreeHole(view, screw, n))
            continue;
        // A new assembly is not among the model's parts yet, so the fit moved
        // only what that piece is joined to: its frame and the other pieces
        // come along now.
        if (!IsPlaced())
            FollowPiece(piece, pieces, before);
        return 1;
    }
    return 0;
}

void CCompositePart::FollowPiece(CPart* moved, const std::vector<CPart*>& pieces,
                                 const std::vector<std::array<float, 16>>& before)
{
    const auto at = std::find(pieces.begin(), pieces.end(), moved);
    if (at == pieces.end() || before.size() != pieces.size() + 1)
        return;
    float inverse[16];
    if (!InvertMatrix(before[size_t(at - pieces.begin()) + 1].data(), inverse))
        return;
    float now[16], change[16];
    moved->GetMatrix(now);
    MultiplyMatrices(now, inverse, change);
    auto stayed = [](CPart* part, const std::array<float, 16>& was)
    {
        float m[16];
        part->GetMatrix(m);
        return std::equal(std::begin(m), std::end(m), was.begin());
    };
    if (stayed(this, before[0]))
        CPart::Transform(change);
    for (size_t i = 0; i < pieces.size(); ++i)
        if (pieces[i] != moved && stayed(pieces[i], before[i + 1]))
            pieces[i]->Transform(change);
}

CHole* CCompositePart::GetJoiningHole(const CPart* part)
{
    for (const auto& piece : m_subParts)
        if (CHole* hole = piece->GetJoiningHole(part))
            return hole;
    return nullptr;
}

int CCompositePart::GetFixingCount()
{
    // The composite's own holes hold nothing of the assembly.
    int count = 0;
    for (const auto& piece : m_subParts)
        count += piece->GetFixingCount();
    return count;
}

CHole* CCompositePart::FindOuterJoin(const CHole* excluded, int* count)
{
    CHole* first = nullptr;
    int found = 0;
    for (const auto& piece : m_subParts)
    {
        for (const auto& hole : piece->GetHoles())
        {
            CPart* occupant = hole->GetOccupant();
            if (!occupant || hole.get() == excluded || IsGrubScrewJoin(*piece, hole.get()) ||
                Carries(occupant))
                continue;
            if (!first)
                first = hole.get();
            ++found;
        }
    }
    if (count)
        *count = found;
    return first;
}

CHole* CCompositePart::FindConnectedHole(int, int any, const CHole* excluded)
{
    // Only a join with a part from outside connects the assembly: the hidden
    // screws and bolts between its own pieces move with it.
    int count = 0;
    CHole* outer = FindOuterJoin(excluded, &count);
    if (!any && !excluded && count != 1)
        return nullptr;
    return outer;
}

CHole* CCompositePart::FindHoleOccupiedBy(const CPart* part, int)
{
    for (const auto& piece : m_subParts)
        if (CHole* hole = piece->FindHoleOccupiedBy(part, 1))
            return hole;
    return nullptr;
}

int CCompositePart::CountHolesOccupiedBy(const CPart* part)
{
    int count = 0;
    for (const auto& piece : m_subParts)
        count += piece->CountHolesOccupiedBy(part);
    return count;
}

int CCompositePart::AddGrubScrew(CModel* model)
{
    int added = 0;
    for (CPart* piece : SnapshotPieces())
        if (piece->AddGrubScrew(model))
            added = 1;
    return added;
}

void CCompositePart::PruneHoleOccupants()
{
    for (const auto& piece : m_subParts)
        piece->PruneHoleOccupants();
}

int CCompositePart::IsSamePart(const CPart* part)
{
    for (const auto& piece : m_subParts)
        if (piece->IsSamePart(part))
            return 1;
    return 0;
}

// ---- drawing and weight ----

int CCompositePart::DrawCached(CRenderState& state)
{
    for (const auto& piece : m_subParts)
        piece->DrawCached(state);
    return 1;
}

double CCompositePart::GetWeight()
{
    double weight = GetOwnWeight();
    for (const auto& piece : m_subParts)
        weight += piece->GetWeight();
    return weight;
}

// ---- removal ----

int CCompositePart::CanDelete()
{
    for (const auto& piece : m_subParts)
        if (!piece->CanDelete())
            return 0;
    return 1;
}

void CCompositePart::OnSlaveRemoved(CPart* piece, CView* view, CModel* model, int keep)
{
    auto it = std::find_if(m_subParts.begin(), m_subParts.end(),
                           [piece](const std::unique_ptr<CPart>& p) { return p.get() == piece; });
    if (it == m_subParts.end())
        return;
    // The piece's removal is still running: it stays alive until the
    // composite goes.
    m_removedParts.push_back(std::move(*it));
    m_subParts.erase(it);
    if (m_walking)
        return;
    if (keep || !m_subParts.empty())
    {
        // The composite stays (a hinge without its pin): the piece goes once
        // its removal has returned, as any removed part does, so that no
        // stored form meets it again.
        if (!model)
            model = m_model;
        if (model)
        {
            piece->SetMaster(nullptr);
            model->DeferDelete(m_removedParts.back().release());
            m_removedParts.pop_back();
        }
        return;
    }
    piece->SetMaster(nullptr);
    RemoveAfterLastPiece(view, model);
}

void CCompositePart::RemoveAfterLastPiece(CView* view, CModel* model)
{
    if (!model)
        model = m_model;
    const bool ownedByList = model && model->IsInPartList(this);
    if (!Detach(view, model, 0))
        return;
    // Deleting now would delete the piece whose removal called us; another
    // composite that holds this one as a piece deletes it with itself.
    if (ownedByList)
        model->DeferDelete(this);
}

int CCompositePart::Remove(CView* view, CModel* model, int keepScrews)
{
    if (!model)
        model = m_model;
    const bool ownedByList = model && model->IsInPartList(this);
    if (!Detach(view, model, 0))
        return 0;
    {
        CWalkGuard walking(m_walking);
        // The walk keeps the composite from removing itself on the way; a
        // screw that held only a piece (a boss's grub screw) goes with it, as
        // it goes with any part.
        for (CPart* piece : SnapshotPieces())
            if (HasSubPart(piece))
                piece->Remove(view, model, keepScrews);
    }
    // Out of the list nothing else would delete it, whatever the caller
    // keeps; held as a piece, its master deletes it.
    if (ownedByList)
        delete this;
    return 1;
}

int CCompositePart::SafeDelete(CModel* model)
{
    const size_t before = m_subParts.size();
    size_t deleted = 0;
    {
        CWalkGuard walking(m_walking);
        for (CPart* piece : SnapshotPieces())
            if (HasSubPart(piece) && piece->SafeDelete(model))
                ++deleted;
    }
    // Decided after the walk: the composite is offered too when a piece
    // stays, or when none is left to keep it.
    if (deleted < before || m_subParts.empty())
        if (CPart::SafeDelete(model))
            ++deleted;
    return deleted > 0 ? 1 : 0;
}
