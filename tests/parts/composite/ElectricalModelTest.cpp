// The electrical set, the battery boxes, the rigid mesh and outline parts
// and the ball thrust race in a document: the checks every catalogue class
// passes, and a model of one of each saved again byte for byte.

#include "framework/Part.h"
#include "framework/PartFamilies.h"
#include "model/Model.h"
#include "model/TolvaneDoc.h"
#include "parts/RegisterAllParts.h"
#include "parts/composite/RegisterComposites.h"
#include "platform/MemoryServices.h"
#include "tests/parts/support/FamilyChecks.h"
#include "tests/support/FakeView.h"
#include "tests/support/GLContext.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <vector>

namespace
{

// Runs the shared catalogue checks over five lists of part indices, one test to a list, then fills
// a document with one part of each index and expects the same bytes when it is saved again. The
// fixture sets up the GL base first and then registers the parts, so that each test can create
// them by index. The document test does without the fixture: it installs its own services,
// registers the parts itself and takes the services out last.
class ElectricalModelTest : public GLTest
{
protected:
    void SetUp() override
    {
        GLTest::SetUp();
        RegisterAllParts();
    }
};

TEST_F(ElectricalModelTest, CoilsAndCoresPassTheCatalogueChecks)
{
    EXPECT_TRUE(RegisterCompositeClasses());
    CheckCatalogueClasses(kElectricalIndices);
}

TEST_F(ElectricalModelTest, MagnetsAndLampsPassTheCatalogueChecks)
{
    CheckCatalogueClasses(kMagnetAndLampIndices);
}

TEST_F(ElectricalModelTest, BatteryBoxesPassTheCatalogueChecks)
{
    CheckCatalogueClasses(kBatteryBoxIndices);
}

TEST_F(ElectricalModelTest, RigidMeshAndOutlinePartsPassTheCatalogueChecks)
{
    CheckCatalogueClasses(kRigidIndices);
}

TEST_F(ElectricalModelTest, TheBallThrustRaceSetPassesTheCatalogueChecks)
{
    CheckCatalogueClasses(kBallRaceIndices);
}

TEST(ElectricalDocumentTest, AModelOfOneOfEachSavedAgainHasTheSameBytes)
{
    SMemoryServices services;
    services.Install();
    // The fixed seed repeats the same random draws on every run.
    services.random.Seed(5);
    RegisterAllParts();
    CTempFolder folder{"electrical"};
    {
        // The inner scope ends the document before the services go.
        CTolvaneDoc doc;
        ASSERT_TRUE(doc.OnNewDocument());
        CFakeView adder(doc.GetModel(), &doc);
        for (std::span<const int> family :
             {kElectricalIndices, kMagnetAndLampIndices, kBatteryBoxIndices, kRigidIndices, kBallRaceIndices})
            for (int index : family)
            {
                SCOPED_TRACE(index);
                std::unique_ptr<CPart> part = doc.GetModel()->CreatePart(index, false);
                ASSERT_NE(part, nullptr);
                // The model owns the part from here on.
                doc.GetModel()->InsertPart(&adder, part.release());
            }
        ExpectSavedAgainWithTheSameBytes(doc, folder.Path());
    }
    InstallServices({});
}

} // namespace
