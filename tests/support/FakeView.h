#pragma once

#include "framework/DocumentLink.h"
#include "framework/RenderState.h"
#include "framework/View.h"

#include <cstdint>
#include <vector>

// A document that records what the model and its parts tell it.
class CFakeDocument : public CDocumentLink
{
public:
    struct SUpdate
    {
        CView* sender;
        int32_t hint;
        CObject* object;
    };

    void UpdateAllViews(CView* sender, int32_t hint, CObject* object) override
    {
        // The sender and object are kept as bare pointers: compare them freely, but follow them
        // only while their targets live.
        m_updates.push_back({sender, hint, object});
    }
    void SetModifiedFlag(bool modified) override { m_modified = modified; }
    int32_t GetFileVersion() const override { return m_fileVersion; }
    void BeginUndoStep(int32_t nameId) override { m_undoSteps.push_back(nameId); }
    // The steps begun stay listed: the counts say what was taken back.
    bool DropLastStep() override
    {
        // Since the list never shrinks, this succeeds whenever a step was ever begun: after one
        // step, two drops both return true and the counter reads 2.
        ++m_droppedSteps;
        return !m_undoSteps.empty();
    }
    bool UndoLastStep() override
    {
        ++m_undoneSteps;
        return !m_undoSteps.empty();
    }
    // Counts every step begun, including those dropped or undone, so it never goes down.
    uint32_t GetStepsBegun() const override { return static_cast<uint32_t>(m_undoSteps.size()); }

    std::vector<SUpdate> m_updates;
    std::vector<int32_t> m_undoSteps;
    int m_droppedSteps = 0;
    int m_undoneSteps = 0;
    bool m_modified = false;
    int32_t m_fileVersion = 23;
};

// A view without a window: its state is plain data that tests set and read.
class CFakeView : public CView
{
public:
    explicit CFakeView(CModel* model = nullptr, CDocumentLink* document = nullptr)
        : m_model(model), m_document(document)
    {
    }

    CModel* GetModel() override { return m_model; }
    CDocumentLink* GetDocument() override { return m_document; }
    // Hands out the view's own state by reference, so changes made through it stay for later calls
    // and for the test to read.
    CRenderState& GetRenderState() override { return m_state; }
    CUnit* GetCurrentUnit() override { return m_currentUnit; }
    void SetCurrentUnit(CUnit* unit) override { m_currentUnit = unit; }
    CUnit* GetTemporaryUnit() override { return m_temporaryUnit; }
    // No unit can be made yet, so there is nothing to delete.
    void SetTemporaryUnit(CUnit* unit) override { m_temporaryUnit = unit; }
    // Only forgets the pointer. CJoinView, which owns its unit, overrides this and the setter.
    void DeleteTemporaryUnit() override { m_temporaryUnit = nullptr; }
    CHole* GetPivotHole() override { return m_pivotHole; }
    void SetPivotHole(CHole* hole) override { m_pivotHole = hole; }
    bool GetShiftDrag() override { return m_shiftDrag; }
    void SetShiftDrag(bool shiftDrag) override { m_shiftDrag = shiftDrag; }
    uint32_t ReadPixelColour(int, int) override { return m_pixelColour; }
    bool IsTrueColour() override { return m_trueColour; }
    bool ProjectToWindow(const CTriplet& point, double& x, double& y) override;
    bool HasMouseCapture() override { return m_capture; }
    void CaptureMouse() override { m_capture = true; }
    void ReleaseMouse() override { m_capture = false; }
    // Reports failure, as there is no context here; code under test must cope with that.
    bool MakeContextCurrent() override { return false; }
    int GetChosenPartKind() override { return m_chosenPartKind; }
    bool IsMotionRunning() override { return m_motionRunning; }
    void Invalidate(bool) override { ++m_invalidations; }
    void ShowContextMenu(int32_t menuId, CPart* part, int x, int y) override
    {
        m_contextMenus.push_back({menuId, part, x, y});
    }

    struct SContextMenu
    {
        int32_t menuId;
        CPart* part;
        int x;
        int y;
    };

    CRenderState m_state;
    CModel* m_model;
    CDocumentLink* m_document;
    CUnit* m_currentUnit = nullptr;
    CUnit* m_temporaryUnit = nullptr;
    CHole* m_pivotHole = nullptr;
    bool m_shiftDrag = false;
    uint32_t m_pixelColour = 0;
    bool m_trueColour = true;
    bool m_capture = false;
    int m_chosenPartKind = -1;
    bool m_motionRunning = false;
    int m_invalidations = 0;
    std::vector<SContextMenu> m_contextMenus;
    // Window point = model x, y times this scale (y down), unless null.
    double m_projectionScale = 100.0;
};
