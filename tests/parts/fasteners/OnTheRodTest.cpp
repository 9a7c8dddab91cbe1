// Catalogue parts on a rod as a user puts them there: pulleys, wheels and
// face plates added onto a selected rod, and a rod just added, clicked into
// other holes.

#include "framework/Hole.h"
#include "framework/Matrix.h"
#include "framework/Screw.h"
#include "generated/PartIndices.h"
#include "model/Model.h"
#include "tests/parts/support/FamilyFixtures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <iterator>
#include <string>
#include <vector>

namespace
{

constexpr int kStrip = PartIndex::C001; // 12½" strip
constexpr int kRod = PartIndex::C015;   // an axle rod
constexpr int kTriAxleRod = PartIndex::C315;

struct SLine
{
    CTriplet origin;
    CTriplet axis;
};

SLine AxisOf(CPart& part)
{
    float m[16];
    part.GetMatrix(m);
    return {CTriplet(m[12], m[13], m[14]), CTriplet(m[8], m[9], m[10])};
}

CTriplet Cross(const CTriplet& a, const CTriplet& b)
{
    return CTriplet(a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x);
}

double Length(const CTriplet& a)
{
    return std::sqrt(a.x * a.x + a.y * a.y + a.z * a.z);
}

CTriplet Minus(const CTriplet& a, const CTriplet& b)
{
    return CTriplet(a.x - b.x, a.y - b.y, a.z - b.z);
}

// The distance of the point from the line.
double OffAxis(const CTriplet& point, const SLine& line)
{
    return Length(Cross(Minus(point, line.origin), line.axis)) / Length(line.axis);
}

class OnTheRodTest : public CFamilyModelTest
{
protected:
    OnTheRodTest() : CFamilyModelTest(39) {}
};

} // namespace

// Every pulley, wheel and face plate a rod takes sits on the rod's axis
// through its centre bore, its own axis along the rod: none hangs off it
// through a hole of its web. The tri-axle parts take the tri-axle rod.
TEST_F(OnTheRodTest, PulleysAndWheelsAddedOntoARodSitOnItsAxis)
{
    const int pulleys[] = {71, 73, 81, 85, 86, 88, 89, 90, 92, 93, 94, 95, 96, 98, 99, 482, 629};
    const int flatWheels[] = {101, 104, 107, 865, 867, 869, 103, 106, 79, 83, 100};
    const int facePlates[] = {439, 441, 442, 444, 561, 917};
    const int wheels[] = {69, 502, 617, 620, 623, 626, 630, 634, 635, 636, 853, 854, 855};
    std::vector<int> indices;
    for (const auto& group : {std::vector<int>(std::begin(pulleys), std::end(pulleys)),
                              std::vector<int>(std::begin(flatWheels), std::end(flatWheels)),
                              std::vector<int>(std::begin(facePlates), std::end(facePlates)),
                              std::vector<int>(std::begin(wheels), std::end(wheels))})
        indices.insert(indices.end(), group.begin(), group.end());

    for (const int index : indices)
    {
        SCOPED_TRACE("index " + std::to_string(index));
        std::unique_ptr<CPart> probe = m_model->CreatePart(index, true);
        ASSERT_NE(probe, nullptr);
        // Plain rods take the round bores; the tri-axle bores take the
        // tri-axle rod (a plain rod goes through their web holes).
        const int rodIndex = probe->GetBoreKind() == 2 || index == 89 || index == 94 ? kTriAxleRod : kRod;
        CScrew* rod = ScrewInStrip(rodIndex);
        ASSERT_NE(rod, nullptr);
        ASSERT_TRUE(rod->Accepts(probe.get()));
        probe.reset();
        ASSERT_TRUE(m_model->AddPart(m_view.get(), index));
        CPart* part = m_model->GetParts().front().get();
        // A bossed part's grub screw is entered after it.
        for (const auto& entry : m_model->GetParts())
            if (entry->GetCatalogueIndex() == index)
            {
                part = entry.get();
                break;
            }
        ASSERT_EQ(part->GetCatalogueIndex(), index);
        EXPECT_NE(part->FindHoleOccupiedBy(rod, 1), nullptr) << "threaded on the rod";

        const SLine rodLine = AxisOf(*rod);
        const SLine partLine = AxisOf(*part);
        EXPECT_LT(OffAxis(partLine.origin, rodLine), 1e-4) << "its centre on the rod";
        EXPECT_LT(Length(Cross(partLine.axis, rodLine.axis)), 1e-4) << "its axis along the rod";
        CHole* bore = part->FindHoleOccupiedBy(rod, 1);
        if (bore)
        {
            float m[16];
            bore->GetWorldMatrix(m);
            EXPECT_LT(OffAxis(CTriplet(m[12], m[13], m[14]), rodLine), 1e-4) << "through the bore";
        }
    }
    EXPECT_TRUE(m_services.messages.m_shown.empty());
}

