// What the electrical set, the battery boxes, the rigid mesh parts and the
// ball thrust race do in a model: which companions a part offers and takes
// and where they land, their holes and weights, the version gates of their
// records and the battery box's upgrade of old files.

#include "framework/CmdUI.h"
#include "framework/CompositePart.h"
#include "framework/ContextMenu.h"
#include "framework/Matrix.h"
#include "framework/RenderState.h"
#include "framework/Screw.h"
#include "model/Model.h"
#include "parts/composite/BallRace.h"
#include "parts/composite/BatteryBox.h"
#include "parts/composite/Lamps.h"
#include "parts/composite/MeshParts.h"
#include "platform/Archive.h"
#include "tests/parts/support/FamilyChecks.h"
#include "tests/parts/support/FamilyFixtures.h"
#include "tests/support/Frames.h"

#include <gtest/gtest.h>

#include <GL/gl.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <set>
#include <string>
#include <vector>

namespace
{

// The menu as a part builds it: -1 for a separator, else the command ids.
class CRecordedMenu : public CContextMenu
{
public:
    // The command ids the tests expect are positive, so -1 cannot be mistaken for one. Calls are
    // kept in order, which lets a test compare the whole menu as one list.
    void AppendSeparator() override { m_items.push_back(-1); }
    void AppendItem(int32_t commandId, const std::u16string&) override { m_items.push_back(commandId); }
    std::vector<int32_t> m_items;
};

// Catches what a part's update handler says about a command. The flag starts false, so a handler
// that never calls Enable reads the same as one that calls Enable(false).
class CRecordedCmdUI : public CCmdUI
{
public:
    void Enable(bool enable) override { m_enabled = enable; }
    void SetCheck(int) override {}
    bool m_enabled = false;
};

// Every index of the set whose fit the table fixes.
const int kFitIndices[] = {871, 875, 879, 880, 881, 882, 889, 891, 892,
                           894, 898, 902, 906, 920, 926, 601, 603, 604};

// Loads the host's frame first and lets the transforms work on top of it, so a table can give a
// companion's place relative to its host, wherever the host stands. A function that does nothing
// gives back the host's own frame.
CFrame Compose(const CFrame& host, const std::function<void(CMatrixStack&)>& transforms)
{
    CMatrixStack stack;
    stack.LoadMatrix(host.data());
    transforms(stack);
    CFrame m;
    stack.Get(m.data());
    return m;
}

// The helpers return plain pointers to parts the model owns, so a pointer is good only until its
// part is deleted.
class ElectricalStructureTest : public CFamilyModelTest
{
protected:
    ElectricalStructureTest() : CFamilyModelTest(28) {}

