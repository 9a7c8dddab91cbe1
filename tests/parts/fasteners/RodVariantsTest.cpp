// Keyway, pivot and tri-axle rods, the pivot axle, screwed rods, threaded
// pins and the charge rod: their answers, what they take and pass, their
// nuts and colours, and the catalogue checks.

#include "generated/PartIndices.h"
#include "parts/fasteners/ChargeRod.h"
#include "parts/fasteners/KeywayRod.h"
#include "parts/fasteners/ThreadedPin.h"

#include "framework/CmdUI.h"
#include "framework/Hole.h"
#include "framework/UnbendablePart.h"
#include "model/Model.h"
#include "tests/parts/support/FamilyChecks.h"
#include "tests/parts/support/FamilyFixtures.h"
#include "tests/support/GLContext.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace
{

// One table of catalogue indices drives both the answers test and the drawing checks, so a row
// added to kRods is covered by both. The answers test creates each part free of any strip and asks
// it about stub bores and a recording menu item. The nut and colour tests need real placement
// instead: ScrewInStrip puts a screw into the model, AddNut or AddPart then threads a part onto
// it, and the newest part is read from the front of the model's list. That front position is
// relied on throughout, so it has to be read before anything else is added.
constexpr int kAxleRod = PartIndex::C015;
constexpr int kNut = 238;
constexpr int kHexNut = 241;
constexpr int kTriAxleClutch = 539;
constexpr int kPin = 466;
constexpr int kPinNut = 467;

struct SRodCase
{
    int index;
    double length;
    // Rows under a per-length rule carry the finished product, such as 4.0 * 2.609 for 745 or 12.0
    // * 1.6666666666666667 for 361, since the test compares this value as it stands.
    double weight;
    // Can differ from the length in both directions: 914 is 3.5 long but threads over 3.25, while
    // pin 466 is 0.5 long and threads over about 0.712.
    double usable;      // length over which holes thread
    int nutEnabled;     // Add Nut
    // Each character is one kind, found by a character search, so only kinds 0 to 9 can be written
    // here.
    const char* takes;  // bore kinds accepted, as digits
    const char* passes; // hole kinds passed, as digits
};

// 0 for the weight: the family's length rule.
const SRodCase kRods[] = {
    {745, 4.0, 4.0 * 2.609, 4.0, 0, "0", "0"},
    {746, 2.5, 2.5 * 2.609, 2.5, 0, "0", "0"},
    {747, 1.5, 1.5 * 2.609, 1.5, 0, "0", "0"},
    {748, 3.0, 3.0 * 2.609, 3.0, 0, "0", "0"},
    {914, 3.5, 3.5 * 2.609, 3.25, 0, "0", "0"},
    {915, 2.0, 2.0 * 2.609, 1.75, 0, "0", "0"},
    {916, 0.625, 0.625 * 2.609, 0.5, 0, "0", "0"},
    {921, 4.0, 4.0 * 2.609, 3.875, 0, "0", "0"},
    {845, 5.118110236220472, 5.118110236220472 * 2.609, 5.118110236220472, 0, "02", "02"},
    {846, 4.52755905511811, 4.52755905511811 * 2.609, 4.52755905511811, 0, "02", "02"},
    {847, 3.937007874015748, 3.937007874015748 * 2.609, 3.937007874015748, 0, "02", "02"},
    {848, 3.543307086614173, 3.543307086614173 * 2.609, 3.543307086614173, 0, "02", "02"},
    {849, 2.559055118110236, 2.559055118110236 * 2.609, 2.559055118110236, 0, "02", "02"},
    {850, 2.952755905511811, 2.952755905511811 * 2.609, 2.952755905511811, 0, "02", "02"},
    {851, 1.968503937007874, 1.968503937007874 * 2.609, 1.968503937007874, 0, "02", "02"},
    {852, 1.2598425196850394, 1.2598425196850394 * 2.609, 1.2598425196850394, 0, "02", "02"},
    {961, 6.496062992125984, 6.496062992125984 * 2.609, 6.496062992125984, 0, "02", "02"},
    {802, 0.5, 1.0, 0.5, 0, "01", "0"},
    {359, 11.5, 19.166666666666668, 11.5, 1, "01", "01"},
    {361, 12.0, 12.0 * 1.6666666666666667, 12.0, 1, "01", "01"},
    {362, 9.5, 9.5 * 1.6666666666666667, 9.5, 1, "01", "01"},
    {363, 8.0, 8.0 * 1.6666666666666667, 8.0, 1, "01", "01"},
    {364, 6.0, 10.0, 6.0, 1, "01", "01"},
    {365, 5.0, 5.0 * 1.6666666666666667, 5.0, 1, "01", "01"},
    {366, 3.5, 6.0, 3.5, 1, "01", "01"},
    {367, 4.5, 4.5 * 1.6666666666666667, 4.5, 1, "01", "01"},
    {368, 3.0, 5.0, 3.0, 1, "01", "01"},
    {369, 2.5, 2.5 * 1.6666666666666667, 2.5, 1, "01", "01"},
    {370, 4.0, 4.0 * 1.6666666666666667, 4.0, 1, "01", "01"},
    {371, 2.0, 3.3333333333333335, 2.0, 1, "01", "01"},
    {372, 1.5, 1.5 * 1.6666666666666667, 1.5, 1, "01", "01"},
    {373, 1.28125, 1.28125 * 1.6666666666666667, 1.28125, 1, "01", "01"},
    {374, 1.0, 1.6666666666666667, 1.0, 1, "01", "01"},
    {925, 2.0, 3.3333333333333335, 2.0, 1, "01", "01"},
    {466, 0.5, 2.0, 0.7124218261107443, 1, "01", "01"},
    {468, 1.125, 3.0, 1.3999218261107442, 1, "01", "01"},
};

class CRecordingCmdUI : public CCmdUI
{
public:
    void Enable(bool enable) override { m_enabled = enable ? 1 : 0; }
    void SetCheck(int) override {}
    // Stays -1 until Enable is called, so a handler that leaves the item untouched fails a check
    // for 0 as well as one for 1.
    int m_enabled = -1;
};

// Belongs to no model and answers nothing but its bore kind, so the result of Accepts depends on
// that kind alone.
class CBorePart : public CUnbendablePart
{
public:
    explicit CBorePart(int bore) : m_bore(bore) {}
    int GetBoreKind() override { return m_bore; }
    int m_bore;
};

// A charge rod as the motors build theirs.
class CTestChargeRod : public CChargeRod
{
public:
    using CChargeRod::CChargeRod;
    double GetSectionWidth() override { return 0.140625; }
    double GetLength() override { return 2.0; }
};

class RodVariantsTest : public CFamilyModelTest
{
protected:
    RodVariantsTest() : CFamilyModelTest(11) {}

    CScrew* AddScrew(int index) { return dynamic_cast<CScrew*>(Add(index)); }
};

TEST_F(RodVariantsTest, AnswersWhatTheyTakeAndPass)
{
    for (const SRodCase& c : kRods)
    {
        SCOPED_TRACE("index " + std::to_string(c.index));
        std::unique_ptr<CPart> part = m_model->CreatePart(c.index, false);
        auto* screw = dynamic_cast<CScrew*>(part.get());
        ASSERT_NE(screw, nullptr);
        EXPECT_EQ(screw->GetCatalogueIndex(), c.index);
        EXPECT_DOUBLE_EQ(screw->GetLength(), c.length);
        EXPECT_DOUBLE_EQ(screw->GetWeight(), c.weight);
        EXPECT_DOUBLE_EQ(screw->GetUsableLength(), c.usable);
        // The kind becomes a digit and is looked up in the row's string. Kind 2 gives '2', which
        // is found in "02" for the tri-axle rods but not in "01" for the screwed ones, so the
        // expected answers are 1 and 0.
        for (int kind : {0, 1, 2, 4})
        {
            CBorePart bored(kind);
            const bool takes = std::string(c.takes).find(char('0' + kind)) != std::string::npos;
            const bool passes = std::string(c.passes).find(char('0' + kind)) != std::string::npos;
            EXPECT_EQ(screw->Accepts(&bored), takes ? 1 : 0) << "bore " << kind;
            EXPECT_EQ(screw->AcceptsHoleKind(kind), passes ? 1 : 0) << "hole " << kind;
        }
        CRecordingCmdUI ui;
        screw->OnUpdateAddNut(&ui);
        EXPECT_EQ(ui.m_enabled, c.nutEnabled);
    }
}

TEST_F(RodVariantsTest, ThreadTurnsAreWholeAtThirtyTwoAnInch)
{
    struct Case
    {
        double length;
        int turns;
    } cases[] = {{11.5, 368}, {1.28125, 41}, {0.15625, 5}, {0.21875, 7}};
    // The cast to int cuts off any fraction, so a product just under a whole number would lose a
    // turn. These lengths are multiples of 1/32 and exact in binary: 1.28125 * 32 is exactly 41,
    // and 0.21875 * 32 is exactly 7.
    for (const Case& c : cases)
        EXPECT_EQ(int(c.length * 32.0), c.turns) << c.length;
    // Ownership leaves the unique_ptr here, so the test has to delete the pin itself at the end.
    auto* pin = dynamic_cast<CThreadedPin*>(m_model->CreatePart(468, false).release());
    ASSERT_NE(pin, nullptr);
    EXPECT_DOUBLE_EQ(pin->GetThreadLength(), 0.21875);
    delete pin;
}

TEST_F(RodVariantsTest, KeywaySectionHasTwentyFivePointsAndItsKeywayOnPlusY)
{
    std::unique_ptr<CPart> rod = m_model->CreatePart(745, false);
    COutline outline;
    CPointArray normals;
    rod->BuildOutline(outline, normals);
    // 24 distinct corners and a closing point that repeats the first exactly. The loop below stops
    // one short so that the repeated point is not visited twice.
    ASSERT_EQ(outline.m_top.size(), 25u);
    EXPECT_EQ(outline.m_top.front(), outline.m_top.back());
    double highest = -1;
    for (size_t i = 0; i + 1 < outline.m_top.size(); ++i)
    {
        const CPoint3& p = outline.m_top[i];
        // The rod is 4.0 long and its outline is centred on the origin, which puts the two ends at
        // +2 and -2.
        EXPECT_DOUBLE_EQ(p[2], 2.0);
        EXPECT_DOUBLE_EQ(outline.m_bottom[i][2], -2.0);
        highest = std::max(highest, p[1]);
        // Nothing outside the rod's circle.
        EXPECT_LE(std::hypot(p[0], p[1]), 0.078125 + 1e-12);
    }
    // The top of the circle is cut away to the keyway's edges.
    EXPECT_NEAR(highest, 0.06853660062331653, 1e-15);
    // Point 10 lies in the keyway, 0.047 below its edges: 0.0685366 - 0.0215366. This pins down
    // the order of the points as well as the depth, so starting the outline at another corner
    // would fail here.
    EXPECT_NEAR(outline.m_top[10][1], 0.021536600623316596, 1e-15);
    EXPECT_FLOAT_EQ(dynamic_cast<CScrew*>(rod.get())->GetHeadAngle(), 0.0f);
}

TEST_F(RodVariantsTest, TriAxleRodTakesTriAxlePartsWhereAnAxleRodRefuses)
{
    // Passing true makes probes, which are enough for Accepts because only their answers are asked
    // for. The rods are made as ordinary parts.
    std::unique_ptr<CPart> clutch = m_model->CreatePart(kTriAxleClutch, true);
    std::unique_ptr<CPart> nut = m_model->CreatePart(kNut, true);
    std::unique_ptr<CPart> triAxle = m_model->CreatePart(845, false);
    std::unique_ptr<CPart> axle = m_model->CreatePart(kAxleRod, false);
    ASSERT_TRUE(clutch && nut && triAxle && axle);
    EXPECT_EQ(triAxle->Accepts(clutch.get()), 1);
    EXPECT_EQ(triAxle->Accepts(nut.get()), 0);
    EXPECT_EQ(axle->Accepts(clutch.get()), 0);
    EXPECT_DOUBLE_EQ(triAxle->GetRadius(), 0.0815);

    // Added to a selected tri-axle rod, the clutch goes on it through its
    // tri-axle bore.
    CScrew* rod = ScrewInStrip(845);
    ASSERT_NE(rod, nullptr);
    ASSERT_TRUE(m_model->AddPart(m_view.get(), kTriAxleClutch));
    CPart* added = m_model->GetParts().front().get();
    EXPECT_EQ(added->GetCatalogueIndex(), kTriAxleClutch);
    // The occupant of the clutch's first hole shows that it was threaded onto the rod and not just
    // added to the model.
    EXPECT_EQ(added->GetHole(0)->GetOccupant(), rod);
}

TEST_F(RodVariantsTest, AddNutPutsTheRightNutOn)
{
    // The hexagonal nut made last makes it the model's nut kind.
    ASSERT_NE(m_model->CreatePart(kHexNut, false), nullptr);
    struct Case
    {
        int screw;
        int added; // -1: nothing
    } cases[] = {{kPin, kPinNut}, {468, 469}, {368, kHexNut}};
    // The pins get 467 and 469 even though the hexagonal nut is the model's current kind; only rod
    // 368 follows that kind. Each pass puts a new screw in the strip, so a nut from an earlier
    // pass cannot satisfy the occupant check.
    for (const Case& c : cases)
    {
        SCOPED_TRACE("index " + std::to_string(c.screw));
        CScrew* screw = ScrewInStrip(c.screw);
        ASSERT_NE(screw, nullptr);
        ASSERT_EQ(screw->AddNut(m_view.get(), m_model.get()), 1);
        CPart* nut = m_model->GetParts().front().get();
        EXPECT_EQ(nut->GetCatalogueIndex(), c.added);
        EXPECT_EQ(nut->GetHole(0)->GetOccupant(), screw);
    }
    // Built on the stack with a pointer to the model but never placed in it. The rod must refuse a
    // nut both ways, through the disabled menu item and through AddNut returning 0.
    CTestChargeRod charge(m_model.get());
    CRecordingCmdUI ui;
    charge.OnUpdateAddNut(&ui);
    EXPECT_EQ(ui.m_enabled, 0);
    EXPECT_EQ(charge.AddNut(m_view.get(), m_model.get()), 0);
}

TEST_F(RodVariantsTest, PinColoursReachItsOwnNutsOnly)
{
    // Red is in the lowest byte, so 0x0000FF is red and 0xFF0000 is blue.
    constexpr int32_t kRed = 0x0000FF, kBlue = 0xFF0000, kGreen = 0x00FF00;
    CScrew* pin = ScrewInStrip(kPin);
    ASSERT_NE(pin, nullptr);
    ASSERT_EQ(pin->AddNut(m_view.get(), m_model.get()), 1);
    CPart* ownNut = m_model->GetParts().front().get();
    // AddPart threads the new part onto the selected one, so the pin has to be selected before the
    // ordinary nut is added. Both nuts then sit on the same pin and differ only in kind.
    pin->Select(m_view.get(), 1);
    m_model->AddPart(m_view.get(), kNut);
    CPart* otherNut = m_model->GetParts().front().get();
    ASSERT_EQ(otherNut->GetCatalogueIndex(), kNut);
    ASSERT_EQ(otherNut->GetHole(0)->GetOccupant(), pin);
    ownNut->SetColour(kRed);
    otherNut->SetColour(kGreen);

    CColourMap stored;
    // The last argument is 1 with an empty map and 0 below, where the map already holds entries to
    // be merged with.
    ASSERT_EQ(pin->StoreColours(m_model.get(), stored, 1), 1);
    EXPECT_EQ(stored.at(kPinNut), kRed);
    EXPECT_EQ(stored.count(kNut), 0u);

    // A nut of the pin's kind met earlier in the selection with another colour
    // makes the entry differ instead of being overwritten.
    CColourMap earlier = {{kPin, pin->GetColour()}, {kPinNut, kBlue}};
    // The pin's own entry agrees with its colour, so only the nut's can conflict: blue in the map
    // against red on the nut gives kNoColour.
    ASSERT_EQ(pin->StoreColours(m_model.get(), earlier, 0), 1);
    EXPECT_EQ(earlier.at(kPinNut), CPart::kNoColour);

    // The map offers blue for kNut too, yet the ordinary nut must stay green: the pin passes
    // colours on to nuts of its own kind only.
    pin->ApplyColours({{kPin, kBlue}, {kPinNut, kBlue}, {kNut, kBlue}}, m_model.get());
    EXPECT_EQ(pin->GetColour(), kBlue);
    EXPECT_EQ(ownNut->GetColour(), kBlue);
    EXPECT_EQ(otherNut->GetColour(), kGreen);
}

using RodVariantsDrawTest = CFamiliesGLTest;

TEST_F(RodVariantsDrawTest, EveryClassPassesTheCatalogueChecks)
{
    std::vector<int> indices;
    for (const SRodCase& c : kRods)
        indices.push_back(c.index);
    // The pins' nuts are not screws, so they cannot have rows in kRods, whose parts are cast to
    // CScrew. They are added here to get the same checks.
    indices.push_back(467);
    indices.push_back(469);
    CheckCatalogueClasses(indices);
}

} // namespace
