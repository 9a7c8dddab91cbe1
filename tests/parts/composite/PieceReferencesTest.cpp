// References held by the pieces of composites when the part they name goes:
// the user links a piece that a click selects alone (a hinge's pin) to a
// strip and deletes the strip, cuts it, undoes and redoes the deletion or
// closes the document; a composite goes with its pieces while other parts
// still link to one of them. Every way ends in a save and a reopen: under the
// sanitizers a piece left naming a deleted part shows at once, and the
// address checks show it without them.

#include "framework/CompositePart.h"
#include "framework/Hole.h"
#include "framework/InputFlags.h"
#include "framework/PartChains.h"
#include "framework/RenderState.h"
#include "model/Engagement.h"
#include "model/Model.h"
#include "model/TolvaneDoc.h"
#include "model/Unit.h"
#include "model/Units.h"
#include "parts/RegisterAllParts.h"
#include "platform/MemoryServices.h"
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

// Every composite class with a piece that a click selects on its own.
const std::vector<int> kClassesWithALoosePiece = {464, 492, 495, 515, 589, 671, 927,  929,  931,
                                                  943, 948, 973, 979, 988, 997, 1002, 1008, 1013};

// Which of the parts (compared by address, never followed) some part, piece,
// hole or unit of the model still names.
std::string NamesOf(CModel& model, const std::vector<const CPart*>& gone)
{
    const auto isGone = [&gone](const CPart* p)
    { return std::find(gone.begin(), gone.end(), p) != gone.end(); };
    std::string found;
    for (const auto& top : model.GetParts())
        ForEachPiece(top.get(),
                     [&](CPart* part)
                     {
                         const std::string who = part->GetRuntimeClass()->m_className;
                         if (isGone(part))
                             found += who + " is still in the model; ";
                         if (isGone(part->GetMaster()))
                             found += who + " follows it; ";
                         for (const CPart* linked : part->GetLinkedParts())
                             if (isGone(linked))
                                 found += who + " links to it; ";
                         for (const auto& hole : part->GetHoles())
                             if (isGone(hole->GetOccupant()))
                                 found += "a hole of " + who + " holds it; ";
                     });
    for (size_t i = 0; i < model.GetUnits()->GetCount(); ++i)
        if (!model.GetUnits()->GetAt(i)->RefersOnlyTo([&](const CPart* p) { return !isGone(p); }))
            found += "a unit names it; ";
    for (size_t i = 0; i < model.GetEngagements().GetCount(); ++i)
        if (!model.GetEngagements().GetAt(i)->RefersOnlyTo([&](const CPart* p) { return !isGone(p); }))
            found += "an engagement names it; ";
    return found;
}

class PieceReferencesTest : public ::testing::Test
{
public:
    void SetUp() override
    {
        m_services.Install();
        m_services.random.Seed(3);
        RegisterAllParts();
        ASSERT_TRUE(m_doc.OnNewDocument());
        m_view = std::make_unique<CDocJoinView>(m_doc);
    }
    void TearDown() override
    {
        m_view.reset();
        m_doc.OnCloseDocument();
        InstallServices({});
    }

    CModel& Model() { return *m_doc.GetModel(); }

    // As the parts pane adds a part with nothing selected.
    CPart* Add(int index)
    {
        Model().DeselectAll(m_view.get());
        std::unique_ptr<CPart> part = Model().CreatePart(index, false);
        EXPECT_NE(part, nullptr) << index;
        CPart* added = part.get();
        EXPECT_TRUE(Model().InsertPart(m_view.get(), part.release()));
        Model().DeselectAll(m_view.get());
        return added;
    }

    void Click(CPart* part, uint32_t keys = 0) { Model().ProcessPick(m_view.get(), {part}, keys); }

