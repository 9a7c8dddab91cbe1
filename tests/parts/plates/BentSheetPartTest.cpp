// The bent sheet parts that carry rods, hang or join: their catalogue checks
// and constants, the bearings' boss holes and grub screw, and the trunnions'
// bend records with their version gate.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <vector>

#include "framework/Bend.h"
#include "framework/BendPart.h"
#include "framework/BendablePart.h"
#include "framework/Bends.h"
#include "framework/GeneralBend.h"
#include "framework/Hole.h"
#include "model/Model.h"
#include "model/TolvaneDoc.h"
#include "parts/RegisterAllParts.h"
#include "parts/plates/RegisterSheetPlates.h"
#include "platform/Archive.h"
#include "platform/MemoryServices.h"
#include "tests/parts/support/FamilyChecks.h"
#include "tests/parts/support/FamilyFixtures.h"
#include "tests/support/Frames.h"
#include "tests/support/GLContext.h"
#include "tests/support/JoinView.h"
#include "tests/support/TempFolder.h"

namespace
{

class BentSheetPartModelTest : public GLTest
{
protected:
    void SetUp() override
    {
        GLTest::SetUp();
        RegisterAllParts();
    }
};

TEST_F(BentSheetPartModelTest, EveryClassPassesTheCatalogueChecks)
{
    EXPECT_TRUE(RegisterSheetPlateClasses());
    CheckCatalogueClasses(BentSheetPartIndices());
}

using BentSheetPartTest = CFamilyPartTest<CPart>;

// A line as the bend list keeps it: direction below 180, the offset signed.
struct SLine
{
    double direction, offset, angle;
};

struct SRow
{
    int index;
    const char* name;
    double thickness;
    double weight;
    int holes;
    int reference; // -1: none
    int lines;     // lines of the list, slave lines too; -1: a rigid part
    int masters;
    std::vector<SLine> some; // master bends that must be among them
};

TEST_F(BentSheetPartTest, EveryClassAnswersItsConstantsAndFactoryBends)
{
    const double d = (0.4375 - 0.024) / 2;
    const double s212a = (0.016 + 0.078125) * 2 * M_PI / 20;
    const double a236 = 6.75 - 0.012;
    const double b236 = 2.25 - 0.012;
    const double coil = -std::atan2(0.03125, 0.6102543729598173) * 180 / M_PI;
    const std::vector<SRow> rows = {
        {472, "C116a", 0.024, 3.0, 6, 1, 2, 2, {{0, -d, -90}, {0, d, -90}}},
        {593,
         "C166",
         0.024,
         2.0,
         6,
         1,
         4,
         4,
         {{0, -d - 0.34375, 30}, {0, -d, -120}, {0, d, -120}, {0, d + 0.34375, 30}}},
        {486, "C126", 0.028, 4.8, 7, 2, 1, 1, {{90, -(0.25 - 0.014), 90}}},
        {487, "C126a", 0.028, 16.0 / 3, 7, -1, 0, 0, {}},
        // five masters and twelve slave lines; three tilted lines
        {286, "C057", 0, 2.0, 1, 0, 17, 5, {{0, 0.45, -270}, {0, 0.875, 45}, {0, 1.1, 0}, {0, 1.75, 225}}},
        {287, "C057a", 0.036, 2.0, 1, -1, -1, 0, {}},
        {289, "C057b_2", 0, 4.0, 1, -1, -1, 0, {}},
        {291, "C057c_2", 0, 11.0, 1, -1, -1, 0, {}},
        {728, "C212", 0.023, 1.0, 2, -1, 0, 0, {}},
        {731, "C213a", 0.023, 3.0, 4, -1, 0, 0, {}},
        {732, "C213b", 0.023, 3.5, 7, -1, 0, 0, {}},
        {273, "C052", 0.024, 62.0, 87, 43, 0, 0, {}},
        {448, "C110c", 0.11062992125984253, 4.0, 2, -1, 0, 0, {}},
        {610, "C177a", 0.047244094488188976, 5.0, 3, -1, 0, 0, {}},
        {288, "C057b", 0.036, 16.0, 1, -1, 0, 0, {}},
        {290, "C057c", 0, 6.0, 1, 0, 12, 4, {{0, 0.34375, -270}, {0, 0.6875, 45}, {0, 1.625, -170}}},
        {729, "C212a", 0.032, 1.0, 2, -1, 16, 16, {{0, 0.5 + s212a, 18}, {0, 0.5 + 16 * s212a, 18}}},
        {730, "C213", 0.0108, 0.5, 2, 0, 13, 1, {}},
        {768,
         "C236",
         0.024,
         217.0,
         187,
         87,
         4,
         4,
         {{0, -a236, 90}, {90, -b236, 90}, {90, b236, 90}, {0, a236, 90}}},
        {463,
         "C113",
         0.032,
         20.0,
         16,
         -1,
         4,
         4,
         {{90, 0.171875, -45},
          {90, 0.19397208691207962, 45},
          {90, 0.828125, 45},
          {90, 0.8502220869120796, -45}}},
        {607,
         "C176",
         0,
         0.4,
         1,
         0,
         95,
         95,
         {{coil, 0.03814089830998858, -22.5}, {coil, 92 * 0.03814089830998858, -22.5}, {0, 3.9, -70}}},
    };
    ASSERT_EQ(rows.size(), BentSheetPartIndices().size());
    for (const SRow& row : rows)
    {
        SCOPED_TRACE(row.name);
        CPart* part = Make(row.index);
        ASSERT_NE(part, nullptr);
        EXPECT_STREQ(part->GetRuntimeClass()->m_className, row.name);
        EXPECT_EQ(part->GetThickness(), row.thickness);
        EXPECT_NEAR(part->GetWeight(), row.weight, 1e-12);
        EXPECT_EQ(part->GetHoles().size(), size_t(row.holes));
        EXPECT_EQ(part->GetReferenceHole(), row.reference < 0 ? nullptr : part->GetHole(row.reference));
        auto* bent = dynamic_cast<CBendPart*>(part);
        ASSERT_EQ(bent != nullptr, row.lines >= 0);
        if (!bent)
            continue;
        CBends* bends = bent->GetBends();
        ASSERT_EQ(bends->GetCount(), row.lines);
        std::vector<const CBend*> masters;
        for (int k = 0; k < bends->GetCount(); ++k)
            if (bends->GetAt(k)->GetMasterBend() == bends->GetAt(k))
                masters.push_back(bends->GetAt(k)->GetMasterBend());
        EXPECT_EQ(int(masters.size()), row.masters);
        for (const SLine& want : row.some)
        {
            int found = 0;
            for (const CBend* line : masters)
                found += std::abs(line->GetDirection() - want.direction) < 1e-5 &&
                         std::abs(line->GetOffset() - want.offset) < 1e-6 &&
                         std::abs(line->GetAngle() - want.angle) < 1e-5;
            EXPECT_EQ(found, 1) << want.direction << " " << want.offset << " " << want.angle;
        }
    }
}

// The boss bore takes the centre hole's place; its two set-screw holes go
// through the wall on opposite sides.
TEST_F(BentSheetPartTest, BearingsCarryTheBossBoreAndTwoSetScrewHoles)
{
    for (int index : {472, 593})
    {
        SCOPED_TRACE(index);
        CPart* bearing = Make(index);
        for (int i : {0, 2})
        {
            EXPECT_TRUE(bearing->GetHole(i)->IsVisible());
            EXPECT_FALSE(bearing->GetHole(i)->IsVirtual());
            EXPECT_NEAR(bearing->GetHole(i)->GetPosition().x, i == 0 ? -0.65625 : 0.65625, 1e-12);
        }
        EXPECT_FALSE(bearing->GetHole(1)->IsVisible());
        const CHole* bore = bearing->GetHole(3);
        EXPECT_TRUE(bore->IsVirtual());
        EXPECT_NEAR(bore->GetPosition().z, -(0.015625 + 0.012) + 0.3125 / 2, 1e-12);
        EXPECT_NEAR(bore->GetThickness(), 0.3125, 1e-12);
        const CHole* a = bearing->GetHole(4);
        const CHole* b = bearing->GetHole(5);
        EXPECT_EQ(a->GetKind(), 1);
        EXPECT_EQ(b->GetKind(), 1);
        EXPECT_GT(a->GetPosition().y, 0);
        EXPECT_NEAR(b->GetPosition().y, -a->GetPosition().y, 1e-12);
        EXPECT_NEAR(a->GetThickness(), 0.1875 - 0.0815, 1e-12);
    }
}

TEST_F(BentSheetPartTest, TrunnionsHaveFiveRoundHolesAndTwoMirroredCutOuts)
{
    CPart* trunnion = Make(487);
    const double places[5][2] = {{-0.5, -0.5}, {0, -0.5}, {0, 0}, {0, 0.5}, {0.5, -0.5}};
    for (int i = 0; i < 5; ++i)
    {
        EXPECT_NEAR(trunnion->GetHole(i)->GetPosition().x, places[i][0], 1e-12) << i;
        EXPECT_NEAR(trunnion->GetHole(i)->GetPosition().y, places[i][1], 1e-12) << i;
    }
    const auto& right = trunnion->GetHole(5)->GetContour().m_top;
    const auto& left = trunnion->GetHole(6)->GetContour().m_top;
    ASSERT_FALSE(right.empty());
    ASSERT_EQ(left.size(), right.size());
    // The left opening is the right one reversed, x negated, between 0.25
    // and 0.5 from the middle.
    for (size_t k = 0; k < right.size(); ++k)
    {
        EXPECT_NEAR(left[right.size() - 1 - k][0], -right[k][0], 1e-12);
        EXPECT_NEAR(left[right.size() - 1 - k][1], right[k][1], 1e-12);
        EXPECT_GE(right[k][0], 0.25 - 1e-9);
        EXPECT_LE(right[k][0], 0.5 + 1e-9);
    }
}

// The plate 236 is placed by its panel: the panel's holes keep the centre
// hole's axis, the holes of all four flanges stand at right angles to it,
// each flange's own way.
TEST_F(BentSheetPartTest, TheLargePlatesFlangeHolesStandAtRightAnglesToItsPanel)
{
    CPart* plate = Make(768);
    auto axis = [plate](int hole)
    {
        const CFrame m = HoleFrame(plate, hole);
        return std::array<double, 3>{m[8], m[9], m[10]};
    };
    auto dot = [](const std::array<double, 3>& a, const std::array<double, 3>& b)
    { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; };
    const auto centre = axis(87);
    struct SCase
    {
        int hole;
        double along; // the axis's share of the centre hole's
    };
    // 1 and 173: panel holes at the ends of a column; 0 and 6: the side
    // flanges at -y and +y; 175 and 181: the end flanges at -x and +x.
    const SCase cases[] = {{1, 1}, {173, 1}, {0, 0}, {6, 0}, {175, 0}, {181, 0}};
    for (const SCase& c : cases)
        EXPECT_NEAR(std::fabs(dot(axis(c.hole), centre)), c.along, 1e-5) << "hole " << c.hole;
    // The two side flanges face each other, as do the two end flanges.
    EXPECT_NEAR(dot(axis(0), axis(6)), -1, 1e-5);
    EXPECT_NEAR(dot(axis(175), axis(181)), -1, 1e-5);
    EXPECT_NEAR(dot(axis(0), axis(175)), 0, 1e-5);
}

class BentSheetDocumentTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_services.Install();
        m_services.random.Seed(5);
        RegisterAllParts();
        ASSERT_TRUE(m_doc.OnNewDocument());
    }
    void TearDown() override { InstallServices({}); }

    CModel& Model() { return *m_doc.GetModel(); }

    CPart* Find(CModel& model, int index)
    {
        for (const auto& part : model.GetParts())
            if (part->GetCatalogueIndex() == index)
                return part.get();
        return nullptr;
    }

    SMemoryServices m_services;
    CTempFolder m_folder{"bent-sheets"};
    CTolvaneDoc m_doc;
};

