// Crafted documents whose references name objects that loading deletes: an
// object that only a viewpoint's dropped list holds, a bend of a part that
// the fix-up drops, another part's bend lines. Each goes through the real
// open, save and close path; under the sanitizers a reference left pointing
// at a deleted object shows at once. Files that cannot be trusted fail with
// the format message; units and engagements that name what the model does
// not own are dropped and the rest of the file opens.

#include "framework/Bend.h"
#include "framework/BendPart.h"
#include "framework/Bends.h"
#include "framework/Hole.h"
#include "framework/Screw.h"
#include "framework/SlaveBend.h"
#include "model/Block.h"
#include "model/Blocks.h"
#include "model/Engagement.h"
#include "model/Model.h"
#include "model/TolvaneDoc.h"
#include "model/Unit.h"
#include "model/Units.h"
#include "parts/RegisterAllParts.h"
#include "platform/Archive.h"
#include "platform/FileIO.h"
#include "platform/MemoryServices.h"
#include "tests/parts/support/SampleDocuments.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace
{

constexpr int kStrip = 10;
constexpr int kBolt = 239;

class HostileFileTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_services.Install();
        m_services.random.Seed(5);
        RegisterAllParts();
    }
    void TearDown() override { InstallServices({}); }

    std::vector<int32_t> TakeMessageIds()
    {
        std::vector<int32_t> ids;
        for (const auto& shown : m_services.messages.m_shown)
            ids.push_back(shown.stringId);
        m_services.messages.m_shown.clear();
        return ids;
    }

    // The document's file with the objects given in its last viewpoint's
    // last list, which the reader skips and the archive keeps until it goes:
    // an object written there first is held by nothing of the model.
    static std::vector<uint8_t> StoreWithKept(CTolvaneDoc& doc, const std::vector<const CObject*>& kept)
    {
        CArchive ar(CArchive::Mode::store, CArchive::Form::file);
        ar.SetDocument(&doc);
        doc.Serialize(ar);
        const size_t end = ar.Bytes().size();
        for (const CObject* object : kept)
            ar.WriteObject(object);
        std::vector<uint8_t> bytes = ar.TakeBytes();
        EXPECT_EQ(bytes[end - 2], 0);
        EXPECT_EQ(bytes[end - 1], 0);
        bytes[end - 2] = uint8_t(kept.size());
        return bytes;
    }

    // With TOLVANE_WRITE_DOCUMENT_CORPUS set, the crafted file joins the
    // document fuzzer's corpus, which the normal run replays, with its colour
    // table stored empty as the seeds are.
    static void OfferToCorpus(const std::string& name, const CModel& model, const std::vector<uint8_t>& bytes)
    {
        if (!std::getenv("TOLVANE_WRITE_DOCUMENT_CORPUS"))
            return;
        std::string file = "crafted-";
        for (char c : name)
            file += c == ' ' || c == '\'' ? '-' : c;
        WriteFileAtomically(std::filesystem::path(TOLVANE_SOURCE_DIR) / "tests/data/document-corpus" /
                                (file + ".mdl"),
                            WithEmptyColourTable(model, bytes));
    }

    // Opens the bytes as a file; when they open, saves, opens the save
    // again and closes. Answers whether the first open succeeded.
    bool OpenSaveAndClose(const std::vector<uint8_t>& bytes, const std::function<void(CModel&)>& check = {})
    {
        const std::filesystem::path path = m_folder.Path() / "crafted.mdl";
        WriteFileAtomically(path, bytes);
        CTolvaneDoc doc;
        if (!doc.OnOpenDocument(path))
            return false;
        if (check)
            check(*doc.GetModel());
        const std::filesystem::path again = m_folder.Path() / "again.mdl";
        EXPECT_TRUE(doc.OnSaveDocument(again));
        CTolvaneDoc reopened;
        EXPECT_TRUE(reopened.OnOpenDocument(again));
        EXPECT_TRUE(reopened.StoreFile() == ReadWholeFile(again));
        doc.OnCloseDocument();
        return true;
    }

    SMemoryServices m_services;
    CTempFolder m_folder{"hostile"};
};

CBendPart* Bendable(CPart* part)
{
    auto* bendable = dynamic_cast<CBendPart*>(part);
    EXPECT_NE(bendable, nullptr);
    return bendable;
}

