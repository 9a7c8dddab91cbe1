// Documents the program saved with one stored number or list altered to what
// the program never writes: a hole list shorter than the part's class makes,
// a piece's side far out, a spring's torsion, a motion's speed or direction,
// a bend's angle not a number or beyond any turn. Each is refused with the
// format message by Open, Merge With and Paste, or its value is brought into
// the range the program keeps it in; none ends the program, hangs it or
// makes it build a flood of geometry.

#include "framework/Bend.h"
#include "framework/BendPart.h"
#include "framework/Bends.h"
#include "framework/CompositePart.h"
#include "framework/Hole.h"
#include "framework/Part.h"
#include "model/Catalogue.h"
#include "model/Model.h"
#include "model/Motion.h"
#include "model/PartClassTable.h"
#include "model/TolvaneDoc.h"
#include "parts/RegisterAllParts.h"
#include "parts/composite/CM3.h"
#include "parts/fasteners/Springs.h"
#include "platform/Archive.h"
#include "platform/FileIO.h"
#include "platform/MemoryServices.h"
#include "tests/parts/support/SampleDocuments.h"
#include "tests/support/DocJoinView.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <string>
#include <vector>

namespace
{

constexpr int kMotor3 = 997;
constexpr int kTensionSpring = 249;

class CraftedNumberTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_services.Install();
        m_services.random.Seed(11);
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

    SMemoryServices m_services;
    CTempFolder m_folder{"crafted-numbers"};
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
