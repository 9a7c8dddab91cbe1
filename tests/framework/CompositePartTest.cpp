/*
 * Exercises a composite part made of strips, from selection and removal to its record and the
 * clipboard copy. A small composite class builds its strips as owned pieces and can pin two of
 * them with a virtual screw, which then is the last piece. The fixture supplies a model, a view
 * and helpers that add a composite or send the model through an archive. Much of what is checked
 * concerns lifetime: the composite goes with its last piece, pieces go with their composite, and
 * ids are noted beforehand because pointers do not outlive a removal.
 */
#include "framework/CompositePart.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "framework/Hole.h"
#include "framework/RenderState.h"
#include "framework/VirtualScrew.h"
#include "model/CoreClasses.h"
#include "model/Model.h"
#include "platform/Archive.h"
#include "platform/MemoryServices.h"
#include "tests/support/FakeView.h"
#include "tests/support/TestParts.h"

namespace
{

// Strips of three holes (weight 3 each) fixed to the composite, optionally
// pinned at their first holes by one virtual screw; the frame weighs 0.5.
class CTestComposite : public CCompositePart
{
    TV_DECLARE_SERIAL(CTestComposite)

public:
    static constexpr double kOwnWeight = 0.5;

    CTestComposite() = default;
    CTestComposite(CModel* model, int strips, bool pinned = false) : CCompositePart(model)
    {
        // Borrowed pointers for the pinning below; the pieces themselves belong to the composite
        // once AddPiece has returned.
        std::vector<CTestStrip*> built;
        for (int i = 0; i < strips; ++i)
            built.push_back(static_cast<CTestStrip*>(AddPiece(std::make_unique<CTestStrip>(model, 3))));
        InitPlacement();
        // Pinning needs a hole in each of two strips, so with fewer the flag has no effect and no
        // screw is made.
        if (pinned && built.size() >= 2)
        {
            // The screw receives the composite through its constructor and goes straight to
            // AddSubPart, so it does not get the fixed mode that AddPiece sets. Coming after the
            // strips, it has index 2 when there are two of them.
            auto* screw =
                static_cast<CVirtualScrew*>(AddSubPart(std::make_unique<CVirtualScrew>(model, this)));
            // The screw is inserted into the first strip's hole and entered in the second one's
            // directly; afterwards it must know both as through holes.
            built[0]->GetHole(0)->InsertOccupant(screw, 0, 0);
            built[1]->GetHole(0)->SetOccupant(nullptr, screw, 1);
        }
    }

    // Master and mode are set before the hand-over, because the moved pointer is empty afterwards.
    // The returned pointer is borrowed from the composite.
    CPart* AddPiece(std::unique_ptr<CPart> piece)
    {
        piece->SetMaster(this);
        piece->SetAttachmentMode(kFixed);
        return AddSubPart(std::move(piece));
    }

    // The composite's own share, to which GetWeight adds the pieces: three strips of 3 give 9.5.
    double GetOwnWeight() override { return kOwnWeight; }
};
TV_IMPLEMENT_SERIAL(CTestComposite, CCompositePart, kVersionableSchema)

class CompositePartTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_services.Install();
        RegisterCoreClasses();
        RegisterTestParts();
        // The class is local to these tests, so RegisterTestParts cannot know it; it is registered
        // here for the tests that read models back.
        CClassRegistry::Instance().Register(TV_RUNTIME_CLASS(CTestComposite));
        m_model = std::make_unique<CModel>(&m_document);
        m_view = std::make_unique<CFakeView>(m_model.get(), &m_document);
    }
    void TearDown() override
    {
        // The view was built on the model's raw pointer, so it is destroyed first, and the model
        // while the services are still installed.
        m_view.reset();
        m_model.reset();
        InstallServices({});
    }

    // AddToModel passes the new composite to the model, which owns it from then on. The returned
    // pointer must not be followed after the composite has been removed.
    CTestComposite* AddComposite(int strips, bool pinned = false)
    {
        auto* composite = new CTestComposite(m_model.get(), strips, pinned);
        composite->AddToModel(m_model.get());
        return composite;
    }
    const CRenderState* State() { return &m_view->GetRenderState(); }
    // An index is good only until the next removal, since later pieces move up. A wrong index
    // throws instead of reading past the end.
    CPart* Piece(CCompositePart* composite, size_t i) { return composite->GetSubParts().at(i).get(); }

    std::unique_ptr<CModel> RoundTrip(CArchive::Form form)
    {
        CArchive out(CArchive::Mode::store, form);
        out.WriteObject(m_model.get());
        std::vector<uint8_t> bytes = out.TakeBytes();
        // The reading archive is given a pointer and a length, so the byte vector has to stay
        // alive until loading has ended.
        CArchive in(form, bytes.data(), bytes.size());
        std::unique_ptr<CModel> model(in.ReadOwnedAs<CModel>());
        in.EndLoading();
        return model;
    }

    SMemoryServices m_services;
    CFakeDocument m_document;
    std::unique_ptr<CModel> m_model;
    std::unique_ptr<CFakeView> m_view;
};

