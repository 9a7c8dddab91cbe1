// Springs, shock absorbers, the spring clip, face plates, pulleys, wheels,
// rings and tyres: their holes, fasteners, what goes on them, the spring
// keys, the old record tail and the catalogue checks.

#include "framework/PartFamilies.h"
#include "generated/PartIndices.h"
#include "parts/fasteners/Springs.h"
#include "parts/fasteners/Tyres.h"

#include "framework/Hole.h"
#include "framework/Matrix.h"
#include "model/Model.h"
#include "model/TolvaneDoc.h"
#include "platform/Archive.h"
#include "tests/parts/support/FamilyChecks.h"
#include "tests/parts/support/FamilyFixtures.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace
{

// Checks the parts mostly against tables of expected numbers, with a trace naming the row that
// failed. Tests of a part's own data build it with CreatePart and hold it in a unique_ptr, while
// tests of fasteners, mounting and keys add it to the fixture's model, where the selected part is
// the one that takes the companion or the key. Rows that add to the model leave their parts there
// for the rows after them, so counts and selections are taken afresh in each row. The record and
// document tests go through the archive instead and compare what is read or written back.
constexpr int kGrubScrew = PartIndex::C069a;
constexpr int kSetScrew = PartIndex::C069;
constexpr int kBolt = PartIndex::C037b;
constexpr int kAllenBolt = PartIndex::C037bh;

// A part offered to a host, known by its catalogue index alone.
class CIndexProbe : public CUnbendablePart
{
public:
    explicit CIndexProbe(int index) : m_index(index) {}
    int GetCatalogueIndex() override { return m_index; }

private:
    int m_index;
};

class WheelsTest : public CFamilyModelTest
{
protected:
    WheelsTest() : CFamilyModelTest(22) {}

    // Returns the first match in the model's list. The mounting test removes nothing between its
    // rows, so a companion index used in two rows could give back the earlier row's part; at
    // present each companion there is used once.
    CPart* Find(int index, const CPart* except = nullptr)
    {
        for (const auto& part : m_model->GetParts())
            if (part->GetCatalogueIndex() == index && part.get() != except)
                return part.get();
        return nullptr;
    }
    // The part alone selected, as the user leaves it before adding to it.
    CPart* AddSelected(int index)
    {
        CPart* part = Add(index);
        // Clears the selection first: other parts, and a fastener that came with this one, must
        // not be left selected beside it.
        m_model->Select(m_view.get(), nullptr, 0);
        part->Select(m_view.get(), 1);
        return part;
    }
    // Copies the sixteen floats into a vector, so that two placements can be compared with one ==
    // or element by element in ExpectNear.
    static std::vector<float> MatrixOf(CPart& part)
    {
        float m[16];
        part.GetMatrix(m);
        return {m, m + 16};
    }
    // The host's frame moved by d along its axis and turned about an axis.
    static std::vector<float> HostFrame(CPart& host, float d, float angle = 0, float ax = 0, float ay = 0,
                                        float az = 0)
    {
        CMatrixStack stack;
        float m[16];
        stack.LoadMatrix(host.GetMatrix(m));
        // The shift comes before the turn, so it runs along the host's own axis as it stood. The
        // other way round, the half turn about x that 479 gets on 478 would send its 1.5 in the
        // opposite direction.
        stack.Translate(0, 0, d);
        // The default axis is (0, 0, 0), which has no direction to turn about, so an unturned
        // companion must skip the rotation.
        if (angle != 0)
            stack.Rotate(angle, ax, ay, az);
        stack.Get(m);
        return {m, m + 16};
    }
};

class WheelsDrawTest : public CFaceOnDrawingTest
{
};

void ExpectNear(const std::vector<float>& a, const std::vector<float>& b)
{
    // Stops the helper before the loop could index past the shorter vector. ASSERT leaves only
    // this function, and the calling test goes on.
    ASSERT_EQ(a.size(), b.size());
    for (size_t i = 0; i < a.size(); ++i)
        EXPECT_NEAR(a[i], b[i], 1e-5) << "element " << i;
}

} // namespace

