// The sheet-part families beside the flat plates: their constants, hole
// layouts, factory bends, frames, outlines, curved slots and the cylinder's
// mounting on a flanged wheel.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "framework/Bend.h"
#include "framework/BendPart.h"
#include "framework/Bends.h"
#include "framework/GeneralBend.h"
#include "framework/Hole.h"
#include "framework/Triplet.h"
#include "framework/UnbendablePart.h"
#include "generated/PartIndices.h"
#include "model/Model.h"
#include "parts/RegisterAllParts.h"
#include "parts/plates/RegisterSheetPlates.h"
#include "platform/MemoryServices.h"
#include "tests/parts/support/FamilyFixtures.h"

namespace
{

using SheetPlateTest = CFamilyPartTest<CPart>;

struct SRow
{
    int index;
    const char* name;
    double thickness;
    double weight;
    int holes;
    int bends;     // lines in the bend list of a new part; -1: no bend list
    int reference; // the reference hole; -1: none
};

const SRow kRows[] = {
    // flanged plates
    {265, "C051", 0.024, 12.0, 21, 2, 10},
    {266, "C051a", 0.024, 12.0, 12, 2, 4},
    {267, "C051b", 0.024, 12.0, 15, 2, 7},
    {268, "C051c", 0.038, 12.0, 6, 2, 2},
    {269, "C051d", 0.024, 12.0, 12, 2, 3},
    {270, "C051e", 0.036, 12.0, 21, 2, 12},
    {271, "C051f", 0.024, 20.0, 25, 2, 12},
    {272, "C051g", 0.024, 10.0, 15, 2, 7},
    {280, "C053", 0.036, 30.6, 45, 2, 22},
    {563, "C160", 0.022, 10.0, 15, 2, 7},
    {564, "C160d", 0.022, 51.333333333333336, 77, 2, 38},
    {565, "C160g", 0.026, 20.0, 33, 4, 16},
    {942, "CA173", 0.024, 10.0, 15, 1, 7},
    // curved strips
    {375, "C089", 0.036, 10.0, 11, 0, -1},
    {376, "C089a", 0.028, 8.0, 9, 4, -1},
    {377, "C089b", 0.028, 7.2727272727272725, 8, 4, -1},
    {378, "C090", 0.028, 4.0, 5, 0, -1},
    {379, "C090a", 0.028, 4.5, 5, 4, -1},
    // rolled plates
    {586, "C162b", 0.018, 60.0, 73, 19, 36},
    {587, "C163", 0.0164, 7.333333333333333, 8, 17, 1},
    {738, "C216", 0.0148, 19.0, 15, 17, 7},
    // flexible plates
    {637, "C188", 0.0092, 3.75, 13, 0, -1},
    {638, "C188a", 0.0092, 5.25, 17, 0, -1},
    {639, "C188b", 0.0092, 6.75, 21, 0, -1},
    {640, "C189", 0.0092, 8.666666666666666, 25, 0, -1},
    {641, "C190", 0.0092, 6.25, 17, 0, -1},
    {642, "C190a", 0.0092, 9.068181818181818, 21, 0, -1},
    {643, "C191", 0.0092, 11.333333333333334, 25, 0, -1},
    {644, "C192", 0.0092, 14.25, 29, 0, -1},
    {958, "CB583", 0.0092, 6.75, 19, 0, -1},
    {962, "CB665", 0.0092, 6.75, 15, 0, -1},
    {965, "CB864", 0.0092, 6.75, 8, 0, -1},
    {673, "C199", 0.0092, 6.571428571428571, 17, 9, 16},
    {674, "C200", 0.0092, 6.571428571428571, 17, 9, 16},
    // plastic, transparent and strip plates
    {653, "C194", 0.0164, 1.5, 13, 0, -1},
    {654, "C194a", 0.0164, 2.0, 17, 0, -1},
    {655, "C194b", 0.0164, 2.2, 21, 0, -1},
    {656, "C194c", 0.0164, 4.0, 25, 0, -1},
    {657, "C194d", 0.0164, 3.0, 25, 0, -1},
    {658, "C194e", 0.0164, 5.0, 29, 0, -1},
    {645, "C193", 0.0164, 1.0, 13, 0, -1},
    {646, "C193a", 0.0164, 2.0, 17, 0, -1},
    {647, "C193b", 0.0164, 2.2, 21, 0, -1},
    {648, "C193c", 0.0164, 4.0, 25, 0, -1},
    {649, "C193d", 0.0164, 2.6666666666666665, 25, 0, -1},
    {650, "C193e", 0.0164, 4.0, 29, 0, -1},
    {651, "C193f", 0.0164, 4.5, 17, 0, -1},
    {652, "C193g", 0.0164, 5.0, 21, 0, -1},
    {659, "C195", 0.0164, 36.0, 36, 0, -1},
    {660, "C195a", 0.0164, 31.2, 32, 0, -1},
    {661, "C195b", 0.0164, 21.6, 32, 0, -1},
    {662, "C195c", 0.0164, 27.36, 40, 0, -1},
    {663, "C195d", 0.0164, 36.0, 52, 0, -1},
    {664, "C195e", 0.0164, 40.8, 40, 0, -1},
    {665, "C196", 0.0164, 45.6, 44, 0, -1},
    {666, "C196a", 0.0164, 63.84, 48, 0, -1},
    {667, "C196f", 0.0164, 100.32, 56, 0, -1},
    {668, "C196g", 0.0164, 132.0, 68, 0, -1},
    {669, "C197", 0.0164, 60.0, 56, 0, -1},
    {670, "C197d", 0.0164, 84.0, 60, 0, -1},
    // triangular plates
    {675, "C201", 0.01, 3.0, 9, 0, -1},
    {966, "CB865", 0.01, 2.0, 5, 0, -1},
    {739, "C221", 0.01, 2.6666666666666665, 9, 0, -1},
    {740, "C222", 0.01, 3.5, 12, 0, -1},
    {741, "C223", 0.01, 4.0, 11, 0, -1},
    {742, "C224", 0.01, 3.5, 13, 0, -1},
    {743, "C225", 0.01, 4.0, 14, 0, -1},
    {744, "C226", 0.01, 4.5, 15, 0, -1},
    {357, "C076", 0.036, 18.0, 19, -1, -1},
    {358, "C077", 0.024, 2.0, 3, -1, -1},
    // shaped flexible plates
    {954, "CB480", 0.0092, 5.0, 12, 0, -1},
    {956, "CB581", 0.0092, 2.0, 3, 0, -1},
    {957, "CB582", 0.0092, 4.0, 5, 0, -1},
    {960, "CB608", 0.0092, 1.0, 4, 0, -1},
    {964, "CB709", 0.0092, 2.0, 18, 0, -1},
    {970, "CC369", 0.023, 4.0, 7, 2, -1},
    // sector plate, circular strip and plates
    {282, "C054", 0.024, 33.0, 47, 2, 13},
    {540, "C145", 0.028, 20.0, 49, 0, -1},
    {541, "C146", 0.048, 80.0, 41, -1, -1},
    {542, "C146a", 0.048, 60.0, 29, -1, -1},
    // corner gussets, flanged brackets and corner brackets
    {438, "C108", 0.028, 8.0, 11, 0, -1},
    {513, "C139", 0.028, 8.0, 11, 1, -1},
    {514, "C139a", 0.028, 8.0, 11, 1, -1},
    {505, "C133", 0.024, 5.0, 9, 0, -1},
    {506, "C133a", 0.024, 2.0, 3, 0, -1},
    {507, "C133b", 0.028, 4.0, 4, 0, -1},
    {508, "C133c", 0.028, 4.0, 4, 0, -1},
};

TEST_F(SheetPlateTest, EveryClassAnswersItsCatalogueConstants)
{
    ASSERT_EQ(std::size(kRows), SheetPlateIndices().size());
    for (const SRow& row : kRows)
    {
        SCOPED_TRACE(row.name);
        CPart* part = Make(row.index);
        ASSERT_NE(part, nullptr);
        EXPECT_STREQ(part->GetRuntimeClass()->m_className, row.name);
        EXPECT_EQ(part->GetThickness(), row.thickness);
        // The strip plates weigh by area: L x 1.92 x W.
        EXPECT_NEAR(part->GetWeight(), row.weight, 1e-12);
        EXPECT_EQ(part->GetHoles().size(), size_t(row.holes));
        auto* bent = dynamic_cast<CBendPart*>(part);
        EXPECT_EQ(bent != nullptr, row.bends >= 0);
        if (bent)
        {
            EXPECT_EQ(bent->GetBends()->GetCount(), row.bends);
        }
        EXPECT_EQ(part->GetReferenceHole(), row.reference < 0 ? nullptr : part->GetHole(row.reference));
        // A probe has no holes and no colours.
        std::unique_ptr<CPart> probe = m_model->CreatePart(row.index, true);
        ASSERT_NE(probe, nullptr);
        EXPECT_TRUE(probe->GetHoles().empty());
        EXPECT_EQ(probe->GetColour(), CPart::kNoColour);
    }
    EXPECT_TRUE(RegisterSheetPlateClasses());
}

// Holes a Part names, at their places, with their slots and kinds.
TEST_F(SheetPlateTest, HolesLieWhereTheLayoutsPutThem)
{
    struct SHoleCase
    {
        int index;
        int hole;
        double x, y;
        double slot;
        double angle;
        int kind = 0;
        int isVirtual = 0;
        int visible = 1;
    };
    const double s75 = std::sin(7.5 * M_PI / 180);
    const double c75 = std::cos(7.5 * M_PI / 180);
    const double d = 0.5303300858899106;
    const double r89a = 1.7677669529663689;
    const double c45 = 3.5 * std::cos(M_PI / 4);
    const SHoleCase cases[] = {
        {PartIndex::C053, 22, 0, 0, 0, 0},        // the reference hole at the centre
        {PartIndex::C053, 0, -2, -1, 0.09375, 0}, // its slotted end columns
        {PartIndex::C053, 44, 2, 1, 0.09375, 0},
        {PartIndex::C051, 0, -1.46875, -0.5, 0.09375, 0}, // moved in and slotted
        {PartIndex::C051b, 0, -0.983, -0.5, 0, 0},        // moved in, round
        {PartIndex::C051g, 0, -1, -0.5, 0.1875, 0},
        {PartIndex::C051c, 2, 0, -0.25, 0, 0}, // its reference hole
        {PartIndex::C051a, 4, -0.25, 0, 0, 0}, // its reference hole
        {PartIndex::C051d, 3, 0, 0, 0, 0},     // 7 holes below, 5 above
        {PartIndex::C051d, 6, 1.5, 0, 0, 0},
        {PartIndex::C051d, 7, -1, 0.5, 0, 0},
        {PartIndex::C051d, 11, 1, 0.5, 0, 0},
        {PartIndex::C051e, 12, 0, 0, 0, 0}, // three rows of 5, two of 3
        {PartIndex::C051e, 15, -0.5, 0.5, 0, 0},
        {PartIndex::C051e, 20, 0.5, 1, 0, 0},
        {PartIndex::CA173, 2, -1, 0.5, 0, 0}, // slotted at +x only
        {PartIndex::CA173, 12, 1, -0.5, 0.1875, 0},
        {PartIndex::CA173, 14, 1, 0.5, 0.1875, 0},
        {PartIndex::C089, 5, 0, 0, 0, 0}, // the middle hole at the origin
        {PartIndex::C089b, 3, -0.25, -0.25 * std::tan(22.5 / 14 * M_PI / 180), 0, 0}, // none at the origin
        {PartIndex::C089a, 1, -r89a * std::sin(M_PI / 8), -r89a * (1 - std::cos(M_PI / 8)), 0.375, 22.5},
        {PartIndex::C089a, 5, -r89a * std::sin(M_PI / 8), -r89a * (1 - std::cos(M_PI / 8)), 0.375, 22.5, 0,
         1},
        {PartIndex::C089a, 8, r89a * std::sin(M_PI / 8), -r89a * (1 - std::cos(M_PI / 8)), 0.375, -22.5, 0,
         1},
        {PartIndex::C089a, 4, r89a * std::sin(M_PI / 4), -r89a * (1 - std::cos(M_PI / 4)), 0, 0},
        {379, 3, 1.4142135623730951 * std::sin(M_PI / 8), -1.4142135623730951 * (1 - std::cos(M_PI / 8)),
         0.09375, -22.5},
        {PartIndex::C162b, 36, 0, 0, 0, 0},
        {PartIndex::C162b, 0, -3.15625, -2, 0.078, 0},
        {PartIndex::C162b, 7, -3.15625, 1.5, 0.078, 0},
        {PartIndex::C162b, 8, -5 * (6.875 - 0.5625) / 12, -2, 0, 0},
        {PartIndex::C163, 1, -0.5, 0, 0, 0},
        {PartIndex::C163, 7, 0, 0.25, 0, 0},
        {PartIndex::C216, 7, 0, 0, 0, 0}, // the centre
        {PartIndex::C216, 0, -(0.0074 + 0.59375) * 2 * M_PI / 4, -1, 0, 0},
        {PartIndex::C188, 0, -0.5, -0.5, 0, 0}, // the long edges, the end columns, the centre
        {PartIndex::C188, 3, -0.5, 0.5, 0, 0},
        {PartIndex::C188, 6, -1, -0.5, 0.1875, 0},
        {PartIndex::C188, 11, 1, 0.5, 0.1875, 0},
        {PartIndex::C188, 12, 0, 0, 0, 0},
        {PartIndex::CB583, 10, -1.5, -0.75, 0.1875, 0}, // the centre between two rows
        {PartIndex::CB583, 18, 0, 0, 0, 0},
        {PartIndex::CB864, 0, -0.75, -0.5, 0, 0}, // long edges over the whole length
        {PartIndex::CB864, 7, 0.75, 0.5, 0, 0},
        {PartIndex::C194, 12, 0, 0, 0, 0},       // the flexible plate's holes
        {PartIndex::C196g, 0, -5.5, -2.5, 0, 0}, // no centre hole
        {PartIndex::C196g, 46, -6, -2.5, 0.1875, 0},
        {PartIndex::C196g, 67, 6, 2.5, 0.1875, 0},
        {PartIndex::C221, 5, 0, 0.5, 0, 0}, // two edges, then the hypotenuse
        {PartIndex::C221, 7, 4.0 / 3, 1.0 / 3, 0, 0},
        {PartIndex::C221, 8, 2.0 / 3, 2.0 / 3, 0, 0},
        {740, 11, 0.4, 1.2, 0, 0},
        {PartIndex::C223, 9, 2 - d, d, 0.1875, 135},
        {PartIndex::C223, 10, d, 2 - d, 0.1875, 135},
        {PartIndex::C224, 9, 0.79304, 0.735653, 0.328125, -18.4349488}, // doubled slots
        {PartIndex::C224, 10, 0.79304, 0.735653, 0.328125, -18.4349488, 0, 1},
        {PartIndex::C224, 11, 1.741723, 0.419426, 0.328125, -18.4349488},
        {744, 13, 2.359643, 0.426905, 0.328125, -33.6900675},
        {PartIndex::CB865, 4, 0, 1, 0, 0},
        {PartIndex::C076, 3, -1, -0.5773503, 0, 0},    // a corner
        {PartIndex::C076, 11, 0, 1.1547005, 0, 0},     // the apex
        {PartIndex::C076, 12, 0, 0, 0, 0},             // the centre
        {PartIndex::C076, 13, 0, 0.5773503, 0.25, 90}, // a slot towards the apex
        {PartIndex::C076, 14, 0, 0.5773503, 0.25, 90, 0, 1},
        {PartIndex::C076, 17, -0.5, -0.2886751, 0.25, 30},
        {PartIndex::C077, 2, 0, 0.2886751, 0, 0},
        {PartIndex::CB480, 6, 1.5, -1.25, 0.1875, 0},
        {PartIndex::CB480, 7, 1.09375, 0, 0.296875, -68.1985905},
        {PartIndex::CB480, 10, 0, 1.25, 0, 0},
        {PartIndex::CB581, 2, 1, 0, 0.1875, 0},
        {PartIndex::CB582, 3, 1.5, -0.25, 0, 0},
        {PartIndex::CB608, 1, -0.5, 0.25, 0.1875, 0},
        {PartIndex::CB709, 0, -1.706262, -0.5 - 0.339397, 0.1875, 22.5},
        {PartIndex::CB709, 8, -1.706262, -0.339397, 0.1875, 22.5},
        {PartIndex::CB709, 9, 1.706262, -0.339397, 0.1875, -22.5},
        {PartIndex::CB709, 17, 1.706262, 0.5 - 0.339397, 0.1875, -22.5},
        {PartIndex::CC369, 6, 0.25, 0.75, 0, 0},
        {PartIndex::C054, 13, 0, 2, 0, 0},
        {PartIndex::C054, 28, 1, 0, 0, 0},
        {PartIndex::C054, 29, 1.5, 0, 0.09375, 7.5},
        {PartIndex::C054, 46, 4 * s75 - 1.5, 4 * c75, 0.09375, 172.5},
        {PartIndex::C145, 4, 3.5, 0, 0.5004261491986437, -90},       // a long slot
        {PartIndex::C145, 5, 3.5, 0, 0.5004261491986437, -90, 0, 1}, // and its copies
        {PartIndex::C145, 6, 3.5, 0, 0.5004261491986437, -90, 0, 1},
        {PartIndex::C145, 44, c45, c45, 0.09375, -45}, // a short slot
        {PartIndex::C145, 48, 0, 0, 0, 0, 0, 0, 0},    // the inside of the ring
        {PartIndex::C146, 0, 0, 0, 0, 0, 0, 0, 0},     // the centre cut-out
        {PartIndex::C146, 5, 2.5, 0, 0.078, -90},
        {PartIndex::C146, 40, 2.5 * std::cos(M_PI / 4 * 7), 2.5 * std::sin(M_PI / 4 * 7), 0.078, 225},
        {PartIndex::C146a, 0, 0, 0, 0, 0, 0, 0, 0},
        {PartIndex::C146a, 13, -d, -d, 0.5, 45},
        {PartIndex::C146a, 15, -d, -d, 0.5, 45, 0, 1},
        {PartIndex::C146a, 22, d, d, 0.5, 405},
        {PartIndex::C146a, 28, 1.0606601717798212, 1.0606601717798212, 0, 0},
        {PartIndex::C108, 4, 2, 0, 0, 0},
        {PartIndex::C108, 8, 1.25, 0.4330127, 0, 0},
        {PartIndex::C108, 9, 0.4330127, 1.25, 0, 0},
        {PartIndex::C133, 5, 0.5, 0.5, 0.41421356237309515, 135, 0, 1}, // virtual slots
        {PartIndex::C133, 6, 0.5, 0.5, 0.41421356237309515, 135, 0, 1},
        {PartIndex::C133, 7, 0.42677669529663687, 0.42677669529663687, 0.20710678118654757, 45, 0, 1},
        {PartIndex::C133c, 3, -0.35355339, 0.35355339, 0, 0}, // the leg at 135 degrees
    };
    for (const SHoleCase& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "index " << c.index << " hole " << c.hole);
        CPart* part = Make(c.index);
        ASSERT_LT(size_t(c.hole), part->GetHoles().size());
        const CHole* hole = part->GetHole(c.hole);
        EXPECT_NEAR(hole->GetPosition().x, c.x, 1e-5);
        EXPECT_NEAR(hole->GetPosition().y, c.y, 1e-5);
        EXPECT_EQ(hole->GetPosition().z, 0.0);
        EXPECT_NEAR(hole->GetSlotLength(), c.slot, 1e-9);
        EXPECT_NEAR(hole->GetAngle(), c.angle, 1e-5);
        EXPECT_NEAR(hole->GetOrientation().z, c.angle, 1e-5);
        EXPECT_EQ(hole->GetKind(), c.kind);
        EXPECT_EQ(hole->IsVirtual(), c.isVirtual);
        EXPECT_EQ(hole->IsVisible(), c.visible);
        EXPECT_EQ(hole->GetThickness(), part->GetThickness());
    }
}

