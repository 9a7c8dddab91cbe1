// The model's selection in a view and its drawing: the walks over the parts
// that change or ask the selection of one view, the pivot the selection turns
// about, and the drawing of the whole model with the step player's partial
// drawing and the redraw list.

#include "model/Model.h"

#include "framework/BendPart.h"
#include "framework/Bends.h"
#include "framework/Culling.h"
#include "framework/GeneralBend.h"
#include "framework/Geometry.h"
#include "framework/Part.h"
#include "framework/RenderState.h"
#include "framework/View.h"
#include "model/Unit.h"

#include <GL/gl.h>

#include <algorithm>
#include <unordered_set>

namespace
{

// The selection pivot is kept while a view holds the mouse: a drag that moves
// the selection turns about the pivot of its start.
float g_pivotCache[16];
bool g_pivotCacheValid = false;

// The camera's frame read when the pivot frame begins, used when it ends.
float g_pivotCameraFrame[16];

// Wider than any line or point the parts draw, in pixels.
constexpr double kCullMarginPixels = 16;

// The player step as drawing uses it: -2 is one fewer than the part count, a
// step past the last part is every part.
int32_t NormalisedStep(int32_t step, size_t partCount)
{
    const auto count = int32_t(partCount);
    if (step == -2)
        step = count - 1;
    if (step > count || step < -1)
        step = -1;
    return step;
}

} // namespace

// ---- queries ----

CPart* CModel::GetFirstSelected(CView* view, bool second) const
{
    if (!view)
        return nullptr;
    const CRenderState& state = view->GetRenderState();
    // Every part (a composite through its pieces) is selected by being in the
    // view's set: with none there, no walk of the parts.
    if (state.m_selected.empty())
        return nullptr;
    bool skip = second;
    for (const auto& part : m_parts)
        if (part->IsSelected(&state))
        {
            if (skip)
            {
                skip = false;
                continue;
            }
            return part->GetSelectedComponent(view);
        }
    return nullptr;
}

CPart* CModel::GetSelectedScrew(CView* view) const
{
    CPart* part = GetFirstSelected(view);
    return part && part->IsScrew() ? part : nullptr;
}

int CModel::CountSelected(CView* view) const
{
    if (!view)
        return 0;
    const CRenderState& state = view->GetRenderState();
    if (state.m_selected.empty())
        return 0;
    int count = 0;
    for (const auto& part : m_parts)
        if (part->IsSelected(&state))
            ++count;
    return count;
}

bool CModel::HasSingleSelection(CView* view) const
{
    return CountSelected(view) == 1;
}

int CModel::GetSelectInPartsListIndex(CView* view) const
{
    if (!HasSingleSelection(view))
        return -1;
    CPart* part = GetFirstSelected(view);
    return part ? part->GetCatalogueIndex() : -1;
}

// ---- changes ----

void CModel::Select(CView* view, CPart* part, int mode)
{
    if (!view)
        return;
    MarkRedraw();
    bool emptied = false;
    if (mode != 2)
    {
        if (view->GetCurrentUnit())
        {
            view->SetCurrentUnit(nullptr);
            ClearRedrawList();
            emptied = true;
        }
        CRenderState& state = view->GetRenderState();
        for (CPart* selected : std::vector<CPart*>(GetSelectedParts(view)))
        {
            // While handles or an edit mode are on, the whole picture changes.
            if (state.m_handleMode != 0 || (state.m_viewFlags & CRenderState::kEditModeMask))
            {
                ClearRedrawList();
                emptied = true;
            }
            else
                AddToRedrawList(selected);
            selected->Select(view, 0);
            SetCurrentBend(nullptr);
        }
    }
    if (part)
    {
        part->Select(view, mode);
        if (!emptied)
            AddToRedrawList(part);
    }
}

void CModel::SelectList(CView* view, const std::vector<CSelectableObject*>& hits, uint32_t keyFlags)
{
    if (!view)
        return;
    const int mode = (keyFlags & 4) ? 2 : 1;
    Select(view, nullptr, mode);
    // Mode 2 toggles: two pieces of one assembly must not select and then
    // unselect their master.
    std::unordered_set<CPart*> done;
    for (CSelectableObject* hit : hits)
    {
        if (!hit || !hit->IsPart())
            continue;
        CPart* controlling = static_cast<CPart*>(hit)->GetControllingPart();
        if (!controlling || !done.insert(controlling).second)
            continue;
        controlling->Select(view, mode);
        AddToRedrawList(controlling);
    }
}

