/*
 * Keeps the blocks in one owning list, whose order decides the default block, the rows and which
 * of two equal names is found. A block that goes through Delete, Remove, DeleteUnused or the
 * destructor first leaves the list, then passes through DestroyBlock, which tells the document's
 * views while the block still exists. The visibility methods leave the list alone and work on a
 * view's render state.
 */
#include "model/Blocks.h"

#include "framework/DocumentLink.h"
#include "framework/RenderState.h"
#include "framework/View.h"
#include "model/Block.h"
#include "model/Model.h"
#include "platform/ArchiveCollections.h"

TV_IMPLEMENT_SERIAL(CBlocks, CObject, kVersionableSchema)

CBlocks::CBlocks() = default;

CBlocks::CBlocks(CModel* model) : m_model(model)
{
    m_blocks.push_back(std::make_unique<CBlock>(std::u16string(kDefaultName)));
}

CBlocks::~CBlocks()
{
    // In list order, so that the views hear of every block before it goes.
    auto blocks = std::move(m_blocks);
    // The list was moved out first, so a view that asks this collection during the update finds it
    // already empty.
    for (auto& block : blocks)
        DestroyBlock(std::move(block));
}

void CBlocks::Serialize(CArchive& ar)
{
    if (ar.IsStoring())
    {
        WriteObjects(ar, m_blocks);
        return;
    }
    // Reading replaces the list. The old blocks are freed directly, not through DestroyBlock, so
    // no view is told.
    m_blocks.clear();
    ReadOwnedObjects(ar, m_blocks);
}

CBlock* CBlocks::Find(std::u16string_view name) const
{
    for (const auto& block : m_blocks)
        if (block->GetName() == name)
            return block.get();
    return nullptr;
}

CBlock* CBlocks::GetFirst() const
{
    return m_blocks.empty() ? nullptr : m_blocks.front().get();
}

CBlock* CBlocks::FindOrCreate(std::u16string_view name)
{
    if (CBlock* block = Find(name))
        return block;
    m_blocks.push_back(std::make_unique<CBlock>(std::u16string(name)));
    return m_blocks.back().get();
}

bool CBlocks::CanDelete(std::u16string_view name, const CModel* model) const
{
    const CBlock* block = Find(name);
    // Without a model the use test is skipped, and only the name and the count decide.
    return block && m_blocks.size() > 1 && (!model || model->IsBlockUnused(block));
}

void CBlocks::Delete(std::u16string_view name)
{
    for (auto it = m_blocks.begin(); it != m_blocks.end(); ++it)
        if ((*it)->GetName() == name)
        {
            std::unique_ptr<CBlock> block = std::move(*it);
            m_blocks.erase(it);
            DestroyBlock(std::move(block));
            return;
        }
}

bool CBlocks::Remove(CBlock* block)
{
    for (auto it = m_blocks.begin(); it != m_blocks.end(); ++it)
        if (it->get() == block)
        {
            std::unique_ptr<CBlock> removed = std::move(*it);
            m_blocks.erase(it);
            DestroyBlock(std::move(removed));
            return true;
        }
    return false;
}

void CBlocks::DeleteUnused(const CModel* model)
{
    if (m_blocks.size() <= 1)
        return;
    // Going backwards, an erase shifts only rows already tested: removing row 2 of 4 moves row 3
    // down to 2, and the next test is row 1.
    for (size_t i = m_blocks.size(); i-- > 0;)
        if (!model || model->IsBlockUnused(m_blocks[i].get()))
        {
            std::unique_ptr<CBlock> block = std::move(m_blocks[i]);
            m_blocks.erase(m_blocks.begin() + ptrdiff_t(i));
            DestroyBlock(std::move(block));
        }
}

bool CBlocks::Contains(const CBlock* block) const
{
    for (const auto& own : m_blocks)
        if (own.get() == block)
            return true;
    return false;
}

void CBlocks::TakeAll(CBlocks& other)
{
    // Appending to the list while walking it would invalidate the loop's iterators.
    if (&other == this)
        return;
    // Only ownership moves, so pointers to these blocks stay valid. Names are not compared: two
    // blocks may then share one, and Find returns the earlier.
    for (auto& block : other.m_blocks)
        m_blocks.push_back(std::move(block));
    other.m_blocks.clear();
}

std::vector<std::u16string> CBlocks::GetNames() const
{
    std::vector<std::u16string> names;
    names.reserve(m_blocks.size());
    for (const auto& block : m_blocks)
        names.push_back(block->GetName());
    return names;
}

std::vector<size_t> CBlocks::GetVisibleRows(const CRenderState& state) const
{
    std::vector<size_t> rows;
    for (size_t i = 0; i < m_blocks.size(); ++i)
        if (m_blocks[i]->IsVisible(state))
            rows.push_back(i);
    return rows;
}

size_t CBlocks::CountVisible(const CRenderState& state) const
{
    size_t count = 0;
    for (const auto& block : m_blocks)
        count += block->IsVisible(state) ? 1 : 0;
    return count;
}

void CBlocks::ShowOnly(CRenderState& state, const CBlock* block) const
{
    for (const auto& own : m_blocks)
        own->SetVisible(state, false);
    if (block)
        block->SetVisible(state, true);
}

void CBlocks::ShowAll(CView* view) const
{
    if (!view)
        return;
    CRenderState& state = view->GetRenderState();
    if (CountVisible(state) == m_blocks.size())
        return;
    for (const auto& block : m_blocks)
        block->SetVisible(state, true);
    view->Invalidate(true);
}

void CBlocks::DestroyBlock(std::unique_ptr<CBlock> block)
{
    if (!block)
        return;
    // The model pointer is followed only after IsLive accepts it. The block is freed after the
    // update returns, so the views get a pointer that is still valid.
    if (m_model && CModel::IsLive(m_model))
        if (CDocumentLink* document = m_model->GetDocument())
            document->UpdateAllViews(nullptr, CDocumentLink::kHintBlockDeleted, block.get());
}