TEST_F(SheetPlateTest, CutOutsAndPlaceholdersJoinNothing)
{
    struct SCase
    {
        int index;
        std::vector<int> holes;
    };
    // 216's placeholders and the shaped cut-outs of 108 and 133 are kind 4;
    // every one is invisible, with no joining radius.
    for (const SCase& c : {SCase{738, {1, 3, 6, 8, 11, 13}}, SCase{438, {10}}, SCase{505, {8}}})
    {
        SCOPED_TRACE(c.index);
        CPart* part = Make(c.index);
        for (int i : c.holes)
        {
            const CHole* hole = part->GetHole(i);
            EXPECT_EQ(hole->GetKind(), 4) << i;
            EXPECT_EQ(hole->IsVisible(), 0) << i;
            EXPECT_EQ(hole->GetRadius(), 0.0) << i;
        }
        int cutouts = 0;
        for (const auto& hole : part->GetHoles())
            cutouts += hole->GetKind() == 4;
        EXPECT_EQ(cutouts, int(c.holes.size()));
    }
    // The shaped cut-outs are closed contours; 216's placeholders have none.
    for (int index : {438, 505})
    {
        const COutline& contour = Make(index)->GetHoles().back()->GetContour();
        ASSERT_GT(contour.GetSize(), 4u);
        EXPECT_NEAR(contour.m_top.front()[0], contour.m_top.back()[0], 1e-12);
        EXPECT_NEAR(contour.m_top.front()[1], contour.m_top.back()[1], 1e-12);
    }
    EXPECT_TRUE(Make(738)->GetHole(1)->GetContour().IsEmpty());
    // Placing the holes again (after a load) does not grow the cut-out.
    CPart* gusset = Make(438);
    const size_t points = gusset->GetHole(10)->GetContour().GetSize();
    gusset->PlaceHoles();
    EXPECT_EQ(gusset->GetHole(10)->GetContour().GetSize(), points);
}

