// The motors and gearboxes in a document: the checks every catalogue class
// passes, and a model of one of each saved again byte for byte.

#include "framework/Part.h"
#include "framework/PartFamilies.h"
#include "model/Model.h"
#include "model/TolvaneDoc.h"
#include "parts/RegisterAllParts.h"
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

// Puts the motor indices through the shared catalogue checks under a GL fixture, then fills a
// document with one motor of each index for the save comparison. The two tests share no state.
// Both call RegisterAllParts before they make or check a part.
class MotorDocumentTest : public GLTest
{
protected:
    void SetUp() override
    {
        GLTest::SetUp();
        RegisterAllParts();
    }
};

TEST_F(MotorDocumentTest, EveryMotorPassesTheCatalogueChecks)
{
    CheckCatalogueClasses(kMotorIndices);
}

TEST(MotorFileTest, AModelOfOneOfEachSavedAgainHasTheSameBytes)
{
    SMemoryServices services;
    services.Install();
    services.random.Seed(11);
    RegisterAllParts();
    CTempFolder folder{"motors"};
    {
        CTolvaneDoc doc;
        ASSERT_TRUE(doc.OnNewDocument());
        CFakeView adder(doc.GetModel(), &doc);
        for (int index : kMotorIndices)
        {
            SCOPED_TRACE(index);
            std::unique_ptr<CPart> part = doc.GetModel()->CreatePart(index, false);
            ASSERT_NE(part, nullptr);
            doc.GetModel()->InsertPart(&adder, part.release());
        }
        ASSERT_EQ(doc.GetModel()->GetParts().size(), kMotorIndices.size());
        ExpectSavedAgainWithTheSameBytes(doc, folder.Path());
    }
    // The inner block has closed, so the document and its view are gone before the services are
    // swapped for an empty set. The swap comes before the local services object itself is
    // destroyed.
    InstallServices({});
}

} // namespace
