#include "framework/CompositePart.h"
#include "framework/Geometry.h"
#include "framework/Part.h"
#include "framework/RenderState.h"
#include "framework/SelectableObject.h"
#include "framework/Triplet.h"
#include "framework/View.h"
#include "model/Block.h"
#include "model/Blocks.h"
#include "model/Model.h"
#include "model/TolvaneDoc.h"
#include "model/Units.h"
#include "platform/Archive.h"
#include "platform/Services.h"

#include <algorithm>
#include <exception>
#include <memory>
#include <utility>
#include <vector>

namespace
{

std::vector<uint8_t> WriteClipboardModel(const CModel& model)
{
    CArchive ar(CArchive::Mode::store, CArchive::Form::clipboard);
    ar.WriteObject(&model);
    return ar.TakeBytes();
}

} // namespace

// ---- copy, cut and paste ----

bool CModel::CopyToClipboard(CView* view)
{
    IClipboard* clipboard = Services().clipboard;
    if (!view || !clipboard)
        return false;
    std::vector<uint8_t> bytes;
    const CClipboardTransfer transfer;
    try
    {
        // The whole model first, then the parts that were not selected
        // delete themselves in the copy: the copied parts keep their
        // relations among themselves and lose those to the others.
        RememberSelection(view);
        std::vector<uint8_t> whole;
        try
        {
            whole = WriteClipboardModel(*this);
        }
        catch (...)
        {
            ClearRememberedSelection(view);
            throw;
        }
        ClearRememberedSelection(view);

        CArchive in(CArchive::Form::clipboard, whole.data(), whole.size());
        std::unique_ptr<CModel> copy(in.ReadOwnedAs<CModel>());
        in.EndLoading();
        if (!copy)
            return false;
        copy->TrimClipboardCopy();
        copy->ClearRememberedSelection(nullptr);
        bytes = WriteClipboardModel(*copy);
        copy->ReleaseParts();
    }
    catch (const std::exception&)
    {
        return false;
    }
    clipboard->SetModelBytes(std::move(bytes));
    return true;
}

bool CModel::CutToClipboard(CView* view)
{
    if (!CopyToClipboard(view))
        return false;
    return DeleteSelected(view);
}

bool CModel::PasteFromClipboard(CView* view)
{
    auto* document = dynamic_cast<CTolvaneDoc*>(m_document);
    return document && document->PasteModel(view);
}

void CModel::RememberSelection(CView* view)
{
    for (auto& part : m_parts)
        part->RememberSelection(view);
}

void CModel::ClearRememberedSelection(CView*)
{
    for (auto& part : m_parts)
        part->ClearRememberedSelection(0);
}

void CModel::TrimClipboardCopy()
{
    // Deleting a part may take others with it; only parts still in the list
    // are asked. A part that goes keeps the screws through it: a copied bolt
    // whose strips were not copied stays, free, instead of removing itself
    // with its last hole (screws not copied go in their own turn).
    {
        CRemovalBatch batch(*this);
        for (CPart* part : GetPartPointers())
        {
            if (!IsInPartList(part))
                continue;
            // A composite decides piece by piece.
            if (dynamic_cast<CCompositePart*>(part))
            {
                part->SafeDelete(this);
                continue;
            }
            if (part->GetRememberedSelection())
                continue;
            try
            {
                part->Remove(nullptr, this, 1);
            }
            catch (...)
            {
                // It stays in the copy.
            }
        }
    }
    DeleteDeferred();
    if (m_blocks && m_blocks->GetCount() > 1)
        m_blocks->DeleteUnused(this);
    if (!HasBlock(m_currentBlock))
        SetCurrentBlock(GetFirstBlock());
}

// ---- placement ----

void CModel::MovePivotTo(CView* view, const CTriplet& point)
{
    // The pivot is worked out afresh at every move: the view holds the mouse
    // during placement, and a pivot kept from the first move would send the
    // parts further away with every move after it.
    const CTriplet pivot = GetMeanReferencePoint(view);
    float to[16], back[16], move[16];
    MakeTranslationMatrix(to, point);
    MakeTranslationMatrix(back, CTriplet(-pivot.x, -pivot.y, -pivot.z));
    MultiplyMatrices(to, back, move);
    for (auto& part : m_parts)
        part->Transform(move);
}

// ---- merge ----

void CModel::RenumberForMerge(CModel& other)
{
    if (&other == this)
        return;
    std::vector<std::pair<int32_t, SRegistered>> entries(other.m_objectIds.begin(), other.m_objectIds.end());
    // In the order they were registered, so ids keep their relative order.
    std::sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    other.m_objectIds.clear();
    for (const auto& [oldId, entry] : entries)
    {
        const int32_t id = m_nextId++;
        entry.Object()->SetId(id);
        other.m_objectIds[id] = entry;
    }
    other.m_nextId = std::max(other.m_nextId, m_nextId);
}

bool CModel::Merge(CModel& other, bool mergeSet)
{
    if (&other == this)
        return true;
    for (auto& part : other.m_parts)
        part->SetModel(this);

    // The ids: an object whose id this model already gives to another takes
    // a new one (a model that was not renumbered before).
    std::vector<std::pair<int32_t, SRegistered>> entries(other.m_objectIds.begin(), other.m_objectIds.end());
    std::sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    other.m_objectIds.clear();
    other.m_liveParts.Clear();
    for (const auto& [id, entry] : entries)
    {
        auto [it, inserted] = m_objectIds.try_emplace(id, entry);
        if (!inserted && it->second.Object() != entry.Object())
        {
            const int32_t fresh = RegisterObject(entry.Object());
            entry.Object()->SetId(fresh);
            continue;
        }
        m_nextId = std::max(m_nextId, id + 1);
        if (entry.IsPart())
            m_liveParts.Insert(static_cast<const void*>(entry.Object()));
    }

    // Newest first: the merged parts lead, in their own order.
    for (auto& part : other.m_parts)
        m_partSet.Insert(part.get());
    other.m_partSet.Clear();
    m_parts.splice(m_parts.begin(), other.m_parts);

    if (other.m_blocks)
    {
        if (!m_blocks)
            m_blocks = std::make_unique<CBlocks>(this);
        m_blocks->TakeAll(*other.m_blocks);
    }
    other.m_currentBlock = nullptr;
    if (other.m_units)
    {
        if (!m_units)
            m_units = std::make_unique<CUnits>();
        m_units->MergeFrom(*other.m_units);
    }
    m_engagements.TakeAll(other.m_engagements);

    FixBlockReferences();

    if (mergeSet)
    {
        if (m_allParts || other.m_allParts)
            m_allParts = true;
        else
            for (size_t i = 0; i < m_setQuantities.size(); ++i)
                if (other.m_setQuantities[i] != 0)
                    m_setQuantities[i] = other.m_setQuantities[i];
        g_partsBarDirty = true;
        g_motionBarDirty = true;
        g_modelBarDirty = true;
    }
    return true;
}

void CModel::FixBlockReferences()
{
    if (!m_blocks)
        return;
    std::vector<CBlock*> replaced;
    for (auto& part : m_parts)
    {
        CBlock* old = part->GetBlock();
        if (old == m_currentBlock)
            continue;
        CBlock* found = old ? m_blocks->Find(old->GetName()) : GetFirstBlock();
        if (found && part->SetBlock(found) && old &&
            std::find(replaced.begin(), replaced.end(), old) == replaced.end())
            replaced.push_back(old);
    }
    for (CBlock* block : replaced)
        if (IsBlockUnused(block))
            m_blocks->Remove(block);
}