TEST_F(SheetPlateTest, CurvedStripHolesArePitchApartAlongTheArc)
{
    struct SCase
    {
        int index;
        int slotted; // entries beyond the arc's holes
    };
    for (const SCase& c : {SCase{375, 0}, SCase{377, 0}, SCase{378, 0}, SCase{964, 0}})
    {
        SCOPED_TRACE(c.index);
        CPart* part = Make(c.index);
        const auto& holes = part->GetHoles();
        // 89, 89b and 90: one row; B709: the lower row of eight.
        const size_t count = c.index == 964 ? 8 : holes.size();
        for (size_t i = 1; i < count; ++i)
        {
            const CTriplet& a = holes[i - 1]->GetPosition();
            const CTriplet& b = holes[i]->GetPosition();
            EXPECT_NEAR(std::hypot(b.x - a.x, b.y - a.y), 0.5, 1e-12) << i;
        }
    }
    CPart* strip = Make(PartIndex::C089);
    EXPECT_NEAR(strip->GetHole(0)->GetPosition().x, -2.4718, 1e-4);
    EXPECT_NEAR(strip->GetHole(0)->GetPosition().y, -0.3254, 1e-4);
    EXPECT_NEAR(strip->GetHole(10)->GetPosition().x, 2.4718, 1e-4);
    const double expected89b[] = {-1.7063, -1.2343, -0.7469, -0.25, 0.25, 0.7469, 1.2343, 1.7063};
    CPart* stepped = Make(PartIndex::C089b);
    for (int i = 0; i < 8; ++i)
        EXPECT_NEAR(stepped->GetHole(i)->GetPosition().x, expected89b[i], 1e-4) << i;
}