    // The first piece of the composite that a click selects on its own.
    CPart* LoosePiece(CPart* composite)
    {
        for (const auto& piece : static_cast<CCompositePart*>(composite)->GetSubParts())
        {
            Model().DeselectAll(m_view.get());
            Click(piece.get());
            const bool alone = Model().CountSelected(m_view.get()) == 1 &&
                               Model().GetFirstSelected(m_view.get()) == piece.get();
            Model().DeselectAll(m_view.get());
            if (alone)
                return piece.get();
        }
        return nullptr;
    }

    // Click one, Shift-click the other, Part > Link with both boxes ticked.
    void LinkBothWays(CPart* a, CPart* b)
    {
        Click(a);
        Click(b, kMouseShiftKey);
        CPart* first = Model().GetFirstSelected(m_view.get());
        CPart* second = Model().GetFirstSelected(m_view.get(), true);
        ASSERT_TRUE(first && second);
        ASSERT_TRUE((first == a && second == b) || (first == b && second == a));
        first->Link(second, 0);
        second->Link(first, 0);
        ASSERT_TRUE(a->IsLinked(b) && b->IsLinked(a));
    }

    void DeleteByClick(CPart* part)
    {
        Model().DeselectAll(m_view.get());
        Click(part);
        ASSERT_TRUE(Model().DeleteSelected(m_view.get()));
    }

    // Saves, reopens and saves the reopened document again.
    void SaveAndReopen(const std::string& name)
    {
        const std::filesystem::path path = m_folder.Path() / (name + ".mdl");
        ASSERT_TRUE(m_doc.OnSaveDocument(path));
        CTolvaneDoc reopened;
        ASSERT_TRUE(reopened.OnOpenDocument(path));
        reopened.GetModel()->BuildHoles();
        EXPECT_TRUE(reopened.OnSaveDocument(m_folder.Path() / (name + "-again.mdl")));
        reopened.OnCloseDocument();
    }

    SMemoryServices m_services;
    CTempFolder m_folder{"piece-references"};
    CTolvaneDoc m_doc;
    std::unique_ptr<CDocJoinView> m_view;
};

TEST_F(PieceReferencesTest, DeletingAStripLinkedToALoosePieceLeavesNothingNamingIt)
{
    for (int index : kClassesWithALoosePiece)
    {
        SCOPED_TRACE("index " + std::to_string(index));
        CPart* composite = Add(index);
        CPart* strip = Add(kStrip);
        CPart* piece = LoosePiece(composite);
        ASSERT_NE(piece, nullptr);
        LinkBothWays(piece, strip);
        DeleteByClick(strip);
        EXPECT_EQ(NamesOf(Model(), {strip}), "");
        EXPECT_FALSE(piece->IsLinked(strip));
        SaveAndReopen("linked-" + std::to_string(index));
        // The next class in a model of its own.
        ASSERT_TRUE(m_doc.OnNewDocument());
    }
}