TEST_F(WheelsDrawTest, EveryClassPassesTheCatalogueChecks)
{
    CheckCatalogueClasses(kWheelPulleySpringIndices);
}

TEST_F(WheelsTest, HoleLayouts)
{
    // 0.75 * cos 45 degrees: the x and y of a hole on a circle of radius 0.75 at an eighth of a
    // turn.
    const double d = 0.5303300858899106;
    const double springLength = 1.638671875, e = 0.08984375;
    struct Case
    {
        int index;
        size_t count;
        int hole;
        CTriplet position;
        // In degrees and compared as stored, without reducing full turns: the hole at (d, d) on
        // 441 is expected at 405, which is 360 + 45, and a plain 45 would fail.
        double orientationZ;
        int kind;
        int visible;
    } cases[] = {
        {439, 24, 2, {-1, 0, 0}, 0, 0, 1},
        {439, 24, 10, {-d, -d, 0}, 45, 0, 1},
        {439, 24, 12, {-d, -d, 0}, 45, 0, 1}, // a slot's second copy
        {441, 21, 0, {0, 0, 0}, 0, 0, 0},     // the centre cut of the plate without boss
        {441, 21, 20, {d, d, 0}, 405, 0, 1},
        {442, 29, 2, {0.5 * std::cos(M_PI / 5), 0.5 * std::sin(M_PI / 5), 0}, 0, 0, 1},
        {442, 29, 12, {0.75, 0, 0}, 0, 0, 1},
        {444, 34, 14, {0.75, 0, 0}, 0, 0, 1},
        {444, 34, 29, {0.75 * std::cos(5 * M_PI / 3), 0.75 * std::sin(5 * M_PI / 3), 0}, 300, 0, 1},
        {561, 4, 1, {0, 0, 0}, 0, 0, 0},
        {917, 5, 2, {-1, 0, 0}, 0, 0, 1},
        {101, 12, 2, {0.5, 0, 0}, 0, 0, 1},
        {104, 10, 7, {0.5 * std::cos(5 * M_PI / 3), 0.5 * std::sin(5 * M_PI / 3), 0}, 0, 0, 1},
        {869, 10, 2, {0.3, 0, 0}, 0, 0, 1},
        {103, 9, 0, {0, 0, 0}, 0, 0, 1}, // a wheel disc's bore is a plain round hole
        {79, 8, 5, {0.40625, 0, 0}, 0, 0, 1},
        {630, 11, 1, {0.5, 0, 0.1875}, 0, 0, 1},
        {634, 4, 1, {0, -0.3, 0.02}, 0, 0, 1},
        {854, 3, 0, {0, 0, -(0.25 - 0.16666666666666666) / 2}, 0, 2, 1},
        {89, 9, 0, {0, 0, 0}, 0, 2, 1},
        {89, 9, 3, {0.5, 0, 0}, 0, 0, 1},
        {92, 5, 1, {0, 0, 0}, 0, 0, 1},
        {98, 1, 0, {0, 0, 0.09375}, 0, 0, 1},
        {476, 2, 0, {-(0.5 + 0.00001) / 2, 0, 0}, 0, 0, 1},
        {476, 2, 1, {(0.5 - 0.00001) / 2, 0, 0}, 0, 0, 1},
        {249, 2, 0, {-springLength / 2, 0, -e}, 0, 0, 1},
        {249, 2, 1, {springLength / 2, e, -e * std::cos(M_PI / 2)}, 0, 0, 1},
        {236, 1, 0, {0, 0, -0.085525}, 0, 0, 1},
        {478, 1, 0, {0.08, 0, 0}, 0, 0, 1},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE("index " + std::to_string(c.index) + " hole " + std::to_string(c.hole));
        std::unique_ptr<CPart> part = m_model->CreatePart(c.index, false);
        // Fatal, because GetHole on the next line relies on the hole being there; it ends the
        // whole test, not just this row.
        ASSERT_EQ(part->GetHoles().size(), c.count);
        const CHole* hole = part->GetHole(c.hole);
        // The tolerance is far finer than the 0.00001 in the rows for 476. Its holes belong at
        // -0.250005 and 0.249995: still 0.5 apart, but both 0.000005 towards negative x.
        EXPECT_NEAR(hole->GetPosition().x, c.position.x, 1e-12);
        EXPECT_NEAR(hole->GetPosition().y, c.position.y, 1e-12);
        EXPECT_NEAR(hole->GetPosition().z, c.position.z, 1e-12);
        EXPECT_NEAR(hole->GetOrientation().z, c.orientationZ, 1e-9);
        EXPECT_EQ(hole->GetKind(), c.kind);
        EXPECT_EQ(hole->IsVisible(), c.visible);
    }
    // The tension spring's second loop hangs a quarter turn round.
    std::unique_ptr<CPart> spring = m_model->CreatePart(249, false);
    // 360 * 0.25, the quarter of a turn that is this spring's torsion at rest.
    EXPECT_DOUBLE_EQ(spring->GetHole(1)->GetOrientation().x, 90);
}