TEST_F(SheetPlateTest, FactoryBendsLieWhereTheirPartsFoldThem)
{
    struct SBendCase
    {
        int index;
        int line;
        double direction;
        double offset;
        double angle;
    };
    const SBendCase cases[] = {
        {PartIndex::C053, 0, 0, -1.75, 90},
        {PartIndex::C053, 1, 0, 1.75, 90},
        {272, 1, 0, 0.75, 45},
        {942, 0, 0, 0.75, 45}, // 51g, A173
        {265, 1, 0, 1.1995, 90},
        {268, 1, 0, 0.284625, 90},
        {269, 1, 0, 0.708, 90},
        {565, 0, 0, -2.263, 90},
        {565, 1, 0, -0.737, 90},
        {565, 2, 0, 0.737, 90},
        {565, 3, 0, 2.263, 90},
        {PartIndex::CC369, 0, 90, -0.5, 45},
        {PartIndex::CC369, 1, 90, 0.5, 45},
        {513, 0, 90, 0.2698, -90},
        {514, 0, 90, 0.2698, 90}, // 139, 139a
        {PartIndex::C054, 0, -7.5, -1.226, 90},
        {PartIndex::C054, 1, 7.5, 1.226, 90},
        {PartIndex::C199, 4, 0, 0, 152.7887453682195}, // 's master, among its slaves
        {674, 4, 0, 0, 72.1502408683259},
        {586, 9, 0, 0, 405},
    };
    for (const SBendCase& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "index " << c.index << " line " << c.line);
        auto* part = dynamic_cast<CBendPart*>(Make(c.index));
        ASSERT_NE(part, nullptr);
        ASSERT_LT(c.line, part->GetBends()->GetCount());
        auto* bend = dynamic_cast<CBend*>(part->GetBends()->GetAt(c.line));
        ASSERT_NE(bend, nullptr);
        EXPECT_NEAR(bend->GetDirection(), c.direction, 1e-4);
        EXPECT_NEAR(bend->GetOffset(), c.offset, 1e-4);
        EXPECT_NEAR(bend->GetAngle(), c.angle, 1e-4);
    }
    // The multi-line bends: the master's extra lines, each slave turning
    // its share.
    struct SRolled
    {
        int index;
        int extra;
        double spacing;
        double perLine;
    };
    for (const SRolled& r :
         {SRolled{586, 17, 0.39453125, 22.5}, SRolled{587, 15, 2.0 * 360 / 352 * 0.0625, 22},
          SRolled{738, 15, (0.0074 + 0.59375) * 2 * M_PI / 16, 22.5},
          SRolled{673, 7, 0.09375, 152.7887453682195 / 8}})
    {
        SCOPED_TRACE(r.index);
        CBends* bends = static_cast<CBendPart*>(Make(r.index))->GetBends();
        CBend* master = bends->GetAt(0)->GetMasterBend();
        EXPECT_EQ(master->GetExtraLines(), r.extra);
        EXPECT_NEAR(master->GetSpacing(), r.spacing, 1e-6);
        EXPECT_EQ(master->IsLineDrawn(), 0);
        for (int i = 0; i < bends->GetCount(); ++i)
        {
            EXPECT_EQ(bends->GetAt(i)->GetMasterBend(), master) << i;
            if (bends->GetAt(i) != master)
            {
                EXPECT_NEAR(bends->GetAt(i)->GetLineAngle(), r.perLine, 1e-4) << i;
            }
        }
    }
    EXPECT_NEAR(static_cast<CBendPart*>(Make(586))->GetBends()->GetAt(0)->GetMasterBend()->GetCurvature(),
                -0.001, 1e-9);
    // The joggles of the stepped strips: +45 then -45 on each side.
    CBends* joggles = static_cast<CBendPart*>(Make(376))->GetBends();
    ASSERT_EQ(joggles->GetCount(), 4);
    double sum = 0;
    for (int i = 0; i < 4; ++i)
        sum += joggles->GetAt(i)->GetLineAngle();
    EXPECT_NEAR(sum, 0.0, 1e-9);
}

