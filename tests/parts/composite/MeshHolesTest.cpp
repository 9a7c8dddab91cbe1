// The electrical parts, battery boxes, rigid mesh-drawn parts, motors and
// gearboxes show their holes: looking down each free hole's axis (of the part
// or of any of its pieces) the background shows through it and the part
// round it, outlined and shaded; a click there with a bolt chosen puts the
// bolt into the hole rather than selecting the body. Each mesh covers the
// holes it carries and stays within its class's bounding radius.

#include "framework/CompositePart.h"
#include "framework/Hole.h"
#include "framework/Mesh.h"
#include "generated/PartIndices.h"
#include "meshes/ElectricalMeshes.h"
#include "meshes/Meshes.h"
#include "tests/parts/support/FamilyFixtures.h"
#include "tests/parts/support/MeshHoleChecks.h"
#include "tests/support/Frames.h"

#include <gtest/gtest.h>

#include <GL/gl.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace
{

// The families registered and a document for the models each case makes.
class CompositeMeshHolesTest : public CFaceOnDrawingTest
{
};

// The part and its pieces, each with its holes.
std::vector<CPart*> PartAndPieces(CPart* part)
{
    std::vector<CPart*> all{part};
    if (auto* composite = dynamic_cast<CCompositePart*>(part))
        for (const auto& piece : composite->GetSubParts())
            all.push_back(piece.get());
    return all;
}

// A class, and the sides of its pieces' holes where material lies when not
// every side has it (keyed by piece and hole; a tapped hole through a curved
// boss wall is looked for along the boss only).
struct SMeshHoles
{
    int index;
    std::map<std::pair<size_t, int>, uint32_t> sides;
    std::map<std::pair<size_t, int>, double> reach;
};

constexpr uint32_t kAlongX = kSidePlusX | kSideMinusX;
constexpr uint32_t kAlongY = kSidePlusY | kSideMinusY;

// Whether another free hole of the piece lies on the hole's axis in front of
// it: a click there lands in that one, the nearer.
bool BehindAnotherHole(CPart* piece, int hole)
{
    const CFrame f = HoleFrame(piece, hole);
    for (int other = 0; other < int(piece->GetHoles().size()); ++other)
    {
        if (other == hole || !piece->GetHole(other)->IsFree())
            continue;
        const CFrame g = HoleFrame(piece, other);
        const double d[3] = {g[12] - f[12], g[13] - f[13], g[14] - f[14]};
        const double along = d[0] * f[8] + d[1] * f[9] + d[2] * f[10];
        if (along > 1e-3 && std::hypot(d[0] - along * f[8], d[1] - along * f[9], d[2] - along * f[10]) < 1e-3)
            return true;
    }
    return false;
}

const std::vector<SMeshHoles> kMeshHoles = {
    {PartIndex::C520, {}, {}}, // rectangular coil
    {PartIndex::C522, {}, {}}, // cylindrical coil
    {PartIndex::C525, {}, {}}, // core holder
    // 526 core: 1/4" across its cross slot; its tapped end is looked into
    // short of the slot, between walls seen edge on.
    {880, {{{0, 0}, kAlongX}, {{0, 1}, 0}}, {{{0, 1}, 0.07}}},
    {PartIndex::C527, {}, {}},  // slotted core
    {PartIndex::C538, {}, {}},  // magnet holder
    {PartIndex::C539, {}, {}},  // lamp holder
    {PartIndex::CA652, {}, {}}, // 6V battery box
    {948, {}, {}},              // A652 3V battery box
    {PartIndex::C041, {}, {}},  // propeller blade
    // 177 and 178 shafting standards: the set-screw holes in the round boss.
    {608, {{{0, 8}, kAlongY}, {{0, 9}, kAlongY}}, {}},
    {611, {{{0, 6}, kAlongY}, {{0, 7}, kAlongY}}, {}},
    {PartIndex::C258, {}, {}}, // clutch spring
    {PartIndex::C260a, {}, {}},
    {PartIndex::C260b, {}, {}},
    {801,
     {{{0, 0}, kAlongX}, {{0, 1}, kAlongX}, {{0, 2}, kAlongX}, {{0, 3}, kAlongX}, {{0, 4}, kAlongX}},
     {}},
    {PartIndex::C260f, {{{0, 0}, kAlongX}, {{0, 1}, kAlongX}}, {}}, // a 1/4" block
    {PartIndex::C556, {}, {}},                                      // reel
    {PartIndex::C562, {}, {}},                                      // bell
    {PartIndex::CM5, {}, {}},
    // Mk2: the foot's rear holes are looked through the foot only, the
    // motion lever and its pivot standing on their axes behind the body.
    {1008, {}, {{{4, 4}, 0.5}, {{4, 6}, 0.5}}},
    {1013, {}, {}}, // MR
    {PartIndex::C700, {}, {}},
    {PartIndex::C760, {}, {}},
    {PartIndex::C770, {}, {}},
};

TEST_F(CompositeMeshHolesTest, EveryFreeHoleShowsThroughTheMeshAndTakesAClickedBolt)
{
    for (const SMeshHoles& c : kMeshHoles)
    {
        SCOPED_TRACE("index " + std::to_string(c.index));
        SLonePart lone(&m_document, c.index);
        ASSERT_NE(lone.part, nullptr);
        CModel& model = lone.model;
        CJoinView& view = lone.view;
        const std::vector<CPart*> pieces = PartAndPieces(lone.part);
        auto clickOptions = [&](size_t p, int i) { return OwnWallOptions(pieces[p], i); };
        auto options = [&](size_t p, int i)
        {
            SHoleSightOptions o = clickOptions(p, i);
            if (const auto found = c.reach.find({p, i}); found != c.reach.end())
                o.reach = found->second;
            return o;
        };
        auto sides = [&](size_t p, int i)
        {
            if (const auto found = c.sides.find({p, i}); found != c.sides.end())
                return found->second;
            return uint32_t(kAllSides);
        };
        int looked = 0;
        for (size_t p = 0; p < pieces.size(); ++p)
            for (int i = 0; i < int(pieces[p]->GetHoles().size()); ++i)
                if (pieces[p]->GetHole(i)->IsFree())
                {
                    ExpectOpenDownHole(model, view, pieces[p], i, sides(p, i), options(p, i));
                    ++looked;
                }
        EXPECT_GT(looked, 0) << "no free hole to look through";
        // Chosen before any click: each leaves its bolt in the model.
        std::vector<std::pair<size_t, int>> clicks;
        for (size_t p = 0; p < pieces.size(); ++p)
            for (int i = 0; i < int(pieces[p]->GetHoles().size()); ++i)
                if (pieces[p]->GetHole(i)->IsFree() && !BehindAnotherHole(pieces[p], i))
                    clicks.push_back({p, i});
        for (const auto& [p, i] : clicks)
            ExpectClickPutsBoltOnAxis(model, view, pieces[p], i, 239, clickOptions(p, i));
        model.FlushDisplayLists();
    }
}

// A mesh, the piece of the class that draws it, and the transform the class
// applies before it (as the class's drawing gives it, in GL order).
struct SMeshPlace
{
    const char* what;
    std::function<CMesh&()> mesh;
    int index;
    size_t piece;
    std::function<void()> local;
    // The piece's holes the mesh carries, from the first; every one when 0
    // (a boss the class draws, or a pivot on another piece's axis, are not
    // the mesh's).
    int meshHoles = 0;
};

// The mesh's extent in the piece's frame: its box's corners taken through
// the local transform.
SMeshBounds PlacedBounds(const CMesh& mesh, const std::function<void()>& local)
{
    const SMeshBounds own = MeshBounds(mesh);
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    glLoadIdentity();
    if (local)
        local();
    double m[16];
    glGetDoublev(GL_MODELVIEW_MATRIX, m);
    glPopMatrix();
    SMeshBounds placed;
    placed.min.fill(1e9);
    placed.max.fill(-1e9);
    for (int corner = 0; corner < 8; ++corner)
    {
        const double p[3] = {corner & 1 ? own.max[0] : own.min[0], corner & 2 ? own.max[1] : own.min[1],
                             corner & 4 ? own.max[2] : own.min[2]};
        for (size_t k = 0; k < 3; ++k)
        {
            const double v = m[k] * p[0] + m[4 + k] * p[1] + m[8 + k] * p[2] + m[12 + k];
            placed.min[k] = std::min(placed.min[k], v);
            placed.max[k] = std::max(placed.max[k], v);
        }
    }
    return placed;
}

TEST_F(CompositeMeshHolesTest, EachMeshCoversItsHolesWithinTheBoundingRadius)
{
    auto electrical = [](EElectricalMesh which)
    {
        return [which]() -> CMesh& { return ElectricalMesh(which); };
    };
    auto motor = [](EMotorMesh which)
    {
        return [which]() -> CMesh& { return MotorMesh(which); };
    };
    const std::vector<SMeshPlace> places = {
        {"520 body", electrical(EElectricalMesh::coil520Body), 871, 3, nullptr},
        {"522 body", electrical(EElectricalMesh::coil522Body), 875, 3, nullptr},
        {"525", electrical(EElectricalMesh::coreHolder), 879, 0, nullptr},
        {"526", electrical(EElectricalMesh::core526), 880, 0,
         []
         {
             glTranslated(0, 0, 0.7345);
             glRotated(180, 1, 0, 0);
             glTranslated(0, 0, -0.7345);
         }},
        {"527", electrical(EElectricalMesh::core527), 881, 0, [] { glRotated(90, 0, 0, 1); }},
        {"538", electrical(EElectricalMesh::magnetHolder), 891, 0, [] { glRotated(180, 0, 0, 1); }},
        {"539", electrical(EElectricalMesh::lampHolder), 892, 0, [] { glTranslated(0, 0, -0.086); }},
        {"A652 covers", electrical(EElectricalMesh::battery6VCovers), 943, 1, nullptr},
        {"A652 lever", electrical(EElectricalMesh::battery6VLever), 943, 2, nullptr, 1},
        {"A652 3V covers", electrical(EElectricalMesh::battery3VCovers), 948, 1, nullptr},
        {"A652 3V lever", electrical(EElectricalMesh::battery3VLever), 948, 2, nullptr, 1},
        {"41", electrical(EElectricalMesh::propellerBlade), 247, 0,
         []
         {
             glRotated(180, 0, 0, 1);
             glTranslated(0, 0, -0.16015625);
         }},
        {"177", electrical(EElectricalMesh::shaftingStandardLarge), 608, 0,
         []
         {
             glRotated(180, 0, 1, 0);
             glTranslated(0, -5.09375, -0.064 - 0.015625);
         },
         7},
        {"178", electrical(EElectricalMesh::shaftingStandardSmall), 611, 0,
         []
         {
             glRotated(180, 0, 1, 0);
             glTranslated(0, -2.59375, -0.064 - 0.015625);
         },
         5},
        {"258", electrical(EElectricalMesh::clutchSpring), 798, 0, nullptr},
        {"260a", electrical(EElectricalMesh::fixedDoubleBracket), 799, 0,
         [] { glTranslated(0, 0, -0.0859375 / 2); }},
        {"260b", electrical(EElectricalMesh::mobileDoubleBracket), 800, 0, nullptr},
        {"260c", electrical(EElectricalMesh::narrowSpacerStrip), 801, 0, nullptr},
        {"260f", electrical(EElectricalMesh::steeringJoint), 803, 0, nullptr},
        {"556", electrical(EElectricalMesh::reel), 922, 0, nullptr},
        {"562", electrical(EElectricalMesh::bell), 924, 0, nullptr},
        {"M5 body", motor(EMotorMesh::m5Body), 1002, 5, nullptr},
        {"Mk2 body", motor(EMotorMesh::mk2Body), 1008, 4, nullptr},
        {"MR body", motor(EMotorMesh::mrBody), 1013, 4, nullptr},
        {"700 body", motor(EMotorMesh::unit700Body), 927, 2,
         []
         {
             glRotated(-90, 0, 0, 1);
             glTranslated(0.73, 0.116, -1.5511811023622046);
             glRotated(-90, 0, 1, 0);
         }},
        {"760 body", motor(EMotorMesh::gearbox760Body), 929, 2, nullptr},
        {"770 body", motor(EMotorMesh::unit770Body), 931, 2,
         []
         {
             glTranslated(0, 0, 0.029527559055118113);
             glRotated(90, 0, 1, 0);
         }},
    };
    CModel model(&m_document);
    for (const SMeshPlace& place : places)
    {
        SCOPED_TRACE(place.what);
        std::unique_ptr<CPart> part = model.CreatePart(place.index, false);
        ASSERT_NE(part, nullptr);
        const std::vector<CPart*> pieces = PartAndPieces(part.get());
        ASSERT_LT(place.piece, pieces.size());
        CPart* piece = pieces[place.piece];
        ASSERT_GT(piece->GetHoles().size(), 0u);
        const SMeshBounds bounds = PlacedBounds(place.mesh(), place.local);
        const int holes = place.meshHoles > 0 ? place.meshHoles : int(piece->GetHoles().size());
        for (int i = 0; i < holes; ++i)
        {
            const CTriplet at = piece->GetHole(i)->GetPosition();
            const double p[3] = {at.x, at.y, at.z};
            for (size_t k = 0; k < 3; ++k)
            {
                EXPECT_GE(p[k], bounds.min[k] - 1e-3)
                    << "hole " << i << " lies outside the mesh on axis " << k;
                EXPECT_LE(p[k], bounds.max[k] + 1e-3)
                    << "hole " << i << " lies outside the mesh on axis " << k;
            }
        }
        double far = 0;
        for (int corner = 0; corner < 8; ++corner)
            far = std::max(far, std::hypot(corner & 1 ? bounds.max[0] : bounds.min[0],
                                           corner & 2 ? bounds.max[1] : bounds.min[1],
                                           corner & 4 ? bounds.max[2] : bounds.min[2]));
        EXPECT_LE(far, part->GetBoundingRadius() * 1.5) << "the mesh reaches far beyond the part";
        // No mesh is a sliver: it has some extent on every axis.
        for (size_t k = 0; k < 3; ++k)
            EXPECT_GT(bounds.max[k] - bounds.min[k], 0.01) << "axis " << k;
    }
}

} // namespace
