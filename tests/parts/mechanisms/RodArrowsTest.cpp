// The arrows a rod offers when the user moves it: a rod through holes slides
// along and turns about its own axis only; a rod through no hole moves every
// way. The same whether the rod was just added or read back from a file.

#include "tests/parts/mechanisms/MechanismBuilder.h"

#include "framework/Part.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace
{

constexpr int kStrip = 0;
constexpr int kRod = 58;
constexpr int kAllArrows = 0x3F;
constexpr int kAlongAndAboutItsAxis = (1 << 2) | (1 << 5);

struct SRodCase
{
    const char* what;
    bool throughHole;
    int arrows;
};

void PrintTo(const SRodCase& c, std::ostream* out)
{
    *out << c.what;
}

class RodArrowsTest : public ::testing::TestWithParam<SRodCase>
{
};

TEST_P(RodArrowsTest, TheRodOffersItsArrowsAtOnceAndOpenedAgain)
{
    const SRodCase& c = GetParam();
    CMechanism m;
    CPart* rod = nullptr;
    if (c.throughHole)
    {
        CPart* strip = m.Add(kStrip);
        ASSERT_NE(strip, nullptr);
        rod = m.ClickHole(strip, 12, kRod);
    }
    else
        rod = m.Add(kRod);
    ASSERT_NE(rod, nullptr);
    ASSERT_EQ(rod->GetCatalogueIndex(), kRod);
    m.Watch("rod", rod, AxisOf(rod));
    for (int half = 0; half < 2; ++half)
    {
        SCOPED_TRACE(half == 0 ? "just added" : "opened again");
        if (half == 1)
        {
            ASSERT_TRUE(m.SaveAndReopen());
        }
        SVector z{};
        EXPECT_EQ(m.Arrows(m.Part("rod"), &z), c.arrows);
        // The arrows' frame is the rod's own: along and about its axis.
        EXPECT_NEAR(std::fabs(Dot(Unit(z), AxisOf(m.Part("rod")))), 1, 1e-6);
    }
}

INSTANTIATE_TEST_SUITE_P(Rods, RodArrowsTest,
                         ::testing::Values(SRodCase{"ThroughAStripsHole", true, kAlongAndAboutItsAxis},
                                           SRodCase{"ThroughNoHole", false, kAllArrows}),
                         [](const ::testing::TestParamInfo<SRodCase>& info)
                         { return std::string(info.param.what); });

} // namespace
