/*
 * Checks how a model's block list behaves: exact lookup by name, the rules for deletion,
 * visibility per view and moving blocks between lists. The fixture builds a new model between a
 * fake document, which records the updates sent to it, and a fake view, which counts its redraw
 * requests, so a test makes a call and then reads what reached either side. A new model already
 * holds one block named Default, and the counts and positions expected below include it.
 */
#include "model/Blocks.h"

#include <gtest/gtest.h>

#include "framework/UnbendablePart.h"
#include "model/Block.h"
#include "model/Model.h"
#include "platform/MemoryServices.h"
#include "tests/support/FakeView.h"

namespace
{

class CPlainPart : public CUnbendablePart
{
public:
    explicit CPlainPart(CModel* model) : CUnbendablePart(model) {}
    int GetCatalogueIndex() override { return 0; }
};

class BlockTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_services.Install();
        m_model = std::make_unique<CModel>(&m_document);
        m_view = std::make_unique<CFakeView>(m_model.get(), &m_document);
    }
    // The view was built on the model's raw pointer, so it goes first. The services are emptied
    // last, so that both destructors still run with the memory services installed.
    void TearDown() override
    {
        m_view.reset();
        m_model.reset();
        InstallServices({});
    }

    CBlocks& Blocks() { return *m_model->GetBlocks(); }

    // Makes the block count as used, which is what bars it from deletion. Nothing here deletes the
    // part: AddToModel hands it to the model.
    CPart* AddPartIn(CBlock* block)
    {
        auto* part = new CPlainPart(m_model.get());
        part->AddToModel(m_model.get());
        part->SetBlock(block);
        return part;
    }

    SMemoryServices m_services;
    CFakeDocument m_document;
    std::unique_ptr<CModel> m_model;
    std::unique_ptr<CFakeView> m_view;
};

TEST_F(BlockTest, NamesAreMatchedExactlyAndNeverTwice)
{
    // Case matters: Default exists from the start, yet this spelling finds nothing.
    EXPECT_EQ(Blocks().Find(u"default"), nullptr);
    CBlock* first = Blocks().Find(u"Default");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(Blocks().FindOrCreate(u"Default"), first);
    CBlock* roof = Blocks().FindOrCreate(u"Roof");
    EXPECT_EQ(Blocks().GetCount(), 2u);
    EXPECT_EQ(Blocks().GetAt(1), roof);
    EXPECT_EQ(Blocks().GetFirst(), first);
}

TEST_F(BlockTest, OnlyAnUnusedBlockAmongSeveralMayBeDeleted)
{
    // Unused, but the only block, so it must stay. The same question is answered with true two
    // lines down, once Roof exists beside it.
    EXPECT_FALSE(Blocks().CanDelete(u"Default", m_model.get()));
    CBlock* roof = Blocks().FindOrCreate(u"Roof");
    EXPECT_TRUE(Blocks().CanDelete(u"Default", m_model.get()));
    AddPartIn(roof);
    EXPECT_FALSE(Blocks().CanDelete(u"Roof", m_model.get()));
    EXPECT_FALSE(Blocks().CanDelete(u"Nowhere", m_model.get()));

    // The default block goes like any other; the next one becomes the first.
    Blocks().Delete(u"Default");
    EXPECT_EQ(Blocks().GetFirst(), roof);
    // The log was never cleared, so a size of 1 also shows that creating Roof and adding a part
    // sent no update.
    ASSERT_EQ(m_document.m_updates.size(), 1u);
    EXPECT_EQ(m_document.m_updates[0].hint, CDocumentLink::kHintBlockDeleted);
    EXPECT_EQ(m_document.m_updates[0].sender, nullptr);
}

