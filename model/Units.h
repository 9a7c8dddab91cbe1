#pragma once

#include "platform/Object.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class CPart;
class CUnit;
class CView;

// The model's named units, in creation order. Names are compared exactly.
class CUnits : public CObject
{
    TV_DECLARE_SERIAL(CUnits)

public:
    CUnits();
    ~CUnits() override;
    CUnits(const CUnits&) = delete;
    CUnits& operator=(const CUnits&) = delete;

    void Serialize(CArchive& ar) override;

    // A new unit of that name at the end; null when the name is taken.
    CUnit* NewUnit(std::u16string_view name);
    CUnit* Find(std::u16string_view name) const;
    // False when any unit already has the name.
    bool Rename(CUnit* unit, std::u16string_view name);
    // Takes the unit out of the list and hands it to the caller; null when it
    // is not one of these.
    std::unique_ptr<CUnit> RemoveUnit(CUnit* unit);
    // Takes over every unit of the other collection, renaming each whose name
    // is taken here to the next free name of its series (Crank to Crank_1).
    void MergeFrom(CUnits& other);
    void ResetMoveFlags();
    // CUnit::PassMotion on every unit in list order; those already moved in
    // this pass ignore it.
    void PassMotionToAll(CView* view, int kind, double amount, int axis, CPart* driving, CUnit* source);

    bool Contains(const CUnit* unit) const;
    size_t GetCount() const { return m_units.size(); }
    CUnit* GetAt(size_t i) const { return m_units[i].get(); }

    // Takes out the units that name a part failing the test, so that the
    // caller can clear what drives them before they go.
    std::vector<std::unique_ptr<CUnit>>
    TakeUnitsReferringOutside(const std::function<bool(const CPart*)>& inModel);

private:
    std::vector<std::unique_ptr<CUnit>> m_units;
};