TEST_F(WheelsTest, BossedPartsGetTheirFastenerInTheLastHole)
{
    struct Case
    {
        int index;
        int boltType;
        int screwIndex; // 0: no fastener
    } cases[] = {{439, 0, kGrubScrew}, {441, 0, 0},          {561, 0, kGrubScrew}, {917, 0, kGrubScrew},
                 {101, 0, kGrubScrew}, {869, 0, kGrubScrew}, {103, 0, 0},          {79, 0, kGrubScrew},
                 {100, 0, 0},          {71, 0, kSetScrew},   {73, 0, kBolt},       {73, 1, kAllenBolt},
                 {81, 0, kGrubScrew},  {85, 0, 0},           {96, 0, kGrubScrew},  {482, 0, kGrubScrew},
                 {89, 0, 0},           {69, 0, kSetScrew},   {502, 0, kGrubScrew}, {623, 0, kSetScrew},
                 {626, 0, kSetScrew},  {630, 0, kBolt},      {634, 0, 0}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE("index " + std::to_string(c.index));
        // Set before the part is added, since the fastener is chosen as the part goes in. Index 73
        // stands in the table twice to show this: type 0 brings kBolt, type 1 kAllenBolt.
        m_model->SetBoltType(c.boltType);
        const size_t before = m_model->GetPartCount();
        CPart* part = Add(c.index);
        ASSERT_NE(part, nullptr);
        // The exact rise is what checks the rows without a fastener: the part alone adds 1, a part
        // with its screw adds 2.
        EXPECT_EQ(m_model->GetPartCount(), before + (c.screwIndex ? 2 : 1));
        const CHole* last = part->GetHole(int(part->GetHoles().size()) - 1);
        if (!c.screwIndex)
            continue;
        // Fatal, as the next line reads through the occupant.
        ASSERT_NE(last->GetOccupant(), nullptr);
        EXPECT_EQ(last->GetOccupant()->GetCatalogueIndex(), c.screwIndex);
        EXPECT_EQ(last->GetKind(), 1);
    }
}