TEST_F(BlockTest, DeleteUnusedKeepsUsedBlocksAndALoneBlock)
{
    Blocks().DeleteUnused(m_model.get());
    EXPECT_EQ(Blocks().GetCount(), 1u);

    CBlock* used = Blocks().FindOrCreate(u"Used");
    Blocks().FindOrCreate(u"Spare");
    AddPartIn(used);
    // Of Default, Used and Spare, only Used holds a part, so two blocks go.
    Blocks().DeleteUnused(m_model.get());
    ASSERT_EQ(Blocks().GetCount(), 1u);
    EXPECT_EQ(Blocks().GetFirst(), used);
    // One notice per destroyed block, to the model's own document.
    EXPECT_EQ(m_document.m_updates.size(), 2u);
}

TEST_F(BlockTest, ADeletedBlockIsAnnouncedToItsOwnDocumentOnly)
{
    CFakeDocument otherDocument;
    auto other = std::make_unique<CModel>(&otherDocument);
    other->GetBlocks()->FindOrCreate(u"Spare");
    other->GetBlocks()->Delete(u"Spare");
    EXPECT_TRUE(m_document.m_updates.empty());
    ASSERT_EQ(otherDocument.m_updates.size(), 1u);

    // A model without a document (a thumbnail's) tells nobody.
    auto thumbnail = std::make_unique<CModel>(nullptr);
    thumbnail.reset();
    other.reset();
    EXPECT_TRUE(m_document.m_updates.empty());
    // One notice came from deleting Spare, the second from the Default block that was destroyed
    // together with its model.
    EXPECT_EQ(otherDocument.m_updates.size(), 2u);
}

TEST_F(BlockTest, VisibleRowsAreCountedByPositionNotByName)
{
    // "AB" first and "A" second, only "A" visible: a match by name prefix
    // would pick the first row.
    CBlocks& blocks = Blocks();
    blocks.Delete(u"Default");
    CBlock* ab = blocks.FindOrCreate(u"AB");
    CBlock* a = blocks.FindOrCreate(u"A");
    CRenderState& state = m_view->GetRenderState();
    // What is hidden is kept in the view's render state, not in the block, so the same block can
    // be hidden in one view and shown in another.
    blocks.ShowOnly(state, a);
    EXPECT_EQ(blocks.GetVisibleRows(state), std::vector<size_t>{1});
    EXPECT_EQ(blocks.CountVisible(state), 1u);
    EXPECT_FALSE(ab->IsVisible(state));

    // Another view of the same document still shows everything.
    CFakeView other(m_model.get(), &m_document);
    EXPECT_EQ(blocks.CountVisible(other.GetRenderState()), 2u);
}

TEST_F(BlockTest, ShowAllRedrawsOnlyWhenSomethingWasHidden)
{
    Blocks().FindOrCreate(u"Roof");
    Blocks().ShowAll(m_view.get());
    EXPECT_EQ(m_view->m_invalidations, 0);

    m_model->ShowOnlyCurrentBlock(m_view.get());
    EXPECT_EQ(Blocks().CountVisible(m_view->GetRenderState()), 1u);
    m_model->ShowAllBlocks(m_view.get());
    // The counter is not reset after hiding, so 1 is the total for hiding and showing together.
    EXPECT_EQ(m_view->m_invalidations, 1);
    EXPECT_EQ(Blocks().CountVisible(m_view->GetRenderState()), 2u);
}

TEST_F(BlockTest, TakeAllMovesBlocksWithoutDestroyingThem)
{
    CBlocks other(nullptr);
    CBlock* moved = other.FindOrCreate(u"Moved");
    Blocks().TakeAll(other);
    EXPECT_EQ(other.GetCount(), 0u);
    // One block was here and two come over: the one the other list started with, then Moved. They
    // are appended in order, which puts Moved at position 2.
    EXPECT_EQ(Blocks().GetCount(), 3u);
    EXPECT_EQ(Blocks().GetAt(2), moved);
    EXPECT_TRUE(m_model->HasBlock(moved));
    EXPECT_TRUE(m_document.m_updates.empty());
    EXPECT_TRUE(Blocks().Remove(moved));
    EXPECT_FALSE(Blocks().Remove(moved));
    EXPECT_FALSE(m_model->HasBlock(moved));
}

} // namespace
