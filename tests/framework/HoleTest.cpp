#include "framework/Hole.h"

#include <gtest/gtest.h>

#include <GL/gl.h>

#include <cmath>
#include <functional>
#include <numbers>
#include <vector>

#include "framework/Geometry.h"
#include "framework/Matrix.h"
#include "framework/RenderState.h"
#include "model/CoreClasses.h"
#include "model/Model.h"
#include "model/Unit.h"
#include "platform/Archive.h"
#include "platform/MemoryServices.h"
#include "tests/support/GLContext.h"
#include "tests/support/TestParts.h"

namespace
{

void Translate(CPart* part, double x, double y, double z)
{
    float m[16];
    MakeTranslationMatrix(m, CTriplet(x, y, z));
    part->SetMatrix(m);
}

CTriplet WorldAxis(const CHole& hole)
{
    float m[16];
    hole.GetWorldMatrix(m);
    return CTriplet(m[8], m[9], m[10]);
}

CTriplet WorldOrigin(CPart* part)
{
    float m[16];
    part->GetMatrix(m);
    return CTriplet(m[12], m[13], m[14]);
}

class HoleTest : public CJoinTest
{
protected:
    HoleTest() : CJoinTest(3) {}

    CTestStrip* AddStrip(int holes = 5, double slot = 0.0)
    {
        auto* strip = new CTestStrip(m_model.get(), holes, slot);
        strip->AddToModel(m_model.get());
        return strip;
    }

    CTestBolt* AddBolt(double length = 0.5)
    {
        auto* bolt = new CTestBolt(m_model.get(), length);
        bolt->AddToModel(m_model.get());
        return bolt;
    }