// ---- selection ----

TEST_F(CompositePartTest, SelectingOrPickingSelectsEveryPieceAndItself)
{
    for (bool pick : {false, true})
    {
        SCOPED_TRACE(pick ? "OnPick" : "Select");
        CTestComposite* composite = AddComposite(3);
        if (pick)
            EXPECT_EQ(composite->OnPick(m_view.get(), m_model.get(), 0, 1), 1);
        else
            composite->Select(m_view.get(), 1);
        // The answer is a count: three pieces plus the composite itself.
        EXPECT_EQ(composite->IsSelected(State()), 4);
        for (const auto& piece : composite->GetSubParts())
            EXPECT_TRUE(piece->IsSelected(State()));
        EXPECT_EQ(composite->GetSelectedComponent(m_view.get()), composite);

        composite->Select(m_view.get(), 0);
        EXPECT_EQ(composite->IsSelected(State()), 0);
        EXPECT_EQ(composite->GetSelectedComponent(m_view.get()), nullptr);
        // Empties the model, so that the second pass does not meet the first one's composite.
        ASSERT_EQ(composite->Remove(m_view.get(), m_model.get(), 0), 1);
    }
}

// One selected piece makes the composite count as selected with 1, yet the selected component is
// that piece and not the composite.
TEST_F(CompositePartTest, ASelectedPieceAloneIsTheSelectedComponent)
{
    CTestComposite* composite = AddComposite(3);
    Piece(composite, 1)->Select(m_view.get(), 1);
    EXPECT_EQ(composite->IsSelected(State()), 1);
    EXPECT_EQ(composite->GetSelectedComponent(m_view.get()), Piece(composite, 1));
}

TEST_F(CompositePartTest, RotateOfAnUnselectedCompositeMovesNothing)
{
    CTestComposite* composite = AddComposite(2);
    std::vector<std::vector<float>> before;
    for (const auto& piece : composite->GetSubParts())
    {
        // All 16 values are kept and later compared exactly, as a refused rotation must not even
        // rewrite them with rounding.
        float m[16];
        piece->GetMatrix(m);
        before.emplace_back(m, m + 16);
    }
    EXPECT_EQ(composite->Rotate(m_view.get(), 90.0, 2, nullptr, nullptr), 0);
    // A missing view must be refused in the same way, with 0 and without moving a piece.
    EXPECT_EQ(composite->Rotate(nullptr, 90.0, 2, nullptr, nullptr), 0);
    for (size_t i = 0; i < before.size(); ++i)
    {
        float m[16];
        Piece(composite, i)->GetMatrix(m);
        EXPECT_EQ(std::vector<float>(m, m + 16), before[i]) << i;
    }
}

// ---- combined answers ----

