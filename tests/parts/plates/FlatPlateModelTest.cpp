// Flat plates in a model: the checks every catalogue class passes, drawing
// offscreen, and a plate bent by the user that goes through a document file
// and the memory archive with the same hole frames.

#include "framework/PartFamilies.h"
#include "generated/PartIndices.h"
#include "parts/plates/FlatPlate.h"

#include <gtest/gtest.h>

#include <GL/gl.h>

#include <array>
#include <atomic>
#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

#include "framework/Bend.h"
#include "framework/Bends.h"
#include "framework/Hole.h"
#include "framework/RenderState.h"
#include "model/Model.h"
#include "model/TolvaneDoc.h"
#include "parts/RegisterAllParts.h"
#include "parts/plates/RegisterFlatPlates.h"
#include "platform/Archive.h"
#include "platform/MemoryServices.h"
#include "tests/parts/support/FamilyChecks.h"
#include "tests/parts/support/FamilyFixtures.h"
#include "tests/support/FakeView.h"
#include "tests/support/Frames.h"
#include "tests/support/GLContext.h"
#include "tests/support/TempFolder.h"

namespace
{

class FlatPlateModelTest : public GLTest
{
protected:
    void SetUp() override
    {
        GLTest::SetUp();
        RegisterAllParts();
    }
};

TEST_F(FlatPlateModelTest, EveryPlatePassesTheCatalogueChecks)
{
    CheckCatalogueClasses(kFlatPlateIndices);
}

// Looking straight down on the plate's face; one pixel is 1/51.2 inch.
using FlatPlateDrawingTest = CFaceOnDrawingTest;

TEST_F(FlatPlateDrawingTest, TheSheetShowsItsColourAndTheHolesShowTheBackground)
{
    m_part = m_model->CreatePart(PartIndex::C074b, false); // 2.5 by 1.5, holes every half inch
    ASSERT_NE(m_part, nullptr);
    m_part->SetColour(0x00FF00); // green
    m_view->m_state.m_viewFlags = CRenderState::kModeSemiReal;
    glClearColor(0.5f, 0.5f, 0.5f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    m_part->DrawCached(m_view->m_state);
    glFinish();
    ASSERT_EQ(glGetError(), GLenum(GL_NO_ERROR));

    const uint32_t background = m_gl->ReadPixel(0, 0);
    const SRgba grey = Split(background);
    EXPECT_EQ(grey.r, 128);
    EXPECT_EQ(grey.g, 128);
    EXPECT_EQ(grey.b, 128);
    // The sheet between the holes, green lit; every hole and the rounded
    // corner beyond the corner hole show the background.
    for (double x : {-0.75, -0.25, 0.25, 0.75})
        for (double y : {-0.25, 0.25})
        {
            const SRgba sheet = Split(PixelAt(x, y));
            EXPECT_GT(sheet.g, 40) << "at " << x << ", " << y;
            EXPECT_LT(sheet.r, sheet.g / 3) << "at " << x << ", " << y;
            EXPECT_LT(sheet.b, sheet.g / 3) << "at " << x << ", " << y;
        }
    for (double x : {-1.0, -0.5, 0.0, 0.5, 1.0})
        for (double y : {-0.5, 0.0, 0.5})
            EXPECT_EQ(PixelAt(x, y), background) << "hole at " << x << ", " << y;
    EXPECT_EQ(PixelAt(1.22, 0.72), background);
    EXPECT_NE(PixelAt(1.22, 0.0), background);
}

class FlatPlateDocumentTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_services.Install();
        m_services.random.Seed(5);
        RegisterAllParts();
    }
    void TearDown() override { InstallServices({}); }

    static CFlatPlate* FindPlate(CModel& model, int index)
    {
        for (const auto& part : model.GetParts())
            if (part->GetCatalogueIndex() == index)
                return dynamic_cast<CFlatPlate*>(part.get());
        return nullptr;
    }

    SMemoryServices m_services;
    CTempFolder m_folder{"plate"};
};

TEST_F(FlatPlateDocumentTest, BentPlatesComeBackWithTheSameHoleFrames)
{
    CTolvaneDoc doc;
    ASSERT_TRUE(doc.OnNewDocument());
    CModel* model = doc.GetModel();
    // A plate bent by the user along its length and across it.
    CPart* bent = model->CreatePart(PartIndex::C070a, false).release(); // 5.5 by 4.5
    bent->AddToModel(model);
    CBends* bends = static_cast<CFlatPlate*>(bent)->GetBends();
    bends->InsertSorted(std::make_unique<CBend>(bends, 0.0, 1.0, 90.0, 0.0));
    bends->InsertSorted(std::make_unique<CBend>(bends, 90.0, 1.5, -60.0, 0.0));
    const std::vector<CFrame> bentFrames = HoleFrames(bent);
    // The bends do move the holes beyond them: the last hole is beyond both.
    ASSERT_GT(std::fabs(bentFrames.back()[14]), 0.5f);

    {
        SCOPED_TRACE("document file");
        const std::filesystem::path path = m_folder / "plates.mdl";
        ASSERT_TRUE(doc.OnSaveDocument(path));
        CTolvaneDoc other;
        ASSERT_TRUE(other.OnOpenDocument(path));
        other.GetModel()->BuildHoles();
        CFlatPlate* copy = FindPlate(*other.GetModel(), 314);
        ASSERT_NE(copy, nullptr);
        EXPECT_EQ(copy->GetBends()->GetCount(), 2);
        ExpectSameFrames(HoleFrames(copy), bentFrames, "bent plate");
    }
    {
        SCOPED_TRACE("memory archive");
        CArchive out(CArchive::Mode::store, CArchive::Form::memory);
        out.WriteObject(model);
        std::vector<uint8_t> bytes = out.TakeBytes();
        CArchive in(CArchive::Form::memory, bytes.data(), bytes.size());
        std::unique_ptr<CModel> copy(in.ReadOwnedAs<CModel>());
        in.EndLoading();
        ASSERT_NE(copy, nullptr);
        copy->BuildHoles();
        CFlatPlate* plate = FindPlate(*copy, 314);
        ASSERT_NE(plate, nullptr);
        ExpectSameFrames(HoleFrames(plate), bentFrames, "bent plate");
    }
}

} // namespace