    // The model through a file's record and back.
    std::unique_ptr<CModel> StoreAndRead() const
    {
        CArchive out(CArchive::Mode::store, CArchive::Form::file);
        out.WriteObject(m_model.get());
        std::vector<uint8_t> bytes = out.TakeBytes();
        CArchive in(CArchive::Form::file, bytes.data(), bytes.size());
        std::unique_ptr<CModel> copy(in.ReadOwnedAs<CModel>());
        in.EndLoading();
        return copy;
    }
};

// ---- contour ----

TEST(HoleContourTest, StandardHoleHasSeventeenPointsPerRingFacingItsCentre)
{
    CHole hole;
    hole.BuildContour(nullptr, CTriplet(0, 0, 0), CTriplet(0, 0, 0), 0.0625, 0, 0, 0, 0, 1, 0, 0);
    const COutline& contour = hole.GetContour();
    ASSERT_EQ(contour.m_top.size(), 17u);
    ASSERT_EQ(contour.m_bottom.size(), 17u);
    ASSERT_EQ(hole.GetNormals().size(), 17u);
    for (int k = 0; k < 8; ++k)
    {
        const double a = std::numbers::pi / 16 + k * std::numbers::pi / 8;
        EXPECT_NEAR(contour.m_top[k][0], 0.086 * std::sin(a), 1e-12) << k;
        EXPECT_NEAR(contour.m_top[k][1], 0.086 * std::cos(a), 1e-12) << k;
    }
    for (size_t i = 0; i < 17; ++i)
    {
        const CPoint3& top = contour.m_top[i];
        const CPoint3& normal = hole.GetNormals()[i];
        EXPECT_NEAR(std::hypot(top[0], top[1]), 0.086, 1e-12) << i;
        EXPECT_DOUBLE_EQ(top[2], 0.03125);
        EXPECT_DOUBLE_EQ(contour.m_bottom[i][2], -0.03125);
        // Into the hole: the normal points from the wall to the centre.
        EXPECT_NEAR(normal[0], -top[0] / 0.086, 1e-12) << i;
        EXPECT_NEAR(normal[1], -top[1] / 0.086, 1e-12) << i;
    }
    EXPECT_EQ(contour.m_top.back(), contour.m_top.front());
}

TEST(HoleContourTest, BuildingAgainGivesOneRingNotTwo)
{
    CHole hole;
    for (int i = 0; i < 2; ++i)
        hole.BuildContour(nullptr, CTriplet(0, 0, 0), CTriplet(0, 0, 0), 0.0625, 0, 0, 0, 0, 1, 0, 0);
    EXPECT_EQ(hole.GetContour().m_top.size(), 17u);
    EXPECT_EQ(hole.GetNormals().size(), 17u);
}

// The contour is kept apart from the hole, made on the first read: a hole
// never placed has none, and one read and then placed again is made afresh.
TEST(HoleContourTest, ContourReadThenPlacedAgainIsMadeAfresh)
{
    CHole hole;
    const CHole& unplaced = hole;
    EXPECT_TRUE(unplaced.GetContour().IsEmpty());
    EXPECT_TRUE(unplaced.GetNormals().empty());
    hole.BuildContour(nullptr, CTriplet(0, 0, 0), CTriplet(0, 0, 0), 0.0625, 0, 0, 0, 0, 1, 0, 0);
    ASSERT_EQ(unplaced.GetContour().m_top.size(), 17u);
    hole.BuildContour(nullptr, CTriplet(1, 0, 0), CTriplet(0, 0, 0), 0.0625, 0, 0, 0, 0, 1, 0, 0);
    EXPECT_TRUE(hole.IsContourPending());
    const COutline& contour = unplaced.GetContour();
    ASSERT_EQ(contour.m_top.size(), 17u);
    EXPECT_EQ(unplaced.GetNormals().size(), 17u);
    for (const CPoint3& point : contour.m_top)
        EXPECT_NEAR(std::hypot(point[0] - 1, point[1]), 0.086, 1e-12);
}

TEST(HoleContourTest, KindsAndVisibilityGiveTheirRadii)
{
    struct Case
    {
        int kind;
        int visible;
        double radius; // GetRadius
        double ring;   // the radius the points lie at
    } cases[] = {
        {0, 1, 0.086, 0.086},
        // The step comes from 0.086, the points from 0.0625: still 17 points.
        {1, 1, 0.0625, 0.0625},
        {2, 1, 0.0815, 0.086},
        {4, 1, 0.0, 0.086},
        // An invisible hole is still cut, but answers radius 0.
        {0, 0, 0.0, 0.086},
    };
    for (const Case& c : cases)
    {
        CHole hole;
        hole.BuildContour(nullptr, CTriplet(0, 0, 0), CTriplet(0, 0, 0), 0.0625, 0, 0, c.kind, 0, c.visible,
                          0, 0);
        EXPECT_DOUBLE_EQ(hole.GetRadius(), c.radius) << c.kind << " " << c.visible;
        ASSERT_EQ(hole.GetContour().m_top.size(), 17u) << c.kind;
        const CPoint3& p = hole.GetContour().m_top[3];
        EXPECT_NEAR(std::hypot(p[0], p[1]), c.ring, 1e-12) << c.kind;
    }
}

TEST(HoleContourTest, SlotIsTurnedByItsAngleThenMovedToItsPosition)
{
    CHole hole;
    hole.BuildContour(nullptr, CTriplet(1, 2, 5), CTriplet(0, 0, 0), 0.0625, 0.5, 90, 0, 0, 1, 0, 0);
    const COutline& contour = hole.GetContour();
    ASSERT_EQ(contour.m_top.size(), 17u);
    // The first point of the right half circle, (0.25 + r sin a, r cos a),
    // turned a quarter about z and moved; z stays in the owner's plane.
    const double a = std::numbers::pi / 16;
    EXPECT_NEAR(contour.m_top[0][0], 1 - 0.086 * std::cos(a), 1e-9);
    EXPECT_NEAR(contour.m_top[0][1], 2 + 0.25 + 0.086 * std::sin(a), 1e-9);
    EXPECT_DOUBLE_EQ(contour.m_top[0][2], 0.03125);
    double lowest = 10;
    for (const CPoint3& p : contour.m_top)
        lowest = std::min(lowest, p[1]);
    EXPECT_NEAR(lowest, 2 - 0.25 - 0.086 * std::cos(a), 1e-9);
}

TEST(HoleContourTest, OrientationTurnsAboutXThenYThenZ)
{
    struct Case
    {
        CTriplet orientation;
        CTriplet axis;
    } cases[] = {
        {{90, -180, 0}, {0, 1, 0}},
        {{-180, -270, 0}, {1, 0, 0}},
        {{0, 90, 0}, {1, 0, 0}},
    };
    for (const Case& c : cases)
    {
        CHole hole;
        hole.InitVirtual(nullptr, CTriplet(0, 0, 0), c.orientation, 0, 0.1, 0, 0);
        const CTriplet axis = WorldAxis(hole);
        EXPECT_NEAR(axis.x, c.axis.x, 1e-6) << c.orientation.x << " " << c.orientation.y;
        EXPECT_NEAR(axis.y, c.axis.y, 1e-6) << c.orientation.x << " " << c.orientation.y;
        EXPECT_NEAR(axis.z, c.axis.z, 1e-6) << c.orientation.x << " " << c.orientation.y;
    }
}

// A strip bent round a circle of the radius it is given.
class CCurvedTestStrip : public CTestStrip
{
public:
    using CTestStrip::CTestStrip;
    double GetRadius() override { return m_radius; }
    double m_radius = 2;
};

// A contour is made when it is first read, from the hole's last placing and
// the owner's bend at that placing: what changes afterwards (another bend,
// the hole made virtual elsewhere) leaves it as a contour made at once is.
TEST_F(HoleTest, ContourReadLateIsTheOneItsLastPlacingGave)
{
    auto* strip = new CCurvedTestStrip(m_model.get(), 1, 0);
    strip->AddToModel(m_model.get());
    const auto place = [strip](CHole& hole, double x)
    {
        hole.BuildContour(strip, CTriplet(x, 0.5, 0), CTriplet(0, 0, 0), CTestStrip::kThickness, 0.5, 30, 0,
                          0, 1, 0, 0);
    };
    CHole made;
    place(made, 1);
    const COutline expected = static_cast<const CHole&>(made).GetContour();
    const CPointArray expectedNormals = static_cast<const CHole&>(made).GetNormals();
    ASSERT_GT(expected.GetSize(), 17u) << "the slot follows the bend";

    struct Case
    {
        const char* name;
        void (*after)(CCurvedTestStrip& strip, CHole& hole);
    } cases[] = {
        {"read at once", [](CCurvedTestStrip&, CHole&) {}},
        {"bent again", [](CCurvedTestStrip& strip, CHole&) { strip.m_radius = 5; }},
        {"made virtual elsewhere", [](CCurvedTestStrip& strip, CHole& hole)
         { hole.InitVirtual(&strip, CTriplet(3, 0, 0), CTriplet(0, 0, 0), 0, 0.1, 0, 0); }},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        strip->m_radius = 2;
        CHole hole;
        place(hole, 2); // placed elsewhere first, never read there
        place(hole, 1);
        EXPECT_TRUE(hole.IsContourPending());
        c.after(*strip, hole);
        const CHole& read = hole;
        EXPECT_EQ(read.GetContour().m_top, expected.m_top);
        EXPECT_EQ(read.GetContour().m_bottom, expected.m_bottom);
        EXPECT_EQ(read.GetNormals(), expectedNormals);
        EXPECT_FALSE(hole.IsContourPending());
    }
}

// ---- record ----

TEST_F(HoleTest, OccupantAndSlotOffsetAreStoredAndTheIdOnlyInTheUndoForm)
{
    CTestStrip* strip = AddStrip(3, 0.25);
    CTestBolt* bolt = AddBolt();
    ASSERT_EQ(strip->GetHole(1)->InsertOccupant(bolt, 0, 0), 1);
    CTriplet offset(0.05, 0, 0);
    strip->GetHole(1)->SetSlotOffset(offset);
    const int32_t holeId = strip->GetHole(1)->GetId();

    for (CArchive::Form form : {CArchive::Form::file, CArchive::Form::clipboard, CArchive::Form::memory})
    {
        CArchive out(CArchive::Mode::store, form);
        out.WriteObject(m_model.get());
        std::vector<uint8_t> bytes = out.TakeBytes();
        CArchive in(form, bytes.data(), bytes.size());
        std::unique_ptr<CModel> copy(in.ReadOwnedAs<CModel>());
        in.EndLoading();
        ASSERT_EQ(copy->GetPartCount(), 2u);
        auto* loadedBolt = dynamic_cast<CTestBolt*>(copy->GetParts().front().get());
        auto* loadedStrip = dynamic_cast<CTestStrip*>(copy->GetParts().back().get());
        ASSERT_TRUE(loadedBolt && loadedStrip);
        CHole* hole = loadedStrip->GetHole(1);
        EXPECT_EQ(hole->GetOccupant(), loadedBolt) << int(form);
        ASSERT_EQ(loadedBolt->GetThroughHoles().size(), 1u);
        EXPECT_EQ(loadedBolt->GetThroughHoles()[0], hole);
        EXPECT_EQ(hole->GetSlotOffset(), offset);
        EXPECT_EQ(hole->GetId(), form == CArchive::Form::memory ? holeId : -1) << int(form);
    }
}

TEST_F(HoleTest, StaleThroughHolesOfALoadedScrewAreDropped)
{
    // A screw that lists a hole held by another screw, and one that lists a
    // hole twice: pruning leaves each hole on the one screw that holds it.
    CTestStrip* strip = AddStrip(3);
    CTestBolt* first = AddBolt();
    CTestBolt* second = AddBolt();
    strip->GetHole(0)->InsertOccupant(first, 0, 0);
    second->AttachToHole(strip->GetHole(0), 0);
    first->AttachToHole(strip->GetHole(1), 0);
    strip->GetHole(1)->AssignOccupant(first);

    std::unique_ptr<CModel> copy = StoreAndRead();
    for (const auto& part : copy->GetParts())
    {
        auto* screw = dynamic_cast<CScrew*>(part.get());
        if (!screw)
            continue;
        for (CHole* hole : screw->GetThroughHoles())
            EXPECT_EQ(hole->GetOccupant(), screw);
    }
}

// A screw of a file may name any hole of the file: one of a part of the
// model loads, one that no part of the model holds ends the read.
TEST_F(HoleTest, ALoadedScrewPassesOnlyThroughTheModelsHoles)
{
    CTestStrip* strip = AddStrip(3);
    CTestBolt* bolt = AddBolt();
    strip->GetHole(0)->InsertOccupant(bolt, 0, 0);
    std::unique_ptr<CModel> copy = StoreAndRead();
    ASSERT_TRUE(copy);
    size_t through = 0;
    for (const auto& part : copy->GetParts())
        if (auto* screw = dynamic_cast<CScrew*>(part.get()))
            through += screw->GetThroughHoles().size();
    EXPECT_EQ(through, 1u);
    copy.reset();

    // A strip of another model lends the bolt a hole.
    CModel other;
    CTestStrip outside(&other, 3);
    bolt->AttachToHole(outside.GetHole(1), 0);
    outside.GetHole(1)->AssignOccupant(bolt);
    EXPECT_THROW(StoreAndRead(), CArchiveException);
    outside.GetHole(1)->AssignOccupant(nullptr);
    bolt->ForgetThroughHole(outside.GetHole(1));
}

// ---- occupants ----

TEST_F(HoleTest, InsertedBoltStartsAtTheNearFaceOrIsPushedIn)
{
    CTestStrip* strip = AddStrip(3);
    Translate(strip, 0, 0, 2);
    CTestBolt* bolt = AddBolt(0.5);
    CHole* hole = strip->GetHole(0);
    ASSERT_EQ(hole->InsertOccupant(bolt, 0, 0), 1);
    EXPECT_EQ(hole->InsertOccupant(bolt, 0, 0), 0) << "occupied";
    CTriplet origin = WorldOrigin(bolt);
    EXPECT_NEAR(origin.x, strip->HoleX(0), 1e-6);
    EXPECT_NEAR(origin.z, 2 - CTestStrip::kThickness / 2, 1e-6);
    EXPECT_EQ(bolt->GetThroughHoles(), CScrew::CHoleRefs{hole});

    // Pushed in: the far end is flush with the far face.
    CTestBolt* grub = AddBolt(0.25);
    ASSERT_EQ(strip->GetHole(1)->InsertOccupant(grub, 1, 0), 1);
    origin = WorldOrigin(grub);
    EXPECT_NEAR(origin.z + 0.25, 2 + CTestStrip::kThickness / 2, 1e-6);
}

TEST_F(HoleTest, BoltTurnedToTheViewerGoesInFromTheViewersSide)
{
    // The test camera's depth grows with z: a hole whose axis points to -z
    // faces the viewer, and the bolt is turned to go in from there.
    for (double turn : {0.0, 180.0})
    {
        CTestStrip* strip = AddStrip(1);
        CMatrixStack stack;
        stack.Rotate(float(turn), 1, 0, 0);
        float m[16];
        stack.Get(m);
        strip->SetMatrix(m);
        CTestBolt* bolt = AddBolt();
        ASSERT_EQ(strip->GetHole(0)->InsertOccupant(bolt, 0, 1, m_view.get()), 1);
        bolt->GetMatrix(m);
        EXPECT_NEAR(m[10], 1.0f, 1e-6) << turn;
        EXPECT_NEAR(m[14], -CTestStrip::kThickness / 2, 1e-6) << turn;
    }
}

TEST_F(HoleTest, SlotOffsetIsClampedToTheClearance)
{
    struct Case
    {
        int direction;
        double amount;
        double slot;
        double expected; // along x for direction 0, across (y) for 1
    } cases[] = {
        // Round hole: 0.086 - 0.078125 of play each way.
        {0, 0.5, 0.0, 0.007875},
        {0, -0.5, 0.0, -0.007875},
        {0, 0.005, 0.0, 0.005},
        // A slot adds half its length along it, nothing across.
        {0, 0.5, 0.5, 0.257875},
        {1, 0.5, 0.5, 0.007875},
    };
    for (const Case& c : cases)
    {
        CTestStrip* strip = AddStrip(1, c.slot);
        CTestBolt* bolt = AddBolt();
        CHole* hole = strip->GetHole(0);
        hole->InsertOccupant(bolt, 0, 0);
        CMatrixStack unused;
        hole->MoveInSlot(m_view.get(), c.direction, c.amount, unused);
        const CTriplet& offset = hole->GetSlotOffset();
        EXPECT_NEAR(c.direction == 0 ? offset.x : offset.y, c.expected, 1e-12)
            << c.direction << " " << c.amount;
    }
}

TEST_F(HoleTest, TighteningAdvancesAPartToTheOnesBeforeIt)
{
    CTestBolt* bolt = AddBolt(1.0);
    Translate(bolt, 0, 0, 0);
    CTestStrip* first = AddStrip(1);
    CTestStrip* second = AddStrip(1);
    Translate(first, 0, 0, 0.1);
    Translate(second, 0, 0, 0.6);
    ASSERT_TRUE(bolt->ThreadThroughHole(first->GetHole(0)));
    ASSERT_TRUE(bolt->ThreadThroughHole(second->GetHole(0)));
    ASSERT_EQ(bolt->Tighten(0), 1);
    // The second strip now lies on the first one's far face.
    EXPECT_NEAR(WorldOrigin(second).z, 0.1 + CTestStrip::kThickness, 1e-6);
    EXPECT_NEAR(WorldOrigin(first).z, 0.1, 1e-6);
}

TEST_F(HoleTest, AligningWithoutAnotherFixingChangesNothing)
{
    // A slave held in two holes whose master holds nothing: there is no
    // other fixing to turn about.
    CTestStrip* master = AddStrip(2);
    CTestStrip* slave = AddStrip(2);
    slave->SetMaster(master);
    slave->SetAttachmentMode(CPart::kSlave);
    CTestBolt* a = AddBolt();
    CTestBolt* b = AddBolt();
    Translate(slave, 0, 0, 0.2);
    slave->GetHole(0)->InsertOccupant(a, 0, 0);
    slave->GetHole(1)->InsertOccupant(b, 0, 0);
    Translate(a, slave->HoleX(0), 0, 0);
    float before[16], after[16];
    slave->GetMatrix(before);
    EXPECT_EQ(slave->GetHole(0)->AlignOccupant(), 0);
    slave->GetMatrix(after);
    EXPECT_TRUE(MatricesEqual(before, after));
    for (float v : after)
        EXPECT_TRUE(std::isfinite(v));
}

TEST_F(HoleTest, WhatIsFastenedAtAHoleFollowsItThroughAShapeChange)
{
    CTestStrip* strip = AddStrip(3);
    CTestBolt* bolt = AddBolt(0.5);
    ASSERT_EQ(strip->GetHole(2)->InsertOccupant(bolt, 0, 0), 1);
    auto* nut = new CTestNut(m_model.get());
    nut->AddToModel(m_model.get());
    ASSERT_EQ(nut->InsertIntoFreeHole(m_view.get(), bolt, 0), 1);

    CHole::CMatrixMap matrices;
    CHole::CUnitMap units;
    for (const auto& hole : strip->GetHoles())
    {
        hole->StoreInverseMatrix(matrices);
        hole->GatherFastenedUnit(units);
    }
    EXPECT_EQ(matrices.size(), 1u) << "only occupied holes";
    ASSERT_EQ(units.size(), 1u);
    // The strip's end turns, as a bend would turn it.
    CMatrixStack stack;
    stack.Rotate(90, 0, 0, 1);
    float turned[16];
    stack.Get(turned);
    strip->SetMatrix(turned);
    for (const auto& hole : strip->GetHoles())
        hole->MoveFastenedUnit(matrices, units);

    float world[16], m[16], relative[16];
    strip->GetHole(2)->GetWorldMatrix(world);
    for (CPart* part : {static_cast<CPart*>(bolt), static_cast<CPart*>(nut)})
    {
        part->GetMatrix(m);
        MultiplyInverse(world, m, relative);
        EXPECT_NEAR(relative[12], 0, 1e-5);
        EXPECT_NEAR(relative[13], 0, 1e-5);
    }
}

// ---- the click ----

TEST_F(HoleTest, ClickOnAnIncompatibleHoleShowsMessage150AndAddsNothing)
{
    CTestStrip* strip = AddStrip(3);
    CHole* hole = strip->GetHole(1);
    // A tri-axle bore: no bolt passes it.
    hole->BuildContour(strip, hole->GetPosition(), CTriplet(0, 0, 0), CTestStrip::kThickness, 0, 0, 2, 0, 1,
                       0, 0);
    const size_t objects = m_model->GetObjectCount();

    EXPECT_EQ(hole->OnPick(m_view.get(), m_model.get(), 0, 1), 0);
    ASSERT_EQ(m_services.messages.m_shown.size(), 1u);
    EXPECT_EQ(m_services.messages.m_shown[0].stringId, 150);
    EXPECT_EQ(m_model->GetPartCount(), 1u);
    EXPECT_EQ(m_model->GetObjectCount(), objects);
    EXPECT_TRUE(m_document.m_undoSteps.empty());
    EXPECT_TRUE(hole->IsFree());
}

TEST_F(HoleTest, ClickOnAFreeHoleAddsTheDefaultBoltThroughIt)
{
    CTestStrip* strip = AddStrip(3);
    CHole* hole = strip->GetHole(2);
    EXPECT_EQ(hole->OnPick(m_view.get(), m_model.get(), 0, 1), 1);
    ASSERT_EQ(m_model->GetPartCount(), 2u);
    auto* bolt = dynamic_cast<CTestBolt*>(m_model->GetParts().front().get());
    ASSERT_NE(bolt, nullptr);
    EXPECT_EQ(hole->GetOccupant(), bolt);
    EXPECT_TRUE(bolt->IsSelected(&m_view->GetRenderState()));
    EXPECT_EQ(m_document.m_undoSteps, std::vector<int32_t>{257});
    EXPECT_TRUE(m_services.messages.m_shown.empty());
}

TEST_F(HoleTest, RightClickOnlyChangesTheSelection)
{
    for (uint32_t flags : {0x2u, 0x2u | 0x4u})
    {
        CTestStrip* strip = AddStrip(1);
        strip->Select(m_view.get(), 1);
        EXPECT_EQ(strip->GetHole(0)->OnPick(m_view.get(), m_model.get(), flags, 1), 0);
        EXPECT_EQ(strip->IsSelected(&m_view->GetRenderState()), (flags & 0x4) ? 1 : 0) << flags;
        EXPECT_TRUE(strip->GetHole(0)->IsFree());
    }
    EXPECT_EQ(m_model->GetPartCount(), 2u);
}

TEST_F(HoleTest, ClickOnTheHoldingPartMovesTheBoltOnlyFromTheEndOfItsStack)
{
    // Two strips on one bolt; the bolt selected. A click on another hole of
    // the last strip moves the bolt there; a click on the first strip, whose
    // hole lies inside the stack, adds a new bolt instead.
    CTestStrip* first = AddStrip(3);
    CTestStrip* last = AddStrip(3);
    Translate(last, 0, 0, CTestStrip::kThickness);
    CTestBolt* bolt = AddBolt(0.5);
    ASSERT_EQ(first->GetHole(0)->InsertOccupant(bolt, 0, 0), 1);
    ASSERT_TRUE(bolt->ThreadThroughHole(last->GetHole(0)));
    bolt->Select(m_view.get(), 1);

    EXPECT_EQ(first->GetHole(1)->OnPick(m_view.get(), m_model.get(), 0, 1), 1);
    EXPECT_EQ(m_model->GetPartCount(), 4u) << "a new bolt";
    EXPECT_EQ(first->GetHole(0)->GetOccupant(), bolt);

    CTestBolt* added = dynamic_cast<CTestBolt*>(m_model->GetParts().front().get());
    ASSERT_NE(added, nullptr);
    added->Select(m_view.get(), 0);
    bolt->Select(m_view.get(), 1);
    m_document.m_undoSteps.clear();
    EXPECT_EQ(last->GetHole(2)->OnPick(m_view.get(), m_model.get(), 0, 1), 0);
    EXPECT_EQ(m_document.m_undoSteps, std::vector<int32_t>{259});
    EXPECT_EQ(last->GetHole(2)->GetOccupant(), bolt);
    EXPECT_TRUE(last->GetHole(0)->IsFree());
    EXPECT_TRUE(bolt->HasThroughHole(last->GetHole(2)));
    EXPECT_FALSE(bolt->HasThroughHole(last->GetHole(0)));
    // The strip moved so that its clicked hole sits where the bolt is.
    float world[16], boltMatrix[16], relative[16];
    last->GetHole(2)->GetWorldMatrix(world);
    bolt->GetMatrix(boltMatrix);
    MultiplyInverse(boltMatrix, world, relative);
    EXPECT_NEAR(relative[12], 0.0f, 1e-5);
    EXPECT_NEAR(relative[13], 0.0f, 1e-5);
}

// Every click on a hole that changes the model, through the walk the view
// runs: one "Changing Hole" step before the change, and the document marked,
// or the change would be lost at closing without a question.
TEST_F(HoleTest, EveryHoleClickThatChangesTheModelTakesAStepAndMarksTheDocument)
{
    struct Case
    {
        const char* name;
        // Builds the model with the bolt selected; answers the hole to click.
        std::function<CHole*(CTestBolt*& bolt)> build;
    } cases[] = {
        {"a loose bolt goes into the hole",
         [this](CTestBolt*& bolt)
         {
             CTestStrip* strip = AddStrip(3);
             bolt = AddBolt(0.5);
             Translate(bolt, 4, 4, 4);
             return strip->GetHole(2);
         }},
        {"a free strip is fitted onto the bolt",
         [this](CTestBolt*& bolt)
         {
             CTestStrip* held = AddStrip(3);
             CTestStrip* free = AddStrip(3);
             Translate(free, 3, 2, 1);
             bolt = AddBolt(0.5);
             EXPECT_EQ(held->GetHole(0)->InsertOccupant(bolt, 0, 0), 1);
             return free->GetHole(1);
         }},
        {"the bolt changes to another hole of its strip",
         [this](CTestBolt*& bolt)
         {
             CTestStrip* strip = AddStrip(3);
             bolt = AddBolt(0.5);
             EXPECT_EQ(strip->GetHole(0)->InsertOccupant(bolt, 0, 0), 1);
             return strip->GetHole(2);
         }},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        m_view.reset();
        m_model = std::make_unique<CModel>(&m_document);
        m_view = std::make_unique<CJoinView>(m_model.get(), &m_document);
        m_document.m_undoSteps.clear();
        m_document.m_modified = false;
        CTestBolt* bolt = nullptr;
        CHole* hole = c.build(bolt);
        ASSERT_NE(bolt, nullptr);
        m_model->Select(m_view.get(), nullptr, 0);
        bolt->Select(m_view.get(), 1);
        const size_t parts = m_model->GetPartCount();

        m_model->ProcessPick(m_view.get(), {hole}, 0);
        EXPECT_EQ(m_document.m_undoSteps, std::vector<int32_t>{259});
        EXPECT_TRUE(m_document.m_modified);
        EXPECT_EQ(m_model->GetPartCount(), parts) << "nothing added";
        EXPECT_EQ(hole->GetOccupant(), bolt);
        EXPECT_TRUE(bolt->HasThroughHole(hole));
        // In world terms: the clicked hole lies on the bolt's axis.
        float world[16], boltMatrix[16], relative[16];
        hole->GetWorldMatrix(world);
        bolt->GetMatrix(boltMatrix);
        MultiplyInverse(boltMatrix, world, relative);
        EXPECT_NEAR(relative[12], 0.0f, 1e-5);
        EXPECT_NEAR(relative[13], 0.0f, 1e-5);
        const CTriplet axis = WorldAxis(*hole);
        EXPECT_NEAR(std::fabs(axis.x * boltMatrix[8] + axis.y * boltMatrix[9] + axis.z * boltMatrix[10]), 1.0,
                    1e-5);
    }
}

TEST_F(HoleTest, TheSlideAfterAClickTakesAStepOnlyWhenItMovesTheBoltAndTheClickTookNone)
{
    // A bolt through a slotted strip and, 1/64 inch off its axis, a plain
    // strip behind: the search slides the bolt along the slot onto the
    // second hole's centre.
    CTestStrip* slotted = AddStrip(1, 0.5);
    CTestStrip* plain = AddStrip(1);
    Translate(plain, 1.0 / 64, 0, CTestStrip::kThickness);
    CTestBolt* bolt = AddBolt(0.5);
    ASSERT_EQ(slotted->GetHole(0)->InsertOccupant(bolt, 0, 0), 1);
    ASSERT_TRUE(bolt->ThreadThroughHole(plain->GetHole(0)));
    bolt->Select(m_view.get(), 1);
    float before[16];
    bolt->GetMatrix(before);

    // A click on a hole the bolt passes changes nothing itself.
    m_model->ProcessPick(m_view.get(), {slotted->GetHole(0)}, 0);
    float after[16];
    bolt->GetMatrix(after);
    ASSERT_GT(std::hypot(after[12] - before[12], after[13] - before[13]), 0.01) << "the bolt slid";
    EXPECT_EQ(m_document.m_undoSteps, std::vector<int32_t>{259});
    EXPECT_TRUE(m_document.m_modified);
    EXPECT_TRUE(bolt->HasThroughHole(slotted->GetHole(0)) && bolt->HasThroughHole(plain->GetHole(0)));
    float world[16], relative[16];
    plain->GetHole(0)->GetWorldMatrix(world);
    MultiplyInverse(after, world, relative);
    EXPECT_NEAR(relative[12], 0.0f, 1.0 / 128) << "on the second hole's centre";

    // Now where the search puts it: another click slides nothing, takes no step.
    m_document.m_undoSteps.clear();
    m_document.m_modified = false;
    m_model->ProcessPick(m_view.get(), {plain->GetHole(0)}, 0);
    float again[16];
    bolt->GetMatrix(again);
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ(again[i], after[i]) << i;
    EXPECT_TRUE(m_document.m_undoSteps.empty());
    EXPECT_FALSE(m_document.m_modified);
}

// ---- drawing and picking ----

// A strip whose side material always applies, so that its holes draw walls.
class CWalledStrip : public CTestStrip
{
public:
    using CTestStrip::CTestStrip;
    int ApplySideMaterial(CRenderState&) override { return 1; }
};

class HoleDrawingTest : public GLTest
{
protected:
    void SetUp() override
    {
        GLTest::SetUp();
        m_services.Install();
        RegisterCoreClasses();
        RegisterTestParts();
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        glOrtho(-0.5, 0.5, -0.5, 0.5, -1, 1);
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
        glDisable(GL_DEPTH_TEST);
        glDisable(GL_LIGHTING);
    }
    void TearDown() override
    {
        InstallServices({});
        GLTest::TearDown();
    }

