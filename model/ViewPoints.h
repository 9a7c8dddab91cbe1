#pragma once

#include "platform/Object.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class CView;
class CViewPoint;
class CViewStack;

// The document's named viewpoints. Names are unique and compared exactly.
class CViewPoints : public CObject
{
    TV_DECLARE_SERIAL(CViewPoints)

public:
    CViewPoints();
    ~CViewPoints() override;
    CViewPoints(const CViewPoints&) = delete;
    CViewPoints& operator=(const CViewPoints&) = delete;

    void Serialize(CArchive& ar) override;

    // Stores the view's camera under the name: true when a new viewpoint was
    // added, false when an existing one was updated.
    bool Save(const std::u16string& name, CView* view);
    // Puts the named camera into the view and records it in the view's
    // history (when given); false, changing nothing, when the name is missing.
    bool Apply(std::u16string_view name, CView* view, CViewStack* history);
    bool Delete(std::u16string_view name);
    CViewPoint* Find(std::u16string_view name) const;
    // Every name, in map order; the dialog's list sorts them itself.
    std::vector<std::u16string> GetNames() const;
    size_t GetCount() const { return m_viewPoints.size(); }
    // After the model has been repositioned by `matrix`.
    void TransformAll(const float matrix[16]);

private:
    std::map<std::u16string, std::unique_ptr<CViewPoint>> m_viewPoints;
};