// Each way the strip goes, or the whole model with it.
TEST_F(PieceReferencesTest, EveryWayTheLinkedStripGoesLeavesASavableModel)
{
    struct SWay
    {
        const char* name;
        std::function<void(PieceReferencesTest&, CPart* strip)> go;
        // Whether the strip is back (and linked again) afterwards.
        bool stripBack;
    };
    const SWay ways[] = {
        {"delete", [](PieceReferencesTest& t, CPart* strip) { t.DeleteByClick(strip); }, false},
        {"cut",
         [](PieceReferencesTest& t, CPart* strip)
         {
             t.Model().DeselectAll(t.m_view.get());
             t.Click(strip);
             ASSERT_TRUE(t.Model().CutToClipboard(t.m_view.get()));
         },
         false},
        {"delete and undo",
         [](PieceReferencesTest& t, CPart* strip)
         {
             t.DeleteByClick(strip);
             ASSERT_TRUE(t.m_doc.Undo());
         },
         true},
        {"delete, undo and redo",
         [](PieceReferencesTest& t, CPart* strip)
         {
             t.DeleteByClick(strip);
             ASSERT_TRUE(t.m_doc.Undo());
             ASSERT_TRUE(t.m_doc.Redo());
         },
         false},
    };
    for (const SWay& way : ways)
    {
        SCOPED_TRACE(way.name);
        ASSERT_TRUE(m_doc.OnNewDocument());
        CPart* hinge = Add(464);
        CPart* strip = Add(kStrip);
        CPart* pin = LoosePiece(hinge);
        ASSERT_NE(pin, nullptr);
        LinkBothWays(pin, strip);
        way.go(*this, strip);
        // Undo and redo put another model in place: its pieces are asked.
        size_t strips = 0, linkedPins = 0;
        for (const auto& top : Model().GetParts())
            ForEachPiece(top.get(),
                         [&](CPart* part)
                         {
                             strips += part->GetCatalogueIndex() == kStrip;
                             linkedPins +=
                                 part->GetCatalogueIndex() != kStrip && !part->GetLinkedParts().empty();
                         });
        EXPECT_EQ(strips, way.stripBack ? 1u : 0u);
        EXPECT_EQ(linkedPins, way.stripBack ? 1u : 0u);
        if (!way.stripBack)
        {
            EXPECT_EQ(NamesOf(Model(), {strip}), "");
        }
        SaveAndReopen(std::string("way-") + std::to_string(&way - ways));
    }
    // Closing with the link in place.
    ASSERT_TRUE(m_doc.OnNewDocument());
    CPart* hinge = Add(464);
    LinkBothWays(LoosePiece(hinge), Add(kStrip));
    m_doc.OnCloseDocument();
    ASSERT_TRUE(m_doc.OnNewDocument());
}

// The hinge goes with its pieces while a strip, a piece of another hinge, a
// unit and an engagement still name its pin.
TEST_F(PieceReferencesTest, ACompositeGoesWithItsPiecesWhileOthersNameOne)
{
    CPart* hinge = Add(464);
    CPart* other = Add(464);
    CPart* strip = Add(kStrip);
    CPart* pin = LoosePiece(hinge);
    CPart* otherPin = LoosePiece(other);
    ASSERT_TRUE(pin && otherPin);
    LinkBothWays(pin, strip);
    Model().DeselectAll(m_view.get());
    LinkBothWays(otherPin, pin);
    CUnit* unit = Model().NewUnit(u"Pin");
    ASSERT_NE(unit, nullptr);
    unit->AddMaster(strip);
    unit->AddStop(pin, true);
    ASSERT_NE(Model().GetEngagements().Add(std::make_unique<CEngagement>(pin, otherPin)), nullptr);
    // Another view moves the pin with the strip; a third moves the strip
    // and stops at the pin.
    CDocJoinView moving(m_doc), stopping(m_doc);
    moving.SetTemporaryUnit(new CUnit(u""));
    moving.GetTemporaryUnit()->AddMaster(pin);
    moving.GetTemporaryUnit()->AddStop(strip, true);
    stopping.SetTemporaryUnit(new CUnit(u""));
    stopping.GetTemporaryUnit()->AddMaster(strip);
    stopping.GetTemporaryUnit()->AddStop(pin, true);

    std::vector<const CPart*> gone;
    ForEachPiece(hinge, [&gone](CPart* part) { gone.push_back(part); });
    Model().DeselectAll(m_view.get());
    Model().Select(m_view.get(), hinge, 1);
    ASSERT_TRUE(Model().DeleteSelected(m_view.get()));
    EXPECT_EQ(NamesOf(Model(), gone), "");
    EXPECT_TRUE(strip->GetLinkedParts().empty());
    EXPECT_TRUE(otherPin->GetLinkedParts().empty());
    EXPECT_EQ(moving.GetTemporaryUnit(), nullptr);
    ASSERT_NE(stopping.GetTemporaryUnit(), nullptr);
    EXPECT_TRUE(stopping.GetTemporaryUnit()->GetStops().empty());
    // The unit keeps its master; the engagement lost a part.
    ASSERT_EQ(Model().GetUnits()->GetCount(), 1u);
    EXPECT_EQ(Model().GetEngagements().GetCount(), 0u);
    SaveAndReopen("composite-gone");
}

} // namespace
