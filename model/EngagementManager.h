#pragma once

#include "platform/Object.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

class CEngagement;
class CPart;

// The model's engagements, in creation order. Embedded in the model, which
// writes its record inline: its name never stands in an archive.
class CEngagementManager : public CObject
{
public:
    CEngagementManager();
    ~CEngagementManager() override;
    CEngagementManager(const CEngagementManager&) = delete;
    CEngagementManager& operator=(const CEngagementManager&) = delete;

    // A list of objects; reading replaces what the manager held.
    void Serialize(CArchive& ar) override;

    CEngagement* Add(std::unique_ptr<CEngagement> engagement);
    // The engagement of the pair in either order, or null.
    CEngagement* Find(const CPart* a, const CPart* b) const;
    // Deletes the engagement; false when it is not one of these.
    bool Delete(CEngagement* engagement);
    // Deletes every engagement that involves the part; answers how many.
    size_t RemoveEngagementsOfPart(const CPart* part);
    // Moves every engagement of the other manager to the end of this one.
    void TakeAll(CEngagementManager& other);
    void DeleteAll();

    size_t GetCount() const { return m_engagements.size(); }
    CEngagement* GetAt(size_t i) const { return m_engagements[i].get(); }

    // Deletes the engagements that name a part failing the test (or none);
    // answers how many.
    size_t DropEngagementsReferringOutside(const std::function<bool(const CPart*)>& inModel);

private:
    std::vector<std::unique_ptr<CEngagement>> m_engagements;
};
