/*
 * Owns the engagements in one list and offers lookup, editing and motion transfer over it. Lookups
 * return the first match, so creation order matters when a pair has more than one engagement,
 * which Add and TakeAll do not prevent. EditEngagement copies an engagement into plain fields,
 * lets the editor change them and writes them back only on OK.
 */
#include "model/EngagementManager.h"

#include "framework/DocumentLink.h"
#include "framework/Part.h"
#include "framework/View.h"
#include "model/Engagement.h"
#include "platform/ArchiveCollections.h"

#include <algorithm>

CEngagementManager::CEngagementManager() = default;

CEngagementManager::~CEngagementManager() = default;

void CEngagementManager::Serialize(CArchive& ar)
{
    if (ar.IsStoring())
    {
        WriteObjects(ar, m_engagements);
        return;
    }
    m_engagements.clear();
    ReadOwnedObjects(ar, m_engagements);
}

CEngagement* CEngagementManager::Add(std::unique_ptr<CEngagement> engagement)
{
    if (!engagement)
        return nullptr;
    m_engagements.push_back(std::move(engagement));
    return m_engagements.back().get();
}

CEngagement* CEngagementManager::Find(const CPart* a, const CPart* b) const
{
    for (const auto& engagement : m_engagements)
        if (engagement->IsPair(a, b))
            return engagement.get();
    return nullptr;
}

bool CEngagementManager::Delete(CEngagement* engagement)
{
    for (auto it = m_engagements.begin(); it != m_engagements.end(); ++it)
        if (it->get() == engagement)
        {
            m_engagements.erase(it);
            return true;
        }
    return false;
}

size_t CEngagementManager::RemoveEngagementsOfPart(const CPart* part)
{
    const size_t before = m_engagements.size();
    // A null part involves nothing, so nothing is removed then.
    std::erase_if(m_engagements, [part](const auto& engagement) { return engagement->Involves(part); });
    return before - m_engagements.size();
}

void CEngagementManager::TakeAll(CEngagementManager& other)
{
    if (&other == this)
        return;
    // The engagements keep their addresses; only their owner changes. They still name the same
    // parts, so those parts must outlive them here too.
    for (auto& engagement : other.m_engagements)
        m_engagements.push_back(std::move(engagement));
    other.m_engagements.clear();
}

size_t CEngagementManager::DropEngagementsReferringOutside(const std::function<bool(const CPart*)>& inModel)
{
    const size_t before = m_engagements.size();
    // An engagement with a missing part fails the test as well and goes.
    std::erase_if(m_engagements,
                  [&inModel](const auto& engagement) { return !engagement->RefersOnlyTo(inModel); });
    return before - m_engagements.size();
}

void CEngagementManager::DeleteAll()
{
    m_engagements.clear();
}

bool CEngagementManager::EditEngagement(CView* view, CPart* part1, CPart* part2,
                                        const CEngagementEditor& editor)
{
    if (!part1 || !part2 || part1 == part2 || !editor)
        return false;
    CEngagement* engagement = Find(part1, part2);
    // Owns a new engagement until OK hands it to the list; on any other answer it is freed on
    // return.
    std::unique_ptr<CEngagement> created;
    if (!engagement)
    {
        created = std::make_unique<CEngagement>(part1, part2);
        engagement = created.get();
    }
    // The dialog names the parts in the engagement's own order.
    SEngagementFields fields;
    // Both parts exist here, since Find was given two non-null parts. If the engagement joins A to
    // B and the call names B and A, part1 and size1 still belong to A.
    fields.part1 = engagement->GetPart1()->GetDescription();
    fields.part2 = engagement->GetPart2()->GetDescription();
    fields.size1 = engagement->GetSize1();
    fields.size2 = engagement->GetSize2();
    fields.kind1 = engagement->GetKind1();
    fields.kind2 = engagement->GetKind2();
    fields.direction = engagement->GetDirection();
    fields.enabled = engagement->IsEnabled() != 0;
    // Only -1 counts as reversed; OK then stores exactly -1 or 1.
    fields.reverse = engagement->GetSign() == -1;
    fields.isNew = created != nullptr;

    CDocumentLink* document = view ? view->GetDocument() : nullptr;
    switch (editor(fields))
    {
    case EEngagementAnswer::ok:
        if (created)
            Add(std::move(created));
        // The pointer survives the move into the list, because only ownership changed hands. The
        // values are stored as the editor left them; GetRatio later answers 0 for unusable sizes.
        engagement->SetSizes(fields.size1, fields.size2);
        engagement->SetKinds(fields.kind1, fields.kind2);
        engagement->SetDirection(fields.direction);
        engagement->SetEnabled(fields.enabled ? 1 : 0);
        engagement->SetSign(fields.reverse ? -1 : 1);
        // OK marks the document modified even when no value changed.
        if (document)
            document->SetModifiedFlag(true);
        return true;
    case EEngagementAnswer::remove:
        // A new engagement was never in the list: it goes with `created`.
        if (!created && Delete(engagement) && document)
            document->SetModifiedFlag(true);
        return false;
    case EEngagementAnswer::cancel:
        break;
    }
    return false;
}

double CEngagementManager::TransferMotion(CView* view, CPart* driver, CUnit* sourceUnit, CPart* driven,
                                          CUnit* drivenUnit, int kind, int* outKind) const
{
    // A zero does not end the search: if the first engagement of a pair is disabled or runs the
    // other way, a later one can still pass the motion. One that was passed over may already have
    // written outKind, so it means something only when the result is not 0.
    for (const auto& engagement : m_engagements)
        if (const double ratio =
                engagement->TransferMotion(view, driver, sourceUnit, driven, drivenUnit, kind, outKind);
            ratio != 0.0)
            return ratio;
    return 0.0;
}

// Each engagement decides for itself whether it shows, from the state and its two parts.
void CEngagementManager::DrawAll(CRenderState& state) const
{
    for (const auto& engagement : m_engagements)
        engagement->Draw(state);
}
