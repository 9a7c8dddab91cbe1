// The mesh-drawn rod parts, pulleys and wheels show their holes: looking down
// each hole's axis the background shows through it and the part round it; a
// click there with a bolt chosen puts the bolt into the hole rather than
// selecting the body.

#include "framework/Hole.h"
#include "framework/Mesh.h"
#include "framework/RenderState.h"
#include "generated/PartIndices.h"
#include "meshes/Meshes.h"
#include "tests/parts/support/FamilyFixtures.h"
#include "tests/parts/support/MeshHoleChecks.h"
#include "tests/parts/support/PixelChecks.h"

#include <gtest/gtest.h>

#include <GL/glu.h>

#include <algorithm>
#include <array>
#include <cmath>

#include <memory>
#include <string>
#include <vector>

namespace
{

class MeshHolesTest : public GLTest
{
protected:
    void SetUp() override
    {
        GLTest::SetUp();
        m_services.Install();
        m_services.random.Seed(3);
        RegisterAllParts();
    }
    void TearDown() override
    {
        InstallServices({});
        GLTest::TearDown();
    }

    SMemoryServices m_services;
    CFakeDocument m_document;
};

// A class with how its holes are looked through (how far along their axes,
// how far beyond their edges).
struct SMeshHoles
{
    int index;
    SHoleSightOptions options;
};

const std::vector<SMeshHoles> kMeshHoles = {
    {PartIndex::C037h, {10, 0.02}}, // self-locking nut: a thin wall round the thread
    {PartIndex::C120e, {}},
    {PartIndex::C106, {}},  // wood roller
    {PartIndex::C144c, {}}, // tri-axle clutch
    {PartIndex::CP078, {}}, // collet nut
    {PartIndex::C551, {}},  // flat commutator
    {89, {}},               // 21p3p
    {93, {}},               // 22b3p
    {94, {}},               // 22c3p
    {99, {}},               // 23b3p
    {PartIndex::C023b, {}}, // plastic pulley
    {PartIndex::C120df, {}},
    {PartIndex::C120dm, {}},
    {PartIndex::C019a, {}}, // spoked wheel
    {PartIndex::C132, {}},  // flywheel
    {PartIndex::C185, {}},
    {PartIndex::C185a, {}},
    {626, {}}, // 187-2
    {PartIndex::C187b, {}},
    {PartIndex::C187e, {}},
    {PartIndex::C187g, {}},
    {PartIndex::C187m, {}},
    {PartIndex::C321, {}},
    {PartIndex::C321a, {}},
    {PartIndex::C331n, {}},
};

TEST_F(MeshHolesTest, EveryHoleShowsThroughTheMeshAndTakesAClickedBolt)
{
    for (const SMeshHoles& c : kMeshHoles)
    {
        SCOPED_TRACE("index " + std::to_string(c.index));
        SLonePart lone(&m_document, c.index);
        ASSERT_NE(lone.part, nullptr);
        CModel& model = lone.model;
        CJoinView& view = lone.view;
        CPart* part = lone.part;
        const int holes = int(part->GetHoles().size());
        // A tapped hole is looked through its own wall only (a rod fills
        // the bore beyond it); one taken by the part's own grub screw is skipped.
        auto options = [&](int i) { return OwnWallOptions(part, i, c.options); };
        // Across a boss's tapped hole its curved face leaves the thin slab
        // looked through just beyond the edge: the part is looked for along
        // the boss only.
        auto sides = [&](int i)
        {
            if (part->GetHole(i)->GetKind() == 1)
                return uint32_t(kSidePlusY | kSideMinusY);
            return uint32_t(kAllSides);
        };
        for (int i = 0; i < holes; ++i)
            if (part->GetHole(i)->IsFree())
                ExpectOpenDownHole(model, view, part, i, sides(i), options(i));
        // A tri-axle bore takes a tri-axle rod, any other hole a bolt.
        for (int i = 0; i < holes; ++i)
            if (part->GetHole(i)->IsFree())
                ExpectClickPutsBoltOnAxis(model, view, part, i, part->GetHole(i)->GetKind() == 2 ? 845 : 239,
                                          options(i));
        model.FlushDisplayLists();
    }
}

// The wheel flange's keyhole is a cut-out whose wall the flange draws from
// the hole's own contour and normals: seen at an angle, the wall alone puts
// its sides on the screen, lit unevenly round the opening, and placing the
// holes again (after a load) builds the same outline, not a second copy.
TEST_F(MeshHolesTest, WheelFlangeKeyholeHasItsWall)
{
    CModel model(&m_document);
    CFakeView view(&model, &m_document);
    std::unique_ptr<CPart> flange = model.CreatePart(512, false);
    ASSERT_NE(flange, nullptr);
    CHole* keyhole = flange->GetHole(4);
    ASSERT_NE(keyhole, nullptr);
    const size_t points = keyhole->GetContour().m_top.size();
    EXPECT_GT(points, 8u);
    EXPECT_EQ(keyhole->GetNormals().size(), points);
    flange->PlaceHoles();
    EXPECT_EQ(keyhole->GetContour().m_top.size(), points);
    EXPECT_EQ(keyhole->GetNormals().size(), points);

    CRenderState& state = view.GetRenderState();
    state.m_viewFlags = (state.m_viewFlags & ~CRenderState::kRenderModeMask) | CRenderState::kModeReal;
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(-0.5, 0.5, -0.5, 0.5, -10, 10);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    // Looking down at 60 degrees from the axis, from the -y side.
    gluLookAt(0, -std::sin(M_PI / 3), std::cos(M_PI / 3), 0, 0, 0, 0, 0, 1);
    glEnable(GL_DEPTH_TEST);
    glClearColor(0.5f, 0.5f, 0.5f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glEnable(GL_LIGHTING);
    glEnable(GL_LIGHT0);
    keyhole->DrawHole(state);
    glFinish();
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
    const std::vector<uint8_t> pixels = m_gl->ReadPixels();
    EXPECT_GT(DrawnPixels(pixels), 200u) << "no wall round the keyhole";
    // The sides facing the eye and those turned from it are lit differently.
    std::vector<uint32_t> shades;
    for (size_t i = 0; i + 3 < pixels.size(); i += 4)
        if (pixels[i] != 128 || pixels[i + 1] != 128 || pixels[i + 2] != 128)
            shades.push_back(uint32_t(pixels[i]) | uint32_t(pixels[i + 1]) << 8 |
                             uint32_t(pixels[i + 2]) << 16);
    std::sort(shades.begin(), shades.end());
    shades.erase(std::unique(shades.begin(), shades.end()), shades.end());
    EXPECT_GT(shades.size(), 3u) << "the wall is drawn without its normals";
}

// The meshes' extents in inches, in their own frames before their classes'
// moves and turns, against the sizes of the parts: the rollers' and the nut's
// stated extents, the pulleys' and wheels' diameters (across the two axes of
// the disc) and widths. The axis of each wheel is the axis its class draws it on.
struct SMeshSize
{
    const char* name;
    CMesh& (*mesh)();
    std::array<double, 3> size;
    double tolerance;
};

const std::vector<SMeshSize> kMeshSizes = {
    {"106 wood roller", &WoodRollerMesh, {0.9363779527559055, 0.9141338582677166, 3.5}, 0.03},
    {"144c tri-axle clutch", &TriAxleClutchMesh, {0.3907874015748032, 0.25, 0.3913385826771653}, 0.02},
    {"P78 collet nut", &ColletNutMesh, {0.9173228346456693, 0.7944094488188978, 0.4377952755905512}, 0.02},
    {"551 flat commutator", &CommutatorMesh, {2.375, 1.4673818897637794, 0.0832}, 0.005},
    {"21p3p pulley", &TriAxlePulley21Mesh, {1.5, 0.23828125, 1.5}, 0.01},
    {"22b3p pulley", &TriAxlePulley22bMesh, {1.0, 0.234375, 1.0}, 0.01},
    {"22c3p pulley", &TriAxlePulley22cMesh, {1.0, 0.234375, 1.0}, 0.01},
    {"23b3p pulley", &TriAxlePulley23bMesh, {0.5, 0.19921875, 0.5}, 0.01},
    {"23 plastic pulley", &PlasticPulleyMesh, {0.5, 0.5, 0.2343700787401575}, 0.01},
    {"19a spoked wheel", &SpokedWheelMesh, {3.0, 3.0, 0.2}, 0.05},
    {"132 flywheel", &FlywheelMesh, {2.75, 2.75, 0.55}, 0.05},
    {"185 steering wheel", &SteeringWheel185Mesh, {1.75, 1.75, 0.18}, 0.05},
    {"185a steering wheel", &SteeringWheel185aMesh, {2.5, 2.5, 0.2}, 0.05},
    {"187-2 road wheel", &RoadWheel187_2Mesh, {2.5, 2.5, 0.4}, 0.02},
    {"187b road wheel", &RoadWheel187bMesh, {4.5, 4.5, 0.7}, 0.02},
    {"187g wheel", &Wheel187gMesh, {1.0, 0.6640625, 1.0}, 0.03},
    {"187m wheel", &Wheel187mMesh, {1.0, 0.6666666666666666, 1.0}, 0.03},
    {"331n road wheel", &RoadWheel331nMesh, {1.18, 1.75, 1.75}, 0.02},
    {"321 steering wheel", &SteeringWheel321Mesh, {1.32, 0.2353515625, 1.32}, 0.02},
    {"321a split steering wheel", &SplitSteeringWheelMesh, {1.34, 0.25, 1.34}, 0.02},
    {"187e wheel centre", &WheelCentreMesh, {1.6, 1.6, 0.37}, 0.02},
};

TEST_F(MeshHolesTest, MeshesHaveTheSizesOfTheirParts)
{
    for (const SMeshSize& c : kMeshSizes)
    {
        ExpectMeshSize(c.mesh(), c.size, c.tolerance, c.name);
    }
}

} // namespace