// The bossed parts: the bearings and the three-way connector with boss.
TEST_F(BentSheetDocumentTest, ABossedPartAddedToTheModelGetsItsGrubScrewInTheLastHole)
{
    for (int index : {472, 593, 732})
    {
        SCOPED_TRACE(index);
        ASSERT_TRUE(m_doc.OnNewDocument());
        CJoinView view(&Model(), &m_doc);
        ASSERT_TRUE(Model().AddPart(&view, index));
        CPart* part = Find(Model(), index);
        ASSERT_NE(part, nullptr);
        EXPECT_EQ(Model().GetPartCount(), 2u);
        const int last = int(part->GetHoles().size()) - 1;
        CPart* grub = part->GetHole(last)->GetOccupant();
        ASSERT_NE(grub, nullptr);
        EXPECT_EQ(grub->GetCatalogueIndex(), 310);
        // The other set-screw hole, opposite, stays free.
        EXPECT_EQ(part->GetHole(last - 1)->GetOccupant(), nullptr);
        EXPECT_EQ(part->GetHole(last - 1)->GetKind(), 1);
    }
}

// A document older than version 8 stored no trunnion bends: then 126 gets
// its factory bend and 126a stays flat; newer ones keep what was stored,
// also once the model places the holes again.
TEST_F(BentSheetDocumentTest, TrunnionsKeepStoredBendsAndOldDocumentsGiveTheFactoryOnes)
{
    struct SCase
    {
        int index;
        int32_t version;
        int bends;      // lines of the part read
        bool bendsLeft; // the reader left the stored list unread
    };
    const SCase cases[] = {
        {.index = 486, .version = 7, .bends = 1, .bendsLeft = true},
        {.index = 486, .version = kCurrentFileVersion, .bends = 3, .bendsLeft = false},
        {.index = 487, .version = 7, .bends = 0, .bendsLeft = true},
        {.index = 487, .version = kCurrentFileVersion, .bends = 2, .bendsLeft = false},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.index << " at version " << c.version);
        std::unique_ptr<CPart> part = Model().CreatePart(c.index, false);
        part->SetModel(nullptr);
        CBends* bends = static_cast<CBendPart*>(part.get())->GetBends();
        bends->InsertSorted(std::make_unique<CBend>(bends, 0.0, 0.25, 90.0, 0.0));
        bends->InsertSorted(std::make_unique<CBend>(bends, 90.0, 0.25, 45.0, 0.0));
        CArchive out(CArchive::Mode::store, CArchive::Form::file);
        out.WriteObject(part.get());
        std::vector<uint8_t> bytes = out.TakeBytes();

        CArchive in(CArchive::Form::file, bytes.data(), bytes.size());
        in.SetFileVersion(c.version);
        std::unique_ptr<CPart> read(in.ReadOwnedAs<CPart>());
        ASSERT_NE(read, nullptr);
        auto* bent = static_cast<CBendPart*>(read.get());
        ASSERT_NE(bent->GetBends(), nullptr);
        EXPECT_EQ(bent->GetBends()->GetOwner(), bent);
        // The model places the holes after reading: nothing changes then.
        bent->PlaceHoles();
        EXPECT_EQ(bent->GetBends()->GetCount(), c.bends);
        EXPECT_EQ(in.BytesLeft() > 0, c.bendsLeft);
    }
}