TEST_F(SheetPlateTest, ReferenceFramesSitOnThePlacementFrame)
{
    // Every member placed from a reference hole or through an extra
    // transform has its reference frame at the identity. The bent ones'
    // reference holes move with their bends (the -x end stays put), so only
    // the flat ones' own matrices are simple.
    struct SFrameCase
    {
        int index;
        bool flat;
        double x, y, z; // the part's own matrix: its translation
    };
    const SFrameCase cases[] = {
        {PartIndex::C051a, false, 0, 0, 0}, // hole 4 and the quarter-inch shift
        {PartIndex::C053, false, 0, 0, 0},  // the centre hole
        {PartIndex::C163, false, 0, 0, 0},  // hole 1, lifted by half an inch
        {PartIndex::C162b, false, 0, 0, 0},     {PartIndex::C054, false, 0, 0, 0}, // hole 13
        {PartIndex::C199, false, 0, 0, 0},                                         // the centre hole
        {PartIndex::C224, true, -1.5, -0.5, 0}, // the middle of the hole rectangle
        {PartIndex::C221, true, -1, -0.5, 0},   {PartIndex::C108, true, -1, -0.5, 0},
        {PartIndex::C133, true, -0.5, -0.5, 0}, {508, true, -0.25, -0.125, 0},
    };
    for (const SFrameCase& c : cases)
    {
        SCOPED_TRACE(c.index);
        CPart* part = Make(c.index);
        float frame[16];
        part->GetReferenceFrame(nullptr, frame);
        for (int i = 0; i < 16; ++i)
            EXPECT_NEAR(frame[i], (i % 5 == 0) ? 1.0f : 0.0f, 1e-5f) << "element " << i;
        if (!c.flat)
            continue;
        float own[16];
        part->GetMatrix(own);
        EXPECT_NEAR(own[12], c.x, 1e-5);
        EXPECT_NEAR(own[13], c.y, 1e-5);
        EXPECT_NEAR(own[14], c.z, 1e-5);
    }
    // The brackets' shift and quarter turn come in opposite orders.
    float right[16];
    float left[16];
    Make(513)->GetMatrix(right);
    Make(514)->GetMatrix(left);
    EXPECT_NEAR(right[13], -0.5, 1e-5);
    EXPECT_NEAR(left[14], 0.5, 1e-5);
    // C369: tilted by 45 degrees and lifted half an inch along the tilt.
    float trapezoid[16];
    Make(970)->GetMatrix(trapezoid);
    EXPECT_NEAR(trapezoid[14], -0.5, 1e-5);
    EXPECT_NEAR(trapezoid[6], -std::sqrt(0.5), 1e-5);
}

