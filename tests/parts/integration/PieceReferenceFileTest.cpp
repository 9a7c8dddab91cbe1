// Files whose pieces of composites name parts outside their own composite:
// a piece that follows, links to or engages a top-level part, pieces of two
// composites that name each other, and pieces stored as top-level parts that
// are each other's master. The program's own save of such a model is opened
// as a file; then the part named goes through the Delete command and the
// document is saved and opened again. Under the sanitizers a piece left
// naming the deleted part shows at once.

#include "framework/CompositePart.h"
#include "model/Engagement.h"
#include "model/Model.h"
#include "model/TolvaneDoc.h"
#include "parts/RegisterAllParts.h"
#include "parts/composite/C114.h"
#include "platform/FileIO.h"
#include "platform/MemoryServices.h"
#include "tests/parts/support/SampleDocuments.h"
#include "tests/support/DocJoinView.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace
{

constexpr int kStrip = 10;
constexpr int kHinge = 464;

CPart* Piece(CPart* composite, size_t i)
{
    return static_cast<CCompositePart*>(composite)->GetSubParts().at(i).get();
}

class PieceReferenceFileTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_services.Install();
        m_services.random.Seed(7);
        RegisterAllParts();
    }
    void TearDown() override { InstallServices({}); }

    static CPart* Add(CModel& model, int index)
    {
        CPart* part = model.CreatePart(index, false).release();
        part->SetBlock(model.GetCurrentBlock());
        part->AddToModel(&model);
        return part;
    }

    // Opens the file, deletes the nth part of the index (newest first) as
    // the user does, then saves and opens the save again.
    void OpenDeleteAndSave(const std::vector<uint8_t>& bytes, int index, int nth)
    {
        const std::filesystem::path path = m_folder.Path() / "crafted.mdl";
        WriteFileAtomically(path, bytes);
        CTolvaneDoc doc;
        ASSERT_TRUE(doc.OnOpenDocument(path));
        CDocJoinView view(doc);
        CModel& model = *doc.GetModel();
        model.BuildHoles();
        CPart* gone = FindPart(model, index, nth);
        ASSERT_NE(gone, nullptr);
        model.Select(&view, gone, 1);
        ASSERT_TRUE(model.DeleteSelected(&view));
        const std::filesystem::path again = m_folder.Path() / "again.mdl";
        ASSERT_TRUE(doc.OnSaveDocument(again));
        CTolvaneDoc reopened;
        EXPECT_TRUE(reopened.OnOpenDocument(again));
        reopened.OnCloseDocument();
        doc.OnCloseDocument();
    }

    SMemoryServices m_services;
    CTempFolder m_folder{"piece-reference-files"};
};

TEST_F(PieceReferenceFileTest, APieceNamingAPartThatIsDeletedLetsGoOfIt)
{
    struct SCase
    {
        const char* name;
        // Rewires pieces of the two hinges and the strip of the model.
        std::function<void(CModel&, CPart* first, CPart* second, CPart* strip)> rewire;
        // What is deleted once the file is open: the strip, or the nth hinge.
        int deleted;
        int nth;
    };
    const SCase cases[] = {
        {"a leaf follows the strip",
         [](CModel&, CPart* first, CPart*, CPart* strip) { Piece(first, 0)->SetMaster(strip); }, kStrip, 0},
        {"the pin links to the strip",
         [](CModel&, CPart* first, CPart*, CPart* strip) { Piece(first, 2)->Link(strip, 0); }, kStrip, 0},
        {"the pin engages the strip",
         [](CModel& model, CPart* first, CPart*, CPart* strip)
         { model.GetEngagements().Add(std::make_unique<CEngagement>(Piece(first, 2), strip)); },
         kStrip, 0},
        {"the strip links to the pin",
         [](CModel&, CPart* first, CPart*, CPart* strip) { strip->Link(Piece(first, 2), 0); }, kHinge, 1},
        // The hinges' pieces name each other's; the newer hinge goes.
        {"the pieces of two hinges name each other's",
         [](CModel&, CPart* first, CPart* second, CPart*)
         {
             Piece(first, 0)->SetMaster(Piece(second, 2));
             Piece(first, 2)->Link(Piece(second, 1), 0);
             Piece(second, 1)->Link(Piece(first, 2), 0);
         },
         kHinge, 0},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        CTolvaneDoc doc;
        ASSERT_TRUE(doc.OnNewDocument());
        CModel& model = *doc.GetModel();
        CPart* first = Add(model, kHinge);
        CPart* second = Add(model, kHinge);
        CPart* strip = Add(model, kStrip);
        c.rewire(model, first, second, strip);
        OpenDeleteAndSave(doc.StoreFile(), c.deleted, c.nth);
        doc.OnCloseDocument();
    }
}

// Two leaves stored as top-level parts, each the other's master: asking
// either for its catalogue index went round the loop for ever.
TEST_F(PieceReferenceFileTest, PiecesThatAreEachOthersMasterEndTheirQuestions)
{
    CTolvaneDoc doc;
    ASSERT_TRUE(doc.OnNewDocument());
    CModel& model = *doc.GetModel();
    std::unique_ptr<CPart> hinge = model.CreatePart(kHinge, false);
    auto* a = new C114_A(&model, hinge.get(), 1);
    auto* b = new C114_A(&model, hinge.get(), -1);
    hinge.reset();
    a->SetMaster(b);
    b->SetMaster(a);
    for (CPart* leaf : {static_cast<CPart*>(a), static_cast<CPart*>(b)})
    {
        leaf->SetBlock(model.GetCurrentBlock());
        model.AddToPartList(leaf);
    }
    Add(model, kStrip);
    const std::filesystem::path path = m_folder.Path() / "loop.mdl";
    WriteFileAtomically(path, doc.StoreFile());
    doc.OnCloseDocument();

    CTolvaneDoc opened;
    ASSERT_TRUE(opened.OnOpenDocument(path));
    CModel& loaded = *opened.GetModel();
    loaded.BuildHoles();
    int32_t counted = 0;
    loaded.FillPartListDialog([&counted](const std::u16string&, int32_t count) { counted += count; });
    // The strip alone: the leaves name no catalogue entry of their own.
    EXPECT_EQ(counted, 1);
    for (const auto& part : loaded.GetParts())
        if (dynamic_cast<C114_A*>(part.get()))
        {
            EXPECT_EQ(part->GetCatalogueIndex(), -1);
            EXPECT_EQ(part->GetMasterCatalogueIndex(), -1);
            EXPECT_NO_FATAL_FAILURE((void)part->GetShade());
        }
    // Deleting a leaf lets the other go of it.
    CDocJoinView view(opened);
    CPart* leaf = nullptr;
    for (const auto& part : loaded.GetParts())
        if (dynamic_cast<C114_A*>(part.get()))
            leaf = part.get();
    ASSERT_NE(leaf, nullptr);
    loaded.Select(&view, leaf, 1);
    ASSERT_TRUE(loaded.DeleteSelected(&view));
    for (const auto& part : loaded.GetParts())
        EXPECT_NE(part->GetMaster(), leaf);
    EXPECT_TRUE(opened.OnSaveDocument(m_folder.Path() / "loop-again.mdl"));
    opened.OnCloseDocument();
}

} // namespace
