#pragma once

#include "platform/Object.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class CEngagement;
class CPart;
class CRenderState;
class CUnit;
class CView;

// What the engagement dialog shows and gives back.
struct SEngagementFields
{
    std::u16string part1;
    std::u16string part2;
    double size1 = 1.0;
    double size2 = 1.0;
    int32_t kind1 = 1;
    int32_t kind2 = 1;
    int32_t direction = 3;
    bool enabled = true;
    bool reverse = false;
    bool isNew = false;
};

// How the dialog was closed.
enum class EEngagementAnswer
{
    ok,
    cancel,
    remove
};

// Runs the engagement dialog on the fields; the desktop gives one, tests fake it.
using CEngagementEditor = std::function<EEngagementAnswer(SEngagementFields&)>;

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

    // The dialog on the pair's engagement, a new one when there is none:
    // OK stores the values (and keeps a new engagement), Delete removes it.
    // Every change marks the view's document modified; no undo step. True
    // when OK was pressed.
    bool EditEngagement(CView* view, CPart* part1, CPart* part2, const CEngagementEditor& editor);
    // The first engagement that passes motion from the driver to the driven
    // part decides; 0 when none does.
    double TransferMotion(CView* view, CPart* driver, CUnit* sourceUnit, CPart* driven, CUnit* drivenUnit,
                          int kind, int* outKind) const;
    void DrawAll(CRenderState& state) const;

    size_t GetCount() const { return m_engagements.size(); }
    CEngagement* GetAt(size_t i) const { return m_engagements[i].get(); }

    // Deletes the engagements that name a part failing the test (or none);
    // answers how many.
    size_t DropEngagementsReferringOutside(const std::function<bool(const CPart*)>& inModel);

private:
    std::vector<std::unique_ptr<CEngagement>> m_engagements;
};
