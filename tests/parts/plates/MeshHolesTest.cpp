// The mesh-drawn strips, sheet parts, gears and drives show their holes: each
// part alone, seen down each hole's axis, shows the background through the
// hole and the part round it, outlined and shaded; a click at a hole's centre
// with a bolt chosen puts the bolt on that hole's axis; and the meshes have
// the sizes of their parts.

#include "framework/Hole.h"
#include "framework/Mesh.h"
#include "framework/Part.h"
#include "meshes/Meshes.h"
#include "model/Model.h"
#include "model/TolvaneDoc.h"
#include "parts/RegisterAllParts.h"
#include "platform/MemoryServices.h"
#include "tests/parts/support/MeshHoleChecks.h"
#include "tests/support/GLContext.h"
#include "tests/support/JoinView.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace
{

constexpr int kBolt = 239;
constexpr int kTriAxleRod = 845;

// A mesh-drawn class, with the holes that run through a thin sleeve (sheet
// curled round a rod: the part is looked for just beyond their edge) and the
// holes of the boss the class draws itself beside its mesh (left to the
// boss's own tests: a grub screw takes one of them as the part is added).
struct SMeshHoleCase
{
    const char* name;
    int index;
    std::set<int> sleeveHoles = {};
    std::set<int> bossHoles = {};
};

const std::vector<SMeshHoleCase> kCases = {
    {"flanged plate 52", 273},
    {"scientific hook 57a", 287},
    {"loaded hook 57b", 289},
    {"small loaded hook 57c", 291},
    {"rod and strip connector 212", 728, {1}},
    {"three-way rod connector 213a", 731, {1, 2, 3}},
    {"three-way rod connector 213b", 732, {1, 2, 3}, {4, 5, 6}},
    {"plastic rack strip 110c", 448},
    {"flexible seat 177a", 610},
    {"S-shaped strip B572", 955},
    {"channel segment 119", 475},
    {"tri-axle pinion 25b", 115},
    {"tri-axle pinion 25d", 120},
    {"tri-axle pinion 26", 177},
    {"tri-axle rod connector 213d", 734},
    {"large toothed pinion 167c", 599, {}, {1, 2, 3}},
    {"tri-axle gear 27a", 194},
    {"tri-axle contrate 28", 223},
    {"plastic sprocket P96", 388},
    {"geared hub 187c", 633},
    {"geared roller race 167a", 596},
};

class MeshHolesTest : public GLTest
{
protected:
    void SetUp() override
    {
        GLTest::SetUp();
        RegisterAllParts();
        m_services.Install();
        ASSERT_TRUE(m_doc.OnNewDocument());
    }
    void TearDown() override
    {
        m_doc.OnCloseDocument();
        InstallServices({});
        GLTest::TearDown();
    }

    static SHoleSightOptions Options(const SMeshHoleCase& c, int hole)
    {
        SHoleSightOptions options;
        if (c.sleeveHoles.count(hole))
            options.margin = 0.015;
        return options;
    }

    SMemoryServices m_services;
    CTolvaneDoc m_doc;
};

TEST_F(MeshHolesTest, EveryHoleIsOpenDownItsAxisAndTakesABoltThere)
{
    for (const SMeshHoleCase& c : kCases)
    {
        SCOPED_TRACE(c.name);
        // Each place once, each on a part of its own: a slot's copies stand
        // where it does, and a bolt put into one hole may stand across the
        // axis of the next.
        std::vector<int> clicks;
        {
            SLonePart lone(&m_doc, c.index);
            ASSERT_NE(lone.part, nullptr);
            const int count = int(lone.part->GetHoles().size());
            ASSERT_GT(count, 0);
            std::vector<CTriplet> done;
            for (int i = 0; i < count; ++i)
            {
                if (c.bossHoles.count(i))
                    continue;
                ExpectOpenDownHole(lone.model, lone.view, lone.part, i, kAllSides, Options(c, i));
                const CTriplet at = lone.part->GetHole(i)->GetPosition();
                if (std::find(done.begin(), done.end(), at) == done.end())
                {
                    done.push_back(at);
                    clicks.push_back(i);
                }
            }
        }
        for (const int i : clicks)
        {
            SLonePart fresh(&m_doc, c.index);
            ExpectClickPutsBoltOnAxis(fresh.model, fresh.view, fresh.part, i,
                                      fresh.part->GetHole(i)->GetKind() == 2 ? kTriAxleRod : kBolt,
                                      Options(c, i));
        }
    }
}

// The sizes the parts give, in inches, smallest first, 0 where the part
// gives none: the mesh's extent over its three axes, sorted alike.
TEST(MeshSizesTest, MeshesHaveTheirPartsSizes)
{
    struct SSizeCase
    {
        const char* name;
        std::function<CMesh&()> mesh;
        std::array<double, 3> size;
        double tolerance;
        int group = 0, groups = -1;
    };
    const double pinion12 = 2 * 0.1856299212598425;
    const std::vector<SSizeCase> cases = {
        {"flanged plate 52", FlangedPlate52Mesh, {0.53, 2.55, 5.55}, 0.005},
        {"S-shaped strip B572", SShapedStripMesh, {0.0184, 1.5, 3.0}, 0.001},
        {"plastic rack strip 110c", PlasticRackStripMesh, {0.11062992125984253, 0.5, 3.0}, 0.01},
        {"rod and strip connector 212", RodStripConnectorMesh, {0, 0.4375, 0}, 0.01},
        {"tri-axle pinion 25b", TriAxlePinion12Mesh, {0.25, pinion12, pinion12}, 0.001},
        {"tri-axle pinion 25d", TriAxlePinion24Mesh, {0.25, 0.676, 0.676}, 0.001},
        // An odd count of teeth: a tip faces a root land across the wheel.
        {"tri-axle pinion 26", TriAxlePinion19Mesh, {0.25, 0.546875, 0.546875}, 0.004},
        {"tri-axle rod connector 213d", TriAxleRodConnectorMesh, {pinion12, pinion12, 0.75}, 0.001},
        {"tri-axle gear 27a", TriAxleGearMesh, {0.23046875, 1.53125, 1.53125}, 0.002},
        {"tri-axle contrate 28", TriAxleContrateMesh, {0, 1.5, 1.5}, 0.002},
        {"geared hub 187c", GearedHubMesh, {1.0, 2.0625, 2.0625}, 0.001},
        // Its hub stands a quarter inch from the back face.
        {"plastic sprocket P96", PlasticSprocketMesh, {0.25, 0.57632, 0.57632}, 0.001},
        {"geared roller race 167a's ring", GearedRollerRaceMesh, {0.047, 12.13, 12.13}, 0.002, 1, 1},
    };
    for (const SSizeCase& c : cases)
    {
        const SMeshBounds bounds = MeshBounds(c.mesh(), c.group, c.groups);
        std::array<double, 3> size = {bounds.Size(0), bounds.Size(1), bounds.Size(2)};
        std::sort(size.begin(), size.end());
        for (size_t k = 0; k < 3; ++k)
            if (c.size[k] > 0)
            {
                EXPECT_NEAR(size[k], c.size[k], c.tolerance) << c.name << ", extent " << k;
            }
    }
}

} // namespace