TEST_F(CompositePartTest, AnswersCombineThePiecesAndAnEmptyOneAnswersForItself)
{
    // Lives on the stack and is not added to the model, which would take ownership. Having no
    // pieces to show, it answers that it is hidden, and its weight is its own 0.5.
    CTestComposite empty(m_model.get(), 0);
    EXPECT_EQ(empty.IsHidden(State()), 1);
    EXPECT_EQ(empty.CanDelete(), 1);
    EXPECT_EQ(empty.GetWeight(), CTestComposite::kOwnWeight);
    EXPECT_EQ(empty.GetFixingCount(), 0);
    EXPECT_EQ(empty.IsSamePart(&empty), 0) << "only its pieces are compared";

    CTestComposite* composite = AddComposite(3);
    EXPECT_DOUBLE_EQ(composite->GetWeight(), CTestComposite::kOwnWeight + 3 * 3.0);
    EXPECT_EQ(composite->IsSamePart(Piece(composite, 2)), 1);
    EXPECT_EQ(composite->IsHidden(State()), 0);
}

TEST_F(CompositePartTest, VirtualScrewPinsThePiecesAndIsFoundThroughThem)
{
    CTestComposite* composite = AddComposite(2, true);
    ASSERT_EQ(composite->GetSubParts().size(), 3u);
    CPart* screw = Piece(composite, 2);
    EXPECT_EQ(screw->GetMaster(), composite);
    // One hole in each strip holds the screw, so the count over the pieces is 2, although it is a
    // single screw.
    EXPECT_EQ(composite->CountHolesOccupiedBy(screw), 2);
    EXPECT_EQ(static_cast<CVirtualScrew*>(screw)->GetThroughHoles().size(), 2u);
    EXPECT_EQ(composite->FindHoleOccupiedBy(screw, 0), Piece(composite, 0)->GetHole(0));
    EXPECT_DOUBLE_EQ(composite->GetWeight(), CTestComposite::kOwnWeight + 2 * 3.0)
        << "the screw weighs nothing";
}

// ---- removal ----

TEST_F(CompositePartTest, RemovingPiecesOneByOneRemovesTheCompositeWithTheLast)
{
    CTestComposite* composite = AddComposite(3);
    const int32_t compositeId = composite->GetPartId();
    // Removes the front piece while more than one is left; the others move up, so index 0 is right
    // each time. The composite must stay listed throughout.
    for (size_t left = 3; left > 1; --left)
    {
        ASSERT_EQ(Piece(composite, 0)->Remove(m_view.get(), m_model.get(), 0), 1);
        ASSERT_EQ(composite->GetSubParts().size(), left - 1);
        EXPECT_TRUE(m_model->IsInPartList(composite));
    }
    // The last piece's removal is still running when the composite goes.
    ASSERT_EQ(Piece(composite, 0)->Remove(m_view.get(), m_model.get(), 0), 1);
    EXPECT_EQ(m_model->GetPartCount(), 0u);
    // The composite leaves the part list at once but is destroyed later, because its piece's
    // removal is still using it. The lookup goes by the saved id, as the pointer is no longer
    // valid then.
    m_model->DeleteDeferred();
    EXPECT_EQ(m_model->FindObject(compositeId), nullptr);
}

// The last argument of 1 tells the removal to keep the composite although its list is now empty;
// with 0 it would go along with its last piece.
TEST_F(CompositePartTest, APieceRemovedWithKeepSetLeavesTheComposite)
{
    CTestComposite* composite = AddComposite(1);
    ASSERT_EQ(Piece(composite, 0)->Remove(m_view.get(), m_model.get(), 1), 1);
    EXPECT_TRUE(composite->GetSubParts().empty());
    EXPECT_TRUE(m_model->IsInPartList(composite));
}