TEST_F(WheelsTest, SizesBoresAndTurns)
{
    struct Case
    {
        int index;
        int boreKind;
        double diameter;
        // For the wheels 71, 89, 90 and 98 this is hypot(diameter, 0.75), the distance to the
        // corner of a wheel section: for 71, sqrt(9 + 0.5625) = 3.0923.
        double boundingRadius;
        bool turns;
    } cases[] = {
        {71, 0, 3.0, 3.092329219213245, true},
        {90, 0, 1.0, 1.25, true},
        {98, 0, 0.5, 0.9013878188659973, true},
        {629, 0, 0.0, 2.0, true},
        {89, 2, 1.5, std::hypot(1.5, 0.75), false},
        {93, 2, 1.0, 1.25, false},
        {94, 2, 1.0, 1.25, false},
        {99, 2, 0.5, 0.9013878188659973, false},
        {100, 0, 0.375, 0.5, true},
        {854, 2, 0, 1.5, false},
        {917, 0, 0, 2.5, false},
        {103, 0, 0, 1.5, false},
        {439, 0, 0, 2.5, true},
        {630, 0, 0, 4.5, true},
        {521, 4, 0, 3.3244184171821693, false},
        {522, 4, 0, 3.0413812651491097, false},
        {523, 4, 0, 4.270875819145559, false},
        {524, 4, 0, 1.5206906325745548, false},
        {525, 4, 0, 2.200148149256803, false},
        {560, 4, 0, 1.2287252032085938, false},
        {941, 4, 0, 3.0, false},
        {526, 4, 0, 1.0, false},
        {856, 4, 0, 1.5, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE("index " + std::to_string(c.index));
        std::unique_ptr<CPart> part = m_model->CreatePart(c.index, false);
        EXPECT_EQ(part->GetBoreKind(), c.boreKind);
        EXPECT_DOUBLE_EQ(part->GetDiameter(), c.diameter);
        EXPECT_DOUBLE_EQ(part->GetBoundingRadius(), c.boundingRadius);
        std::vector<float> angles;
        // Four draws, because a single random turn might happen to be zero. A part that turns
        // needs only one angle other than zero; a part that does not must give zero all four
        // times.
        for (int i = 0; i < 4; ++i)
        {
            // A new stack for each draw keeps one turn from being added to the next.
            CMatrixStack stack;
            part->ApplyRandomSpin(stack);
            // The first two elements are the x axis after the turn, so their atan2 is the angle
            // about z.
            angles.push_back(float(std::atan2(stack.Top()[1], stack.Top()[0])));
        }
        // Compared with zero exactly: a part that is not to be spun must leave the stack
        // untouched, not merely nearly so.
        const bool allZero = std::all_of(angles.begin(), angles.end(), [](float a) { return a == 0; });
        EXPECT_EQ(!allZero, c.turns);
    }
}

TEST_F(WheelsTest, HostsTakeOnlyTheirCompanions)
{
    struct Case
    {
        int host;
        // Both lists are samples, not the host's full range. An empty one, as for 73 or 629, means
        // that only refusals are tested there.
        std::vector<int> accepted;
        std::vector<int> refused;
    } cases[] = {
        {71, {521, 523}, {522, 524}},
        {73, {}, {521, 523}},
        {81, {522}, {521}},
        {85, {522}, {525}},
        {86, {525}, {522}},
        {88, {525}, {524}},
        {89, {525}, {521}},
        {90, {524, 560}, {525}},
        {93, {524, 560}, {526}},
        {94, {524, 560}, {856}},
        {95, {526, 856}, {524}},
        {96, {526, 856}, {560}},
        {98, {526, 856}, {527}},
        {99, {526, 856}, {528}},
        {482, {}, {526}},
        {629, {}, {526}},
        {100, {527, 528}, {526}},
        {79, {738}, {527}},
        {83, {}, {738}},
        {478, {479, 480}, {478, 476}},
        {479, {478, 480}, {479}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE("host " + std::to_string(c.host));
        std::unique_ptr<CPart> host = m_model->CreatePart(c.host, false);
        for (const int index : c.accepted)
        {
            // The probe has the number but not the class of a tyre or spring body, so this passes
            // only while the host decides by GetCatalogueIndex.
            CIndexProbe probe(index);
            EXPECT_EQ(host->Accepts(&probe), 1) << index;
        }
        for (const int index : c.refused)
        {
            CIndexProbe probe(index);
            EXPECT_EQ(host->Accepts(&probe), 0) << index;
        }
    }
}

TEST_F(WheelsTest, TyresAndBodiesMountOnTheirHostAndFollowIt)
{
    struct Case
    {
        int host;
        int companion;
        // Distance along the host's axis from its origin. Host 100 takes two companions at
        // different depths, 527 at -0.025390625 and 528 at 0.107421875.
        float d;
        float angle, ax, ay, az;
    } cases[] = {{71, 521, 0, 0, 0, 0, 0},
                 {81, 522, 0, 0, 0, 0, 0},
                 {88, 525, 0, 0, 0, 0, 0},
                 {98, 526, 0.09375f, 0, 0, 0, 0},
                 {95, 856, 0, 0, 0, 0, 0},
                 {100, 527, -0.025390625f, 0, 0, 0, 0},
                 {100, 528, 0.107421875f, 0, 0, 0, 0},
                 {478, 479, 1.5f, 180, 1, 0, 0},
                 {479, 480, 0.75f, 90, 0, 1, 0}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE("host " + std::to_string(c.host) + " companion " + std::to_string(c.companion));
        CPart* host = AddSelected(c.host);
        // Not where the new part starts.
        float m[16];
        host->GetMatrix(m);
        // Element 12 is the x of the translation. Without this shift the rows with d = 0 could
        // pass even if the companion had never been moved to its host.
        m[12] += 3;
        host->SetMatrix(m);
        // AddPart is given no host; it takes the part that AddSelected left selected.
        ASSERT_TRUE(m_model->AddPart(m_view.get(), c.companion));
        CPart* companion = Find(c.companion, host);
        ASSERT_NE(companion, nullptr);
        ExpectNear(MatrixOf(*companion), HostFrame(*host, c.d, c.angle, c.ax, c.ay, c.az));
        EXPECT_TRUE(host->IsLinked(companion));
        EXPECT_TRUE(companion->GetHoles().size() <= 2);
    }
    // Must come before the refusal below, which counts on the message list being empty so far.
    EXPECT_TRUE(m_services.messages.m_shown.empty());

    // A companion for another rim is refused with the message, and nothing is added.
    AddSelected(71);
    // Counted after the host is in, so that the host and any fastener it brought are not mistaken
    // for the refused tyre.
    const size_t before = m_model->GetPartCount();
    EXPECT_FALSE(m_model->AddPart(m_view.get(), 522));
    ASSERT_EQ(m_services.messages.m_shown.size(), 1u);
    EXPECT_EQ(m_services.messages.m_shown[0].stringId, 151);
    EXPECT_EQ(m_model->GetPartCount(), before);

    // Offered a host it does not fit, or none, a tyre stays where it is, unlinked.
    std::unique_ptr<CPart> tyre = m_model->CreatePart(522, false);
    // 90 takes 524 and 560, so 522 does not fit it.
    std::unique_ptr<CPart> wrong = m_model->CreatePart(90, false);
    const std::vector<float> start = MatrixOf(*tyre);
    EXPECT_EQ(tyre->MountOn(wrong.get()), 0);
    EXPECT_EQ(tyre->MountOn(nullptr), 0);
    // Exact equality, not ExpectNear: a refused mount must not write the matrix at all.
    EXPECT_EQ(MatrixOf(*tyre), start);
    EXPECT_FALSE(wrong->IsLinked(tyre.get()));
}

TEST_F(WheelsTest, RingProfileHasSevenPointsOverTheCrown)
{
    for (const int index : {521, 522, 523, 524, 525, 560})
    {
        std::unique_ptr<CPart> part = m_model->CreatePart(index, false);
        auto* ring = dynamic_cast<CRubberRing*>(part.get());
        // Fatal, since a part of another class gives null here and the profile is read through it.
        ASSERT_NE(ring, nullptr);
        EXPECT_EQ(ring->GetProfile().size(), 7u) << index;
    }
    std::unique_ptr<CPart> part = m_model->CreatePart(522, false);
    // The profile is held by reference, so the part has to outlive it. The reference form of
    // dynamic_cast throws on a wrong class, which also fails the test.
    const auto& profile = dynamic_cast<CRubberRing&>(*part).GetProfile();
    // The three points checked lie on a half circle of radius 0.25 round y = 1.25: the start at
    // 1.25 + 0.25 = 1.5, the middle, index 3 of 0 to 6, at z = 0.25, and the end at 1.25 - 0.25 =
    // 1.0.
    EXPECT_DOUBLE_EQ(profile.front().y, 1.5);
    EXPECT_NEAR(profile.front().z, 0, 1e-12);
    EXPECT_NEAR(profile[3].y, 1.25, 1e-12);
    EXPECT_NEAR(profile[3].z, 0.25, 1e-12);
    EXPECT_NEAR(profile.back().y, 1.0, 1e-12);
    EXPECT_NEAR(profile.back().z, 0, 1e-12);
    std::unique_ptr<CPart> hubTyre = m_model->CreatePart(941, false);
    // 941 is a CRubberRing too but has no profile, so code that uses one must cope with an empty
    // list.
    EXPECT_TRUE(dynamic_cast<CRubberRing&>(*hubTyre).GetProfile().empty());
}

TEST_F(WheelsTest, SpringKeysStepTheGapWithinItsLimits)
{
    struct Case
    {
        int index;
        double shortest, longest, rest;
    } cases[] = {{476, 0.140625, 1.859375, 0.5},
                 {477, 0.203125, 2.765625, 0.75},
                 {480, 0.38749999999999996, 3.9690000000000003, 1.062}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE("index " + std::to_string(c.index));
        // Springs of earlier rows are still in the model; selecting this one alone is what sends
        // the keys to it.
        auto* spring = dynamic_cast<CCompressionSpring*>(AddSelected(c.index));
        ASSERT_NE(spring, nullptr);
        EXPECT_NEAR(spring->GetLength(), c.rest, 1e-12);
        // Far more presses than the way to the limit needs. Each must still be reported as
        // handled, also once the spring can go no shorter.
        for (int i = 0; i < 400; ++i)
            ASSERT_TRUE(m_model->OnKeyDown(CSpring::kKeySubtract, 1, 0, m_view.get()));
        EXPECT_NEAR(spring->GetLength(), c.shortest, 1e-12);
        for (int i = 0; i < 2000; ++i)
            m_model->OnKeyDown(CSpring::kKeyAdd, 1, 0, m_view.get());
        EXPECT_NEAR(spring->GetLength(), c.longest, 1e-9);
        // The end holes follow the new length.
        EXPECT_NEAR(spring->GetHole(1)->GetPosition().x, (spring->GetLength() - 0.00001) / 2, 1e-12);
        EXPECT_NEAR(spring->GetHole(0)->GetPosition().x, -(spring->GetLength() + 0.00001) / 2, 1e-12);
        // The multiply key goes straight back to the rest length from wherever the spring is, here
        // from its upper limit.
        m_model->OnKeyDown(CSpring::kKeyMultiply, 1, 0, m_view.get());
        EXPECT_NEAR(spring->GetLength(), c.rest, 1e-12);
    }
}

TEST_F(WheelsTest, SpringKeysCanBeUndoneAndMarkTheDocument)
{
    auto* spring = dynamic_cast<C043*>(AddSelected(249));
    ASSERT_NE(spring, nullptr);
    // Adding the spring may already have marked the document, so the flag is cleared to show what
    // the keys do by themselves.
    m_document.m_modified = false;
    const size_t steps = m_document.m_undoSteps.size();
    // Other keys, the main keyboard's + among them, are not the spring's.
    EXPECT_FALSE(spring->OnKeyDown('+', 1, 0, m_view.get()));
    EXPECT_FALSE(spring->OnKeyDown(0x41, 1, CModel::kKeyShift, m_view.get()));
    EXPECT_FALSE(m_document.m_modified);
    EXPECT_EQ(m_document.m_undoSteps.size(), steps);

    // Close-wound at rest, so - changes nothing; + opens it up to four times the rest gap.
    EXPECT_TRUE(spring->OnKeyDown(CSpring::kKeySubtract, 1, 0, m_view.get()));
    EXPECT_DOUBLE_EQ(spring->GetGap(), 0.0234375);
    EXPECT_TRUE(m_document.m_modified);
    // A press at the limit still counts as handled: it marks the document and leaves one undo step
    // although the gap stays the same.
    EXPECT_EQ(m_document.m_undoSteps.size(), steps + 1);
    for (int i = 0; i < 300; ++i)
        spring->OnKeyDown(CSpring::kKeyAdd, 1, 0, m_view.get());
    // 4 * 0.0234375, the upper limit; the 300 presses run past it and must stop there.
    EXPECT_DOUBLE_EQ(spring->GetGap(), 0.09375);
    // Nothing hangs on it: the second loop moves with the new length.
    EXPECT_NEAR(spring->GetHole(1)->GetPosition().x, spring->GetLength() / 2, 1e-12);

    // With Shift the same keys change the torsion instead of the gap. Four presses take it from
    // 0.25 to its limit of 0.5, so a step is at least 1/16, and the fifth press below must change
    // nothing.
    for (int i = 0; i < 4; ++i)
        spring->OnKeyDown(CSpring::kKeyAdd, 1, CModel::kKeyShift, m_view.get());
    EXPECT_FLOAT_EQ(spring->GetTorsion(), 0.5f);
    spring->OnKeyDown(CSpring::kKeyAdd, 1, CModel::kKeyShift, m_view.get());
    EXPECT_FLOAT_EQ(spring->GetTorsion(), 0.5f);
    // The torsion counts as part of a coil: 60 + 0.5.
    EXPECT_DOUBLE_EQ(spring->GetCoilCount(), 60.5);
    // 360 * 0.5. The tolerance is wider than for the lengths because the torsion is compared as a
    // float.
    EXPECT_NEAR(spring->GetHole(1)->GetOrientation().x, 180, 1e-4);
    // From 0.5 down to -0.5 is 1.0, at most 16 steps of 1/16, so 20 presses are sure to reach the
    // lower limit.
    for (int i = 0; i < 20; ++i)
        spring->OnKeyDown(CSpring::kKeySubtract, 1, CModel::kKeyShift, m_view.get());
    EXPECT_FLOAT_EQ(spring->GetTorsion(), -0.5f);
    spring->OnKeyDown(CSpring::kKeyMultiply, 1, CModel::kKeyShift, m_view.get());
    EXPECT_FLOAT_EQ(spring->GetTorsion(), 0.25f);
    // Back at a quarter turn the loop's offset of 0.08984375 lies wholly along y and nothing of it
    // is left in z, as in the row for 249 in HoleLayouts.
    EXPECT_NEAR(spring->GetHole(1)->GetPosition().y, 0.08984375, 1e-6);
    EXPECT_NEAR(spring->GetHole(1)->GetPosition().z, 0, 1e-6);
}

TEST_F(WheelsTest, TensionSpringKeepsTheBusierLoopInPlace)
{
    // A strip on the first loop; a rod through the second, which carries nothing.
    auto* spring = dynamic_cast<C043*>(Add(249));
    CPart* strip = Add(0);
    auto* bolt = dynamic_cast<CScrew*>(Add(kBolt));
    ASSERT_TRUE(spring && strip && bolt);
    // The same bolt goes through the strip first and then through the spring's loop, which is what
    // makes the first loop the loaded one.
    ASSERT_EQ(strip->GetHole(0)->InsertOccupant(bolt, 0, 0), 1);
    ASSERT_TRUE(spring->GetHole(0)->SetOccupant(m_view.get(), bolt, 1));
    float before[16];
    // Taken in world space: both loops sit at half the length from the spring's middle, so a
    // longer spring moves each in its own frame, and the spring itself has to shift to hold this
    // one still.
    spring->GetHole(0)->GetWorldMatrix(before);
    for (int i = 0; i < 20; ++i)
        spring->AdjustSpring(0, 1);
    float after[16];
    spring->GetHole(0)->GetWorldMatrix(after);
    for (int i = 0; i < 16; ++i)
        EXPECT_NEAR(after[i], before[i], 1e-5) << i;
}

// Files before version 21 kept these parts' third colour after their record.
TEST_F(WheelsTest, AVersion20RecordCarriesTheThirdColourAfterIt)
{
    for (const int index : {502, 617, 620, 623, 626, 630, 917})
    {
        SCOPED_TRACE("index " + std::to_string(index));
        std::unique_ptr<CPart> part = m_model->CreatePart(index, true);
        // AsVersion20Record below is given the same value and has to agree with it.
        part->SetSecondColour(0x123456);
        CArchive out(CArchive::Mode::store, CArchive::Form::file);
        out.WriteObject(part.get());
        std::vector<uint8_t> current = out.TakeBytes();
        const int32_t third = part->GetThirdColourValue();
        // Put in the old tail in place of the part's own third colour, so that reading version 20
        // shows whether the tail was really used.
        const int32_t stored = 0x00AB00;
        std::vector<uint8_t> old = AsVersion20Record(current, 0x123456, third, stored);
        ASSERT_FALSE(old.empty());
        struct SCase
        {
            const std::vector<uint8_t>* bytes;
            int32_t version;
            int32_t third;
        };
        // Version 20 is the last with the tail. The current bytes are read as 21, the first
        // without it, and as 23; both must give the colour the part has by itself.
        for (const SCase& c :
             {SCase{&old, 20, stored}, SCase{&current, 21, third}, SCase{&current, 23, third}})
        {
            SCOPED_TRACE(c.version);
            std::unique_ptr<CPart> read = ExpectPartRecordRead(*c.bytes, c.version, c.third);
            ASSERT_NE(read, nullptr);
            EXPECT_EQ(read->GetCatalogueIndex(), index);
        }
        // Cut short before the colour: refused.
        ExpectShortVersion20RecordRefused(old);
    }
}

// One of each class on a grid, saved, opened and saved again: the same bytes.
TEST(WheelsDocumentTest, AModelOfOneOfEachOpensAgainWithTheSameBytes)
{
    SMemoryServices services;
    services.Install();
    // A fixed seed gives the same random numbers, and so the same model, on every run.
    services.random.Seed(22);
    // Has to come before the document, whose model creates its parts by index.
    RegisterAllParts();
    CTempFolder folder("wheels");
    {
        CTolvaneDoc doc;
        ASSERT_TRUE(doc.OnNewDocument());
        CModel& model = *doc.GetModel();
        int k = 0;
        for (const int index : kWheelPulleySpringIndices)
        {
            // release() leaves a bare pointer that nothing owns until AddToModel hands the part to
            // the model.
            CPart* part = model.CreatePart(index, false).release();
            ASSERT_NE(part, nullptr) << index;
            float m[16];
            part->GetMatrix(m);
            // Eleven parts to a row, 5 apart. For k = 13 the column is 2 and the row 1, giving x =
            // -15 and y = -7; the integer division in the next line picks the row.
            m[12] = float((k % 11) * 5 - 25);
            m[13] = float((k / 11) * 5 - 12);
            part->SetMatrix(m);
            ++k;
            // As the program adds a part: to the model and its current block.
            part->AddToModel(&model);
            part->SetBlock(model.GetCurrentBlock());
        }
        ExpectSavedAgainWithTheSameBytes(doc, folder.Path());
    }
    // Runs after the inner block has destroyed the document, which may still need the services,
    // and before the local services object goes out of scope, so that no later test is left with
    // pointers to it.
    InstallServices({});
}
