// Mechanisms with composite parts in them, as a user builds them: an
// electric motor bolted to a strip driving a gear pair and a pulley, a hinge
// opened about its pin with one leaf bolted to a plate, an eccentric turned
// by its rod.

#include "generated/PartIndices.h"
#include "tests/parts/mechanisms/MechanismBuilder.h"

#include "framework/Hole.h"
#include "framework/Part.h"
#include "model/Model.h"
#include "model/Unit.h"
#include "parts/composite/Eccentric.h"
#include "parts/gears/Gear.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

namespace
{

constexpr int kStrip = PartIndex::C002;     // 5½"
constexpr int kLongStrip = PartIndex::C001; // 12½"
constexpr int kRod = PartIndex::C015;       // 5"
constexpr int kBolt = PartIndex::C037b;
constexpr int kPinion25 = PartIndex::C025; // 25 teeth
constexpr int kWheel57 = PartIndex::C027a;
constexpr int kPulley = PartIndex::C021; // 1½" with boss
constexpr int kMotor = PartIndex::C700;
constexpr int kMotorRod = 928; // its output rod
constexpr int kMotor770 = PartIndex::C770;
constexpr int kMotor770Rod = 932; // its output rod
constexpr int kHinge = PartIndex::C114;
constexpr int kPlate = PartIndex::C052a;     // flat plate 5½" × 3½"
constexpr int kEccentric = PartIndex::C130a; // a quarter-inch throw

std::vector<CPart*> PartsOf(CModel& model)
{
    return PartsAndPieces(model);
}

// A motor unit's body (the piece with its eleven holes) and its output rod.
std::pair<CPart*, CPart*> BodyAndOutput(CModel& model, CPart* motor, int rodIndex)
{
    std::pair<CPart*, CPart*> found{};
    for (CPart* part : PartsOf(model))
    {
        if (part->GetCatalogueIndex() == rodIndex)
            found.second = part;
        else if (part != motor && part->GetHoles().size() == 11)
            found.first = part;
    }
    return found;
}

// The tip of a wheel's teeth.
double TipOf(CPart* part)
{
    auto* gear = dynamic_cast<CGear*>(part);
    return gear ? gear->GetTipRadius() : 0;
}

// The hole of `part` that lies over the hole of `under`, on its axis and
// close to it; -1 when none does.
int HoleOver(CPart* part, CPart* under, int hole)
{
    float m[16];
    under->GetHole(hole)->GetWorldMatrix(m);
    const SVector centre = {m[12], m[13], m[14]};
    const SVector axis = Unit({m[8], m[9], m[10]});
    for (int h = 0; h < int(part->GetHoles().size()); ++h)
    {
        const SVector c = HoleCentre(part, h);
        if (FromAxis(c, centre, axis) < 1e-3 && Distance(c, centre) < 0.25)
            return h;
    }
    return -1;
}

// Whether one of the part's own holes lies on the line.
bool OnLine(CPart* part, const SVector& on, const SVector& axis)
{
    for (int h = 0; h < int(part->GetHoles().size()); ++h)
        if (FromAxis(HoleCentre(part, h), on, axis) < 1e-3)
            return true;
    return false;
}

// The electric motor unit bolted by two holes of its face to a strip; its
// output rod, a unit with the motor's body as its stop, turns a pinion, the
// pinion a 57-tooth wheel on a rod through the strip, and the pulley on that
// rod turns with the wheel.
TEST(MotorMechanismTest, TheMotorsRodDrivesATrainToAPulleyAndTheBodyStays)
{
    CMechanism m;
    CPart* motor = m.Add(kMotor);
    ASSERT_NE(motor, nullptr);
    auto [body, output] = BodyAndOutput(*m.Model(), motor, kMotorRod);
    ASSERT_TRUE(body && output);
    const SVector axis = AxisOf(output);
    const SVector onAxis = HoleCentre(body, 0);

    // A bolt through a face hole, the strip onto it, a nut.
    CPart* bolt = m.ClickHole(body, 1, kBolt);
    ASSERT_NE(bolt, nullptr);
    ASSERT_EQ(bolt->GetCatalogueIndex(), kBolt);
    CPart* strip = m.Add(kStrip, bolt);
    ASSERT_NE(strip, nullptr);
    ASSERT_NE(m.AddNut(bolt), nullptr);
    // A second bolt clicked where a strip hole lies over another hole of the
    // face passes through both.
    CPart* second = nullptr;
    for (int h = 2; h < int(body->GetHoles().size()) && !second; ++h)
    {
        const int over = HoleOver(strip, body, h);
        if (over >= 0 && !body->GetHole(h)->GetOccupant() && !strip->GetHole(over)->GetOccupant())
            second = m.ClickHoles({{strip, over}, {body, h}}, kBolt);
    }
    ASSERT_NE(second, nullptr) << "no strip hole over another hole of the motor's face";
    ASSERT_EQ(second->GetCatalogueIndex(), kBolt);
    EXPECT_NE(body->FindHoleOccupiedBy(second, 0), nullptr);
    EXPECT_NE(strip->FindHoleOccupiedBy(second, 0), nullptr);
    ASSERT_NE(m.AddNut(second), nullptr);
    // The driven rod in the strip's hole where the two wheels' teeth reach.
    CPart* pinion = m.Add(kPinion25, output);
    ASSERT_NE(pinion, nullptr);
    std::unique_ptr<CPart> probe = m.Model()->CreatePart(kWheel57, true);
    const double reach = TipOf(pinion) + TipOf(probe.get());
    int driven = -1;
    for (int h = 0; h < int(strip->GetHoles().size()); ++h)
    {
        const double d = FromAxis(HoleCentre(strip, h), onAxis, axis);
        if (!strip->GetHole(h)->GetOccupant() && d <= reach && d > reach - 0.1)
            driven = h;
    }
    ASSERT_GE(driven, 0) << "no strip hole within the wheels' reach";
    CPart* rod = m.ClickHole(strip, driven, kRod);
    ASSERT_NE(rod, nullptr);
    CPart* wheel = m.Add(kWheel57, rod);
    ASSERT_NE(wheel, nullptr);
    // Level with the pinion along the rods.
    ASSERT_TRUE(m.SlideTo(wheel, 0, OriginOf(pinion)));
    CPart* pulley = m.Add(kPulley, rod);
    ASSERT_NE(pulley, nullptr);

    CUnit* motorShaft = m.DefineUnit(u"Motor", {output}, {body}, output);
    m.DefineUnit(u"Layshaft", {rod}, {strip}, rod);
    for (auto [name, part] : std::vector<std::pair<const char*, CPart*>>{{"body", body},
                                                                         {"strip", strip},
                                                                         {"bolt", bolt},
                                                                         {"second bolt", second},
                                                                         {"output", output},
                                                                         {"pinion", pinion},
                                                                         {"wheel", wheel},
                                                                         {"pulley", pulley},
                                                                         {"rod", rod}})
        m.Watch(name, part, axis);
    m.Drive(motorShaft, 400);
    for (int half = 0; half < 2; ++half)
    {
        SCOPED_TRACE(half == 0 ? "as built" : "opened again");
        if (half == 1)
        {
            ASSERT_TRUE(m.SaveAndReopen());
        }
        ASSERT_TRUE(m.Run(30));
        const double turned = m.Turned("output");
        EXPECT_NEAR(std::fabs(turned), 4.0 * 30 * (half + 1), 1e-3);
        EXPECT_NEAR(m.Turned("pinion"), turned, 1e-3);
        for (const char* follower : {"wheel", "pulley", "rod"})
            EXPECT_NEAR(m.Turned(follower), -turned * 25 / 57, 1e-3) << follower;
        for (const char* still : {"body", "strip", "bolt", "second bolt"})
        {
            EXPECT_NEAR(m.Turned(still), 0, 1e-9) << still;
            EXPECT_LT(m.Went(still, {1, 1, 1}), 1e-9) << still;
        }
        for (const char* turning : {"output", "pinion", "wheel", "pulley"})
        {
            EXPECT_LT(m.Tilted(turning), 1e-3) << turning;
            EXPECT_LT(m.Went(turning, {0, 0, 0}), 1e-4) << turning;
        }
    }
}

// The motor units 770 and 700 with a pinion on their output rod, the rod a
// unit by itself with the body as its stop, turned four times 15 degrees:
// the rod and pinion turn about the rod, while the body and the motor's own
// frame stay where they were, before and after saving. The motor turned a
// quarter turn about its x axis afterwards then turns its body about the
// body's own x axis.
TEST(MotorMechanismTest, TheMotorsFrameStaysWithItsBodyWhileItsOutputRodTurns)
{
    for (auto [index, rodIndex] : {std::pair{kMotor770, kMotor770Rod}, std::pair{kMotor, kMotorRod}})
    {
        SCOPED_TRACE("motor " + std::to_string(index));
        CMechanism m;
        CPart* motor = m.Add(index);
        ASSERT_NE(motor, nullptr);
        auto [body, output] = BodyAndOutput(*m.Model(), motor, rodIndex);
        ASSERT_TRUE(body && output);
        CPart* pinion = m.Add(kPinion25, output);
        ASSERT_NE(pinion, nullptr);
        const SVector axis = AxisOf(output);
        CUnit* shaft = m.DefineUnit(u"Motor", {output}, {body}, output);
        for (auto [name, part] : std::vector<std::pair<const char*, CPart*>>{
                 {"motor", motor}, {"body", body}, {"output", output}, {"pinion", pinion}})
            m.Watch(name, part, axis);
        m.Drive(shaft, 1500); // 15 degrees a tick
        for (int half = 0; half < 2; ++half)
        {
            SCOPED_TRACE(half == 0 ? "as built" : "opened again");
            if (half == 1)
            {
                ASSERT_TRUE(m.SaveAndReopen());
            }
            ASSERT_TRUE(m.Run(4));
            const double turned = m.Turned("output");
            EXPECT_NEAR(std::fabs(turned), 60.0 * (half + 1), 1e-3);
            EXPECT_NEAR(m.Turned("pinion"), turned, 1e-3);
            for (const char* still : {"motor", "body"})
            {
                EXPECT_NEAR(m.Turned(still), 0, 1e-6) << still;
                EXPECT_LT(m.Tilted(still), 1e-6) << still;
                EXPECT_LT(m.Went(still, {1, 1, 1}), 1e-6) << still;
            }
        }
        // The frame the motor's arrows and turns take is still the body's.
        CPart* now = m.Part("motor");
        CPart* nowBody = m.Part("body");
        float frame[16], bodyFrame[16];
        now->GetMatrix(frame);
        nowBody->GetMatrix(bodyFrame);
        const SVector bodyX = {bodyFrame[0], bodyFrame[1], bodyFrame[2]};
        EXPECT_NEAR(Dot({frame[0], frame[1], frame[2]}, bodyX), 1, 1e-6) << "the motor's x axis turned";
        m.Watch("body about x", nowBody, bodyX);
        ASSERT_TRUE(m.Turn(now, 90, 0));
        EXPECT_LT(m.Tilted("body about x"), 1e-3) << "the body turned about another axis than its x";
        EXPECT_GT(m.Went("body about x", {0, 1, 0}), 0.5) << "the body did not turn";
    }
}

// A hinge bolted by one leaf to a plate; the other leaf, a unit about the
// pin with the bolted leaf as its stop, opens by 45 degrees and turns about
// the pin alone: the bolted leaf, the plate and the pin's place stay.
TEST(HingeMechanismTest, TheFreeLeafOpensAboutThePinAndTheBoltedLeafStays)
{
    CMechanism m;
    CPart* plate = m.Add(kPlate);
    ASSERT_NE(plate, nullptr);
    CPart* bolt = m.ClickHole(plate, 0, kBolt);
    ASSERT_NE(bolt, nullptr);
    ASSERT_EQ(bolt->GetCatalogueIndex(), kBolt);
    CPart* hinge = m.Add(kHinge, bolt);
    ASSERT_NE(hinge, nullptr);
    ASSERT_NE(m.AddNut(bolt), nullptr);
    CPart* bolted = nullptr;
    CPart* free = nullptr;
    CPart* pin = nullptr;
    for (CPart* part : PartsOf(*m.Model()))
    {
        if (part == hinge || part->GetMaster() != hinge)
            continue;
        if (part->GetHoles().empty())
            pin = part;
        else if (OnLine(part, OriginOf(bolt), AxisOf(bolt)))
            bolted = part;
        else
            free = part;
    }
    ASSERT_TRUE(bolted && free && pin)
        << "leaf on the bolt " << bolted << ", other leaf " << free << ", pin " << pin;
    const SVector pinAxis = AxisOf(pin);
    const SVector onPin = OriginOf(pin);

    CUnit* leaf = m.DefineUnit(u"Leaf", {free}, {bolted}, pin);
    m.Watch("free", free, pinAxis);
    m.Watch("bolted", bolted, pinAxis);
    m.Watch("plate", plate, pinAxis);
    m.Watch("pin", pin, pinAxis);
    m.Drive(leaf, 100); // a degree a tick
    const SVector tipBefore = HoleCentre(free, 1);
    for (int half = 0; half < 2; ++half)
    {
        SCOPED_TRACE(half == 0 ? "as built" : "opened again");
        if (half == 1)
        {
            ASSERT_TRUE(m.SaveAndReopen());
        }
        ASSERT_TRUE(m.Run(45 / 2 + half)); // 22, then 23 more
        const double opened = m.Turned("free");
        EXPECT_NEAR(std::fabs(opened), 22.0 + 23.0 * half, 1e-3);
        EXPECT_LT(m.Tilted("free"), 1e-3);
        // The leaf's hole swings round the pin at the same distance.
        EXPECT_NEAR(FromAxis(HoleCentre(m.Part("free"), 1), onPin, pinAxis),
                    FromAxis(tipBefore, onPin, pinAxis), 1e-4);
        for (const char* still : {"bolted", "plate"})
        {
            EXPECT_NEAR(m.Turned(still), 0, 1e-9) << still;
            EXPECT_LT(m.Went(still, {0.5, 0.5, 0}), 1e-9) << still;
        }
        EXPECT_LT(FromAxis(OriginOf(m.Part("pin")), onPin, pinAxis), 1e-4) << "the pin left its line";
    }
    const SVector tipAfter = HoleCentre(m.Part("free"), 1);
    const SVector from = Across(Minus(tipBefore, onPin), pinAxis);
    const SVector to = Across(Minus(tipAfter, onPin), pinAxis);
    const double swung =
        std::atan2(Dot(Cross(from, to), pinAxis), Dot(from, to)) * 180 / 3.14159265358979323846;
    EXPECT_NEAR(std::fabs(swung), 45, 1e-3);
}

// An eccentric with a rod clicked into its boss and a strip on the rod:
// turned by the rod, its boss turns with it and its discs' centre goes round
// the rod's axis at the throw.
TEST(EccentricMechanismTest, TheDiscsCentreGoesRoundTheRodAtTheThrow)
{
    CMechanism m;
    CPart* eccentric = m.Add(kEccentric);
    ASSERT_NE(eccentric, nullptr);
    CPart* boss = nullptr;
    CPart* disc = nullptr;
    for (CPart* part : PartsOf(*m.Model()))
    {
        if (part->GetMaster() != eccentric)
            continue;
        if (part->GetCatalogueIndex() == 497)
            boss = part;
        else if (part->GetCatalogueIndex() == 496 && !disc)
            disc = part;
    }
    ASSERT_TRUE(boss && disc);
    // The rod clicked into the boss's bore, a strip onto the rod to hold it.
    int bore = -1;
    for (int h = 0; h < int(boss->GetHoles().size()) && bore < 0; ++h)
        if (boss->GetHole(h)->IsVisible() &&
            FromAxis(HoleCentre(boss, h), OriginOf(boss), AxisOf(boss)) < 1e-4)
            bore = h;
    ASSERT_GE(bore, 0) << "the boss has no bore to click";
    CPart* rod = m.ClickHole(boss, bore, kRod);
    ASSERT_NE(rod, nullptr);
    ASSERT_EQ(rod->GetCatalogueIndex(), kRod);
    CPart* strip = m.Add(kLongStrip, rod);
    ASSERT_NE(strip, nullptr);
    const SVector axis = AxisOf(rod);
    const SVector onAxis = OriginOf(rod);
    EXPECT_LT(FromAxis(OriginOf(boss), onAxis, axis), 1e-4) << "the boss is off its rod";
    EXPECT_NEAR(FromAxis(OriginOf(disc), onAxis, axis), 0.25, 1e-4) << "the throw";

    CUnit* shaft = m.DefineUnit(u"Crankshaft", {rod}, {strip}, rod);
    m.Watch("rod", rod, axis);
    m.Watch("boss", boss, axis);
    m.Watch("disc", disc, axis);
    m.Watch("strip", strip, axis);
    m.Drive(shaft, 1000); // ten degrees a tick
    const SVector centreBefore = OriginOf(disc);
    for (int half = 0; half < 2; ++half)
    {
        SCOPED_TRACE(half == 0 ? "as built" : "opened again");
        if (half == 1)
        {
            ASSERT_TRUE(m.SaveAndReopen());
        }
        ASSERT_TRUE(m.Run(9));
        const double turned = m.Turned("rod");
        EXPECT_NEAR(std::fabs(turned), 90.0 * (half + 1), 1e-3);
        EXPECT_NEAR(m.Turned("boss"), turned, 1e-3);
        EXPECT_NEAR(m.Turned("disc"), turned, 1e-3);
        EXPECT_NEAR(FromAxis(OriginOf(m.Part("disc")), onAxis, axis), 0.25, 1e-4);
        EXPECT_NEAR(m.Turned("strip"), 0, 1e-9);
    }
    // Half a turn: the discs' centre is across the rod from where it began.
    const SVector from = Across(Minus(centreBefore, onAxis), axis);
    const SVector to = Across(Minus(OriginOf(m.Part("disc")), onAxis), axis);
    EXPECT_NEAR(Dot(from, to), -0.0625, 1e-4);
}

// An eccentric added onto a selected rod, as a user puts one on a shaft: the
// rod goes through the boss's bore, not a hole of the strap's arm, so turned
// by the rod the strap's ring goes round at the throw and its arm hole swings
// round on a circle about the rod.
TEST(EccentricMechanismTest, AddedOntoARodItGoesOnThroughTheBossAndTheArmSwingsRound)
{
    CMechanism m;
    CPart* strip = m.Add(kLongStrip);
    ASSERT_NE(strip, nullptr);
    CPart* rod = m.ClickHole(strip, 12, kRod);
    ASSERT_NE(rod, nullptr);
    ASSERT_EQ(rod->GetCatalogueIndex(), kRod);
    const SVector axis = AxisOf(rod);
    const SVector onAxis = OriginOf(rod);
    ASSERT_NE(m.Add(kEccentric, rod), nullptr);
    // The strap answers the eccentric's own catalogue index: found by its
    // class, in the model as built and as opened again.
    auto pieces = [&m]
    {
        std::pair<CPart*, CPart*> found{};
        for (CPart* part : PartsOf(*m.Model()))
        {
            if (dynamic_cast<CEccentricBoss*>(part))
                found.first = part;
            else if (dynamic_cast<CEccentricStrap*>(part))
                found.second = part;
        }
        return found;
    };
    auto [boss, strap] = pieces();
    ASSERT_TRUE(boss && strap);
    constexpr int kBore = CEccentricBoss::kBore;
    constexpr int kArmHole = 0;
    constexpr int kRing = 2;
    EXPECT_EQ(boss->GetHole(kBore)->GetOccupant(), rod) << "the rod is not through the boss";
    EXPECT_EQ(strap->GetHole(kArmHole)->GetOccupant(), nullptr) << "the rod took the strap's arm hole";
    EXPECT_LT(FromAxis(HoleCentre(boss, kBore), onAxis, axis), 1e-4) << "the bore is off the rod's axis";
    EXPECT_NEAR(std::fabs(Dot(AxisOf(boss), axis)), 1, 1e-6) << "the bore is askew to the rod";
    EXPECT_NEAR(FromAxis(HoleCentre(strap, kRing), onAxis, axis), 0.25, 1e-4) << "the throw";
    const SVector armBefore = HoleCentre(strap, kArmHole);
    const double armRadius = FromAxis(armBefore, onAxis, axis);
    ASSERT_GT(armRadius, 0.5);

    CUnit* shaft = m.DefineUnit(u"Crankshaft", {rod}, {strip}, rod);
    m.Watch("rod", rod, axis);
    m.Watch("boss", boss, axis);
    m.Watch("strip", strip, axis);
    m.Drive(shaft, 1000); // ten degrees a tick
    for (int half = 0; half < 2; ++half)
    {
        SCOPED_TRACE(half == 0 ? "as built" : "opened again");
        if (half == 1)
        {
            ASSERT_TRUE(m.SaveAndReopen());
        }
        ASSERT_TRUE(m.Run(9));
        const double turned = m.Turned("rod");
        EXPECT_NEAR(std::fabs(turned), 90.0 * (half + 1), 1e-3);
        EXPECT_NEAR(m.Turned("boss"), turned, 1e-3);
        const auto [nowBoss, nowStrap] = pieces();
        ASSERT_TRUE(nowBoss && nowStrap);
        EXPECT_EQ(nowBoss->GetHole(kBore)->GetOccupant(), m.Part("rod"));
        EXPECT_LT(FromAxis(HoleCentre(nowBoss, kBore), onAxis, axis), 1e-4);
        EXPECT_NEAR(FromAxis(HoleCentre(nowStrap, kRing), onAxis, axis), 0.25, 1e-4);
        EXPECT_NEAR(FromAxis(HoleCentre(nowStrap, kArmHole), onAxis, axis), armRadius, 1e-4);
        EXPECT_NEAR(m.Turned("strip"), 0, 1e-9);
    }
    // Half a turn: the arm hole is across the rod from where it began.
    const SVector from = Across(Minus(armBefore, onAxis), axis);
    const SVector to = Across(Minus(HoleCentre(pieces().second, kArmHole), onAxis), axis);
    EXPECT_NEAR(Dot(from, to), -armRadius * armRadius, 1e-4);
}

} // namespace