TEST_F(CompositePartTest, RemovingTheCompositeRemovesAndUnregistersEveryPiece)
{
    CTestComposite* composite = AddComposite(2, true);
    // Ids of the composite, both strips and the screw, collected now since none of these objects
    // can be asked after the removal.
    std::vector<int32_t> ids{composite->GetPartId()};
    for (const auto& piece : composite->GetSubParts())
        ids.push_back(piece->GetPartId());
    composite->Select(m_view.get(), 1);
    ASSERT_EQ(composite->Remove(m_view.get(), m_model.get(), 0), 1);
    EXPECT_EQ(m_model->GetPartCount(), 0u);
    for (int32_t id : ids)
        EXPECT_EQ(m_model->FindObject(id), nullptr) << id;
    // The composite was selected as a whole, so entries left in this set would refer to parts that
    // are gone.
    EXPECT_TRUE(m_view->GetRenderState().m_selected.empty());
}

TEST_F(CompositePartTest, DeleteCommandTakesTheSelectedCompositeOrItsLastPiece)
{
    for (bool lastPieceOnly : {false, true})
    {
        SCOPED_TRACE(lastPieceOnly ? "last piece" : "whole composite");
        // The first pass has three strips and a screw, the second a single strip. Selecting just
        // that strip must still take the composite away with it.
        CTestComposite* composite = AddComposite(lastPieceOnly ? 1 : 3, !lastPieceOnly);
        if (lastPieceOnly)
            Piece(composite, 0)->Select(m_view.get(), 1);
        else
            composite->Select(m_view.get(), 1);
        EXPECT_TRUE(m_model->DeleteSelected(m_view.get()));
        EXPECT_EQ(m_model->GetPartCount(), 0u);
    }
}

TEST_F(CompositePartTest, NestedCompositesGoWithTheirMasterAndTakeItWithTheirLastPiece)
{
    for (bool fromInnerPiece : {false, true})
    {
        SCOPED_TRACE(fromInnerPiece ? "inner's last piece" : "outer composite");
        // The outer composite starts empty and gets the inner one as its sole piece. Removing the
        // inner's strip thus empties the inner, whose going empties the outer in turn.
        CTestComposite* outer = AddComposite(0);
        auto* inner =
            static_cast<CTestComposite*>(outer->AddPiece(std::make_unique<CTestComposite>(m_model.get(), 1)));
        const int32_t innerId = inner->GetPartId();
        if (fromInnerPiece)
            ASSERT_EQ(Piece(inner, 0)->Remove(m_view.get(), m_model.get(), 0), 1);
        else
            ASSERT_EQ(outer->Remove(m_view.get(), m_model.get(), 0), 1);
        EXPECT_EQ(m_model->GetPartCount(), 0u);
        m_model->DeleteDeferred();
        EXPECT_EQ(m_model->FindObject(innerId), nullptr);
    }
}

TEST_F(CompositePartTest, SafeDeleteKeepsWhatTheClipboardRemembered)
{
    enum class ESelected
    {
        nothing,
        onePiece,
        everything
    };
    struct SCase
    {
        ESelected selected;
        bool compositeStays;
        size_t piecesLeft;
        int answer;
    } const cases[] = {
        {ESelected::nothing, false, 0, 1},
        // The composite counts as selected through its piece, so it stays with it.
        {ESelected::onePiece, true, 1, 1},
        {ESelected::everything, true, 3, 0},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(int(c.selected));
        CTestComposite* composite = AddComposite(3);
        if (c.selected == ESelected::onePiece)
            Piece(composite, 1)->Select(m_view.get(), 1);
        else if (c.selected == ESelected::everything)
            composite->Select(m_view.get(), 1);
        composite->RememberSelection(m_view.get());
        // Noted before the deletion, because the surviving piece moves from index 1 to index 0 and
        // is recognised by its address.
        CPart* kept = c.selected == ESelected::onePiece ? Piece(composite, 1) : nullptr;

        EXPECT_EQ(composite->SafeDelete(m_model.get()), c.answer);
        ASSERT_EQ(m_model->IsInPartList(composite), c.compositeStays);
        // The composite has been deleted in this case, so none of the checks below may follow its
        // pointer.
        if (!c.compositeStays)
            continue;
        EXPECT_EQ(composite->GetSubParts().size(), c.piecesLeft);
        if (kept)
        {
            EXPECT_EQ(Piece(composite, 0), kept);
        }
        // Both the selection and the remembered one are cleared before the composite is removed,
        // so the next case starts from a clean state.
        composite->Select(m_view.get(), 0);
        composite->ClearRememberedSelection(0);
        ASSERT_EQ(composite->Remove(m_view.get(), m_model.get(), 0), 1);
    }
}

