// The universal coupling and the swivel bearing: their pieces and colours,
// the shoulder bolts' seats and the collar on the first of them, the collar's
// grub screw, and pieces that are picked by themselves under their composite.

#include "framework/Catalogue.h"
#include "framework/CompositePart.h"
#include "framework/Hole.h"
#include "framework/Screw.h"
#include "tests/parts/support/FamilyFixtures.h"
#include "tests/support/Frames.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace
{

class CouplingTest : public CFamilyModelTest
{
protected:
    CouplingTest() : CFamilyModelTest(11) {}

    CCompositePart* AddComposite(int index) { return dynamic_cast<CCompositePart*>(Add(index)); }
};

CPart* Piece(CCompositePart* composite, size_t i)
{
    return composite->GetSubParts().at(i).get();
}

struct SPieceCase
{
    int index;
    std::vector<std::string> names;
    std::vector<int> indices; // the catalogue index each piece answers
    std::vector<size_t> holes;
};

TEST_F(CouplingTest, PiecesAreControlledByTheCompositeInTheirOwnOrEntryColours)
{
    const SPieceCase cases[] = {
        {515,
         {"C140_A", "C140_A", "C140_B", "C140_C", "C140_C", "C140_C", "C140_C"},
         {515, 515, 517, 518, 518, 518, 518},
         {6, 6, 5, 0, 0, 0, 0}},
        {589, {"C165_A", "C165_B", "C165_C", "C165_C"}, {589, 591, 592, 592}, {6, 5, 0, 0}},
    };
    for (const SPieceCase& c : cases)
    {
        SCOPED_TRACE("index " + std::to_string(c.index));
        CCompositePart* composite = AddComposite(c.index);
        ASSERT_NE(composite, nullptr);
        ASSERT_EQ(composite->GetSubParts().size(), c.names.size());
        double weight = 0;
        for (size_t i = 0; i < c.names.size(); ++i)
        {
            SCOPED_TRACE("piece " + std::to_string(i));
            CPart* piece = Piece(composite, i);
            EXPECT_STREQ(piece->GetRuntimeClass()->m_className, c.names[i].c_str());
            EXPECT_EQ(piece->GetCatalogueIndex(), c.indices[i]);
            EXPECT_EQ(piece->GetHoles().size(), c.holes[i]);
            EXPECT_EQ(piece->GetAttachmentMode(), CPart::kGrubScrew);
            EXPECT_EQ(piece->GetMaster(), composite);
            EXPECT_EQ(piece->GetControllingPart(), composite);
            EXPECT_FALSE(piece->IsSlaved());
            EXPECT_EQ(uint32_t(piece->GetColour()), GetCatalogueColour(c.indices[i]));
            weight += piece->GetWeight();
        }
        // No weight of their own: the pieces'.
        EXPECT_DOUBLE_EQ(composite->GetWeight(), weight);
    }
}

struct SVec3
{
    double x, y, z;
};

SVec3 Origin(const CFrame& m)
{
    return {m[12], m[13], m[14]};
}

SVec3 AxisZ(const CFrame& m)
{
    return {m[8], m[9], m[10]};
}

double Dot(SVec3 a, SVec3 b)
{
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

SVec3 Minus(SVec3 a, SVec3 b)
{
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}

// Each bolt sits in its bearing hole turned over, its head 1/32 inch back
// along its own axis from the hole's centre; the collar hangs on the first
// bolt, and in the coupling the second bearing on the bolt through the collar.
TEST_F(CouplingTest, ShoulderBoltsSeatInTheBearingsAndCarryTheCollar)
{
    struct SSeat
    {
        size_t bolt;
        size_t holder; // the piece whose hole the bolt went into
        int hole;
        double facing; // the bolt's axis against the hole's: -1 turned over
        bool seated;   // 1/32 inch beyond the bearing's face
    };
    struct SCase
    {
        int index;
        size_t collar;
        size_t collarBolt;
        std::vector<SSeat> seats;
    };
    // The bolt through the coupling's collar is turned over twice.
    const SCase cases[] = {
        {589, 1, 2, {{2, 0, 0, -1, true}, {3, 0, 2, -1, true}}},
        {515, 2, 3, {{3, 0, 0, -1, true}, {4, 0, 2, -1, true}, {5, 2, 2, 1, false}, {6, 1, 2, -1, true}}},
    };
    const double face = 0.024 / 2;
    for (const SCase& c : cases)
    {
        SCOPED_TRACE("index " + std::to_string(c.index));
        CCompositePart* composite = AddComposite(c.index);
        for (const SSeat& s : c.seats)
        {
            SCOPED_TRACE("bolt " + std::to_string(s.bolt));
            auto* bolt = dynamic_cast<CScrew*>(Piece(composite, s.bolt));
            ASSERT_NE(bolt, nullptr);
            CHole* hole = Piece(composite, s.holder)->GetHole(s.hole);
            EXPECT_EQ(hole->GetOccupant(), bolt);
            const CFrame boltFrame = PartFrame(bolt);
            const CFrame holeFrame = HoleFrame(Piece(composite, s.holder), s.hole);
            EXPECT_NEAR(Dot(AxisZ(boltFrame), AxisZ(holeFrame)), s.facing, 1e-5);
            if (s.seated)
            {
                const SVec3 along = Minus(Origin(boltFrame), Origin(holeFrame));
                EXPECT_NEAR(Dot(along, AxisZ(holeFrame)), face + 0.03125, 1e-5);
                EXPECT_NEAR(Dot(along, along), std::pow(face + 0.03125, 2), 1e-7);
            }
        }
        // The collar is on the first bolt.
        CPart* collar = Piece(composite, c.collar);
        auto* first = dynamic_cast<CScrew*>(Piece(composite, c.collarBolt));
        EXPECT_GE(collar->CountHolesOccupiedBy(first), 1);
    }
    // The coupling's second bearing hangs on the bolt through the collar.
    CCompositePart* coupling = AddComposite(515);
    EXPECT_GE(Piece(coupling, 1)->CountHolesOccupiedBy(Piece(coupling, 5)), 1);
}

// The bearings' bosses take grub screws as any bearing's does; the
// coupling's collar takes none, the swivel bearing's one as a plain collar.
TEST_F(CouplingTest, GrubScrewsGoIntoTheBossesAndTheSwivelsCollarOnly)
{
    struct SCase
    {
        int index;
        std::vector<size_t> screwed; // pieces with a grub screw in their last hole
        std::vector<size_t> bare;
    };
    const SCase cases[] = {{515, {0, 1}, {2}}, {589, {0, 1}, {}}};
    for (const SCase& c : cases)
    {
        SCOPED_TRACE("index " + std::to_string(c.index));
        const size_t before = m_model->GetPartCount();
        CCompositePart* composite = AddComposite(c.index);
        EXPECT_EQ(m_model->GetPartCount(), before + 1 + c.screwed.size());
        for (size_t i : c.screwed)
        {
            CPart* grub = Piece(composite, i)->GetHoles().back()->GetOccupant();
            ASSERT_NE(grub, nullptr) << "piece " << i;
            EXPECT_EQ(grub->GetCatalogueIndex(), 310);
            EXPECT_TRUE(m_model->IsInPartList(grub));
        }
        for (size_t i : c.bare)
            EXPECT_EQ(Piece(composite, i)->GetHoles().back()->GetOccupant(), nullptr) << "piece " << i;
    }
}

// A click on any piece selects that piece, not the composite; deleting the
// composite takes every piece and its grub screws.
TEST_F(CouplingTest, EveryPieceIsPickedByItselfAndTheCompositeGoesWhole)
{
    for (int index : {515, 589})
    {
        SCOPED_TRACE("index " + std::to_string(index));
        const size_t before = m_model->GetPartCount();
        CCompositePart* composite = AddComposite(index);
        for (const auto& piece : composite->GetSubParts())
        {
            m_model->Select(m_view.get(), nullptr, 0);
            piece->OnPick(m_view.get(), m_model.get(), 0, 1);
            EXPECT_TRUE(m_view->m_state.IsPartSelected(piece.get())) << piece->GetRuntimeClass()->m_className;
            EXPECT_FALSE(m_view->m_state.IsPartSelected(composite));
        }
        m_model->Select(m_view.get(), nullptr, 0);
        m_model->Select(m_view.get(), composite, 1);
        ASSERT_TRUE(m_model->DeleteSelected(m_view.get()));
        EXPECT_EQ(m_model->GetPartCount(), before);
    }
}

} // namespace
