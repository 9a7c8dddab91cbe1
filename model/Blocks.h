#pragma once

#include "framework/UndoableCollection.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

class CBlock;
class CModel;
class CRenderState;
class CView;

// The blocks of a model, in creation order; the first is the model's default
// block. Names are compared exactly.
class CBlocks : public CUndoableCollection
{
    TV_DECLARE_SERIAL(CBlocks)

public:
    // The name of the block a new model starts with.
    static constexpr std::u16string_view kDefaultName = u"Default";

    // Empty, for loading.
    CBlocks();
    // One block, "Default".
    explicit CBlocks(CModel* model);
    ~CBlocks() override;
    CBlocks(const CBlocks&) = delete;
    CBlocks& operator=(const CBlocks&) = delete;

    void Serialize(CArchive& ar) override;

    // The model whose document hears of deleted blocks.
    void SetModel(CModel* model) { m_model = model; }
    CModel* GetModel() const { return m_model; }

    CBlock* Find(std::u16string_view name) const;
    // The first block; null only for an empty collection, which a model never keeps.
    CBlock* GetFirst() const;
    CBlock* FindOrCreate(std::u16string_view name);
    // A block of that name exists, it is not the only one, and no part uses it.
    bool CanDelete(std::u16string_view name, const CModel* model) const;
    void Delete(std::u16string_view name);
    bool Remove(CBlock* block);
    // With more than one block, destroys every block no part uses, last first.
    void DeleteUnused(const CModel* model);
    bool Contains(const CBlock* block) const;
    // Moves every block of the other collection to the end of this one.
    void TakeAll(CBlocks& other);

    size_t GetCount() const { return m_blocks.size(); }
    CBlock* GetAt(size_t i) const { return m_blocks[i].get(); }
    // The names in list order, for the block combo and the Blocks dialog.
    std::vector<std::u16string> GetNames() const;
    // The rows (list order) of the blocks visible in a view, for the Blocks
    // dialog's selection: by row, so that names that share a prefix never
    // select each other.
    std::vector<size_t> GetVisibleRows(const CRenderState& state) const;
    size_t CountVisible(const CRenderState& state) const;
    // Hides every block in the view, then shows the given one (when not null).
    void ShowOnly(CRenderState& state, const CBlock* block) const;
    // Shows every block; redraws the view only when one was hidden.
    void ShowAll(CView* view) const;

private:
    // Lets the views of the model's document drop the block, then deletes it.
    void DestroyBlock(std::unique_ptr<CBlock> block);

    std::vector<std::unique_ptr<CBlock>> m_blocks;
    CModel* m_model = nullptr;
};