CBend* AddRawBend(CBendPart* part, CBends* owner, double offset)
{
    auto bend = std::make_unique<CBend>(owner, 0.0, offset, 30.0, 0.0);
    CBend* raw = bend.get();
    part->GetBends()->InsertSorted(std::move(bend));
    return raw;
}

// A part of the index standalone: it names no model.
std::unique_ptr<CPart> Standalone(CModel& model, int index)
{
    std::unique_ptr<CPart> part = model.CreatePart(index, true);
    EXPECT_NE(part, nullptr);
    return part;
}

// A part built with the model (holes, bend lines) that then names no model
// and stands in its list: a file that lists it has the fix-up drop it.
CPart* Foreign(CModel& model, int index)
{
    CPart* part = model.CreatePart(index, false).release();
    for (const auto& hole : part->GetHoles())
        model.UnregisterObject(hole->GetId(), hole.get());
    model.UnregisterObject(part->GetPartId(), part);
    part->SetModel(nullptr);
    model.AddToPartList(part);
    return part;
}

TEST_F(HostileFileTest, ReferencesToWhatOnlyAViewpointHoldsFailTheOpen)
{
    struct SCase
    {
        const char* name;
        int sample;
        // Rewires a reference of the model to the stray object and answers it.
        std::function<const CObject*(CModel&, std::vector<std::unique_ptr<CObject>>&)> rewire;
    };
    const SCase cases[] = {
        {"a part's block", 1,
         [](CModel& model, auto& strays) -> const CObject*
         {
             strays.push_back(std::make_unique<CBlock>(u"Stray"));
             model.GetParts().front()->SetBlock(static_cast<CBlock*>(strays.back().get()));
             return strays.back().get();
         }},
        {"a part's master", 1,
         [](CModel& model, auto& strays) -> const CObject*
         {
             strays.push_back(Standalone(model, kStrip));
             model.GetParts().front()->SetMaster(static_cast<CPart*>(strays.back().get()));
             return strays.back().get();
         }},
        {"a linked part", 1,
         [](CModel& model, auto& strays) -> const CObject*
         {
             strays.push_back(model.CreatePart(kStrip, false));
             model.GetParts().front()->Link(static_cast<CPart*>(strays.back().get()), 0);
             return strays.back().get();
         }},
        {"a hole's occupant", 2,
         [](CModel& model, auto& strays) -> const CObject*
         {
             // A stray bolt that holds the hole, so that the fix-up finds
             // nothing wrong with the occupant itself.
             strays.push_back(model.CreatePart(kBolt, false));
             auto* bolt = dynamic_cast<CScrew*>(strays.back().get());
             bolt->AddThroughHole(FindPart(model, kStrip)->GetHole(5));
             return strays.back().get();
         }},
        {"a screw's hole", 1,
         [](CModel& model, auto& strays) -> const CObject*
         {
             strays.push_back(model.CreatePart(kStrip, false));
             auto* screw = dynamic_cast<CScrew*>(FindPart(model, kBolt));
             CHole* hole = static_cast<CPart*>(strays.back().get())->GetHole(0);
             screw->AddThroughHole(hole);
             return strays.back().get();
         }},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        std::vector<std::unique_ptr<CObject>> strays;
        CTolvaneDoc doc;
        BuildSampleDocument(doc, c.sample);
        const CObject* stray = c.rewire(*doc.GetModel(), strays);
        const std::vector<uint8_t> bytes = StoreWithKept(doc, {stray});
        OfferToCorpus(c.name, *doc.GetModel(), bytes);
        TakeMessageIds();
        EXPECT_FALSE(OpenSaveAndClose(bytes));
        EXPECT_EQ(TakeMessageIds(), std::vector<int32_t>{CTolvaneDoc::kUnexpectedFormatId});
        // Merge With reads the same way.
        WriteFileAtomically(m_folder.Path() / "merge.mdl", bytes);
        EXPECT_FALSE(doc.MergeWith(m_folder.Path() / "merge.mdl"));
        EXPECT_EQ(TakeMessageIds(), std::vector<int32_t>{CTolvaneDoc::kUnexpectedFormatId});
        doc.OnCloseDocument();
    }
}

