#pragma once

#include "model/Unit.h"
#include "tests/support/FakeView.h"

#include <memory>

// A fake view that owns its temporary unit, as the desktop's view does, so
// that joining, dragging and bending can build theirs. Header-only: every
// binary that uses it links the core already.
class CJoinView : public CFakeView
{
public:
    explicit CJoinView(CModel* model = nullptr, CDocumentLink* document = nullptr)
        : CFakeView(model, document)
    {
    }
    ~CJoinView() override { DeleteTemporaryUnit(); }

    void SetTemporaryUnit(CUnit* unit) override
    {
        if (unit == m_ownedUnit.get())
            return;
        if (m_currentUnit == m_ownedUnit.get())
            m_currentUnit = nullptr;
        m_ownedUnit.reset(unit);
        m_temporaryUnit = unit;
    }
    void DeleteTemporaryUnit() override
    {
        if (m_currentUnit && m_currentUnit == m_ownedUnit.get())
            m_currentUnit = nullptr;
        m_ownedUnit.reset();
        m_temporaryUnit = nullptr;
    }

private:
    std::unique_ptr<CUnit> m_ownedUnit;
};
