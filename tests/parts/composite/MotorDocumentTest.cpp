// The motors and gearboxes in a document: the checks every catalogue class
// passes, and a model of one of each saved again byte for byte.

#include "framework/Part.h"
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

const std::vector<int> kMotorIndices = {927, 929, 931, 973, 979, 988, 997, 1002, 1008, 1013};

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

std::vector<char> ReadBytes(const std::filesystem::path& path)
{
    std::vector<char> bytes(std::filesystem::file_size(path));
    FILE* f = std::fopen(path.c_str(), "rb");
    EXPECT_EQ(std::fread(bytes.data(), 1, bytes.size(), f), bytes.size());
    std::fclose(f);
    return bytes;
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
        const std::filesystem::path first = folder / "first.mdl";
        const std::filesystem::path second = folder / "second.mdl";
        ASSERT_TRUE(doc.OnSaveDocument(first));
        CTolvaneDoc other;
        ASSERT_TRUE(other.OnOpenDocument(first));
        other.GetModel()->BuildHoles();
        ASSERT_EQ(other.GetModel()->GetParts().size(), kMotorIndices.size());
        ASSERT_TRUE(other.OnSaveDocument(second));
        const std::vector<char> a = ReadBytes(first), b = ReadBytes(second);
        size_t at = 0;
        while (at < a.size() && at < b.size() && a[at] == b[at])
            ++at;
        EXPECT_TRUE(a == b) << "sizes " << a.size() << " and " << b.size() << ", first difference at " << at;
    }
    InstallServices({});
}

} // namespace