void CModel::SelectAll(CView* view)
{
    if (!view)
        return;
    const CRenderState& state = view->GetRenderState();
    for (CPart* part : GetPartPointers())
        part->Select(view, part->IsHidden(&state) ? 0 : 1);
}

void CModel::InvertSelection(CView* view)
{
    if (!view)
        return;
    const CRenderState& state = view->GetRenderState();
    for (CPart* part : GetPartPointers())
        if (!part->IsHidden(&state))
            part->Select(view, -1);
}

void CModel::DeselectAll(CView* view)
{
    if (!view)
        return;
    for (CPart* part : GetPartPointers())
        part->Select(view, 0);
}

void CModel::ExtendSelection(CView* view)
{
    if (!view)
        return;
    for (CPart* part : GetSelectedParts(view))
        part->SelectConnected(view, 1, 0);
    view->Invalidate();
}

void CModel::SelectHooked(CView* view)
{
    if (!view)
        return;
    const std::vector<CPart*> selected = GetSelectedParts(view);
    for (CPart* part : selected)
        part->SelectHookedParts(view);
    if (!selected.empty())
        view->Invalidate();
}

std::vector<CPart*> CModel::GetPartPointers() const
{
    std::vector<CPart*> parts;
    parts.reserve(m_parts.size());
    for (const auto& part : m_parts)
        parts.push_back(part.get());
    return parts;
}

std::vector<CPart*> CModel::GetSelectedParts(CView* view) const
{
    std::vector<CPart*> parts;
    if (!view)
        return parts;
    const CRenderState& state = view->GetRenderState();
    for (const auto& part : m_parts)
        if (part->IsSelected(&state))
            parts.push_back(part.get());
    return parts;
}

// ---- drawing ----

void CModel::FlushDisplayLists()
{
    for (uint32_t list : m_listsToDelete)
        glDeleteLists(GLuint(list), 1);
    m_listsToDelete.clear();
}

bool CModel::CanDrawIncrementally(CView*, const SPlayerState* player) const
{
    if (!player || !player->m_framePreserved || player->m_drawnStep == -1)
        return false;
    return player->m_drawnStep < NormalisedStep(player->m_playerStep, m_parts.size());
}

void CModel::DrawHandles(CView* view)
{
    if (CountSelected(view) == 1)
        if (CPart* part = GetFirstSelected(view))
            part->DrawSelectors(view);
    // Bend handles are found by their colour on the screen: the selection
    // pass has no use for them. Only a selected part's lines carry any.
    CRenderState& state = view->GetRenderState();
    if (!(state.m_viewFlags & CRenderState::kPicking))
        for (const CPart* selected : state.m_selected)
            if (auto* part = dynamic_cast<CBendPart*>(const_cast<CPart*>(selected)); part && part->GetBends())
                if (!part->IsHidden(&state))
                    part->GetBends()->RenderSelectors(state, view);
    if (CUnit* unit = view->GetCurrentUnit())
        unit->DrawSelectors(view);
}

bool CModel::Draw(CView* view, SPlayerState* player)
{
    if (!view)
        return true;
    FlushDisplayLists();
    CRenderState& state = view->GetRenderState();
    SPlayerState everything;
    SPlayerState& p = player ? *player : everything;

    const bool incremental = !(state.m_viewFlags & CRenderState::kPicking) && CanDrawIncrementally(view, &p);
    const int32_t step = NormalisedStep(p.m_playerStep, m_parts.size());
    p.m_playerStep = step;
    const int32_t drawn = p.m_drawnStep;

    // What the current matrices cannot reach draws no pixel and records no
    // hit: a part wholly outside is left out, its place in the walk kept.
    const bool cull = IsCulling();
    CViewFrustum frustum;
    if (cull)
        frustum.ReadCurrent(kCullMarginPixels);
    std::vector<CPart*> deferred;
    auto drawOrDefer = [&](CPart* part)
    {
        if (cull && frustum.Excludes(GetPlacedBounds(*part)))
            return;
        if (part->IsTranslucent())
            deferred.push_back(part);
        else
            part->DrawCached(state);
    };

    // Oldest first. Parts the kept picture already shows are skipped; the
    // walk stops at the part of the current step.
    CPart* stepPart = nullptr;
    int32_t i = 0;
    const std::vector<CPart*> parts = GetPartPointers();
    for (auto it = parts.rbegin(); it != parts.rend(); ++it)
    {
        if (incremental && i < drawn)
        {
            ++i;
            continue;
        }
        if (step != -1 && i >= step - 1)
        {
            if (step > 0)
                stepPart = *it;
            break;
        }
        drawOrDefer(*it);
        ++i;
    }
    if (p.m_selectStepPart && step > 0 && stepPart)
    {
        Select(view, nullptr, 0);
        stepPart->Select(view, 1);
        p.m_selectStepPart = false;
    }
    if (stepPart)
        drawOrDefer(stepPart);
    // Blending shows the opaque parts behind the translucent ones.
    for (CPart* part : deferred)
        part->DrawCached(state);

    DrawHandles(view);
    ClearRedrawList();
    p.m_drawnStep = p.m_playerStep;
    // Lines only: they push no names, so a pick never hits them.
    m_engagements.DrawAll(state);
    return true;
}