// Ray casting on the top ring.
bool Inside(const COutline& outline, double x, double y)
{
    bool in = false;
    const CPointArray& ring = outline.m_top;
    for (size_t i = 0, j = ring.size() - 1; i < ring.size(); j = i++)
        if ((ring[i][1] > y) != (ring[j][1] > y) &&
            x < (ring[j][0] - ring[i][0]) * (y - ring[i][1]) / (ring[j][1] - ring[i][1]) + ring[i][0])
            in = !in;
    return in;
}

TEST_F(SheetPlateTest, OutlinesAreClosedAndHoldEveryHole)
{
    for (const SRow& row : kRows)
    {
        SCOPED_TRACE(row.name);
        CPart* part = Make(row.index);
        COutline outline;
        CPointArray normals;
        part->BuildOutline(outline, normals);
        ASSERT_GT(outline.GetSize(), 4u);
        EXPECT_EQ(outline.m_bottom.size(), outline.GetSize());
        EXPECT_EQ(normals.size(), outline.GetSize());
        // Closed by a copy, or by the last arc ending on the first point (the
        // nudged arcs a little short of it).
        const CPoint3& first = outline.m_top.front();
        const CPoint3& last = outline.m_top.back();
        EXPECT_LT(std::hypot(first[0] - last[0], first[1] - last[1]), 1e-3);
        for (size_t i = 0; i < outline.GetSize(); ++i)
        {
            EXPECT_EQ(outline.m_top[i][2], row.thickness / 2);
            EXPECT_EQ(outline.m_bottom[i][2], -row.thickness / 2);
        }
        // Every hole, and a little way round it, lies on the sheet.
        for (const auto& hole : part->GetHoles())
        {
            if (hole->GetKind() == 4)
                continue;
            const CTriplet& p = hole->GetPosition();
            EXPECT_TRUE(Inside(outline, p.x, p.y)) << "hole at " << p.x << ", " << p.y;
            const double r = 0.12;
            for (double a = 0; a < 2 * M_PI; a += M_PI / 4)
                EXPECT_TRUE(Inside(outline, p.x + r * std::cos(a), p.y + r * std::sin(a)))
                    << "round the hole at " << p.x << ", " << p.y;
        }
    }
}