// ---- record ----

TEST_F(CompositePartTest, RecordKeepsThePiecesInOrderInMemoryAndFileForms)
{
    CTestComposite* composite = AddComposite(2, true);
    for (CArchive::Form form : {CArchive::Form::memory, CArchive::Form::file})
    {
        SCOPED_TRACE(int(form));
        std::unique_ptr<CModel> copy = RoundTrip(form);
        // Pieces are held by their composite and not by the model's part list, hence one part and
        // not four.
        ASSERT_EQ(copy->GetPartCount(), 1u);
        auto* loaded = dynamic_cast<CTestComposite*>(copy->GetParts().front().get());
        ASSERT_NE(loaded, nullptr);
        ASSERT_EQ(loaded->GetSubParts().size(), composite->GetSubParts().size());
        EXPECT_NE(dynamic_cast<CTestStrip*>(Piece(loaded, 0)), nullptr);
        EXPECT_NE(dynamic_cast<CTestStrip*>(Piece(loaded, 1)), nullptr);
        auto* screw = dynamic_cast<CVirtualScrew*>(Piece(loaded, 2));
        ASSERT_NE(screw, nullptr);
        for (const auto& piece : loaded->GetSubParts())
        {
            EXPECT_EQ(piece->GetMaster(), loaded);
            // Pointers inside the copy must lead to the copy; one that still led to the source
            // model would dangle once that is gone.
            EXPECT_EQ(piece->GetModel(), copy.get());
        }
        EXPECT_EQ(screw->GetThroughHoles().size(), 2u);
        // Compares with the loaded screw, so the link between hole and occupant was rebuilt among
        // the new objects.
        EXPECT_EQ(Piece(loaded, 1)->GetHole(0)->GetOccupant(), screw);
        EXPECT_DOUBLE_EQ(loaded->GetWeight(), composite->GetWeight());
    }
}

} // namespace

// ---- the clipboard copy ----

TEST_F(CompositePartTest, CopyKeepsASelectedBoltWhoseOnlyHoleIsInAnUnselectedPiece)
{
    CTestComposite* composite = AddComposite(2);
    auto* bolt = new CTestBolt(m_model.get(), 0.5);
    bolt->AddToModel(m_model.get());
    ASSERT_EQ(Piece(composite, 0)->GetHole(1)->InsertOccupant(bolt, 0, 0), 1);
    // Selects the bolt alone. The strip that holds it stays unselected, and so does the composite,
    // so neither belongs in the copy.
    m_model->Select(m_view.get(), bolt, 1);

    ASSERT_TRUE(m_model->CopyToClipboard(m_view.get()));
    // The transfer mark must be taken back when copying ends, or later work on the model would
    // still count as a transfer.
    EXPECT_FALSE(CModel::IsClipboardTransfer());
    const std::vector<uint8_t> bytes = *m_services.clipboard.GetModelBytes();
    CArchive in(CArchive::Form::clipboard, bytes.data(), bytes.size());
    std::unique_ptr<CModel> copy(in.ReadOwnedAs<CModel>());
    in.EndLoading();
    ASSERT_EQ(copy->GetPartCount(), 1u) << "the bolt left the copy with the piece it was in";
    auto* copied = dynamic_cast<CTestBolt*>(copy->GetParts().front().get());
    ASSERT_NE(copied, nullptr);
    // Its hole was not copied, so the bolt must arrive without a reference to it.
    EXPECT_TRUE(copied->GetThroughHoles().empty());
    // The user's model is untouched.
    EXPECT_EQ(bolt->GetThroughHoles().size(), 1u);
    // The two parts are the composite and the bolt; the strips are not counted.
    EXPECT_EQ(m_model->GetPartCount(), 2u);
}
