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
#include "framework/Catalogue.h"
#include "framework/CompositePart.h"
#include "framework/Geometry.h"
#include "framework/Hole.h"
#include "framework/Part.h"
#include "framework/PartClassTable.h"
#include "framework/RenderState.h"
#include "framework/Screw.h"
#include "framework/SlaveBend.h"
#include "model/Block.h"
#include "model/Blocks.h"
#include "model/Engagement.h"
#include "model/Model.h"
#include "model/Motion.h"
#include "model/TolvaneDoc.h"
#include "model/Unit.h"
#include "model/Units.h"
#include "model/ViewPoints.h"
#include "parts/RegisterAllParts.h"
#include "parts/composite/CM3.h"
#include "parts/fasteners/Springs.h"
#include "platform/Archive.h"
#include "platform/FileIO.h"
#include "platform/MemoryServices.h"
#include "tests/parts/support/SampleDocuments.h"
#include "tests/support/DocJoinView.h"
#include "tests/support/TempFolder.h"
#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <limits>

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

// A hole that names a screw which does not list it, and a screw that lists a
// hole which does not name it, are undone as the file opens, whether the
// screw stands before or after the strips in the model's list; the joint
// that both sides name stays.
TEST_F(HostileFileTest, HalfJoinsOfHolesAndScrewsAreUndoneWhereverTheScrewStands)
{
    for (const bool screwFirst : {true, false})
    {
        SCOPED_TRACE(screwFirst ? "the screw first in the list" : "the screw last in the list");
        CTolvaneDoc doc;
        doc.OnNewDocument();
        CModel& model = *doc.GetModel();
        // The list takes each new part at its front.
        const auto add = [&model](int index)
        {
            CPart* part = model.CreatePart(index, false).release();
            part->AddToModel(&model);
            return part;
        };
        CPart* bolt = screwFirst ? nullptr : add(kBolt);
        CPart* named = add(kStrip);
        CPart* listed = add(kStrip);
        if (screwFirst)
            bolt = add(kBolt);
        auto* screw = dynamic_cast<CScrew*>(bolt);
        ASSERT_NE(screw, nullptr);
        ASSERT_EQ(model.GetParts().front().get() == bolt, screwFirst);
        // Both sides: hole 2 of the first strip (listing a hole takes it).
        screw->AddThroughHole(named->GetHole(2));
        // The screw alone: hole 1 of the second strip, let go; the hole
        // alone: hole 0 of the first.
        screw->AddThroughHole(listed->GetHole(1));
        listed->GetHole(1)->AssignOccupant(nullptr);
        named->GetHole(0)->AssignOccupant(bolt);
        ASSERT_EQ(screw->GetThroughHoles().size(), 2u);

        const std::vector<uint8_t> bytes = doc.StoreFile();
        EXPECT_TRUE(OpenSaveAndClose(bytes,
                                     [](CModel& opened)
                                     {
                                         int occupied = 0;
                                         const CScrew* only = nullptr;
                                         for (const auto& part : opened.GetParts())
                                         {
                                             for (const auto& hole : part->GetHoles())
                                                 if (CScrew* in = hole->GetOccupantScrew())
                                                 {
                                                     ++occupied;
                                                     only = in;
                                                     EXPECT_TRUE(in->HasThroughHole(hole.get()));
                                                 }
                                             if (const auto* each = dynamic_cast<const CScrew*>(part.get()))
                                             {
                                                 for (const CHole* hole : each->GetThroughHoles())
                                                     EXPECT_TRUE(hole->IsOccupiedBy(each));
                                             }
                                         }
                                         EXPECT_EQ(occupied, 1);
                                         ASSERT_NE(only, nullptr);
                                         EXPECT_EQ(only->GetThroughHoles().size(), 1u);
                                     }));
        EXPECT_TRUE(TakeMessageIds().empty());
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

constexpr int kMotor3 = 997;
constexpr int kTensionSpring = 249;

// Documents the program saved with one stored number or list altered to what
// the program never writes: a hole list shorter than the part's class makes,
// a piece's side far out, a spring's torsion, a motion's speed or direction,
// a bend's angle not a number. Each is refused with the format message by
// Open, Merge With and Paste, or its value is brought into the range the
// program keeps it in; none ends the program, hangs it or makes it build a
// flood of geometry.
class CraftedNumberTest : public HostileFileTest
{
protected:
    // Shades of this source leave each marked value stored once.
    void SetUp() override
    {
        HostileFileTest::SetUp();
        m_services.random.Seed(11);
    }

    std::filesystem::path Write(const std::vector<uint8_t>& bytes, const char* name = "crafted.mdl")
    {
        const std::filesystem::path path = m_folder.Path() / name;
        WriteFileAtomically(path, bytes);
        return path;
    }

    // Open, Merge With into a new document and Paste of the clipboard copy
    // all refuse with the format message, leaving the documents as they were.
    void ExpectRefusedEverywhere(const std::vector<uint8_t>& file, const std::vector<uint8_t>& clipboard)
    {
        const std::filesystem::path path = Write(file);
        TakeMessageIds();
        {
            CTolvaneDoc doc;
            EXPECT_FALSE(doc.OnOpenDocument(path));
            EXPECT_EQ(TakeMessageIds(), std::vector<int32_t>{CTolvaneDoc::kUnexpectedFormatId}) << "Open";
        }
        CTolvaneDoc target;
        ASSERT_TRUE(target.OnNewDocument());
        EXPECT_FALSE(target.MergeWith(path));
        EXPECT_EQ(TakeMessageIds(), std::vector<int32_t>{CTolvaneDoc::kUnexpectedFormatId}) << "Merge With";
        EXPECT_FALSE(target.IsMergePending());
        if (!clipboard.empty())
        {
            m_services.clipboard.SetModelBytes(clipboard);
            CDocJoinView view(target);
            EXPECT_FALSE(target.PasteModel(&view));
            EXPECT_EQ(TakeMessageIds(), std::vector<int32_t>{CTolvaneDoc::kUnexpectedFormatId}) << "Paste";
            EXPECT_FALSE(target.IsMergePending());
        }
        EXPECT_EQ(target.GetModel()->GetPartCount(), 0u);
    }

    // What the model's Copy puts on the clipboard with every part selected:
    // the whole model in the clipboard's form. (Copy itself reads its copy
    // back, and refuses a model it cannot read.)
    static std::vector<uint8_t> ClipboardCopy(CTolvaneDoc& doc)
    {
        const CModel::CClipboardTransfer transfer;
        CArchive ar(CArchive::Mode::store, CArchive::Form::clipboard);
        ar.WriteObject(doc.GetModel());
        return ar.TakeBytes();
    }
};

// The bytes with the one stored occurrence of `from` replaced by `to`.
template <class T> std::vector<uint8_t> Replaced(std::vector<uint8_t> bytes, T from, T to)
{
    uint8_t a[sizeof(T)], b[sizeof(T)];
    std::memcpy(a, &from, sizeof(T));
    std::memcpy(b, &to, sizeof(T));
    std::vector<size_t> at;
    for (size_t i = 0; i + sizeof(T) <= bytes.size(); ++i)
        if (std::memcmp(&bytes[i], a, sizeof(T)) == 0)
            at.push_back(i);
    EXPECT_EQ(at.size(), 1u) << "the marked value is stored once";
    if (at.size() == 1)
        std::memcpy(&bytes[at[0]], b, sizeof(T));
    return bytes;
}

// A new document holding one part of the catalogue index.
void AddOne(CTolvaneDoc& doc, int index)
{
    ASSERT_TRUE(doc.OnNewDocument());
    CDocJoinView view(doc);
    ASSERT_TRUE(doc.GetModel()->AddPart(&view, index));
    doc.GetModel()->Select(&view, nullptr, 0);
}

// The part or the first of its pieces that has holes, depth first.
CPart* WithHoles(CPart* part)
{
    if (!part->GetHoles().empty())
        return part;
    if (auto* composite = dynamic_cast<CCompositePart*>(part))
        for (const auto& piece : composite->GetSubParts())
            if (CPart* found = WithHoles(piece.get()))
                return found;
    return nullptr;
}

TEST_F(CraftedNumberTest, WheelsAndPulleysWithAShortHoleListAreRefused)
{
    // Classes whose hole placing reaches the hole they lack.
    for (int index : {635, 636, 853, 854, 855})
    {
        SCOPED_TRACE(index);
        CTolvaneDoc doc;
        AddOne(doc, index);
        CPart* part = WithHoles(doc.GetModel()->GetParts().front().get());
        ASSERT_NE(part, nullptr);
        part->GetHoles().pop_back();
        ExpectRefusedEverywhere(doc.StoreFile(), ClipboardCopy(doc));
    }
}

TEST_F(CraftedNumberTest, NoClassLetsAShortHoleListEndTheProgram)
{
    // Every class with its last hole gone: refused, or it opens, places its
    // holes and saves as the program does after an open.
    int refused = 0;
    for (int index : FactoryIndices(0, kCatalogueSize - 1))
    {
        SCOPED_TRACE(index);
        CTolvaneDoc doc;
        AddOne(doc, index);
        CPart* part = WithHoles(doc.GetModel()->GetParts().front().get());
        if (!part)
            continue;
        part->GetHoles().pop_back();
        const std::filesystem::path path = Write(doc.StoreFile());
        doc.OnCloseDocument();
        CTolvaneDoc opened;
        EXPECT_NO_THROW({
            if (opened.OnOpenDocument(path))
            {
                opened.GetModel()->BuildHoles();
                (void)opened.StoreFile();
            }
            else
                ++refused;
        });
        m_services.messages.m_shown.clear();
    }
    EXPECT_GT(refused, 0);
}

TEST_F(CraftedNumberTest, StoredNumbersOutsideWhatTheProgramWritesAreRefusedOrKeptInRange)
{
    constexpr float kInf = std::numeric_limits<float>::infinity();
    constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
    // A document with a marked value, and how to read the value back.
    struct SDocument
    {
        std::function<void(CTolvaneDoc&)> build;
        std::function<float(CModel&)> read;
    };
    const SDocument sidePlate{[](CTolvaneDoc& doc)
                              {
                                  AddOne(doc, kMotor3);
                                  CModel& model = *doc.GetModel();
                                  // A side plate of the motor stored as a
                                  // part of its own, its side marked.
                                  CPart* motor = model.GetParts().front().get();
                                  CDocJoinView view(doc);
                                  model.Select(&view, nullptr, 0);
                                  ASSERT_TRUE(model.InsertPart(&view, new CM3_A(&model, motor, 77777)));
                                  model.Select(&view, nullptr, 0);
                              },
                              {}};
    const SDocument spring{[](CTolvaneDoc& doc)
                           {
                               AddOne(doc, kTensionSpring);
                               auto* c043 = dynamic_cast<C043*>(doc.GetModel()->GetParts().front().get());
                               ASSERT_NE(c043, nullptr);
                               c043->AdjustTorsion(1);
                               ASSERT_EQ(c043->GetTorsion(), 0.3125f);
                           },
                           [](CModel& model)
                           { return dynamic_cast<C043*>(model.GetParts().front().get())->GetTorsion(); }};
    const SDocument motion{[](CTolvaneDoc& doc)
                           {
                               BuildSampleDocument(doc, 3);
                               ASSERT_TRUE(doc.GetModel()->GetMotions().SetMotionSpeed(0, 4321.0f));
                           },
                           [](CModel& model) { return model.GetMotions().GetMotionSpeed(0); }};
    const SDocument globalSpeed{[](CTolvaneDoc& doc)
                                {
                                    BuildSampleDocument(doc, 3);
                                    doc.GetModel()->GetMotions().SetSpeed(37.0f);
                                },
                                [](CModel& model) { return model.GetMotions().GetSpeed(); }};
    const SDocument bend{[](CTolvaneDoc& doc) { BuildSampleDocument(doc, 2); },
                         [](CModel& model)
                         {
                             const CBends* bends = dynamic_cast<CBendPart*>(FindPart(model, 10))->GetBends();
                             for (int i = 0; i < bends->GetCount(); ++i)
                                 if (!bends->GetAt(i)->IsSlave())
                                     return static_cast<CBend*>(bends->GetAt(i))->GetAngle();
                             return std::numeric_limits<float>::quiet_NaN();
                         }};
    // A strip turned about z (cos 0.6, sin 0.8) and moved along x, its
    // first column and translation marked.
    const SDocument placed{[](CTolvaneDoc& doc)
                           {
                               AddOne(doc, kStrip);
                               float m[16];
                               SetIdentityF(m);
                               m[0] = m[5] = 0.6f;
                               m[1] = 0.8f;
                               m[4] = -0.8f;
                               m[12] = 54321.5f;
                               doc.GetModel()->GetParts().front()->SetMatrix(m);
                           },
                           [](CModel& model)
                           {
                               float m[16];
                               return model.GetParts().front()->GetMatrix(m)[12];
                           }};
    const SDocument viewPoint{[](CTolvaneDoc& doc)
                              {
                                  AddOne(doc, kStrip);
                                  CDocJoinView view(doc);
                                  view.GetRenderState().m_modelView[12] = 4321.5f;
                                  doc.GetViewPoints()->Save(u"Marked", &view);
                              },
                              {}};
    // A strip's first hole with a bolt in it, the bolt slid along the slot
    // by a marked amount.
    const SDocument slid{[](CTolvaneDoc& doc)
                         {
                             AddOne(doc, kStrip);
                             CModel& model = *doc.GetModel();
                             CDocJoinView view(doc);
                             CHole* hole = FindPart(model, kStrip)->GetHole(0);
                             ASSERT_EQ(hole->OnPick(&view, &model, 0, 1), 1);
                             model.Select(&view, nullptr, 0);
                             hole->SetSlotOffset(CTriplet(0.015625, 0, 0));
                         },
                         [](CModel& model) { return float(FindPart(model, kStrip)->GetHole(0)->GetSlotOffset().x); }};
    using SColumn = std::array<float, 2>;
    const auto firstColumnTimes = [](float scale)
    {
        return [scale](const std::vector<uint8_t>& bytes)
        { return Replaced(bytes, SColumn{0.6f, 0.8f}, SColumn{0.6f * scale, 0.8f * scale}); };
    };
    struct SCase
    {
        const char* name;
        const SDocument& document;
        std::function<std::vector<uint8_t>(const std::vector<uint8_t>&)> alter;
        bool onClipboard; // the marked value is copied with the parts
        bool refused;
        std::function<bool(float)> kept; // what reads back when not refused
    };
    const auto asInt = [](int32_t from, int32_t to)
    { return [from, to](const std::vector<uint8_t>& bytes) { return Replaced(bytes, from, to); }; };
    const auto asFloat = [](float from, float to)
    { return [from, to](const std::vector<uint8_t>& bytes) { return Replaced(bytes, from, to); }; };
    // A row's direction is stored just after its speed.
    const auto directionAfterSpeed = [](const std::vector<uint8_t>& bytes)
    {
        std::vector<uint8_t> marked = Replaced(bytes, 4321.0f, 4321.0f);
        std::vector<uint8_t> speed(sizeof(float));
        const float marker = 4321.0f;
        std::memcpy(speed.data(), &marker, sizeof(float));
        const auto at = std::search(marked.begin(), marked.end(), speed.begin(), speed.end());
        const int32_t direction = 2147483647;
        if (at != marked.end())
            std::memcpy(&*(at + sizeof(float)), &direction, sizeof(direction));
        return marked;
    };
    const auto asDouble = [](double from, double to)
    { return [from, to](const std::vector<uint8_t>& bytes) { return Replaced(bytes, from, to); }; };
    const auto is = [](float want) { return [want](float got) { return got == want; }; };
    const SCase cases[] = {
        {"a side plate's side of 2147483647", sidePlate, asInt(77777, 2147483647), true, true, {}},
        {"a side plate's side of 0", sidePlate, asInt(77777, 0), true, true, {}},
        {"a spring's torsion of +inf", spring, asFloat(0.3125f, kInf), true, false, is(0.5f)},
        {"a spring's torsion of 100000", spring, asFloat(0.3125f, 100000.0f), true, false, is(0.5f)},
        {"a spring's torsion of -100000", spring, asFloat(0.3125f, -100000.0f), true, false, is(-0.5f)},
        {"a spring's torsion that is not a number", spring, asFloat(0.3125f, kNaN), true, true, {}},
        {"a motion's speed that is not a number", motion, asFloat(4321.0f, kNaN), false, true, {}},
        {"a motion's speed beyond the int range", motion, asFloat(4321.0f, 1e30f), false, false,
         is(CMotion::kMaxRowSpeed)},
        {"a negative motion speed", motion, asFloat(4321.0f, -5.0f), false, false, is(CMotion::kMinSpeed)},
        {"a motion's direction of 2147483647", motion, directionAfterSpeed, false, true, {}},
        {"a global speed of +inf", globalSpeed, asFloat(37.0f, kInf), false, false,
         is(CMotion::kMaxGlobalSpeed)},
        {"a bend angle of +inf", bend, asFloat(70.0f, kInf), true, true, {}},
        {"a bend angle that is not a number", bend, asFloat(70.0f, kNaN), true, true, {}},
        {"a part's x translation that is not a number", placed, asFloat(54321.5f, kNaN), true, true, {}},
        {"a part's x translation of +inf", placed, asFloat(54321.5f, kInf), true, true, {}},
        {"a part's x translation of -1e30", placed, asFloat(54321.5f, -1e30f), true, true, {}},
        {"a part's rotation column scaled to 1e30", placed, firstColumnTimes(1e30f), true, true, {}},
        {"a part's x translation of 500000", placed, asFloat(54321.5f, 500000.0f), true, false,
         is(500000.0f)},
        {"a hole's slot offset that is not a number", slid, asDouble(0.015625, double(kNaN)), true, true, {}},
        {"a hole's slot offset of -inf", slid, asDouble(0.015625, -double(kInf)), true, true, {}},
        {"a hole's slot offset of 5.6e14", slid, asDouble(0.015625, 5.6e14), true, true, {}},
        {"a hole's slot offset of a sixty-fourth", slid, asDouble(0.015625, 0.015625), true, false, is(0.015625f)},
        {"a viewpoint's camera that is not a number", viewPoint, asFloat(4321.5f, kNaN), false, true, {}},
        {"a viewpoint's camera of -inf", viewPoint, asFloat(4321.5f, -kInf), false, true, {}},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        CTolvaneDoc doc;
        c.document.build(doc);
        const std::vector<uint8_t> file = c.alter(doc.StoreFile());
        if (c.refused)
        {
            ExpectRefusedEverywhere(file,
                                    c.onClipboard ? c.alter(ClipboardCopy(doc)) : std::vector<uint8_t>());
            continue;
        }
        CTolvaneDoc opened;
        ASSERT_TRUE(opened.OnOpenDocument(Write(file)));
        EXPECT_TRUE(TakeMessageIds().empty());
        const float kept = c.document.read(*opened.GetModel());
        EXPECT_TRUE(c.kept(kept)) << kept;
        // Saved, the value is the one kept, and reads back the same.
        const std::vector<uint8_t> saved = opened.StoreFile();
        CTolvaneDoc again;
        ASSERT_TRUE(again.OnOpenDocument(Write(saved, "again.mdl")));
        EXPECT_TRUE(again.StoreFile() == saved);
    }
}

TEST_F(CraftedNumberTest, ABendMadeWithAnAngleFarOutTakesOffWholeTurnsAtOnce)
{
    // The factory bend of a side plate is the side times 90 degrees; taken
    // off 360 at a time in single precision, such an angle never ends.
    struct SCase
    {
        double angle, direction;
        float wantAngle, wantDirection;
    };
    const SCase cases[] = {
        {2147483647.0 * 90, 0, 0, 0},
        {-1e30, 1e30, 0, 0},
        // As taking off a turn at a time gives.
        {810, 630, 450, 90},
        {-810, -450, -450, 90},
        {451, 271, 91, -89},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.angle);
        const CBend bend(nullptr, c.direction, 1.0, c.angle, 0.0);
        EXPECT_GE(bend.GetAngle(), -450.0f);
        EXPECT_LE(bend.GetAngle(), 450.0f);
        EXPECT_GT(bend.GetDirection(), -90.0f);
        EXPECT_LE(bend.GetDirection(), 90.0f);
        if (std::fabs(c.angle) < 1e6)
        {
            EXPECT_EQ(bend.GetAngle(), c.wantAngle);
            EXPECT_EQ(bend.GetDirection(), c.wantDirection);
        }
    }
}

} // namespace