TEST_F(SheetPlateTest, CurvedSlotsStraightenAndCurveBackAlongTheirCircle)
{
    struct SCase
    {
        int index;
        double radius;
    };
    for (const SCase& c : {SCase{376, 1.7677669529663689}, SCase{379, 1.4142135623730951}, SCase{540, 3.5}})
    {
        SCOPED_TRACE(c.index);
        CPart* part = Make(c.index);
        EXPECT_EQ(part->GetRadius(), c.radius);
        // A point on the circle, 0.2 along it from the top: 0.2 along, 0 off it.
        CTriplet onCircle(c.radius * std::sin(0.2 / c.radius), c.radius * std::cos(0.2 / c.radius) - c.radius,
                          0);
        part->MapSlotPosition(onCircle, 1);
        EXPECT_NEAR(onCircle.x, 0.2, 1e-12);
        EXPECT_NEAR(onCircle.y, 0.0, 1e-12);
        // And any point comes back where it was.
        CTriplet point(0.11, 0.03, 0);
        part->MapSlotPosition(point, 1);
        part->MapSlotPosition(point, 0);
        EXPECT_NEAR(point.x, 0.11, 1e-12);
        EXPECT_NEAR(point.y, 0.03, 1e-12);
    }
    EXPECT_EQ(Make(375)->GetRadius(), 0.0); // the plain strips' slots stay straight
}

