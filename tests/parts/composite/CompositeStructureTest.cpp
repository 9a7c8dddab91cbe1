// The composite parts as the factory builds them: their pieces in stored
// order with their holes and attachment modes, the round parts' rings and
// hole rows, the hinges' knuckles and pins and the eccentrics' throws, and
// what removing a piece does.

#include "framework/Bend.h"
#include "framework/Bends.h"
#include "framework/CompositePart.h"
#include "framework/Hole.h"
#include "framework/Matrix.h"
#include "framework/RenderState.h"
#include "framework/Screw.h"
#include "framework/VirtualScrew.h"
#include "generated/PartIndices.h"
#include "parts/composite/CircularGirder.h"
#include "parts/composite/Disk.h"
#include "parts/composite/Flange.h"
#include "parts/composite/Hinge.h"
#include "tests/parts/support/FamilyFixtures.h"
#include "tests/support/Frames.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

namespace
{

struct SVec3
{
    double x, y, z;
};

SVec3 HoleCentre(CPart* part, int i)
{
    const CFrame m = HoleFrame(part, i);
    return {m[12], m[13], m[14]};
}

// The largest distance of the hole's cut from its centre.
double CutRadius(CPart* part, int i)
{
    const CHole* hole = part->GetHole(i);
    double r = 0;
    for (const auto& p : hole->GetContour().m_top)
        r = std::max(r, std::hypot(p[0] - hole->GetPosition().x, p[1] - hole->GetPosition().y));
    return r;
}

SVec3 HoleAxis(CPart* part, int i)
{
    const CFrame m = HoleFrame(part, i);
    return {m[8], m[9], m[10]};
}

double Distance(SVec3 a, SVec3 b)
{
    return std::hypot(a.x - b.x, a.y - b.y, a.z - b.z);
}

CPart* Piece(CPart* composite, size_t i)
{
    return static_cast<CCompositePart*>(composite)->GetSubParts().at(i).get();
}

class CompositeStructureTest : public CFamilyModelTest
{
protected:
    CompositeStructureTest() : CFamilyModelTest(7) {}
};

// ---- pieces, holes and modes of every class ----

struct SPieceCase
{
    int index;
    // class name, hole count and attachment mode of each piece in order
    std::vector<std::string> names;
    std::vector<size_t> holes;
    std::vector<int> modes;
};

TEST_F(CompositeStructureTest, PiecesComeInTheirOrderWithTheirHolesAndModes)
{
    const std::vector<SPieceCase> cases = {
        {474, {"C118_A", "C118_B"}, {49, 56}, {1, 1}},
        {588, {"C164_A", "C164_B"}, {1, 2}, {1, 1}},
        {598, {"C167b_A", "C167b_B"}, {9, 16}, {1, 1}},
        {530, {"C143_A", "C143_B"}, {9, 56}, {1, 1}},
        {531, {"C143a_A", "C143a_B"}, {9, 40}, {1, 1}},
        {533, {"C143b_A", "C143b_B"}, {9, 72}, {1, 1}},
        {535, {"C143m_A", "C143m_B"}, {9, 48}, {1, 1}},
        {536, {"C143n_A", "C143n_B"}, {9, 64}, {1, 1}},
        {464, {"C114_A", "C114_A", "C114_B"}, {2, 2, 0}, {2, 2, 3}},
        {671, {"C198_A", "C198_A", "C198_B"}, {26, 26, 0}, {2, 2, 3}},
        {492,
         {"CVirtualScrew", "CVirtualScrew", "CVirtualScrew", "CVirtualScrew", "C130_A", "C130_B", "C130_B",
          "C130_C", "C130_C", "C130_C"},
         {0, 0, 0, 0, 3, 4, 4, 4, 4, 4},
         {0, 0, 0, 0, 2, 2, 2, 1, 1, 1}},
        {495,
         {"CVirtualScrew", "CVirtualScrew", "C130a_A", "C130a_B", "C130a_B", "C130a_C"},
         {0, 0, 3, 3, 3, 4},
         {0, 0, 2, 2, 2, 1}},
    };
    for (const SPieceCase& c : cases)
    {
        SCOPED_TRACE("index " + std::to_string(c.index));
        auto* composite = dynamic_cast<CCompositePart*>(Add(c.index));
        ASSERT_NE(composite, nullptr);
        const auto& pieces = composite->GetSubParts();
        ASSERT_EQ(pieces.size(), c.names.size());
        for (size_t i = 0; i < pieces.size(); ++i)
        {
            EXPECT_STREQ(pieces[i]->GetRuntimeClass()->m_className, c.names[i].c_str()) << "piece " << i;
            EXPECT_EQ(pieces[i]->GetHoles().size(), c.holes[i]) << "piece " << i;
            EXPECT_EQ(pieces[i]->GetAttachmentMode(), c.modes[i]) << "piece " << i;
            EXPECT_EQ(pieces[i]->GetMaster(), composite) << "piece " << i;
        }
    }
}

TEST_F(CompositeStructureTest, WeightIsTheClassConstantOrTheSumOfThePieces)
{
    // index, weight
    const std::vector<std::pair<int, double>> cases = {
        {474, 48}, {588, 8.0 / 3.0}, {598, 40}, {530, 60}, {531, 25},  {533, 110},
        {535, 40}, {536, 85},        {492, 28}, {495, 16}, {464, 2.5}, {671, 60},
    };
    for (auto [index, weight] : cases)
    {
        CPart* part = Add(index);
        EXPECT_DOUBLE_EQ(part->GetWeight(), weight) << "index " << index;
    }
    // The hinges have no weight of their own: theirs follows the pieces.
    auto* hinge = static_cast<CCompositePart*>(Add(464));
    double sum = 0;
    for (const auto& piece : hinge->GetSubParts())
        sum += piece->GetWeight();
    EXPECT_DOUBLE_EQ(hinge->GetWeight(), sum);
}

TEST_F(CompositeStructureTest, PiecesWithoutAnEntryTakeTheCompositesColour)
{
    auto* disc = Piece(Add(474), 0);
    auto* eccentric = Add(492);
    CPart* strap = Piece(eccentric, 4);
    CPart* boss = Piece(eccentric, 7);
    EXPECT_EQ(disc->GetCatalogueIndex(), 474);
    EXPECT_EQ(strap->GetCatalogueIndex(), 492);
    EXPECT_EQ(boss->GetCatalogueIndex(), 494);
    EXPECT_EQ(disc->GetColour(), m_model->GetPartColour(474));
    EXPECT_NE(boss->GetColour(), strap->GetColour());

    // A new colour for the hub disc's index reaches both its pieces.
    CPart* hub = m_model->GetParts().back().get() == disc ? nullptr : disc->GetMaster();
    ASSERT_NE(hub, nullptr);
    hub->ApplyColours(CColourMap{{474, 0x123456}}, m_model.get());
    EXPECT_EQ(disc->GetColour(), 0x123456);
    EXPECT_EQ(Piece(hub, 1)->GetColour(), 0x123456);
}

// ---- discs and flanges ----

// The round parts' flanges: n, R, t, the hole row's height W_row.
struct SRingCase
{
    int index;
    int sides;
    double radius;
    double thickness;
    double rowHeight;
};

const std::vector<SRingCase> kRings = {
    {474, 32, 2.6640625, 0.024, 0.25}, {588, 16, 0.328125, 0.018, 0.28125}, {598, 32, 4.9375, 0.032, 0.28125},
    {530, 32, 2.6875, 0.024, 0.25},    {531, 32, 1.6875, 0.024, 0.25},      {533, 32, 3.6875, 0.024, 0.25},
};

TEST_F(CompositeStructureTest, FlangesCloseIntoARingOnTheDiscsRimWithRadialHoles)
{
    for (const SRingCase& c : kRings)
    {
        SCOPED_TRACE("index " + std::to_string(c.index));
        CPart* composite = Add(c.index);
        auto* flange = dynamic_cast<CFlange*>(Piece(composite, 1));
        ASSERT_NE(flange, nullptr);
        const double midRadius = c.radius - c.thickness / 2;
        const double apothem = std::cos(std::numbers::pi / c.sides) * midRadius;
        EXPECT_NEAR(flange->GetLength(), 2 * c.sides * midRadius * std::sin(std::numbers::pi / c.sides),
                    1e-12);

        // The strip's two ends meet: the ring is closed.
        float composed[16], start[16], end[16];
        flange->GetMatrix(composed);
        const double l = flange->GetLength();
        for (auto [x, out] : {std::pair{-l / 2, start}, std::pair{l / 2, end}})
        {
            float local[16];
            flange->BuildMatrix(CTriplet(x, 0, 0), CTriplet(0, 0, 0), local, nullptr);
            CMatrixStack::Multiply(composed, local, out);
        }
        EXPECT_NEAR(Distance({start[12], start[13], start[14]}, {end[12], end[13], end[14]}), 0, 2e-4);
        // Its lower edge lies at the disc's underside on the mid-surface ring.
        EXPECT_NEAR(start[14], -c.thickness / 2, 1e-5);
        const double endRadius = std::hypot(start[12], start[13]);
        EXPECT_GT(endRadius, apothem - 1e-4);
        EXPECT_LT(endRadius, midRadius + 1e-4);

        // Every hole stands on the ring at the row's height, its axis radial.
        for (int i = 0; i < int(flange->GetHoles().size()); ++i)
        {
            const SVec3 at = HoleCentre(flange, i);
            const SVec3 axis = HoleAxis(flange, i);
            const double r = std::hypot(at.x, at.y);
            EXPECT_GT(r, apothem - 1e-4) << "hole " << i;
            EXPECT_LT(r, midRadius + 1e-4) << "hole " << i;
            EXPECT_NEAR(at.z, c.rowHeight - c.thickness / 2, 1e-4) << "hole " << i;
            EXPECT_NEAR(axis.z, 0, 1e-5) << "hole " << i;
            EXPECT_NEAR(std::fabs(axis.x * at.y - axis.y * at.x) / r, 0, 0.2) << "hole " << i;
        }
    }
}

TEST_F(CompositeStructureTest, RemakingTheFlangeBendsGivesTheSameLines)
{
    for (int index : {474, 588, 530})
    {
        auto* flange = static_cast<CFlange*>(Piece(Add(index), 1));
        const int n = flange->GetSegmentCount();
        auto lines = [&]
        {
            std::vector<double> offsets;
            for (int i = 0; i < flange->GetBends()->GetCount(); ++i)
                offsets.push_back(flange->GetBends()->GetAt(i)->GetOffset());
            return offsets;
        };
        const std::vector<double> first = lines();
        EXPECT_EQ(first.size(), size_t(n + 1)) << "index " << index;
        flange->CreateDefaultBends();
        flange->PlaceHoles();
        EXPECT_EQ(lines(), first) << "index " << index;
        // Drawn lines turn 360/n each; the bend's own line is not drawn.
        auto* bend = dynamic_cast<CBend*>(flange->GetBends()->GetAt(n / 2));
        ASSERT_NE(bend, nullptr) << "index " << index;
        EXPECT_EQ(bend->GetExtraLines(), n - 1);
        EXPECT_FALSE(bend->IsLineDrawn());
        EXPECT_NEAR(bend->GetLineAngle(), 360.0 / n, 1e-9);
    }
}

TEST_F(CompositeStructureTest, DiscIsAPolygonWithASideOnTheXAxisAndABevelledTop)
{
    auto* disc = static_cast<CDisk*>(Piece(Add(474), 0));
    COutline outline;
    CPointArray normals;
    disc->BuildOutline(outline, normals);
    ASSERT_EQ(outline.GetSize(), 33u);
    const double r = 2.6640625, t = 0.024;
    for (size_t k = 0; k < outline.GetSize(); ++k)
    {
        EXPECT_NEAR(std::hypot(outline.m_bottom[k][0], outline.m_bottom[k][1]), r, 1e-12);
        EXPECT_NEAR(std::hypot(outline.m_top[k][0], outline.m_top[k][1]), r - t, 1e-12);
    }
    // The first corner lies half a side above +x: a side, not a corner, on the axis.
    EXPECT_NEAR(std::atan2(outline.m_bottom[0][1], outline.m_bottom[0][0]), std::numbers::pi / 32, 1e-12);
    EXPECT_DOUBLE_EQ(disc->GetBoundingRadius(), 2 * r);
    EXPECT_DOUBLE_EQ(disc->GetMaster()->GetBoundingRadius(), std::hypot(2 * r, 1.0));
}

TEST_F(CompositeStructureTest, HubDiscRowsEndInCrossSlotsAndItsOpeningsAreNoJoints)
{
    CPart* disc = Piece(Add(474), 0);
    for (int k = 0; k < 8; ++k)
    {
        const double theta = std::numbers::pi / 4 * k;
        for (int j = 0; j < 5; ++j)
        {
            CHole* hole = disc->GetHole(5 * k + j);
            const SVec3 at = HoleCentre(disc, 5 * k + j);
            EXPECT_NEAR(at.x, 0.5 * (j + 1) * std::cos(theta), 1e-5);
            EXPECT_NEAR(at.y, 0.5 * (j + 1) * std::sin(theta), 1e-5);
            EXPECT_TRUE(hole->IsVisible());
            EXPECT_DOUBLE_EQ(hole->GetSlotLength(), j == 4 ? 0.078 : 0.0);
        }
        // The outer slot runs across its row: its x axis is tangential.
        const CFrame slot = HoleFrame(disc, 5 * k + 4);
        EXPECT_NEAR(slot[0] * std::cos(theta) + slot[1] * std::sin(theta), 0, 1e-5);
    }
    EXPECT_FALSE(disc->GetHole(40)->IsVisible());
    EXPECT_NEAR(CutRadius(disc, 40), 0.1875, 1e-9);
    for (int i = 41; i < 49; ++i)
    {
        EXPECT_EQ(disc->GetHole(i)->GetKind(), 4) << "window " << i;
        EXPECT_FALSE(disc->GetHole(i)->IsVisible()) << "window " << i;
        EXPECT_GT(disc->GetHole(i)->GetContour().GetSize(), 8u) << "window " << i;
    }
    // The mirror images: window 42 is 41 with y negated, 43 turned half round.
    const CHole* w41 = disc->GetHole(41);
    const CHole* w42 = disc->GetHole(42);
    const CHole* w43 = disc->GetHole(43);
    ASSERT_EQ(w42->GetContour().GetSize(), w41->GetContour().GetSize());
    const size_t n = w41->GetContour().GetSize();
    EXPECT_DOUBLE_EQ(w42->GetContour().m_top[0][1], -w41->GetContour().m_top[n - 1][1]);
    EXPECT_DOUBLE_EQ(w43->GetContour().m_top[0][0], -w41->GetContour().m_top[0][0]);
}

// D, slot length of the flange, copies per slot, ring holes slotted.
struct SGirderCase
{
    int index;
    double diameter;
    bool slottedRing;
};

TEST_F(CompositeStructureTest, CircularGirderHolesFollowTheDiameter)
{
    const std::vector<SGirderCase> cases = {
        {531, 3.5, false}, {535, 4.5, false}, {530, 5.5, true}, {536, 6.5, true}, {533, 7.5, true},
    };
    for (const SGirderCase& c : cases)
    {
        SCOPED_TRACE("D " + std::to_string(c.diameter));
        CPart* girder = Add(c.index);
        EXPECT_NEAR(girder->GetBoundingRadius(), std::hypot(c.diameter - 0.125, 0.5), 1e-12);
        CPart* disc = Piece(girder, 0);
        for (int k = 0; k < 8; ++k)
        {
            CHole* hole = disc->GetHole(k);
            EXPECT_NEAR(std::hypot(HoleCentre(disc, k).x, HoleCentre(disc, k).y), (c.diameter - 0.5) / 2,
                        1e-5);
            EXPECT_NEAR(hole->GetSlotLength(), c.slottedRing ? 0.078 : 0.0, 1e-12);
            EXPECT_TRUE(hole->IsVisible());
        }
        EXPECT_FALSE(disc->GetHole(8)->IsVisible());
        EXPECT_NEAR(CutRadius(disc, 8), (c.diameter - 1) / 2, 1e-9);

        auto* flange = static_cast<CFlange*>(Piece(girder, 1));
        const int copies = int(c.diameter);
        const double slot = flange->GetLength() / 8 - 0.875;
        int i = 0;
        for (int p = 0; p < 16; ++p)
        {
            if (p % 2 == 0)
            {
                EXPECT_EQ(flange->GetHole(i++)->GetSlotLength(), 0.0) << "place " << p;
                continue;
            }
            CHole* first = flange->GetHole(i++);
            EXPECT_NEAR(first->GetSlotLength(), slot, 1e-12) << "place " << p;
            EXPECT_FALSE(first->IsVirtual());
            for (int k = 0; k < copies; ++k)
            {
                CHole* copy = flange->GetHole(i++);
                EXPECT_TRUE(copy->IsVirtual()) << "place " << p;
                EXPECT_NEAR(copy->GetSlotLength(), slot, 1e-12) << "place " << p;
                EXPECT_LT(Distance(HoleCentre(flange, i - 1), HoleCentre(flange, i - 2 - k)), 1e-6);
            }
        }
        EXPECT_EQ(i, int(flange->GetHoles().size()));
    }
    // The 5 1/2 inch girder's quoted values.
    auto* flange = static_cast<CFlange*>(Piece(Add(530), 1));
    EXPECT_NEAR(flange->GetLength(), 16.7837, 1e-4);
    EXPECT_NEAR(flange->GetHole(1)->GetSlotLength(), 1.2230, 1e-4);
}

TEST_F(CompositeStructureTest, ChimneyAdaptorFlangeMeetsInTheMiddleOfASide)
{
    CPart* adaptor = Add(588);
    auto* flange = static_cast<CFlange*>(Piece(adaptor, 1));
    const double l = flange->GetLength();
    // Its two holes a quarter of the strip either side of the middle, on
    // opposite sides of the ring.
    EXPECT_NEAR(flange->GetHole(0)->GetPosition().x, -l / 4, 1e-12);
    EXPECT_NEAR(flange->GetHole(1)->GetPosition().x, l / 4, 1e-12);
    const SVec3 a = HoleCentre(flange, 0), b = HoleCentre(flange, 1);
    EXPECT_NEAR(a.x + b.x, 0, 1e-4);
    EXPECT_NEAR(a.y + b.y, 0, 1e-4);
    // The strip's start lies in the middle of the side on +y.
    float m[16];
    flange->GetMatrix(m);
    EXPECT_NEAR(m[12], l / 2, 1e-5);
    // The adaptor is placed by its frame, half a turn about z on the
    // flange's top: it stands turned and raised by that frame's inverse.
    const CFrame placed = PartFrame(adaptor);
    EXPECT_NEAR(placed[0], -1, 1e-6);
    EXPECT_NEAR(placed[14], 0.25, 1e-6);
}

constexpr int kBolt = PartIndex::C037b;

// The user's click into a free hole with a bolt chosen: the bolt goes in on
// the hole's axis.
void ExpectBoltGoesIn(CModel& model, CJoinView& view, CPart* piece, int hole)
{
    SCOPED_TRACE(std::string(piece->GetRuntimeClass()->m_className) + " hole " + std::to_string(hole));
    view.m_chosenPartKind = kBolt;
    model.Select(&view, nullptr, 0);
    piece->GetHole(hole)->OnPick(&view, &model, 0, 1);
    CPart* bolt = piece->GetHole(hole)->GetOccupant();
    ASSERT_NE(bolt, nullptr);
    EXPECT_EQ(bolt->GetCatalogueIndex(), kBolt);
    const CFrame b = PartFrame(bolt);
    const SVec3 at = HoleCentre(piece, hole), axis = HoleAxis(piece, hole);
    const SVec3 d{b[12] - at.x, b[13] - at.y, b[14] - at.z};
    const double along = d.x * axis.x + d.y * axis.y + d.z * axis.z;
    EXPECT_NEAR(std::hypot(d.x - along * axis.x, d.y - along * axis.y, d.z - along * axis.z), 0, 1e-4);
}

TEST_F(CompositeStructureTest, BoltsJoinThePiecesHolesAndEachSlotCopyHoldsItsOwn)
{
    CPart* girder = Add(530);
    CPart* disc = Piece(girder, 0);
    CPart* flange = Piece(girder, 1);
    // A ring hole of the disc, then the flange's first slot and its first copy.
    for (auto [piece, hole] : {std::pair{disc, 2}, std::pair{flange, 1}, std::pair{flange, 2}})
        ExpectBoltGoesIn(*m_model, *m_view, piece, hole);
    EXPECT_NE(flange->GetHole(1)->GetOccupant(), flange->GetHole(2)->GetOccupant());
    EXPECT_EQ(m_model->GetPartCount(), 4u);
    // The girder goes with the bolts that held only it.
    m_model->Select(m_view.get(), girder, 1);
    ASSERT_TRUE(m_model->DeleteSelected(m_view.get()));
    EXPECT_EQ(m_model->GetPartCount(), 0u);
}

// The boiler end's holes are on its invisible flange and segments, where
// its mesh is open (the drawing tests check that): each takes a bolt, and the
// radial slots sit on the half turns, the round holes on the quarter turns.
TEST_F(CompositeStructureTest, EveryBoilerEndHoleTakesABoltWhereTheBodyIsOpen)
{
    CPart* boilerEnd = Add(585);
    ExpectBoltGoesIn(*m_model, *m_view, Piece(boilerEnd, 0), 0);
    for (int p = 0; p < 4; ++p)
    {
        ExpectBoltGoesIn(*m_model, *m_view, Piece(boilerEnd, 1), p);
        // Up the flange, a quarter of the ring apart from +y round to +x.
        const SVec3 at = HoleCentre(Piece(boilerEnd, 1), p);
        const double turn = std::numbers::pi / 2 * (1 - p);
        EXPECT_NEAR(at.x / std::hypot(at.x, at.y), std::cos(turn), 1e-5) << p;
        EXPECT_NEAR(at.y / std::hypot(at.x, at.y), std::sin(turn), 1e-5) << p;
        EXPECT_NEAR(at.z, 0.3425196850393701 - 0.011, 1e-6);
    }
    for (int s = 0; s < 16; s += 4)
    {
        CPart* segment = Piece(boilerEnd, 2 + size_t(s));
        ExpectBoltGoesIn(*m_model, *m_view, segment, 0);
        const SVec3 at = HoleCentre(segment, 0);
        const double turn = std::numbers::pi / 8 * s;
        const double r = (s % 8 == 0 ? 0.583125 : 0.505) * std::cos(0.11344640137963143);
        EXPECT_NEAR(at.x, r * std::cos(turn), 1e-5) << s;
        EXPECT_NEAR(at.y, r * std::sin(turn), 1e-5) << s;
    }
    EXPECT_EQ(m_model->GetPartCount(), 10u);
}

// ---- hinges ----

TEST_F(CompositeStructureTest, HingeKnucklesCoincideOnThePinAndInterleave)
{
    for (int index : {464, 671})
    {
        SCOPED_TRACE("index " + std::to_string(index));
        CPart* hinge = Add(index);
        auto* first = static_cast<CHingeLeaf*>(Piece(hinge, 0));
        auto* second = static_cast<CHingeLeaf*>(Piece(hinge, 1));
        auto* pin = static_cast<CScrew*>(Piece(hinge, 2));
        EXPECT_EQ(first->GetSide(), 1);
        EXPECT_EQ(second->GetSide(), -1);
        // Both knuckle holes sit on the hinge line x = 0, in one place, and
        // hold the pin, which runs along y at their height.
        const SVec3 a = HoleCentre(first, 0), b = HoleCentre(second, 0);
        EXPECT_LT(Distance(a, b), 1e-5);
        EXPECT_NEAR(a.x, 0, 1e-5);
        EXPECT_EQ(first->GetHole(0)->GetOccupant(), pin);
        EXPECT_EQ(second->GetHole(0)->GetOccupant(), pin);
        EXPECT_EQ(pin->GetThroughHoles(), (CScrew::CHoleRefs{first->GetHole(0), second->GetHole(0)}));
        const CFrame p = PartFrame(pin);
        EXPECT_NEAR(p[9], -1, 1e-6);
        EXPECT_NEAR(p[14], a.z, 1e-5);
        // From +L/2 to -L/2 along y: centred on the hinge.
        EXPECT_NEAR(p[13], pin->GetLength() / 2, 1e-5);
        // The leaves lie on either side of the hinge line, the second turned.
        EXPECT_LT(HoleCentre(first, 1).x, 0);
        EXPECT_GT(HoleCentre(second, 1).x, 0);
        EXPECT_NEAR(PartFrame(second)[0], -1, 1e-6);
    }
}

TEST_F(CompositeStructureTest, HingeLeafTabsFillTheOtherLeafsNotches)
{
    // Seen from above, the small hinge's leaf +1 has its tab in the middle,
    // leaf -1 its two at the ends: along the hinge line they alternate.
    CPart* hinge = Add(464);
    for (auto [piece, y, tab] : {std::tuple{0, 0.0, true}, std::tuple{0, 0.19, false},
                                 std::tuple{1, 0.0, false}, std::tuple{1, 0.19, true}})
    {
        auto* leaf = static_cast<CHingeLeaf*>(Piece(hinge, piece));
        COutline outline;
        CPointArray normals;
        leaf->BuildOutline(outline, normals);
        double reach = -1e9;
        for (size_t k = 0; k + 1 < outline.GetSize(); ++k)
        {
            const auto& p = outline.m_top[k];
            const auto& q = outline.m_top[k + 1];
            // Segments along x crossing the line at this y reach the hinge edge.
            if (std::fabs(p[0] - q[0]) < 1e-12 && (p[1] - y) * (q[1] - y) < 0)
                reach = std::max(reach, p[0]);
        }
        EXPECT_EQ(reach > leaf->GetLength() / 2, tab) << "leaf " << piece << " at y " << y;
    }
}

TEST_F(CompositeStructureTest, RemovingTheHingePinFreesTheLeaves)
{
    CPart* hinge = Add(464);
    CPart* first = Piece(hinge, 0);
    CPart* second = Piece(hinge, 1);
    CPart* pin = Piece(hinge, 2);
    // A click on a leaf selects that leaf alone, one on the pin the pin alone.
    first->OnPick(m_view.get(), m_model.get(), 0, 1);
    EXPECT_FALSE(m_view->m_state.IsPartSelected(hinge));
    EXPECT_TRUE(m_view->m_state.IsPartSelected(first));
    EXPECT_FALSE(m_view->m_state.IsPartSelected(second));
    m_model->Select(m_view.get(), nullptr, 1);
    pin->OnPick(m_view.get(), m_model.get(), 0, 1);
    EXPECT_FALSE(m_view->m_state.IsPartSelected(hinge));
    ASSERT_EQ(hinge->GetSelectedComponent(m_view.get()), pin);

    ASSERT_TRUE(m_model->DeleteSelected(m_view.get()));
    ASSERT_EQ(static_cast<CCompositePart*>(hinge)->GetSubParts().size(), 2u);
    EXPECT_TRUE(m_model->IsInPartList(hinge));
    for (CPart* leaf : {first, second})
    {
        EXPECT_EQ(leaf->GetAttachmentMode(), CPart::kFree);
        EXPECT_TRUE(leaf->GetHole(0)->IsFree());
        EXPECT_FALSE(leaf->IsSlaved());
    }
    // Now a leaf is picked and moved alone.
    m_model->Select(m_view.get(), nullptr, 1);
    first->OnPick(m_view.get(), m_model.get(), 0, 1);
    EXPECT_TRUE(m_view->m_state.IsPartSelected(first));
    EXPECT_FALSE(m_view->m_state.IsPartSelected(second));
    const CFrame before = PartFrame(second);
    first->Translate(nullptr, 2, 1.0f, nullptr, nullptr);
    EXPECT_NEAR(std::fabs(PartFrame(first)[14]), 1.0, 1e-6);
    ExpectFramesNear(PartFrame(second), before, 0, "the other leaf");

    // The hinge's arrows now stand at the one selected leaf.
    float frame[16], leafFrame[16];
    hinge->GetReferenceFrame(m_view.get(), frame);
    first->GetReferenceFrame(m_view.get(), leafFrame);
    for (int i = 12; i < 15; ++i)
        EXPECT_NEAR(frame[i], leafFrame[i], 1e-6);
}

TEST_F(CompositeStructureTest, HingeArrowsStandAtTheCentroidOfItsPieces)
{
    CPart* hinge = Add(671);
    m_model->Select(m_view.get(), hinge, 1);
    float frame[16];
    hinge->GetReferenceFrame(m_view.get(), frame);
    double sum[3] = {0, 0, 0};
    for (const auto& piece : static_cast<CCompositePart*>(hinge)->GetSubParts())
    {
        float m[16];
        piece->GetReferenceFrame(m_view.get(), m);
        for (int i = 0; i < 3; ++i)
            sum[i] += m[12 + i] / 3.0;
    }
    for (int i = 0; i < 3; ++i)
        EXPECT_NEAR(frame[12 + i], sum[i], 1e-6);
    EXPECT_EQ(frame[0], 1.0f);
    EXPECT_EQ(frame[5], 1.0f);
}

// ---- eccentrics ----

TEST_F(CompositeStructureTest, TripleThrowsLieAtTheirDistancesAndCarryTheirBosses)
{
    CPart* eccentric = Add(492);
    CPart* disc = Piece(eccentric, 5);
    // Throw holes 1 to 3: distance and direction from the centre.
    const double throws[3][2] = {{0.5, 270}, {0.25, 30}, {0.375, 150}};
    for (int k = 0; k < 3; ++k)
    {
        const CTriplet& at = disc->GetHole(k + 1)->GetPosition();
        EXPECT_NEAR(std::hypot(at.x, at.y), throws[k][0], 1e-12) << "throw " << k;
        double angle = std::atan2(at.y, at.x) * 180 / std::numbers::pi;
        if (angle < 0)
            angle += 360;
        EXPECT_NEAR(angle, throws[k][1], 1e-9) << "throw " << k;
    }
    // Each boss's bore stands on its throw, on the hidden screw of it.
    auto* b1 = Piece(eccentric, 5);
    auto* b2 = Piece(eccentric, 6);
    for (int k = 0; k < 3; ++k)
    {
        CPart* boss = Piece(eccentric, 7 + k);
        auto* screw = dynamic_cast<CScrew*>(Piece(eccentric, 1 + k));
        ASSERT_NE(screw, nullptr);
        EXPECT_EQ(boss->GetHole(0)->GetOccupant(), screw) << "boss " << k;
        EXPECT_EQ(b2->GetHole(k + 1)->GetOccupant(), screw) << "boss " << k;
        const SVec3 bore = HoleCentre(boss, 0), hole = HoleCentre(b2, k + 1);
        EXPECT_NEAR(std::hypot(bore.x - hole.x, bore.y - hole.y), 0, 1e-5) << "boss " << k;
        EXPECT_TRUE(boss->IsLinked(b1)) << "boss " << k;
    }
    // The 1/2 inch throw's screw also passes the first disc.
    auto* s2 = static_cast<CScrew*>(Piece(eccentric, 1));
    EXPECT_EQ(s2->GetThroughHoles().size(), 3u);
    // The strap and both discs share the common axis.
    auto* s1 = static_cast<CScrew*>(Piece(eccentric, 0));
    EXPECT_EQ(Piece(eccentric, 4)->GetFixingHole()->GetOccupant(), s1);
    EXPECT_EQ(b1->GetFixingHole()->GetOccupant(), s1);
    EXPECT_EQ(b2->GetFixingHole()->GetOccupant(), s1);
}

TEST_F(CompositeStructureTest, EveryBossGetsAGrubScrewAndTheEccentricTakesThemAll)
{
    for (auto [index, bosses] : {std::pair{492, 3}, std::pair{495, 1}})
    {
        SCOPED_TRACE("index " + std::to_string(index));
        const size_t before = m_model->GetPartCount();
        auto* eccentric = static_cast<CCompositePart*>(Add(index));
        EXPECT_EQ(m_model->GetPartCount(), before + 1 + bosses);
        const size_t first = eccentric->GetSubParts().size() - bosses;
        for (size_t k = first; k < eccentric->GetSubParts().size(); ++k)
        {
            CPart* boss = eccentric->GetSubParts()[k].get();
            CPart* grub = boss->GetHole(2)->GetOccupant();
            ASSERT_NE(grub, nullptr) << "boss " << k;
            EXPECT_EQ(grub->GetCatalogueIndex(), 310);
            EXPECT_TRUE(m_model->IsInPartList(grub));
        }
        // No piece goes by itself; a click on a boss selects the eccentric.
        for (const auto& piece : eccentric->GetSubParts())
            if (piece->GetRuntimeClass() != TV_RUNTIME_CLASS(CVirtualScrew))
            {
                EXPECT_EQ(piece->Delete(m_view.get(), m_model.get()), 0)
                    << piece->GetRuntimeClass()->m_className;
            }
        eccentric->GetSubParts().back()->OnPick(m_view.get(), m_model.get(), 0, 1);
        EXPECT_TRUE(m_view->m_state.IsPartSelected(eccentric));

        ASSERT_TRUE(m_model->DeleteSelected(m_view.get()));
        EXPECT_EQ(m_model->GetPartCount(), before);
    }
}

TEST_F(CompositeStructureTest, StrapsAndDiscsTurnOnlyAboutTheAxisWhenPivotedThere)
{
    CPart* eccentric = Add(495);
    for (size_t i : {2u, 3u})
    {
        CPart* piece = Piece(eccentric, i);
        m_view->SetPivotHole(piece->GetFixingHole());
        EXPECT_EQ(piece->GetEnabledArrows(m_view.get()), 1 << 5) << "piece " << i;
        m_view->SetPivotHole(nullptr);
        EXPECT_EQ(piece->GetEnabledArrows(m_view.get()), 0x3F) << "piece " << i;
    }
    CPart* hinge = Add(464);
    CPart* leaf = Piece(hinge, 0);
    m_view->SetPivotHole(leaf->GetHole(0));
    EXPECT_EQ(leaf->GetEnabledArrows(m_view.get()), 0x23);
    m_view->SetPivotHole(nullptr);
    EXPECT_EQ(Piece(hinge, 2)->GetEnabledArrows(m_view.get()), 0);
}

} // namespace
