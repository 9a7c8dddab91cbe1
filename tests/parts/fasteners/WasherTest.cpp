// Washers and spacers: the ring and its hole, and the plastic spacer's tyres.

#include "parts/fasteners/Washer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "framework/CmdUI.h"
#include "framework/ContextMenu.h"
#include "framework/Hole.h"
#include "framework/UnbendablePart.h"
#include "model/Model.h"
#include "parts/RegisterAllParts.h"
#include "platform/MemoryServices.h"
#include "tests/support/FakeView.h"

namespace
{

// Creates each of the four rings through the model and compares its numbers, outline and hole with
// a table, then offers each ring a set of stub parts to see what it accepts. The fixture installs
// the memory services and registers the parts before it builds the model, and the tests reach the
// rings only through that model's CreatePart. Full parts are used where the hole matters and
// probes where only answers are wanted. The recording menu classes keep what a ring writes to
// them, so its menu can be checked without a window.
constexpr int kWasher = 243;
constexpr int kSpacer = 244;
constexpr int kMiniSpacer = 245;
constexpr int kLargeWasher = 246;

class WasherTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_services.Install();
        RegisterAllParts();
        m_model = std::make_unique<CModel>(&m_document);
    }
    void TearDown() override
    {
        // The model is destroyed while the services are still installed; swapping these two steps
        // would leave it to shut down without them.
        m_model.reset();
        InstallServices({});
    }

    SMemoryServices m_services;
    CFakeDocument m_document;
    std::unique_ptr<CModel> m_model;
};

// Any part that answers a catalogue index.
class CIndexedPart : public CUnbendablePart
{
public:
    explicit CIndexedPart(int index) : m_index(index) {}
    int GetCatalogueIndex() override { return m_index; }
    int m_index;
};

class CRecordingMenu : public CContextMenu
{
public:
    // A separator is stored as id 0 with the text "-", so one vector holds separators and items in
    // the order they were added.
    void AppendSeparator() override { m_items.push_back({0, u"-"}); }
    void AppendItem(int32_t id, const std::u16string& text) override { m_items.push_back({id, text}); }
    std::vector<std::pair<int32_t, std::u16string>> m_items;
};

class CRecordingCmdUI : public CCmdUI
{
public:
    void Enable(bool enable) override { m_enabled = enable ? 1 : 0; }
    void SetCheck(int) override {}
    // -1 means that Enable was never called, which differs from both disabled (0) and enabled (1).
    int m_enabled = -1;
};

