// Composites moved as a user moves them: added onto a rod, moved and turned
// by their arrows and the Rotate command, carried by a unit that turns or
// slides the rod under them; and the hinges, whose leaves turn about the pin
// by themselves.

#include "framework/CompositePart.h"
#include "framework/Geometry.h"
#include "framework/Hole.h"
#include "framework/InputFlags.h"
#include "framework/PartClassTable.h"
#include "framework/Screw.h"
#include "generated/PartIndices.h"
#include "model/Unit.h"
#include "tests/parts/support/FamilyFixtures.h"
#include "tests/support/Frames.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <set>
#include <string>
#include <vector>

namespace
{

constexpr int kLongStrip = PartIndex::C001; // 12½" strip: its end holes lie 6" from the middle
constexpr int kAxleRod = PartIndex::C015;
constexpr int kHinge = PartIndex::C114;
constexpr int kHingedPlate = PartIndex::C198;

struct SVec
{
    double x, y, z;
};

SVec Origin(const CFrame& m)
{
    return {m[12], m[13], m[14]};
}

SVec Axis(const CFrame& m, int i)
{
    return {m[4 * i], m[4 * i + 1], m[4 * i + 2]};
}

SVec Minus(SVec a, SVec b)
{
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}

double Dot(SVec a, SVec b)
{
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

double Length(SVec a)
{
    return std::sqrt(Dot(a, a));
}

SVec Cross(SVec a, SVec b)
{
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

// How far the point lies from the line through `at` along the unit `axis`.
double DistanceFromLine(SVec point, SVec at, SVec axis)
{
    return Length(Cross(Minus(point, at), axis));
}

CFrame ReferenceFrame(CPart* part, CView* view)
{
    CFrame m;
    part->GetReferenceFrame(view, m.data());
    return m;
}

// The change that took a frame from `before` to `after`, in world terms.
CFrame Change(const CFrame& before, const CFrame& after)
{
    float inverse[16];
    InvertMatrix(before.data(), inverse);
    CFrame change;
    MultiplyMatrices(after.data(), inverse, change.data());
    return change;
}

// The signed turn (degrees) that took the vector `from` to `to` about `axis`,
// both seen across the axis.
double TurnAbout(SVec from, SVec to, SVec axis)
{
    return std::atan2(Dot(Cross(from, to), axis), Dot(from, to) - Dot(from, axis) * Dot(to, axis)) * 180.0 /
           std::numbers::pi;
}

std::vector<CPart*> Pieces(CCompositePart* composite)
{
    std::vector<CPart*> pieces;
    for (const auto& piece : composite->GetSubParts())
        pieces.push_back(piece.get());
    return pieces;
}

// Every piece's frame in the composite's own: what stays as it is while the
// assembly moves as one.
std::vector<CFrame> PiecesInOwnFrame(CCompositePart* composite)
{
    const CFrame own = PartFrame(composite);
    float inverse[16];
    InvertMatrix(own.data(), inverse);
    std::vector<CFrame> frames;
    for (CPart* piece : Pieces(composite))
    {
        const CFrame m = PartFrame(piece);
        CFrame relative;
        MultiplyMatrices(inverse, m.data(), relative.data());
        frames.push_back(relative);
    }
    return frames;
}

// Where each piece is: its holes, or its origin when it has none (a frame
// may lie off the piece, as a curled flange's does at its end).
std::vector<std::vector<SVec>> PiecePoints(CCompositePart* composite)
{
    std::vector<std::vector<SVec>> points;
    for (CPart* piece : Pieces(composite))
    {
        std::vector<SVec>& own = points.emplace_back();
        for (const CFrame& hole : HoleFrames(piece))
            own.push_back(Origin(hole));
        if (own.empty())
            own.push_back(Origin(PartFrame(piece)));
    }
    return points;
}

// Every catalogue class whose parts are composites, in catalogue order.
std::vector<int> CompositeIndices(CModel& model)
{
    std::vector<int> indices;
    for (const SPartClass& entry : AllPartClasses())
    {
        if (!entry.factory || !entry.create || entry.index < 0)
            continue;
        std::unique_ptr<CPart> probe = model.CreatePart(entry.index, true);
        if (dynamic_cast<CCompositePart*>(probe.get()))
            indices.push_back(entry.index);
    }
    return indices;
}

class CompositeMotionTest : public CFamilyModelTest
{
protected:
    CompositeMotionTest() : CFamilyModelTest(39) {}

    CView* View() { return m_view.get(); }

    // A long strip with an axle rod clicked into its end hole, 6" from the
    // origin, the rod alone selected.
    CScrew* RodInStrip(CPart*& strip)
    {
        m_model->Select(View(), nullptr, 0);
        strip = m_model->CreatePart(kLongStrip, false).release();
        EXPECT_TRUE(m_model->InsertPart(View(), strip));
        m_view->m_chosenPartKind = kAxleRod;
        EXPECT_EQ(strip->GetHole(0)->OnPick(View(), m_model.get(), 0, 1), 1);
        m_view->m_chosenPartKind = -1;
        auto* rod = dynamic_cast<CScrew*>(m_model->GetParts().front().get());
        EXPECT_TRUE(rod && rod->GetCatalogueIndex() == kAxleRod);
        EXPECT_EQ(m_model->GetFirstSelected(View()), rod);
        return rod;
    }

    CCompositePart* Newest(int index)
    {
        for (const auto& part : m_model->GetParts())
            if (part->GetCatalogueIndex() == index)
                return dynamic_cast<CCompositePart*>(part.get());
        return nullptr;
    }

    // Select, then the Move command: the arrows and the view's unit.
    CUnit* BeginMove(CPart* part)
    {
        m_model->Select(View(), part, 1);
        EXPECT_TRUE(m_model->BeginMove(View(), 0, 0, 0));
        return View()->GetCurrentUnit();
    }

    void ExpectMovedAsOne(CCompositePart* composite, const std::vector<CFrame>& inOwnFrame,
                          const std::string& what)
    {
        ExpectSameFrames(PiecesInOwnFrame(composite), inOwnFrame, what + ": pieces in the composite's frame",
                         2e-4);
    }
};

// Each composite, added as a user adds it (onto a selected rod where it takes
// one, else free and moved away by its arrows), is then turned a quarter turn
// by its arrows and by the Rotate command, and where it sits on the rod, the
// rod is turned and slid by a unit of its own. The assembly moves as one all
// the while, its frame goes with it, and a turn keeps it in its place.
TEST_F(CompositeMotionTest, EveryCompositeMovesAndTurnsAsOne)
{
    struct SCase
    {
        int index;
        bool onRod; // a rod takes it
    };
    // clang-format off
    const SCase cases[] = {
        {PartIndex::C114, true},
        {PartIndex::C118, true},
        {PartIndex::C130, true},
        {PartIndex::C130a, true},
        {PartIndex::C140, true},
        {PartIndex::C143, true},
        {PartIndex::C143a, true},
        {PartIndex::C143b, true},
        {PartIndex::C143m, true},
        {PartIndex::C143n, true},
        {PartIndex::C162a, true},
        {PartIndex::C164, true},
        {PartIndex::C165, true},
        {PartIndex::C167b, true},
        {PartIndex::C198, true},
        {PartIndex::C520, true},
        {PartIndex::C522, true},
        {PartIndex::C540c, false},
        {PartIndex::C540j, false},
        {PartIndex::C540r, false},
        {PartIndex::C540v, false},
        {PartIndex::C700, true},
        {PartIndex::C760, true},
        {PartIndex::C770, true},
        {PartIndex::CA652, true},
        {948, true}, // A652 3V
        {PartIndex::CM1, true},
        {PartIndex::CM2, true},
        {988, true}, // M2-2
        {PartIndex::CM3, true},
        {PartIndex::CM5, true},
        {1008, true}, // Mk2
        {1013, true}, // MR
    };
    // clang-format on
    std::set<int> listed;
    for (const SCase& c : cases)
        listed.insert(c.index);
    const std::vector<int> all = CompositeIndices(*m_model);
    for (int index : all)
        EXPECT_TRUE(listed.count(index)) << "composite " << index << " is not in the table";
    for (const SCase& c : cases)
        EXPECT_TRUE(std::count(all.begin(), all.end(), c.index)) << c.index << " is no composite";

    for (const SCase& c : cases)
    {
        SCOPED_TRACE("index " + std::to_string(c.index));
        CPart* strip = nullptr;
        CScrew* rod = nullptr;
        if (c.onRod)
        {
            rod = RodInStrip(strip);
            ASSERT_TRUE(m_model->AddPart(View(), c.index));
        }
        else
        {
            m_model->Select(View(), nullptr, 0);
            CPart* part = m_model->CreatePart(c.index, false).release();
            ASSERT_TRUE(m_model->InsertPart(View(), part));
        }
        CCompositePart* composite = Newest(c.index);
        ASSERT_NE(composite, nullptr);
        const double extent = composite->GetBoundingRadius();
        ASSERT_LT(extent, 10.0);
        const std::vector<CFrame> inOwnFrame = PiecesInOwnFrame(composite);

        if (rod)
        {
            // Threaded onto the rod, with its frame there too.
            bool threaded = false;
            for (CHole* hole : rod->GetThroughHoles())
                threaded = threaded || composite->Carries(hole->GetOwner());
            EXPECT_TRUE(threaded);
            const CFrame rodFrame = PartFrame(rod);
            EXPECT_LE(DistanceFromLine(Origin(ReferenceFrame(composite, View())), Origin(rodFrame),
                                       Axis(rodFrame, 2)),
                      extent);
            ExpectMovedAsOne(composite, inOwnFrame, "added onto the rod");
        }
        else
        {
            CUnit* unit = BeginMove(composite);
            ASSERT_NE(unit, nullptr);
            const CFrame before = ReferenceFrame(composite, View());
            ASSERT_TRUE(unit->Move(View(), CUnit::kTranslation, 4.0, 0));
            const CFrame after = ReferenceFrame(composite, View());
            EXPECT_NEAR(Length(Minus(Origin(after), Origin(before))), 4.0, 1e-4);
            ExpectMovedAsOne(composite, inOwnFrame, "moved by its arrow");
        }

        // A quarter turn by the arrows, then one by the Rotate command.
        for (int way = 0; way < 2; ++way)
        {
            SCOPED_TRACE(way == 0 ? "turned by the arrows" : "turned by the command");
            const std::vector<std::vector<SVec>> before = PiecePoints(composite);
            const SVec frameBefore = Origin(ReferenceFrame(composite, View()));
            if (way == 0)
            {
                CUnit* unit = BeginMove(composite);
                ASSERT_NE(unit, nullptr);
                EXPECT_TRUE(unit->Move(View(), CUnit::kRotation, 90.0, 2));
            }
            else
            {
                m_model->Select(View(), composite, 1);
                EXPECT_TRUE(m_model->RotateSelected(View(), 90.0, 2));
            }
            const std::vector<std::vector<SVec>> after = PiecePoints(composite);
            for (size_t i = 0; i < after.size(); ++i)
                for (size_t k = 0; k < after[i].size(); ++k)
                    EXPECT_LE(Length(Minus(after[i][k], before[i][k])), 2 * extent)
                        << "piece " << i << " point " << k;
            const SVec frameAfter = Origin(ReferenceFrame(composite, View()));
            EXPECT_LE(Length(Minus(frameAfter, frameBefore)), 2 * extent) << "its frame";
            ExpectMovedAsOne(composite, inOwnFrame, "turned");
        }

        if (rod)
        {
            // A unit of the rod, held by the strip: turned and slid, the rod
            // carries the whole composite.
            const std::string name = "Rod " + std::to_string(c.index);
            CUnit* unit = m_model->NewUnit(std::u16string(name.begin(), name.end()));
            ASSERT_NE(unit, nullptr);
            unit->AddMaster(rod);
            unit->SetPivot(rod);
            unit->AddStop(strip, false);
            m_model->Select(View(), nullptr, 0);
            for (int kind : {CUnit::kRotation, CUnit::kTranslation})
            {
                SCOPED_TRACE(kind == CUnit::kRotation ? "the rod turned" : "the rod slid");
                const CFrame rodBefore = PartFrame(rod);
                const CFrame ownBefore = PartFrame(composite);
                ASSERT_TRUE(unit->Move(View(), kind, kind == CUnit::kRotation ? 90.0 : 0.5, 2));
                const CFrame rodChange = Change(rodBefore, PartFrame(rod));
                ExpectFramesNear(Change(ownBefore, PartFrame(composite)), rodChange, 2e-4,
                                 "the composite's change");
                ExpectMovedAsOne(composite, inOwnFrame, "carried by the rod");
            }
        }
        m_model->Select(View(), nullptr, 0);
        m_view->DeleteTemporaryUnit();
    }
}

class HingeMotionTest : public CompositeMotionTest
{
protected:
    CCompositePart* AddHinge(int index)
    {
        m_model->Select(View(), nullptr, 0);
        CPart* part = m_model->CreatePart(index, false).release();
        EXPECT_TRUE(m_model->InsertPart(View(), part));
        return dynamic_cast<CCompositePart*>(part);
    }

    // The leaf's knuckle hole still sits where it sat, round the same axis.
    static void ExpectOnThePin(CPart* leaf, const CFrame& knuckle, const std::string& what)
    {
        const CFrame now = HoleFrame(leaf, 0);
        EXPECT_LE(Length(Minus(Origin(now), Origin(knuckle))), 1e-4) << what;
        EXPECT_NEAR(Dot(Axis(now, 2), Axis(knuckle, 2)), 1.0, 1e-6) << what;
    }
};

// A click on a leaf picks the leaf alone; its arrows turn it about the pin
// (the knuckle hole is the pivot), by a drag or a keypad step, while the pin
// and the other leaf stay; the hinge's frame is that leaf's.
TEST_F(HingeMotionTest, ALeafIsPickedAloneAndTurnsAboutThePin)
{
    for (int index : {kHinge, kHingedPlate})
        for (size_t leafAt : {size_t(0), size_t(1)})
        {
            SCOPED_TRACE("hinge " + std::to_string(index) + " leaf " + std::to_string(leafAt));
            CCompositePart* hinge = AddHinge(index);
            ASSERT_NE(hinge, nullptr);
            CPart* leaf = hinge->GetSubParts().at(leafAt).get();
            CPart* other = hinge->GetSubParts().at(1 - leafAt).get();
            CPart* pin = hinge->GetSubParts().at(2).get();

            m_model->Select(View(), nullptr, 0);
            ASSERT_EQ(leaf->OnPick(View(), m_model.get(), 0, 1), 1);
            const CRenderState& state = View()->GetRenderState();
            EXPECT_TRUE(leaf->IsSelected(&state));
            EXPECT_FALSE(other->IsSelected(&state));
            EXPECT_FALSE(pin->IsSelected(&state));
            EXPECT_EQ(m_model->GetFirstSelected(View()), leaf);
            // The hinge's frame sits at the selected leaf's reference point.
            EXPECT_LE(
                Length(Minus(Origin(ReferenceFrame(hinge, View())), Origin(ReferenceFrame(leaf, View())))),
                1e-6);

            ASSERT_TRUE(m_model->BeginMove(View(), 0, 0, 0));
            CUnit* unit = View()->GetCurrentUnit();
            ASSERT_NE(unit, nullptr);
            EXPECT_EQ(View()->GetPivotHole(), leaf->GetHole(0));
            EXPECT_EQ(leaf->GetEnabledArrows(View()), (1 << 0) | (1 << 1) | (1 << 5));

            const CFrame knuckle = HoleFrame(leaf, 0);
            const SVec pinAxis = Axis(knuckle, 2);
            const int far = int(leaf->GetHoles().size()) - 1;
            const SVec farBefore = Origin(HoleFrame(leaf, far));
            const CFrame otherBefore = PartFrame(other);
            const CFrame pinBefore = PartFrame(pin);
            auto turned = [&]
            {
                const SVec at = Origin(knuckle);
                return TurnAbout(Minus(farBefore, at), Minus(Origin(HoleFrame(leaf, far)), at), pinAxis);
            };

            ASSERT_TRUE(unit->Move(View(), CUnit::kRotation, 45.0, 2));
            EXPECT_NEAR(std::fabs(turned()), 45.0, 1e-3);
            // About the pin: the knuckle stays on it, nothing slides along it.
            ExpectOnThePin(leaf, knuckle, "after the drag");
            EXPECT_NEAR(Dot(Minus(Origin(HoleFrame(leaf, far)), farBefore), pinAxis), 0.0, 1e-4);
            ExpectFramesNear(PartFrame(other), otherBefore, 1e-6, "the other leaf");
            ExpectFramesNear(PartFrame(pin), pinBefore, 1e-6, "the pin");

            // The keypad steps the grabbed turning arc.
            const double dragged = turned();
            View()->GetRenderState().m_handleMode = 7;
            EXPECT_TRUE(m_model->OnKeyDown(kKeyPadPlus, 1, 0, View()));
            EXPECT_GT(std::fabs(turned() - dragged), 1.0);
            ExpectOnThePin(leaf, knuckle, "after the step");
            ExpectFramesNear(PartFrame(other), otherBefore, 1e-6, "the other leaf after the step");
            ExpectFramesNear(PartFrame(pin), pinBefore, 1e-6, "the pin after the step");
            View()->GetRenderState().m_handleMode = 0;
            m_model->Select(View(), nullptr, 0);
            m_view->DeleteTemporaryUnit();
        }
}

// A piece picked by itself and moved by the Alt keys, slid and turned: a
// bearing, the collar or a shoulder bolt of the coupling and the swivel
// bearing, and the eccentric's strap take their assembly along, as a unit
// moving them does; a hinge's leaf moves alone.
TEST_F(HingeMotionTest, APiecePickedAloneMovesItsAssemblyOnTheAltKeysUnlessItMovesByItself)
{
    struct SCase
    {
        const char* what;
        int index;
        size_t piece;
        bool alone;
    };
    const SCase cases[] = {
        {"140's first bearing", 515, 0, false}, {"140's second bearing", 515, 1, false},
        {"140's collar", 515, 2, false},        {"140's last shoulder bolt", 515, 6, false},
        {"165's bearing", 589, 0, false},       {"165's collar", 589, 1, false},
        {"165's shoulder bolt", 589, 2, false}, {"130a's strap", 495, 2, false},
        {"114's leaf", kHinge, 0, true},
    };
    struct SKey
    {
        const char* what;
        uint32_t key;
        uint32_t flags;
    };
    const SKey keys[] = {{"Shift+pad 6: along x", 0x66, CModel::kKeyShift},
                         {"R: a quarter turn about z", 0x52, 0},
                         {"Shift+pad 7: about x", 0x67, CModel::kKeyShift}};
    for (const SCase& c : cases)
        for (const SKey& k : keys)
        {
            SCOPED_TRACE(std::string(c.what) + ", " + k.what);
            CCompositePart* composite = AddHinge(c.index);
            ASSERT_NE(composite, nullptr);
            CPart* piece = composite->GetSubParts().at(c.piece).get();
            const std::vector<CFrame> inOwnFrame = PiecesInOwnFrame(composite);
            std::vector<CFrame> before;
            for (CPart* each : Pieces(composite))
                before.push_back(PartFrame(each));

            m_model->Select(View(), nullptr, 0);
            ASSERT_EQ(piece->OnPick(View(), m_model.get(), 0, 1), 1);
            const CRenderState& state = View()->GetRenderState();
            ASSERT_TRUE(state.IsPartSelected(piece));
            ASSERT_FALSE(state.IsPartSelected(composite));
            EXPECT_TRUE(m_model->OnKeyDown(k.key, 1, CModel::kKeyAlt | k.flags, View()));

            const CFrame after = PartFrame(piece);
            double change = 0;
            for (size_t i = 0; i < after.size(); ++i)
                change = std::max(change, double(std::fabs(after[i] - before[c.piece][i])));
            EXPECT_GT(change, 1e-3) << "the piece did not move";
            if (c.alone)
            {
                const std::vector<CPart*> pieces = Pieces(composite);
                for (size_t i = 0; i < pieces.size(); ++i)
                    if (i != c.piece)
                        ExpectFramesNear(PartFrame(pieces[i]), before[i], 1e-6,
                                         "piece " + std::to_string(i) + " stays");
            }
            else
                ExpectMovedAsOne(composite, inOwnFrame, "moved by the keys");
            m_model->Select(View(), nullptr, 0);
        }
}

// The pin takes the whole hinge along; a leaf held at the pin takes neither
// the hinge nor the other leaf.
TEST_F(HingeMotionTest, ThePinCarriesTheWholeHinge)
{
    CCompositePart* hinge = AddHinge(kHinge);
    ASSERT_NE(hinge, nullptr);
    CPart* pin = hinge->GetSubParts().at(2).get();
    CUnit unit;
    unit.AddMaster(pin);
    CPart::CollectUnitParts(&unit, nullptr);
    EXPECT_TRUE(unit.IsMoved(hinge));
    for (CPart* piece : Pieces(hinge))
        EXPECT_TRUE(piece == pin || unit.IsMoved(piece));
    // From a leaf, the pin is where the hinge is held.
    CUnit leafUnit;
    CPart* leaf = hinge->GetSubParts().at(0).get();
    leafUnit.AddMaster(leaf);
    leafUnit.AddStop(pin, false);
    CPart::CollectUnitParts(&leafUnit, nullptr);
    EXPECT_FALSE(leafUnit.IsMoved(hinge));
    EXPECT_FALSE(leafUnit.IsMoved(hinge->GetSubParts().at(1).get()));
}

} // namespace
