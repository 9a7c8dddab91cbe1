// Perforated strips in a model: the checks every catalogue class passes,
// drawing offscreen, and a strip bent by the user that goes through a
// document file and the memory archive with the same hole frames.

#include "framework/PartFamilies.h"
#include "generated/PartIndices.h"
#include "parts/strips/Strip.h"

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
#include "parts/strips/RegisterStrips.h"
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

// The base class sets up GL first, and the parts are registered before a test creates any by
// index.
class StripModelTest : public GLTest
{
protected:
    void SetUp() override
    {
        GLTest::SetUp();
        RegisterAllParts();
    }
};

TEST_F(StripModelTest, EveryStripPassesTheCatalogueChecks)
{
    CheckCatalogueClasses(kStripIndices);
}

// Looking straight down on the strip's face; one pixel is 1/51.2 inch.
using StripDrawingTest = CFaceOnDrawingTest;

// Draws one red strip on a grey background and reads single pixels back. A hole counts as open
// when its pixel equals the background exactly, so both the sheet's outline and its cut-outs are
// tested.
TEST_F(StripDrawingTest, TheSheetShowsItsColourAndTheHolesShowTheBackground)
{
    m_part = m_model->CreatePart(PartIndex::C006, false); // 2 inches, holes at +-0.25, +-0.75 and 0
    ASSERT_NE(m_part, nullptr);
    // Red is the low byte of the colour value.
    m_part->SetColour(0x0000FF); // red
    m_view->m_state.m_viewFlags = CRenderState::kModeSemiReal;
    glClearColor(0.5f, 0.5f, 0.5f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    m_part->DrawCached(m_view->m_state);
    // Waits until the drawing is complete before the pixels are read.
    glFinish();
    ASSERT_EQ(glGetError(), GLenum(GL_NO_ERROR));

    // The corner lies outside the strip, and the grey checks confirm it: a clear value of 0.5 is
    // 127.5 of 255, stored as 128. This pixel is then the reference for each hole.
    const uint32_t background = m_gl->ReadPixel(0, 0);
    const SRgba grey = Split(background);
    EXPECT_EQ(grey.r, 128);
    EXPECT_EQ(grey.g, 128);
    EXPECT_EQ(grey.b, 128);
    // The sheet between the holes, red lit; the holes and beyond the ends
    // and sides show the background.
    for (double x : {-0.5, 0.125, 0.5, 0.9})
    {
        const SRgba sheet = Split(PixelAt(x, 0.0));
        // Lighting alters the brightness, so the colour is judged by proportion: with red at 120,
        // green and blue must stay below 40.
        EXPECT_GT(sheet.r, 40) << "x " << x;
        EXPECT_LT(sheet.g, sheet.r / 3) << "x " << x;
        EXPECT_LT(sheet.b, sheet.r / 3) << "x " << x;
    }
    for (double x : {-0.75, -0.25, 0.0, 0.25, 0.75})
        EXPECT_EQ(PixelAt(x, 0.0), background) << "hole at x " << x;
    // These two points lie just beyond the strip's side and its end at x = 1.
    EXPECT_EQ(PixelAt(0.0, 0.4), background);
    EXPECT_EQ(PixelAt(1.1, 0.0), background);
}

// Runs without a GL context. The memory services are installed before a document is made, and the
// fixed seed makes the random values repeat from run to run.
class StripDocumentTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_services.Install();
        m_services.random.Seed(5);
        RegisterAllParts();
    }
    void TearDown() override { InstallServices({}); }

    // Returns the first strip with the index in the model's order, or null if there is none or if
    // the part found is not a CStrip.
    static CStrip* FindStrip(CModel& model, int index)
    {
        for (const auto& part : model.GetParts())
            if (part->GetCatalogueIndex() == index)
                return dynamic_cast<CStrip*>(part.get());
        return nullptr;
    }

    // A member, so the services outlive each test body; TearDown uninstalls them before they are
    // destroyed.
    SMemoryServices m_services;
    CTempFolder m_folder{"strip"};
};

// Takes the hole frames of two bent strips, then sends the model through a document file and
// through a memory archive, comparing each copy with the same frames.
TEST_F(StripDocumentTest, BentStripsComeBackWithTheSameHoleFrames)
{
    CTolvaneDoc doc;
    ASSERT_TRUE(doc.OnNewDocument());
    CModel* model = doc.GetModel();
    // A long strip bent by the user twice, and the formed strip whose
    // factory bends are stored like a user's.
    CPart* bent = model->CreatePart(0, false).release();
    bent->AddToModel(model);
    CBends* bends = static_cast<CStrip*>(bent)->GetBends();
    // The two bends turn opposite ways, 70 and -45 degrees, so a sign or an order lost in storage
    // would show in the frames.
    bends->InsertSorted(std::make_unique<CBend>(bends, 0.0, 1.0, 70.0, 0.0));
    bends->InsertSorted(std::make_unique<CBend>(bends, 0.0, -2.25, -45.0, 0.0));
    CPart* formed = model->CreatePart(736, false).release();
    formed->AddToModel(model);
    // Taken before anything is stored, as the reference for both copies. The height check that
    // follows rules out a pass in which the strips were flat from the start.
    const std::vector<CFrame> bentFrames = HoleFrames(bent);
    const std::vector<CFrame> formedFrames = HoleFrames(formed);
    // The bends do move the holes beyond them.
    ASSERT_GT(std::fabs(bentFrames[14][14]), 2.0f);

    {
        SCOPED_TRACE("document file");
        const std::filesystem::path path = m_folder / "strips.mdl";
        ASSERT_TRUE(doc.OnSaveDocument(path));
        CTolvaneDoc other;
        ASSERT_TRUE(other.OnOpenDocument(path));
        // The copy's holes are built before any frame is read from them.
        other.GetModel()->BuildHoles();
        CStrip* bentCopy = FindStrip(*other.GetModel(), 0);
        CStrip* formedCopy = FindStrip(*other.GetModel(), 736);
        ASSERT_NE(bentCopy, nullptr);
        ASSERT_NE(formedCopy, nullptr);
        EXPECT_EQ(bentCopy->GetBends()->GetCount(), 2);
        // The factory bends come from the record; if loading also made them afresh, there would be
        // 22 here.
        EXPECT_EQ(formedCopy->GetBends()->GetCount(), 11);
        ExpectSameFrames(HoleFrames(bentCopy), bentFrames, "bent strip");
        ExpectSameFrames(HoleFrames(formedCopy), formedFrames, "formed strip");
    }
    {
        SCOPED_TRACE("memory archive");
        CArchive out(CArchive::Mode::store, CArchive::Form::memory);
        out.WriteObject(model);
        // The reading archive is given only a pointer and a size, so this buffer stays in scope
        // until loading has ended.
        std::vector<uint8_t> bytes = out.TakeBytes();
        CArchive in(CArchive::Form::memory, bytes.data(), bytes.size());
        // The caller owns the model that was read, and the unique_ptr frees it at the end of the
        // block.
        std::unique_ptr<CModel> copy(in.ReadOwnedAs<CModel>());
        in.EndLoading();
        ASSERT_NE(copy, nullptr);
        copy->BuildHoles();
        CStrip* bentCopy = FindStrip(*copy, 0);
        CStrip* formedCopy = FindStrip(*copy, 736);
        ASSERT_NE(bentCopy, nullptr);
        ASSERT_NE(formedCopy, nullptr);
        ExpectSameFrames(HoleFrames(bentCopy), bentFrames, "bent strip");
        ExpectSameFrames(HoleFrames(formedCopy), formedFrames, "formed strip");
    }
}

} // namespace