TEST_F(HostileFileTest, UnitsAndEngagementsNamingWhatOnlyAViewpointHoldsAreDropped)
{
    struct SCase
    {
        const char* name;
        std::function<void(CModel&, CPart* stray)> rewire;
        size_t units, engagements;
    };
    const SCase cases[] = {
        {"a unit's master", [](CModel& model, CPart* stray) { model.FindUnit(u"Crank")->AddMaster(stray); },
         0, 1},
        {"a unit's stop", [](CModel& model, CPart* stray) { model.FindUnit(u"Crank")->AddStop(stray, true); },
         0, 1},
        {"a unit's pivot", [](CModel& model, CPart* stray) { model.FindUnit(u"Crank")->SetPivot(stray); }, 0,
         1},
        {"an engagement's part",
         [](CModel& model, CPart* stray) {
             model.GetEngagements().Add(std::make_unique<CEngagement>(model.GetParts().front().get(), stray));
         },
         1, 1},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        CTolvaneDoc doc;
        BuildSampleDocument(doc, 3);
        // Registered with the model, so that it passes for one of its own
        // while the file is read, but in none of its lists.
        std::unique_ptr<CPart> stray = doc.GetModel()->CreatePart(kStrip, false);
        c.rewire(*doc.GetModel(), stray.get());
        const std::vector<uint8_t> bytes = StoreWithKept(doc, {stray.get()});
        OfferToCorpus(c.name, *doc.GetModel(), bytes);
        EXPECT_TRUE(OpenSaveAndClose(bytes,
                                     [&c](CModel& model)
                                     {
                                         EXPECT_EQ(model.GetUnits()->GetCount(), c.units);
                                         EXPECT_EQ(model.GetEngagements().GetCount(), c.engagements);
                                         EXPECT_EQ(model.GetPartCount(), 3u);
                                     }));
        EXPECT_TRUE(TakeMessageIds().empty());
        doc.OnCloseDocument();
    }
}

TEST_F(HostileFileTest, BendsNamingAnotherPartsLinesFailTheOpenAndNeverReachThemOnTheWayOut)
{
    struct SCase
    {
        const char* name;
        // Rewires the bent strip's lines to the other strip's; true when
        // the other strip names no model, so that the fix-up drops it.
        std::function<void(CBendPart* strip, CBendPart* other)> rewire;
        bool otherDropped;
    };
    const SCase cases[] = {
        {"an extra line of a dropped part's bend",
         [](CBendPart* strip, CBendPart* other)
         {
             CBend* bend = AddRawBend(other, other->GetBends(), 1.0);
             strip->GetBends()->InsertSorted(std::make_unique<CSlaveBend>(bend, 1));
         },
         true},
        {"a bend owned by a dropped part's lines",
         [](CBendPart* strip, CBendPart* other) { AddRawBend(strip, other->GetBends(), 2.0); }, true},
        {"a bend owned by another part's lines",
         [](CBendPart* strip, CBendPart* other) { AddRawBend(strip, other->GetBends(), 2.0); }, false},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        CTolvaneDoc doc;
        BuildSampleDocument(doc, 2);
        CModel& model = *doc.GetModel();
        CBendPart* strip = Bendable(FindPart(model, kStrip));
        CPart* otherPart = nullptr;
        if (c.otherDropped)
            otherPart = Foreign(model, kStrip);
        else
        {
            otherPart = model.CreatePart(kStrip, false).release();
            otherPart->SetBlock(model.GetCurrentBlock());
            otherPart->AddToModel(&model);
        }
        c.rewire(strip, Bendable(otherPart));
        const std::vector<uint8_t> bytes = StoreWithKept(doc, {});
        OfferToCorpus(c.name, *doc.GetModel(), bytes);
        TakeMessageIds();
        EXPECT_FALSE(OpenSaveAndClose(bytes));
        EXPECT_EQ(TakeMessageIds(), std::vector<int32_t>{CTolvaneDoc::kUnexpectedFormatId});
        // A read that fails part way frees the lines in its own order.
        for (size_t length = bytes.size() / 4; length < bytes.size(); length += 97)
        {
            const std::vector<uint8_t> prefix(bytes.begin(), bytes.begin() + std::ptrdiff_t(length));
            EXPECT_FALSE(OpenSaveAndClose(prefix)) << length;
        }
        TakeMessageIds();
        // Closing the crafted document itself frees the lines in any order.
        doc.OnCloseDocument();
    }
}

} // namespace