// A part that answers the Flanged Wheel 20's index, or another.
class CWheelLike : public CUnbendablePart
{
public:
    CWheelLike(CModel* model, int index) : CUnbendablePart(model), m_index(index) {}
    int GetCatalogueIndex() override { return m_index; }
    double GetThickness() override { return 0.1; }

private:
    int m_index;
};

TEST_F(SheetPlateTest, TheCylinderMountsOnlyOnTheFlangedWheel)
{
    CPart* cylinder = Make(738);
    EXPECT_NEAR(static_cast<CBendPart*>(cylinder)->GetLength(), (0.0074 + 0.59375) * 2 * M_PI, 1e-12);
    float before[16];
    cylinder->GetMatrix(before);

    CWheelLike other(m_model.get(), 80);
    EXPECT_EQ(cylinder->MountOn(&other), 0);
    float unchanged[16];
    cylinder->GetMatrix(unchanged);
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ(unchanged[i], before[i]);
    EXPECT_TRUE(other.GetLinkedParts().empty());

    CWheelLike wheel(m_model.get(), 79);
    const float at[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 2, 3, 4, 1};
    wheel.SetMatrix(at);
    EXPECT_EQ(cylinder->MountOn(&wheel), 1);
    float mounted[16];
    cylinder->GetMatrix(mounted);
    const double length = (0.0074 + 0.59375) * 2 * M_PI;
    EXPECT_NEAR(mounted[12], 2 + length / 2, 1e-5);
    EXPECT_NEAR(mounted[13], 3 + 0.0074 + 0.59375, 1e-5);
    EXPECT_NEAR(mounted[14], 4 - (0.1 + 2.5) / 2, 1e-5);
    // The quarter turn about x: the cylinder's y axis along the wheel's z.
    EXPECT_NEAR(mounted[6], 1.0, 1e-6);
    ASSERT_EQ(wheel.GetLinkedParts().size(), 1u);
    EXPECT_EQ(wheel.GetLinkedParts().front(), cylinder);
    EXPECT_TRUE(cylinder->GetLinkedParts().empty());
}

} // namespace