// A rod the user has just added answers IsLoose for its drawing; a click on
// another hole still moves it as a rod that passes a hole, under its own
// step, and a click through two strips threads the one behind where the rod
// stands.
TEST_F(OnTheRodTest, ARodJustAddedChangesHolesUnderItsOwnStep)
{
    CPart* strip = Add(kStrip);
    m_view->m_chosenPartKind = kRod;
    m_model->ProcessPick(m_view.get(), {strip->GetHole(2)}, 0);
    ASSERT_EQ(m_model->GetPartCount(), 2u);
    auto* rod = dynamic_cast<CScrew*>(m_model->GetParts().front().get());
    ASSERT_NE(rod, nullptr);
    ASSERT_EQ(rod->GetCatalogueIndex(), kRod);
    ASSERT_TRUE(rod->IsLoose()) << "drawn as made";
    ASSERT_TRUE(rod->IsSelected(&m_view->GetRenderState()));
    EXPECT_EQ(m_document.m_undoSteps, std::vector<int32_t>{257});

    m_document.m_modified = false;
    m_model->ProcessPick(m_view.get(), {strip->GetHole(6)}, 0);
    EXPECT_EQ(m_document.m_undoSteps, (std::vector<int32_t>{257, 259}));
    EXPECT_TRUE(m_document.m_modified);
    EXPECT_EQ(m_model->GetPartCount(), 2u);
    EXPECT_TRUE(strip->GetHole(2)->IsFree());
    EXPECT_TRUE(strip->GetHole(6)->IsOccupiedBy(rod));
    EXPECT_EQ(rod->GetThroughHoles().size(), 1u);
    float m[16];
    strip->GetHole(6)->GetWorldMatrix(m);
    EXPECT_LT(OffAxis(CTriplet(m[12], m[13], m[14]), AxisOf(*rod)), 1e-4);
}

TEST_F(OnTheRodTest, ARodClickedThroughTwoStripsStaysWhereTheFirstHolePutIt)
{
    CPart* front = Add(kStrip);
    CPart* back = Add(kStrip);
    float m[16];
    back->GetMatrix(m);
    m[14] += float(back->GetThickness());
    back->SetMatrix(m);
    m_view->m_chosenPartKind = kRod;
    m_model->ProcessPick(m_view.get(), {front->GetHole(3), back->GetHole(3)}, 0);
    auto* rod = dynamic_cast<CScrew*>(m_model->GetParts().front().get());
    ASSERT_NE(rod, nullptr);
    ASSERT_EQ(rod->GetCatalogueIndex(), kRod);
    ASSERT_EQ(rod->GetThroughHoles().size(), 2u);
    EXPECT_EQ(m_document.m_undoSteps, (std::vector<int32_t>{257, 259}));
    // Both holes lie along the shaft, the first at its start.
    for (CHole* hole : rod->GetThroughHoles())
    {
        CTriplet position(0, 0, 0);
        ASSERT_TRUE(hole->GetFrameInScrew(position, nullptr, nullptr, rod));
        EXPECT_GE(position.z + hole->GetThickness() / 2, -1e-5);
        EXPECT_LE(position.z - hole->GetThickness() / 2, rod->GetUsableLength() + 1e-5);
    }
    CTriplet first(0, 0, 0);
    front->GetHole(3)->GetFrameInScrew(first, nullptr, nullptr, rod);
    EXPECT_NEAR(std::fabs(first.z), front->GetHole(3)->GetThickness() / 2, 1e-5)
        << "the rod starts at the front face";
}