// Through the program's file and the model's hole rebuild after it, the
// user's line stays on the parts that store their bends (the trunnion, the
// girder frame, the three-way connectors); the fixed-bend parts store none
// and get back exactly their factory lines.
TEST_F(BentSheetDocumentTest, StoredBendsStayAndFixedBendsComeBackAfterTheFile)
{
    struct SCase
    {
        int index;
        bool stored;
        int lines; // after reopening
    };
    const SCase cases[] = {
        {.index = 486, .stored = true, .lines = 2},   {.index = 463, .stored = true, .lines = 5},
        {.index = 731, .stored = true, .lines = 1},   {.index = 732, .stored = true, .lines = 1},
        {.index = 286, .stored = false, .lines = 17}, {.index = 290, .stored = false, .lines = 12},
        {.index = 729, .stored = false, .lines = 16}, {.index = 730, .stored = false, .lines = 13},
        {.index = 768, .stored = false, .lines = 4},  {.index = 607, .stored = false, .lines = 95},
    };
    for (const SCase& c : cases)
    {
        auto* part = static_cast<CBendPart*>(Model().CreatePart(c.index, false).release());
        part->AddToModel(&Model());
        if (c.stored)
            part->GetBends()->InsertSorted(std::make_unique<CBend>(part->GetBends(), 0.0, 0.4, 30.0, 0.0));
    }
    const std::filesystem::path path = m_folder / "bends.mdl";
    ASSERT_TRUE(m_doc.OnSaveDocument(path));
    ASSERT_TRUE(m_doc.OnOpenDocument(path));
    Model().BuildHoles();
    for (const SCase& c : cases)
    {
        auto* part = dynamic_cast<CBendPart*>(Find(Model(), c.index));
        ASSERT_NE(part, nullptr) << c.index;
        EXPECT_EQ(part->GetBends()->GetCount(), c.lines) << c.index;
    }
}