bool CModel::DrawRedrawList(CView* view)
{
    if (!view)
        return false;
    FlushDisplayLists();
    const bool had = !m_redrawList.empty();
    CRenderState& state = view->GetRenderState();
    for (CPart* part : std::vector<CPart*>(m_redrawList))
        if (part)
            part->DrawCached(state);
    DrawHandles(view);
    ClearRedrawList();
    return had;
}

// ---- selection pivot ----

CTriplet CModel::GetMeanReferencePoint(CView* view) const
{
    if (!view)
        return CTriplet(0, 0, 0);
    const CRenderState& state = view->GetRenderState();
    const bool anySelected = CountSelected(view) > 0;
    double sum[3] = {0, 0, 0};
    int count = 0;
    for (const auto& part : m_parts)
    {
        const bool counts = anySelected ? part->IsSelected(&state) != 0 : !part->IsHidden(&state);
        if (!counts)
            continue;
        float frame[16];
        part->GetReferenceFrame(view, frame);
        sum[0] += frame[12];
        sum[1] += frame[13];
        sum[2] += frame[14];
        ++count;
    }
    if (count == 0)
        return CTriplet(0, 0, 0);
    return CTriplet(sum[0] / count, sum[1] / count, sum[2] / count);
}

void CModel::GetSelectionPivot(CView* view, float out[16])
{
    if (!view || !view->HasMouseCapture())
        g_pivotCacheValid = false;
    else if (g_pivotCacheValid)
    {
        std::copy(g_pivotCache, g_pivotCache + 16, out);
        return;
    }
    SetIdentityF(out);
    if (!view)
        return;
    const CTriplet mean = GetMeanReferencePoint(view);
    // A pivot that is not finite would turn the camera itself into NaN:
    // the origin serves instead.
    if (std::isfinite(float(mean.x)) && std::isfinite(float(mean.y)) && std::isfinite(float(mean.z)))
    {
        out[12] = float(mean.x);
        out[13] = float(mean.y);
        out[14] = float(mean.z);
    }
    // Kept only from inside a capture: a pivot from before the press may
    // belong to a selection the press changed.
    if (view->HasMouseCapture())
    {
        std::copy(out, out + 16, g_pivotCache);
        g_pivotCacheValid = true;
    }
}

void CModel::GetPivotPoint(CView* view, CTriplet& out)
{
    float frame[16];
    if (CUnit* unit = view ? view->GetCurrentUnit() : nullptr)
        unit->GetSelectorFrame(view, frame);
    else
        GetSelectionPivot(view, frame);
    GetMatrixPosition(frame, out);
}

bool CModel::ApplyPivotFrame(CView* view, bool begin)
{
    float pivot[16];
    if (CUnit* unit = view ? view->GetCurrentUnit() : nullptr)
        unit->GetSelectorFrame(view, pivot);
    else
        GetSelectionPivot(view, pivot);
    float rotation[16];
    if (begin)
    {
        glMultMatrixf(pivot);
        glGetFloatv(GL_MODELVIEW_MATRIX, g_pivotCameraFrame);
        RemoveTranslation(g_pivotCameraFrame, rotation);
        InvertMatrix(rotation);
        glMultMatrixf(rotation);
    }
    else
    {
        RemoveTranslation(g_pivotCameraFrame, rotation);
        glMultMatrixf(rotation);
        float inverse[16];
        InvertMatrix(pivot, inverse);
        glMultMatrixf(inverse);
    }
    return true;
}
