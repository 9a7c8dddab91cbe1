#include "model/EngagementManager.h"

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
    std::erase_if(m_engagements, [part](const auto& engagement) { return engagement->Involves(part); });
    return before - m_engagements.size();
}

void CEngagementManager::TakeAll(CEngagementManager& other)
{
    if (&other == this)
        return;
    for (auto& engagement : other.m_engagements)
        m_engagements.push_back(std::move(engagement));
    other.m_engagements.clear();
}

size_t CEngagementManager::DropEngagementsReferringOutside(const std::function<bool(const CPart*)>& inModel)
{
    const size_t before = m_engagements.size();
    std::erase_if(m_engagements,
                  [&inModel](const auto& engagement) { return !engagement->RefersOnlyTo(inModel); });
    return before - m_engagements.size();
}

void CEngagementManager::DeleteAll()
{
    m_engagements.clear();
}