// One of each class, saved, opened and saved again: the same bytes.
TEST_F(BentSheetDocumentTest, AModelOfOneOfEachOpensAgainWithTheSameBytes)
{
    const std::vector<int> indices = BentSheetPartIndices();
    for (int index : indices)
    {
        CPart* part = Model().CreatePart(index, false).release();
        ASSERT_NE(part, nullptr) << index;
        // As the program adds a part: to the model and its current block.
        part->AddToModel(&Model());
        part->SetBlock(Model().GetCurrentBlock());
    }
    const std::filesystem::path first = m_folder / "first.mdl";
    const std::filesystem::path second = m_folder / "second.mdl";
    ASSERT_TRUE(m_doc.OnSaveDocument(first));
    CTolvaneDoc other;
    ASSERT_TRUE(other.OnOpenDocument(first));
    std::vector<int> found;
    for (const auto& part : other.GetModel()->GetParts())
        found.push_back(part->GetCatalogueIndex());
    for (int index : indices)
        EXPECT_EQ(std::count(found.begin(), found.end(), index), 1) << index;
    ASSERT_TRUE(other.OnSaveDocument(second));
    auto read = [](const std::filesystem::path& path)
    {
        std::ifstream file(path, std::ios::binary);
        return std::vector<char>(std::istreambuf_iterator<char>(file), {});
    };
    const std::vector<char> a = read(first);
    EXPECT_FALSE(a.empty());
    EXPECT_TRUE(a == read(second));
}