TEST_F(WasherTest, RingIsOneCircleOfSixteenWithAStandardHole)
{
    struct Case
    {
        int index;
        double radius, thickness, weight, bounds;
    } cases[] = {{kWasher, 0.1875, 0.048, 0.3333333333333333, 0.5},
                 {kSpacer, 0.1875, 0.25, 0.16666666666666666, 0.5},
                 {kMiniSpacer, 0.140625, 0.1875, 0.125, 0.5},
                 {kLargeWasher, 0.375, 0.028, 2.0, 0.75}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE("index " + std::to_string(c.index));
        std::unique_ptr<CPart> ring = m_model->CreatePart(c.index, false);
        ASSERT_NE(ring, nullptr);
        EXPECT_EQ(ring->GetCatalogueIndex(), c.index);
        EXPECT_EQ(ring->GetBoreKind(), 0);
        EXPECT_DOUBLE_EQ(ring->GetThickness(), c.thickness);
        EXPECT_DOUBLE_EQ(ring->GetWeight(), c.weight);
        EXPECT_DOUBLE_EQ(ring->GetBoundingRadius(), c.bounds);
        EXPECT_EQ(ring->GetColour(), m_model->GetPartColour(c.index));

        COutline outline;
        CPointArray normals;
        ring->BuildOutline(outline, normals);
        ASSERT_EQ(outline.m_top.size(), 17u) << "16 segments and the closing point";
        ASSERT_EQ(normals.size(), 17u);
        for (size_t i = 0; i < outline.m_top.size(); ++i)
        {
            EXPECT_NEAR(std::hypot(outline.m_top[i][0], outline.m_top[i][1]), c.radius, 1e-12);
            EXPECT_NEAR(std::hypot(outline.m_bottom[i][0], outline.m_bottom[i][1]), c.radius, 1e-12);
            // The ring is centred on its own plane, so the washer of thickness 0.048 has its top
            // at 0.024.
            EXPECT_DOUBLE_EQ(outline.m_top[i][2], c.thickness / 2);
        }
        // The closing point is compared with a tolerance, so it may miss the first by a rounding
        // error.
        EXPECT_NEAR(outline.m_top.back()[0], outline.m_top.front()[0], 1e-12);
        EXPECT_NEAR(outline.m_top.back()[1], outline.m_top.front()[1], 1e-12);

        ASSERT_EQ(ring->GetHoles().size(), 1u);
        CHole* hole = ring->GetHole(0);
        EXPECT_EQ(hole->GetKind(), 0);
        EXPECT_EQ(hole->IsVisible(), 1);
        EXPECT_EQ(hole->IsVirtual(), 0);
        // The same for all four rings whatever their outer radius, and a little wider than a
        // standard rod's radius of 0.078125.
        EXPECT_DOUBLE_EQ(hole->GetRadius(), 0.086);
        EXPECT_DOUBLE_EQ(hole->GetThickness(), c.thickness);
        // Placing the holes again, as after a read, leaves one hole as it was.
        const size_t contour = hole->GetContour().m_top.size();
        // The pointer taken above is used again after this call, so PlaceHoles has to keep the
        // existing CHole object and not put a new one in its place.
        ring->PlaceHoles();
        EXPECT_EQ(ring->GetHoles().size(), 1u);
        EXPECT_EQ(hole->GetContour().m_top.size(), contour);
        EXPECT_TRUE(m_model->CreatePart(c.index, true)->GetHoles().empty()) << "a probe has no hole";
    }
}

TEST_F(WasherTest, OnlyThePlasticSpacerTakesTheTwoTyres)
{
    // The two tyres come first. The rest must be refused by every ring: two nearby indices, a
    // washer and one other part.
    const int candidates[] = {527, 528, 526, 524, kWasher, 239};
    for (int index : {kWasher, kSpacer, kMiniSpacer, kLargeWasher})
    {
        SCOPED_TRACE("index " + std::to_string(index));
        std::unique_ptr<CPart> ring = m_model->CreatePart(index, true);
        ASSERT_NE(ring, nullptr);
        for (int candidate : candidates)
        {
            CIndexedPart other(candidate);
            // The conditional applies to the whole && expression: spacer 244 with 527 gives 1,
            // while 244 with 526 and washer 243 with 527 both give 0.
            const int expected = index == kSpacer && (candidate == 527 || candidate == 528) ? 1 : 0;
            EXPECT_EQ(ring->Accepts(&other), expected) << candidate;
        }
        EXPECT_EQ(ring->Accepts(nullptr), 0);

        CRecordingCmdUI ui;
        ring->OnUpdateAddPart(&ui);
        EXPECT_EQ(ui.m_enabled, index == kSpacer ? 1 : 0);

        CRecordingMenu menu;
        ring->CustomizeContextMenu(menu);
        // The whole list is compared, so an extra item, a missing separator or the two tyres in
        // the other order would fail. The other rings must add nothing, not even a separator.
        if (index == kSpacer)
            EXPECT_EQ(menu.m_items,
                      (std::vector<std::pair<int32_t, std::u16string>>{
                          {0, u"-"}, {195, u"Add Part No. 142l"}, {196, u"Add Part No. 142m"}}));
        else
            EXPECT_TRUE(menu.m_items.empty());
    }
}

} // namespace
