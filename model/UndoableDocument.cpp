#include "model/UndoableDocument.h"

#include "framework/Geometry.h"
#include "framework/Part.h"
#include "framework/RenderState.h"
#include "framework/Undo.h"
#include "framework/View.h"
#include "model/Block.h"
#include "model/DocumentHost.h"
#include "model/UndoBlock.h"
#include "model/Unit.h"
#include "platform/Services.h"
#include "platform/Text.h"

#include <algorithm>
#include <cstring>
#include <exception>
#include <new>
#include <string>

// ---- the window-less host ----

void IDocumentHost::UpdateView(CView* view, CView* sender, int32_t hint, CObject* object)
{
    if (!view || view == sender)
        return;
    CRenderState& state = view->GetRenderState();
    // The object is only compared, never followed: it is on its way out.
    if (hint == CDocumentLink::kHintBlockDeleted)
        state.Forget(static_cast<const CBlock*>(object));
    else if (hint == CDocumentLink::kHintPartDeleted)
        state.Forget(static_cast<const CPart*>(object));
    view->Invalidate();
}

IDocumentHost& IDocumentHost::Default()
{
    static IDocumentHost host;
    return host;
}

// ---- document ----

CUndoableDocument::CUndoableDocument(IDocumentHost* host) : m_host(host ? host : &IDocumentHost::Default()) {}

CUndoableDocument::~CUndoableDocument() = default;

uint32_t CUndoableDocument::AddView(CView* view)
{
    if (!view)
        return 0;
    if (uint32_t serial = GetViewSerial(view))
        return serial;
    m_views.push_back({view, m_nextViewSerial++});
    return m_views.back().serial;
}

void CUndoableDocument::RemoveView(CView* view)
{
    std::erase_if(m_views, [view](const SViewEntry& entry) { return entry.view == view; });
}

uint32_t CUndoableDocument::GetViewSerial(const CView* view) const
{
    for (const SViewEntry& entry : m_views)
        if (entry.view == view)
            return entry.serial;
    return 0;
}

CView* CUndoableDocument::FindView(uint32_t serial) const
{
    for (const SViewEntry& entry : m_views)
        if (entry.serial == serial)
            return entry.view;
    return nullptr;
}

void CUndoableDocument::UpdateAllViews(CView* sender, int32_t hint, CObject* object)
{
    // A view may close while it handles the update; work on a copy.
    const std::vector<SViewEntry> views = m_views;
    // A part on its way out leaves every view's temporary unit, the
    // sender's too; a unit that loses its pivot or its last master by it
    // goes. The part is only compared, never followed.
    if (hint == kHintPartDeleted && object)
        for (const SViewEntry& entry : views)
            if (CUnit* unit = entry.view->GetTemporaryUnit())
            {
                const auto* part = static_cast<const CPart*>(object);
                const bool held = unit->IsMaster(part) || unit->IsStop(part) || unit->GetPivot() == part;
                if (unit->RemovePart(part) && held)
                    entry.view->DeleteTemporaryUnit();
            }
    for (const SViewEntry& entry : views)
        if (entry.view != sender)
            m_host->UpdateView(entry.view, sender, hint, object);
}

void CUndoableDocument::SetModifiedFlag(bool modified)
{
    const bool changed = modified != m_modified;
    m_modified = modified;
    if (changed)
        m_host->OnModifiedChanged(*this, modified);
}

// ---- undo ----

void CUndoableDocument::PushUndoBlock(std::unique_ptr<CUndoBlock> block)
{
    ++m_stepsBegun;
    if (m_undoStack.Push(std::move(block)) != 0)
        OnUndoBlocksDeleted();
}

void CUndoableDocument::AddUndoRecord(std::unique_ptr<CUndo> record)
{
    if (CUndoBlock* block = m_undoStack.GetCurrentBlock())
        block->Add(std::move(record));
}

bool CUndoableDocument::DropLastBlock()
{
    if (!m_undoStack.DropLastBlock())
        return false;
    OnUndoBlocksDeleted();
    return true;
}

bool CUndoableDocument::Undo()
{
    return RunUndo(false);
}

bool CUndoableDocument::Redo()
{
    return RunUndo(true);
}

bool CUndoableDocument::RunUndo(bool redo)
{
    try
    {
        if (!(redo ? m_undoStack.Redo() : m_undoStack.Undo()))
            return false;
    }
    catch (const std::exception& error)
    {
        // The restore leaves the state as it was when it fails; the step stays.
        Services().messages->Show(0, TextFromUtf8(error.what()), MessageButtons::ok);
        return false;
    }
    // The content no longer matches the file, whichever way the step went.
    SetModifiedFlag(true);
    UpdateAllViews(nullptr, kHintNone, nullptr);
    return true;
}

bool CUndoableDocument::IsUndoEnabled() const
{
    return !m_host->IsUnitDialogOpen() && CanUndo();
}

bool CUndoableDocument::IsRedoEnabled() const
{
    return !m_host->IsUnitDialogOpen() && CanRedo();
}

void CUndoableDocument::ClearUndo()
{
    if (m_undoStack.GetCount() == 0)
        return;
    m_undoStack.Clear();
    OnUndoBlocksDeleted();
}

// ---- the model's placement ----

void CUndoableDocument::NoteModelMoved(const float pivot[16], const float toOrigin[16])
{
    double toOriginD[16], pivotD[16];
    MatrixToDouble(toOriginD, toOrigin);
    MatrixToDouble(pivotD, pivot);
    MultiplyMatricesD(toOriginD, m_placement.forward, m_placement.forward);
    MultiplyMatricesD(m_placement.back, pivotD, m_placement.back);
}

bool CUndoableDocument::RestorePlacement(const SPlacement& placement, float follow[16])
{
    // Unchanged since the snapshot (the usual case): nothing to turn, and no
    // rounding added to the cameras.
    const bool same = std::memcmp(placement.forward, m_placement.forward, sizeof(placement.forward)) == 0;
    if (!same)
    {
        // The cameras see the parts at their current places; the parts go
        // back to where the snapshot's placement puts them.
        double matrix[16];
        MultiplyMatricesD(m_placement.forward, placement.back, matrix);
        for (int i = 0; i < 16; ++i)
            follow[i] = float(matrix[i]);
    }
    m_placement = placement;
    return !same;
}