    // The names of the hits of drawing `draw` in selection mode.
    template <class F> std::vector<GLuint> PickNames(F&& draw)
    {
        GLuint buffer[256] = {};
        glSelectBuffer(256, buffer);
        glRenderMode(GL_SELECT);
        glInitNames();
        draw();
        const GLint hits = glRenderMode(GL_RENDER);
        std::vector<GLuint> names;
        size_t at = 0;
        for (GLint i = 0; i < hits; ++i)
        {
            const GLuint count = buffer[at];
            for (GLuint k = 0; k < count; ++k)
                names.push_back(buffer[at + 3 + k]);
            at += 3 + count;
        }
        return names;
    }

    SMemoryServices m_services;
};

TEST_F(HoleDrawingTest, VisibleHolesAreNamedInEveryPassInvisibleOnesNever)
{
    CModel model;
    CWalledStrip strip(&model, 2);
    CHole* visible = strip.GetHole(0);
    CHole* hidden = strip.GetHole(1);
    hidden->SetVisible(0);
    CRenderState state;

    for (uint32_t pass : {0u, CRenderState::kPicking})
    {
        state.m_viewFlags = CRenderState::kModeSemiReal | pass;
        const std::vector<GLuint> names = PickNames(
            [&]
            {
                visible->DrawHole(state);
                hidden->DrawHole(state);
            });
        EXPECT_EQ(std::count(names.begin(), names.end(), GLuint(visible->GetId())), 1) << pass;
        EXPECT_EQ(std::count(names.begin(), names.end(), GLuint(hidden->GetId())), 0) << pass;
    }

    // A list compiled during a picking pass names the hole when called later.
    state.m_viewFlags = CRenderState::kModeSemiReal | CRenderState::kPicking;
    const GLuint list = glGenLists(1);
    glNewList(list, GL_COMPILE);
    visible->DrawHole(state);
    glEndList();
    const std::vector<GLuint> names = PickNames([&] { glCallList(list); });
    EXPECT_EQ(std::count(names.begin(), names.end(), GLuint(visible->GetId())), 1);
    glDeleteLists(list, 1);
}

TEST_F(HoleDrawingTest, InvisibleCutHoleDrawsItsWallButNoCaps)
{
    CModel model;
    CWalledStrip strip(&model, 1);
    CHole* hole = strip.GetHole(0);
    CRenderState state;
    // Seen at a slant, so that neither the wall nor the caps are edge-on.
    glRotatef(45, 1, 0, 0);
    auto polygons = [&]
    {
        glDisable(GL_CULL_FACE);
        std::vector<GLfloat> feedback(20000);
        glFeedbackBuffer(GLsizei(feedback.size()), GL_3D, feedback.data());
        glRenderMode(GL_FEEDBACK);
        hole->DrawHole(state);
        const GLint size = glRenderMode(GL_RENDER);
        int count = 0;
        for (GLint i = 0; i < size;)
        {
            const GLint token = GLint(feedback[size_t(i)]);
            if (token == GL_POLYGON_TOKEN)
            {
                ++count;
                i += 2 + 3 * GLint(feedback[size_t(i) + 1]);
            }
            else if (token == GL_PASS_THROUGH_TOKEN)
                i += 2;
            else
                i += 1 + 3 * (token == GL_LINE_TOKEN || token == GL_LINE_RESET_TOKEN ? 2 : 1);
        }
        return count;
    };
    const int withCaps = polygons();
    hole->SetVisible(0);
    const int wallOnly = polygons();
    EXPECT_GT(wallOnly, 0);
    EXPECT_GT(withCaps, wallOnly);
}

TEST_F(HoleDrawingTest, HoleOfAHiddenBoltShowsRedExceptInTheRealMode)
{
    CModel model;
    CWalledStrip strip(&model, 1);
    Translate(&strip, -strip.HoleX(0), 0, 0);
    CTestBolt bolt(&model);
    strip.GetHole(0)->InsertOccupant(&bolt, 0, 0);
    CRenderState state;
    state.SetHiddenPart(&bolt, 1);
    for (uint32_t mode : {CRenderState::kModeSemiReal, CRenderState::kModeReal})
    {
        state.m_viewFlags = mode;
        glClearColor(0, 0, 1, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        glLoadIdentity();
        float m[16];
        glMultMatrixf(strip.GetMatrix(m));
        strip.GetHole(0)->DrawHole(state);
        const uint32_t pixel = m_gl->ReadPixel(kWidth / 2, kHeight / 2);
        EXPECT_EQ(pixel & 0xFFFFFF, mode == CRenderState::kModeReal ? 0xFF0000u : 0x0000FFu) << mode;
    }
}

} // namespace

namespace
{

TEST_F(HoleDrawingTest, HolesCompiledIntoAListEndEveryRunAndArePickedFromIt)
{
    // Many holes of every kind in one list: walled round holes and slots
    // with their caps, virtual holes (quadric discs), holes without caps.
    CModel model;
    CWalledStrip round(&model, 24);
    CWalledStrip slotted(&model, 24, 0.25);
    for (int i = 0; i < 24; i += 3)
    {
        round.GetHole(i)->SetVirtual(1);
        slotted.GetHole(i + 1)->SetVisible(0);
    }
    CRenderState state;
    state.m_viewFlags = CRenderState::kModeSemiReal;
    glScaled(0.05, 0.05, 0.05);
    const GLuint list = glGenLists(1);
    glNewList(list, GL_COMPILE);
    round.DrawHoles(state);
    slotted.DrawHoles(state);
    glEndList();

    // Runs: a wall and two caps for a visible walled hole, a wall for a hidden
    // one, two discs for a virtual one; each ends with a pass-through marker.
    int runs = 0;
    std::vector<GLuint> visible;
    for (CWalledStrip* strip : {&round, &slotted})
        for (const auto& hole : strip->GetHoles())
        {
            runs += hole->IsVirtual() ? 2 : 1 + (hole->IsVisible() ? 2 : 0);
            if (hole->IsVisible())
                visible.push_back(GLuint(hole->GetId()));
        }
    std::vector<GLfloat> feedback(1 << 20);
    glFeedbackBuffer(GLsizei(feedback.size()), GL_3D, feedback.data());
    glRenderMode(GL_FEEDBACK);
    glCallList(list);
    const GLint size = glRenderMode(GL_RENDER);
    ASSERT_GT(size, 0);
    int markers = 0;
    for (GLint i = 0; i < size;)
    {
        const GLint token = GLint(feedback[size_t(i)]);
        if (token == GL_PASS_THROUGH_TOKEN)
        {
            ++markers;
            i += 2;
        }
        else if (token == GL_POLYGON_TOKEN)
            i += 2 + 3 * GLint(feedback[size_t(i) + 1]);
        else if (token == GL_LINE_TOKEN || token == GL_LINE_RESET_TOKEN)
            i += 7;
        else
            i += 4;
    }
    EXPECT_EQ(markers, runs);

    // The picking pass calls the same list: every visible hole is hit.
    std::vector<GLuint> buffer(1 << 16);
    glSelectBuffer(GLsizei(buffer.size()), buffer.data());
    glRenderMode(GL_SELECT);
    glInitNames();
    glCallList(list);
    const GLint hits = glRenderMode(GL_RENDER);
    std::vector<GLuint> names;
    for (GLint i = 0, at = 0; i < hits; ++i)
    {
        for (GLuint k = 0; k < buffer[size_t(at)]; ++k)
            names.push_back(buffer[size_t(at) + 3 + k]);
        at += 3 + GLint(buffer[size_t(at)]);
    }
    for (GLuint id : visible)
        EXPECT_EQ(std::count(names.begin(), names.end(), id), 1) << "hole " << id;
    glDeleteLists(list, 1);
}

} // namespace