    // The host entered in the model, turned and moved away from the origin,
    // alone selected.
    CPart* AddHost(int index)
    {
        CPart* host = Add(index);
        CMatrixStack stack;
        // An offset and a turn about a slanted axis: with the host at the origin, a companion that
        // ignored its host's frame could still land in the right place.
        stack.Translate(1.5f, -2, 0.75f);
        stack.Rotate(30, 1, 0.5f, 0);
        float m[16];
        stack.Get(m);
        host->Transform(m);
        // Clears the selection first, so that an add which follows has this one part to go on.
        m_model->Select(m_view.get(), nullptr, 0);
        host->Select(m_view.get(), 1);
        return host;
    }
    // The newest part of the index.
    CPart* Newest(int index)
    {
        // Takes the first match from the front, which is the newest because the model keeps later
        // parts ahead of earlier ones.
        for (const auto& part : m_model->GetParts())
            if (part->GetCatalogueIndex() == index)
                return part.get();
        return nullptr;
    }
    // Counts the messages shown so far. A refused add puts up one, so a test can compare this with
    // the number of refusals it caused.
    size_t Refusals() const { return m_services.messages.m_shown.size(); }
};

// ---- companions ----

TEST_F(ElectricalStructureTest, EachHostTakesAndOffersItsCompanionsInTheTablesOrder)
{
    // Taking and offering are separate answers: 894 accepts 892, yet it adds nothing to the menu
    // and leaves the add command disabled.
    struct SCase
    {
        int host;
        std::set<int> accepts;
        std::vector<int32_t> menu;
        bool addPart;
    } cases[] = {
        {871, {879, 880}, {-1, 414, 204}, true},
        {875, {881, 882}, {-1, 202, 203}, true},
        {879, {871, 920}, {-1, 417, 416}, true},
        {881, {875}, {-1, 405}, true},
        {882, {875}, {-1, 405}, true},
        {891, {889, 880}, {-1, 204, 201}, true},
        {892, {894, 898, 902, 906}, {-1, 406, 407, 408, 409}, true},
        {880, {}, {}, false},
        {889, {}, {}, false},
        {920, {}, {}, false},
        {926, {}, {}, false},
        {894, {892}, {}, false},
        {906, {892}, {}, false},
        {601, {603, 604}, {-1, 168, 169, 170}, true},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE("host " + std::to_string(c.host));
        std::unique_ptr<CPart> host = m_model->CreatePart(c.host, false);
        for (int index : kFitIndices)
        {
            std::unique_ptr<CPart> probe = m_model->CreatePart(index, true);
            ASSERT_NE(probe, nullptr) << index;
            // Checks refusals as well as acceptances: 14 hosts against 18 probes make 252 answers.
            // Host 881 may take probe 875 and has to turn down the other 17.
            EXPECT_EQ(host->Accepts(probe.get()) != 0, c.accepts.count(index) == 1) << "probe " << index;
        }
        CRecordedMenu menu;
        host->CustomizeContextMenu(menu);
        EXPECT_EQ(menu.m_items, c.menu);
        CRecordedCmdUI ui;
        host->OnUpdateAddPart(&ui);
        EXPECT_EQ(ui.m_enabled, c.addPart);
    }
}

TEST_F(ElectricalStructureTest, ACompanionLandsOnItsHostAndFollowsIt)
{
    // Half of this comes off the distance between holder and coil: 0.15 - 0.0148031 / 2 =
    // 0.1425984, the figure that stands with a minus sign where 871 is added to 879.
    const double holderT = 0.014803149606299214;
    struct SCase
    {
        int host;
        int added;
        std::function<void(CMatrixStack&)> transforms;
    } cases[] = {
        {871, 879,
         [&](CMatrixStack& m)
         {
             m.Rotate(90, 0, 1, 0);
             m.Rotate(90, 1, 0, 0);
             m.Translate(0, 0, float(0.15 - holderT / 2));
         }},
        {879, 871,
         [](CMatrixStack& m)
         {
             m.Translate(0, 0, float(-0.1425984251968504));
             m.Rotate(90, 1, 0, 0);
             m.Rotate(90, 0, 1, 0);
         }},
        {879, 920,
         [](CMatrixStack& m)
         {
             // This is 0.125 less half of holderT: 0.125 - 0.0074016 = 0.1175984.
             m.Translate(0, 0, float(-0.11759842519685039));
             m.Rotate(90, 1, 0, 0);
             m.Rotate(90, 0, 1, 0);
         }},
        {891, 880, [](CMatrixStack& m) { m.Rotate(90, 0, 0, 1); }},
        {871, 880, [](CMatrixStack&) {}},
        {875, 881, [](CMatrixStack&) {}},
        {875, 882, [](CMatrixStack&) {}},
        {881, 875, [](CMatrixStack&) {}},
        {882, 875, [](CMatrixStack&) {}},
        {891, 889, [](CMatrixStack& m) { m.Translate(0, 0, 0.5f); }},
        {601, 603, [](CMatrixStack& m) { m.Translate(0, 0, 0.215f); }},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(std::to_string(c.added) + " on " + std::to_string(c.host));
        CPart* host = AddHost(c.host);
        ASSERT_TRUE(m_model->AddPart(m_view.get(), c.added));
        // Hosts and companions pile up in one model through the loop, so an index may already be
        // there from an earlier round; the newest one is this round's part.
        CPart* added = Newest(c.added);
        ASSERT_NE(added, nullptr);
        const CFrame want = Compose(PartFrame(host), c.transforms);
        ExpectFramesNear(PartFrame(added), want, 1e-5, "part");
        if (auto* composite = dynamic_cast<CCompositePart*>(added))
            for (const auto& piece : composite->GetSubParts())
                ExpectFramesNear(PartFrame(piece.get()), want, 1e-5, "piece");
        // The race places its cage without linking it.
        EXPECT_EQ(host->IsLinked(added) != 0, c.host != 601);
        // The link is held by the host alone; the companion has none back to it.
        EXPECT_FALSE(added->IsLinked(host));
    }
    EXPECT_EQ(Refusals(), 0u);
}

TEST_F(ElectricalStructureTest, LampsTurnAtRandomInTheirHolderWithAllTheirPieces)
{
    CPart* holder = AddHost(892);
    std::vector<double> turns;
    for (int index : {894, 906})
    {
        ASSERT_TRUE(m_model->AddPart(m_view.get(), index));
        // Puts the selection back on the holder alone, so that the second lamp is added to the
        // holder and not to the first lamp.
        m_model->Select(m_view.get(), nullptr, 0);
        holder->Select(m_view.get(), 1);
        CPart* lamp = Newest(index);
        ASSERT_NE(lamp, nullptr);
        // In the holder's frame: 0.161 up and turned about z.
        float inverse[16];
        holder->GetInverseMatrix(inverse);
        CFrame relative;
        // Taking out the holder's frame leaves the lamp's own placing. Element 14 is then the
        // height, element 10 is 1 while the two z axes agree, and elements 0 and 1 give the
        // direction of the x axis: 0.866 and 0.5 there mean a turn of 30 degrees.
        CMatrixStack::Multiply(inverse, PartFrame(lamp).data(), relative.data());
        EXPECT_NEAR(relative[14], 0.161, 1e-5);
        EXPECT_NEAR(relative[10], 1.0, 1e-5);
        const double turn = std::atan2(relative[1], relative[0]) * 180 / M_PI;
        // The turn is a whole number of degrees; the slack covers float rounding in the matrices.
        EXPECT_NEAR(turn, std::round(turn), 1e-3);
        turns.push_back(turn);
        // Zero tolerance: one turn serves the whole lamp, and a piece turned by itself would fail
        // here.
        for (const auto& piece : static_cast<CCompositePart*>(lamp)->GetSubParts())
            ExpectFramesNear(PartFrame(piece.get()), PartFrame(lamp), 0, "piece");
        EXPECT_TRUE(lamp->IsTranslucent());
    }
    // Both lamps went into the same holder, so the second add has to draw a turn of its own. With
    // whole degrees, another random sequence could give two equal turns by chance.
    EXPECT_NE(turns[0], turns[1]);
}

TEST_F(ElectricalStructureTest, AnUnfitCompanionIsRefusedAndAnUnknownHostLeavesItUnplaced)
{
    // A bore-kind-4 part on a bolt, a magnet on a coil.
    ScrewInStrip(239);
    for (int index : {920, 889, 894, 603, 604})
    {
        EXPECT_FALSE(m_model->AddPart(m_view.get(), index)) << index;
        // A refused part must not stay behind in the model.
        EXPECT_EQ(Newest(index), nullptr) << index;
    }
    AddHost(871);
    EXPECT_FALSE(m_model->AddPart(m_view.get(), 889));
    // Five refusals on the bolt and one for the magnet on the coil.
    EXPECT_EQ(Refusals(), 6u);
    for (const auto& shown : m_services.messages.m_shown)
        EXPECT_EQ(shown.stringId, 151);

    // A lamp takes a holder but has no place for it.
    CPart* lamp = AddHost(898);
    ASSERT_TRUE(m_model->AddPart(m_view.get(), 892));
    CPart* holder = Newest(892);
    ASSERT_NE(holder, nullptr);
    CFrame identity{};
    // Steps through elements 0, 5, 10 and 15, the diagonal. The lamp stands away from the origin,
    // so a holder at identity shows that it took nothing from its host's frame.
    for (int k = 0; k < 16; k += 5)
        identity[size_t(k)] = 1;
    ExpectFramesNear(PartFrame(holder), identity, 0, "holder");
    EXPECT_FALSE(lamp->IsLinked(holder));
}

TEST_F(ElectricalStructureTest, TheMagnetHolderArrivesWithItsBoltInTheTappedSideHole)
{
    AddHost(871);
    m_model->Select(m_view.get(), nullptr, 0);
    CPart* holder = m_model->CreatePart(891, false).release();
    m_model->InsertPart(m_view.get(), holder);
    CPart* bolt = holder->GetHole(2)->GetOccupant();
    ASSERT_NE(bolt, nullptr);
    EXPECT_EQ(bolt->GetCatalogueIndex(), 239);
    // The bolt is a part of the model in its own right, not only an entry in the holder's hole.
    EXPECT_EQ(Newest(239), bolt);
    EXPECT_EQ(holder->GetHole(0)->GetOccupant(), nullptr);
}

// ---- balls ----

TEST_F(ElectricalStructureTest, BallsFillTheRacesSeatsInTurnAndADeletedBallFreesItsSeat)
{
    CPart* race = AddHost(601);
    // Gives a ball's seat as its angle in degrees in the race's frame, where the seats lie on a
    // circle of radius 1.5 at height 0.215.
    auto seatOf = [&](CPart* ball)
    {
        float inverse[16];
        race->GetInverseMatrix(inverse);
        CFrame relative;
        CMatrixStack::Multiply(inverse, PartFrame(ball).data(), relative.data());
        EXPECT_NEAR(std::hypot(relative[12], relative[13]), 1.5, 1e-5);
        EXPECT_NEAR(relative[14], 0.215, 1e-5);
        double angle = std::atan2(relative[13], relative[12]) * 180 / M_PI;
        // atan2 gives values from -180 to 180, so a ball at -15 becomes 345. The small margin
        // keeps a rounding error such as -0.0001 at seat 0 instead of turning it into 360.
        return int(std::lround(angle < -1e-3 ? angle + 360 : angle));
    };
    // Selects the race alone before each ball, since the last add may have changed the selection.
    // After a refusal it returns null at once, because Newest would hand back a ball added
    // earlier.
    auto addBall = [&]() -> CPart*
    {
        m_model->Select(m_view.get(), nullptr, 0);
        race->Select(m_view.get(), 1);
        if (!m_model->AddPart(m_view.get(), 604))
            return nullptr;
        return Newest(604);
    };
    std::vector<CPart*> balls;
    for (int i = 0; i < 3; ++i)
        balls.push_back(addBall());
    // Seats are 15 degrees apart and fill in rising order.
    EXPECT_EQ(seatOf(balls[0]), 0);
    EXPECT_EQ(seatOf(balls[1]), 15);
    EXPECT_EQ(seatOf(balls[2]), 30);

    m_model->Select(m_view.get(), nullptr, 0);
    balls[1]->Select(m_view.get(), 1);
    ASSERT_TRUE(m_model->DeleteSelected(m_view.get()));
    m_model->DeleteDeferred();
    // The freed seat at 15 is taken again before the next unused one at 45.
    EXPECT_EQ(seatOf(addBall()), 15);

    // Three balls are in place at this point (three added, one deleted, one added), so counting
    // from 3 fills the race exactly and the next ball has no seat.
    for (int i = 3; i < C168a::kSeats; ++i)
        ASSERT_NE(addBall(), nullptr) << i;
    const size_t count = m_model->GetParts().size();
    EXPECT_EQ(addBall(), nullptr);
    EXPECT_EQ(m_model->GetParts().size(), count);
    EXPECT_EQ(Refusals(), 1u);
}

// ---- the parts themselves ----

TEST_F(ElectricalStructureTest, HolesLieWhereTheirPartsPutThem)
{
    // 0.064 + 0.265625 = 0.329625. Hole 7 of part 608 runs through the whole boss, so its
    // thickness is this length and its position half of it, 0.1648125.
    const double bossLength = 0.064 + 0.265625;
    // Holes 0 and 1 of part 881 lie at this distance on opposite sides of the axis. r * sin(pi) is
    // not quite 0 in floating point, about 1.4e-17, which the tolerance of 1e-12 takes in.
    const double r = 0.1171875;
    struct SCase
    {
        int index;
        int hole;
        CTriplet position;
        CTriplet orientation;
        int kind;
        // For hole 8 of part 608 the position is the middle of the thickness: the wall runs from
        // 0.0815 to 0.1875, which gives the position 0.1345 and the thickness 0.106.
        double thickness;
        double slot;
    } cases[] = {
        {881, 0, {0, r, 1.25}, {90, 0, 0}, 0, 0.140625, 0},
        {881, 1, {r * std::sin(M_PI), -r, 1.25}, {-90, 0, 0}, 1, 0.140625, 0},
        {881, 2, {0, 0, 0.000005}, {0, 0, 0}, 1, 0.00001, 0},
        {882, 1, {0, 0, 1.0 - 0.000005}, {180, 0, 0}, 1, 0.00001, 0},
        {926, 1, {0, 0, 0.5 - 0.000005}, {180, 0, 0}, 1, 0.00001, 0},
        {880, 0, {0, 0, 1.196}, {90, 0, 90}, 0, 0.25, 0.049},
        {879, 0, {0.7250196850393701, 0, 0}, {0, 0, 0}, 0, 0.014803149606299214, 0},
        {891, 2, {0, 0.332, 0.25}, {90, 0, 0}, 1, 0.16, 0},
        {247,
         1,
         {1.5 * std::cos(2.5 * M_PI / 180), -1.5 * std::sin(2.5 * M_PI / 180), -0.044921875},
         {6, 5, 0},
         0,
         0.0234375,
         0},
        {608, 7, {0, 0, bossLength / 2}, {0, 0, 0}, 0, bossLength, 0},
        {608, 8, {0, (0.1875 + 0.0815) / 2, bossLength - 0.125}, {90, 0, 0}, 1, 0.106, 0},
        {611, 0, {-1, -2.5625, -0.234375}, {-90, 0, 0}, 0, 0.064, 0},
        {803, 2, {0, 0.375, 0}, {90, 0, 0}, 1, 0, 0},
        {922, 0, {-1, 0, -0.4688976377952756}, {0, 0, 0}, 0, 0.06299212598425197, 0},
        {922, 9, {1, 0, 0.4688976377952756}, {180, 0, 0}, 0, 0.06299212598425197, 0},
        {924, 3, {0, 1.0393700787401574, 0.49606299212598426}, {90, 0, 90}, 0, 0.01968503937007874, 0},
        {601, 20, {0.5303300858899106, 0.5303300858899106, 0}, {0, 0, 405}, 0, 0.04, 0.5},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE("index " + std::to_string(c.index) + " hole " + std::to_string(c.hole));
        std::unique_ptr<CPart> part = m_model->CreatePart(c.index, false);
        const CHole* hole = part->GetHole(c.hole);
        EXPECT_NEAR(hole->GetPosition().x, c.position.x, 1e-12);
        EXPECT_NEAR(hole->GetPosition().y, c.position.y, 1e-12);
        EXPECT_NEAR(hole->GetPosition().z, c.position.z, 1e-12);
        // Angles are compared exactly and not reduced: hole 20 of part 601 must report 405, and 45
        // would fail although it is the same turn. Its x and y of 0.53033 are 0.75 times the
        // cosine and sine of 45 degrees.
        EXPECT_EQ(hole->GetOrientation().x, c.orientation.x);
        EXPECT_EQ(hole->GetOrientation().y, c.orientation.y);
        EXPECT_EQ(hole->GetOrientation().z, c.orientation.z);
        EXPECT_EQ(hole->GetKind(), c.kind);
        EXPECT_NEAR(hole->GetThickness(), c.thickness, 1e-12);
        EXPECT_EQ(hole->GetSlotLength(), c.slot);
    }
}

TEST_F(ElectricalStructureTest, HoleCountsWeightsAndBoresFollowTheClass)
{
    struct SCase
    {
        int index;
        size_t holes;
        double weight;
        int boreKind;
    } cases[] = {
        {871, 0, 5, 0},  {875, 0, 5, 0},       {882, 2, 11, 0},  {926, 2, 1.0 / 3, 0}, {880, 2, 18, 0},
        {881, 3, 18, 0}, {920, 0, 4, 4},       {889, 0, 6, 4},   {891, 3, 2, 0},       {892, 2, 6, 0},
        {894, 0, 5, 4},  {943, 0, 66, 0},      {948, 0, 40, 0},  {608, 10, 22, 0},     {611, 8, 16, 0},
        {735, 7, 11, 0}, {923, 1, 1.0 / 6, 0}, {601, 21, 50, 0}, {603, 1, 68, 4},      {604, 0, 3.5859375, 4},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE("index " + std::to_string(c.index));
        std::unique_ptr<CPart> part = m_model->CreatePart(c.index, false);
        EXPECT_EQ(part->GetHoles().size(), c.holes);
        // Some weights are fractions such as 1/3 and 1/6, hence a tolerance rather than an exact
        // comparison.
        EXPECT_NEAR(part->GetWeight(), c.weight, 1e-12);
        EXPECT_EQ(part->GetBoreKind(), c.boreKind);
    }
    // Each coil's pieces: their own colours, the body the coil's.
    std::unique_ptr<CPart> coil = m_model->CreatePart(871, false);
    const auto& pieces = static_cast<CCompositePart*>(coil.get())->GetSubParts();
    // Stops the test before the indexing below could read past the end of a shorter list.
    ASSERT_EQ(pieces.size(), 3u);
    EXPECT_EQ(pieces[0]->GetCatalogueIndex(), 874);
    EXPECT_EQ(pieces[1]->GetCatalogueIndex(), 873);
    EXPECT_EQ(pieces[2]->GetCatalogueIndex(), 871);
    EXPECT_EQ(pieces[2]->GetColour(false), coil->GetColour(false));
    // The race's slot copies share the slot's place.
    std::unique_ptr<CPart> race = m_model->CreatePart(601, false);
    // Holes 9 to 20 are four slots of three holes each: 9, 12, 15 and 18, each followed by two
    // copies. The last copy is 18 + 2 = 20, the highest index among the race's 21 holes.
    for (int slot : {9, 12, 15, 18})
        for (int copy : {1, 2})
        {
            const CHole* a = race->GetHole(slot);
            const CHole* b = race->GetHole(slot + copy);
            EXPECT_EQ(b->GetPosition().x, a->GetPosition().x);
            EXPECT_EQ(b->GetPosition().y, a->GetPosition().y);
            EXPECT_EQ(b->GetSlotLength(), a->GetSlotLength());
            EXPECT_EQ(b->GetAngle(), a->GetAngle());
        }
    // The cage's central opening cannot be picked.
    std::unique_ptr<CPart> cage = m_model->CreatePart(603, false);
    EXPECT_FALSE(cage->GetHole(0)->IsVisible());
}

// ---- records ----

// Gives a part a third colour that the model would not.
template <class T> class CThirdColourProbe : public T
{
public:
    using T::T;
    // this-> is needed because the base is a template parameter: a bare member name would not be
    // looked up in it.
    void SetThird(int32_t colour) { this->m_thirdColour = colour; }
};

// Writes one part in the current form, derives a version 20 record from it and reads both. T alone
// decides which class is tested; the index only labels the trace. A failed ASSERT leaves just this
// function, so the calls for the other classes still run.
template <class T> void ExpectOldThirdColourRead(int index)
{
    SCOPED_TRACE("index " + std::to_string(index));
    // Differs from the stored colour below, so the colour read back tells where it came from:
    // 0x00FF00 for the version 20 record, 0x5A1234 for the current one.
    constexpr int32_t kMarker = 0x5A1234;
    CThirdColourProbe<T> part(nullptr);
    part.SetThird(kMarker);
    CArchive out(CArchive::Mode::store, CArchive::Form::file);
    out.WriteObject(&part);
    std::vector<uint8_t> current = out.TakeBytes();
    const int32_t stored = 0x00FF00;
    std::vector<uint8_t> old = AsVersion20Record(current, -1, kMarker, stored);
    ASSERT_FALSE(old.empty());
    struct SCase
    {
        const std::vector<uint8_t>* bytes;
        int32_t version;
        int32_t third;
    };
    for (const SCase& c : {SCase{&old, 20, stored}, SCase{&current, 21, kMarker}})
    {
        SCOPED_TRACE(c.version);
        std::unique_ptr<CPart> read = ExpectPartRecordRead(*c.bytes, c.version, c.third);
        EXPECT_NE(dynamic_cast<T*>(read.get()), nullptr);
    }
}

TEST_F(ElectricalStructureTest, AVersion20FileGivesTheMagnetLampHolderAndBladeTheirStoredThirdColour)
{
    ExpectOldThirdColourRead<C537>(889);
    ExpectOldThirdColourRead<C539>(892);
    ExpectOldThirdColourRead<C041>(247);
}

// A box as files before version 22 stored it: no nuts and bolts piece.
class COldBox : public CA652
{
public:
    using CA652::CA652;
    // Takes piece i out with every link to it.
    void DropPiece(size_t i)
    {
        // The other pieces and the box give up their links while the piece still exists; the erase
        // then destroys it, since m_subParts owns the pieces. Erasing first would leave links to a
        // deleted part. Later pieces move down one place.
        CPart* piece = m_subParts[i].get();
        for (const auto& other : m_subParts)
            if (other.get() != piece)
                other->Unlink(piece, 1);
        Unlink(piece, 1);
        m_subParts.erase(m_subParts.begin() + std::ptrdiff_t(i));
    }
};

// The part has to be a composite, as the cast is not checked. Names come in piece order, so
// comparing two lists checks the order too.
std::vector<std::string> PieceNames(CPart* part)
{
    std::vector<std::string> names;
    for (const auto& piece : static_cast<CCompositePart*>(part)->GetSubParts())
        names.push_back(piece->GetRuntimeClass()->m_className);
    return names;
}

TEST_F(ElectricalStructureTest, ABoxFromAnOldFileGainsItsNutsAndBoltsOnceAtTheirPlace)
{
    const std::vector<std::string> current = {"CA652_B", "CA652_C", "CA652_D", "CA652_A", "CVirtualScrew"};
    EXPECT_EQ(PieceNames(m_model->CreatePart(943, false).get()), current);

    // The model takes the box over in AddToModel; the plain pointer is kept because the end of the
    // test drops more pieces from it.
    auto* box = new COldBox(m_model.get());
    // Index 2 is CA652_D in the list above. Four pieces remain, and CA652_A moves from 3 to 2.
    box->DropPiece(2);
    box->AddToModel(m_model.get());
    auto write = [&](CModel& model, CArchive::Form form)
    {
        CArchive out(CArchive::Mode::store, form);
        out.WriteObject(&model);
        return out.TakeBytes();
    };
    auto read = [&](const std::vector<uint8_t>& bytes, CArchive::Form form, int32_t version)
    {
        CArchive in(form, bytes.data(), bytes.size());
        // Set before the read, because what the box does while loading depends on the version.
        in.SetFileVersion(version);
        std::unique_ptr<CModel> model(in.ReadOwnedAs<CModel>());
        in.EndLoading();
        return model;
    };
    const std::vector<uint8_t> oldFile = write(*m_model, CArchive::Form::file);
    struct SCase
    {
        CArchive::Form form;
        int32_t version;
        // The pieces the box should have after the read. Only a file below version 22 gains the
        // fifth; the memory and clipboard forms keep four even at version 21.
        size_t pieces;
    } cases[] = {{CArchive::Form::file, 21, 5},
                 {CArchive::Form::file, 22, 4},
                 {CArchive::Form::memory, 21, 4},
                 {CArchive::Form::clipboard, 21, 4}};
    for (const SCase& c : cases)
    {
        SCOPED_TRACE("form " + std::to_string(int(c.form)) + " version " + std::to_string(c.version));
        // Both file cases read the same bytes, so only the version given to the reader can make
        // the difference between five pieces and four.
        const std::vector<uint8_t> bytes = c.form == CArchive::Form::file ? oldFile : write(*m_model, c.form);
        std::unique_ptr<CModel> model = read(bytes, c.form, c.version);
        ASSERT_NE(model, nullptr);
        CPart* upgraded = nullptr;
        // Looks for the index and the piece count together, so a box with the wrong number of
        // pieces leaves the pointer null and stops the test below.
        for (const auto& part : model->GetParts())
            if (part->GetCatalogueIndex() == 943 &&
                static_cast<CCompositePart*>(part.get())->GetSubParts().size() == c.pieces)
                upgraded = part.get();
        ASSERT_NE(upgraded, nullptr);
        if (c.pieces != 5)
            continue;
        EXPECT_EQ(PieceNames(upgraded), current);
        const auto& pieces = static_cast<CCompositePart*>(upgraded)->GetSubParts();
        ExpectFramesNear(PartFrame(pieces[2].get()), PartFrame(pieces[3].get()), 0, "nuts");
        EXPECT_TRUE(pieces[2]->IsLinked(pieces[3].get()));
        EXPECT_TRUE(pieces[3]->IsLinked(pieces[2].get()));
        EXPECT_EQ(pieces[2]->GetMaster(), upgraded);
        // Undo and the clipboard bring the upgraded box back as it is.
        for (CArchive::Form form : {CArchive::Form::memory, CArchive::Form::clipboard})
        {
            // Version 21 again, on a box that already has its fifth piece: a second upgrade would
            // make it six, and the count of boxes with five would be 0.
            std::unique_ptr<CModel> again = read(write(*model, form), form, 21);
            size_t five = 0;
            for (const auto& part : again->GetParts())
                five += part->GetCatalogueIndex() == 943 &&
                        static_cast<CCompositePart*>(part.get())->GetSubParts().size() == 5;
            EXPECT_EQ(five, 1u);
        }
    }

    // Too few pieces to find the body: the file cannot be read.
    for (size_t i : {3u, 2u, 1u})
        box->DropPiece(i);
    // Four pieces were left in the box. Dropping 3, 2 and 1 in falling order keeps the lower
    // indices valid and leaves piece 0 alone.
    const std::vector<uint8_t> broken = write(*m_model, CArchive::Form::file);
    CArchive in(CArchive::Form::file, broken.data(), broken.size());
    in.SetFileVersion(21);
    // The unique_ptr takes the model if the read returns one after all, so a failed check does not
    // leak it.
    EXPECT_ANY_THROW(std::unique_ptr<CModel>(in.ReadOwnedAs<CModel>()));
}

TEST_F(ElectricalStructureTest, ABatteryBoxKeepsItsArrowsAndItsLeverTurnsAboutItsScrew)
{
    CPart* box = AddHost(943);
    // No pivot in the view: every arrow, not only the turn about z.
    EXPECT_EQ(box->GetEnabledArrows(m_view.get()), 0x3F);
    const auto& pieces = static_cast<CCompositePart*>(box)->GetSubParts();
    CPart* lever = pieces[1].get();
    CPart* body = pieces[3].get();
    EXPECT_EQ(lever->GetAttachmentMode(), CPart::kFixed);
    // The lever is fixed at its hole 1. The same screw, piece 4, occupies that hole and hole 0 of
    // the body, which is what joins the two.
    EXPECT_EQ(lever->GetFixingHole(), lever->GetHole(1));
    EXPECT_EQ(lever->GetHole(1)->GetOccupant(), pieces[4].get());
    EXPECT_EQ(body->GetHole(0)->GetOccupant(), pieces[4].get());
    // 0 reports that nothing was deleted; the lever is still used below.
    EXPECT_EQ(lever->Delete(m_view.get(), m_model.get()), 0);
    m_view->SetPivotHole(lever->GetFixingHole());
    // 1 << 5 is 0x20, one of the six bits in 0x3F: with the view's pivot on its fixing hole the
    // lever keeps only the turn about z, while the box keeps all six.
    EXPECT_EQ(lever->GetEnabledArrows(m_view.get()), 1 << 5);
    EXPECT_EQ(box->GetEnabledArrows(m_view.get()), 0x3F);
    // Leaves the view without a pointer to a hole of this box.
    m_view->SetPivotHole(nullptr);
}

// ---- the lamp glass ----

class LampGlassTest : public GLTest
{
};

TEST_F(LampGlassTest, TheGlassIsSeeThroughWithAHighlightByRenderMode)
{
    SMemoryServices services;
    services.Install();
    RegisterAllParts();
    {
        // The inner scope ends the lamp, the view and the model before the services are taken out.
        CFakeDocument document;
        CModel model(&document);
        CFakeView view(&model, &document);
        std::unique_ptr<CPart> lamp = model.CreatePart(902, false);
        // The glass is the last piece and carries the lamp's own index, which the next line
        // confirms before its material is looked at.
        CPart* glass = static_cast<CCompositePart*>(lamp.get())->GetSubParts().back().get();
        ASSERT_EQ(glass->GetCatalogueIndex(), 902);
        struct SCase
        {
            uint32_t mode;
            float specular;
        } cases[] = {{CRenderState::kModeReal, 1.0f}, {CRenderState::kModeSemiReal, 0.5f}};
        for (const SCase& c : cases)
        {
            SCOPED_TRACE(c.mode);
            CRenderState& state = view.GetRenderState();
            state.m_viewFlags = c.mode;
            // Sets the material in the GL context, where the lines below read it back. Any other
            // result stops the test, since the values could then be left over from the round
            // before.
            ASSERT_EQ(glass->ApplyMainMaterial(state), 1);
            float specular[4], diffuse[4];
            glGetMaterialfv(GL_FRONT, GL_SPECULAR, specular);
            glGetMaterialfv(GL_FRONT, GL_DIFFUSE, diffuse);
            EXPECT_FLOAT_EQ(specular[0], c.specular);
            // The alpha is 0.7 in both modes; only the highlight changes, from 1.0 to 0.5.
            EXPECT_FLOAT_EQ(diffuse[3], 0.7f);
        }
    }
    InstallServices({});
}

} // namespace