// A part's file record as a document before version 21 wrote it: without
// the third colour, the field that follows the second colour.
std::vector<uint8_t> RecordBeforeThirdColour(CPart& part)
{
    auto write = [&part](int32_t second)
    {
        part.SetSecondColour(second);
        CArchive out(CArchive::Mode::store, CArchive::Form::file);
        out.WriteObject(&part);
        return out.TakeBytes();
    };
    std::vector<uint8_t> bytes = write(0x111111);
    const std::vector<uint8_t> other = write(0x222222);
    size_t at = 0;
    while (at < bytes.size() && bytes[at] == other[at])
        ++at;
    EXPECT_LT(at + 8, bytes.size());
    bytes.erase(bytes.begin() + std::ptrdiff_t(at + 4), bytes.begin() + std::ptrdiff_t(at + 8));
    return bytes;
}

// 52 and 212 were held in another frame by older documents: they are turned
// into this one as soon as they are read, and only then; 52 writes a version
// marker after its record, 212 its bends from version 18.
TEST_F(BentSheetDocumentTest, PartsFromOlderFramesAreTurnedOnceWhenRead)
{
    const double t52 = 0.024;
    const double c100 = std::cos(100 * M_PI / 180), s100 = std::sin(100 * M_PI / 180);
    struct SCase
    {
        int index;
        int32_t version;
        bool turned;
        double x, z; // where the part's origin goes when turned
        int bends;
    };
    const SCase cases[] = {
        {273, 19, true, -2.75, 2.75 + t52 / 2, 0},
        {273, 20, false, 0, 0, 0},
        {728, 17, true, 0.109375 * (c100 - 1), 0.109375 * s100, 0},
        {728, 18, false, 0, 0, 1},
    };
    const float identity[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.index << " at version " << c.version);
        std::unique_ptr<CPart> part = Model().CreatePart(c.index, false);
        part->SetModel(nullptr);
        part->SetMatrix(identity);
        if (auto* bent = dynamic_cast<CBendablePart*>(part.get()))
            bent->GetBends()->InsertSorted(std::make_unique<CBend>(bent->GetBends(), 0.0, 0.1, 30.0, 0.0));
        const std::vector<uint8_t> bytes = RecordBeforeThirdColour(*part);
        CArchive in(CArchive::Form::file, bytes.data(), bytes.size());
        in.SetFileVersion(c.version);
        std::unique_ptr<CPart> read(in.ReadOwnedAs<CPart>());
        ASSERT_NE(read, nullptr);
        // The older reader stops before the tail such a document did not
        // have: 52's one int, 212's bend list.
        if (!c.turned)
            EXPECT_EQ(in.BytesLeft(), 0u);
        else if (c.index == 273)
            EXPECT_EQ(in.BytesLeft(), 4u);
        else
            EXPECT_GT(in.BytesLeft(), 4u);
        EXPECT_EQ(static_cast<CBendPart*>(read.get())->GetBends()->GetCount(), c.bends);
        const CFrame frame = PartFrame(read.get());
        if (c.turned)
        {
            EXPECT_NEAR(frame[12], c.x, 1e-5);
            EXPECT_NEAR(frame[13], 0, 1e-5);
            EXPECT_NEAR(frame[14], c.z, 1e-5);
        }
        else
            ExpectFramesNear(frame, PartFrame(part.get()), 0, "kept");

        // Written again, it is read in the frame it has now.
        CArchive again(CArchive::Mode::store, CArchive::Form::file);
        again.WriteObject(read.get());
        std::vector<uint8_t> current = again.TakeBytes();
        CArchive back(CArchive::Form::file, current.data(), current.size());
        std::unique_ptr<CPart> reread(back.ReadOwnedAs<CPart>());
        ASSERT_NE(reread, nullptr);
        EXPECT_EQ(back.BytesLeft(), 0u);
        ExpectFramesNear(PartFrame(reread.get()), frame, 0, "read again");
    }
}

} // namespace
