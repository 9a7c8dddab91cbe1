// A bent strip with a bolt beyond its bend, drawn offscreen: saving, loading
// and undoing must give back the same bent holes and the same picture.

#include "framework/BendablePart.h"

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
#include "framework/Geometry.h"
#include "framework/Hole.h"
#include "framework/RenderState.h"
#include "model/CoreClasses.h"
#include "model/Model.h"
#include "model/TolvaneDoc.h"
#include "platform/Archive.h"
#include "platform/MemoryServices.h"
#include "tests/support/Frames.h"
#include "tests/support/GLContext.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestBendParts.h"
#include "tests/support/TestParts.h"

namespace
{

constexpr int kHoles = 5;
constexpr int kBoltHole = 4;

// What a comparison needs of a model: the strip's hole frames, the bolt's
// frame and the picture.
struct SShot
{
    std::vector<CFrame> holes;
    CFrame bolt{};
    std::vector<uint8_t> pixels;
};

class BentStripTest : public GLTest
{
protected:
    void SetUp() override
    {
        GLTest::SetUp();
        m_services.Install();
        m_services.random.Seed(7);
        RegisterCoreClasses();
        RegisterTestParts();
        RegisterTestBendParts();
        CBends::s_invertToggle = 0;
    }
    void TearDown() override
    {
        InstallServices({});
        GLTest::TearDown();
    }

    // A strip with a bend between holes 2 and 3 and a bolt in hole 4, bent
    // with the view's bend command so that the bolt is carried along.
    void BuildBentStrip(CTolvaneDoc& doc, CJoinView& view)
    {
        CModel* model = doc.GetModel();
        auto* strip = new CTestBendStrip(model, kHoles);
        strip->AddToModel(model);
        CBends* bends = strip->GetBends();
        auto* bend =
            static_cast<CBend*>(bends->InsertSorted(std::make_unique<CBend>(bends, 20.0, 0.25, 0.0, 0.0)));
        // The bolt in the first hole holds that end, so the far end turns.
        auto* anchor = new CTestBolt(model, 0.5);
        anchor->AddToModel(model);
        ASSERT_EQ(strip->GetHole(0)->InsertOccupant(anchor, 0, 0), 1);
        auto* bolt = new CTestBolt(model, 0.5);
        bolt->AddToModel(model);
        ASSERT_EQ(strip->GetHole(kBoltHole)->InsertOccupant(bolt, 0, 0), 1);
        const CFrame holeBefore = HoleFrame(strip, kBoltHole);
        CFrame holeInverse;
        InvertMatrix(holeBefore.data(), holeInverse.data());
        CFrame boltInHole;
        const CFrame boltBefore = PartFrame(bolt);
        MultiplyMatrices(holeInverse.data(), boltBefore.data(), boltInHole.data());

        bend->MakeCurrent();
        SetEditBits(view, 0x100);
        ASSERT_EQ(strip->RunBendCommand(1, 70, &view, nullptr), 1);

        // The bolt keeps its place in the hole that turned up.
        const CFrame holeAfter = HoleFrame(strip, kBoltHole);
        ASSERT_GT(std::fabs(holeAfter[14] - holeBefore[14]), 0.3);
        CFrame expected;
        MultiplyMatrices(holeAfter.data(), boltInHole.data(), expected.data());
        ExpectFramesNear(PartFrame(bolt), expected, 1e-5, "bolt beyond the bend");
    }

    static void SetEditBits(CJoinView& view, uint32_t bits)
    {
        uint32_t& flags = view.GetRenderState().m_viewFlags;
        flags = (flags & ~CRenderState::kEditModeMask) | bits;
    }

    static CTestBendStrip* StripOf(CModel& model)
    {
        for (const auto& part : model.GetParts())
            if (auto* strip = dynamic_cast<CTestBendStrip*>(part.get()))
                return strip;
        return nullptr;
    }
    // The bolt beyond the bend, entered after the anchor.
    static CTestBolt* BoltOf(CModel& model)
    {
        CTestBolt* last = nullptr;
        for (const auto& part : model.GetParts())
            if (auto* bolt = dynamic_cast<CTestBolt*>(part.get()))
                last = bolt;
        return last;
    }

    // The frames and the picture of a model in a fresh view of it, looking
    // down at the strip from above and aside so that the bent end shows.
    SShot Shoot(CModel& model, CDocumentLink* document)
    {
        SShot shot;
        // A loaded or undone model places its holes when first shown, as the
        // desktop's view does before drawing.
        model.BuildHoles();
        CTestBendStrip* strip = StripOf(model);
        CTestBolt* bolt = BoltOf(model);
        EXPECT_NE(strip, nullptr);
        EXPECT_NE(bolt, nullptr);
        if (!strip || !bolt)
            return shot;
        for (int i = 0; i < kHoles; ++i)
            shot.holes.push_back(HoleFrame(strip, i));
        shot.bolt = PartFrame(bolt);

        CJoinView view(&model, document);
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        glOrtho(-1.6, 1.6, -1.6, 1.6, -10, 10);
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
        glRotated(-60, 1, 0, 0);
        glRotated(25, 0, 0, 1);
        glEnable(GL_DEPTH_TEST);
        glDepthFunc(GL_LEQUAL);
        glClearColor(0.5f, 0.5f, 0.5f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        model.Draw(&view);
        glFinish();
        shot.pixels = m_gl->ReadPixels();
        EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
        return shot;
    }

    void ExpectSameShot(const SShot& got, const SShot& want, const std::string& what)
    {
        ASSERT_EQ(got.holes.size(), want.holes.size()) << what;
        for (size_t i = 0; i < got.holes.size(); ++i)
            ExpectFramesNear(got.holes[i], want.holes[i], 1e-6, what + " hole " + std::to_string(i));
        ExpectFramesNear(got.bolt, want.bolt, 1e-6, what + " bolt");
        ASSERT_EQ(got.pixels.size(), want.pixels.size()) << what;
        size_t differing = 0;
        for (size_t i = 0; i < got.pixels.size(); ++i)
            differing += got.pixels[i] != want.pixels[i];
        EXPECT_EQ(differing, 0u) << what << ": bytes of the picture that differ";
    }

    static std::unique_ptr<CModel> RoundTrip(CModel& model, CArchive::Form form)
    {
        CArchive out(CArchive::Mode::store, form);
        out.WriteObject(&model);
        std::vector<uint8_t> bytes = out.TakeBytes();
        CArchive in(form, bytes.data(), bytes.size());
        std::unique_ptr<CModel> copy(in.ReadOwnedAs<CModel>());
        in.EndLoading();
        return copy;
    }

    SMemoryServices m_services;
    CTempFolder m_folder{"bent"};
};

TEST_F(BentStripTest, SavingLoadingAndUndoGiveTheSameBentStrip)
{
    CTolvaneDoc doc;
    ASSERT_TRUE(doc.OnNewDocument());
    {
        CJoinView view(doc.GetModel(), &doc);
        BuildBentStrip(doc, view);
        if (HasFatalFailure())
            return;
    }
    const SShot bent = Shoot(*doc.GetModel(), &doc);
    // Something of the strip and the bolt is in the picture, not the bare
    // background only.
    size_t drawn = 0;
    for (size_t i = 0; i + 3 < bent.pixels.size(); i += 4)
        drawn += bent.pixels[i] != 128 || bent.pixels[i + 1] != 128 || bent.pixels[i + 2] != 128;
    ASSERT_GT(drawn, 200u);

    {
        SCOPED_TRACE("memory archive");
        std::unique_ptr<CModel> copy = RoundTrip(*doc.GetModel(), CArchive::Form::memory);
        ExpectSameShot(Shoot(*copy, &doc), bent, "memory archive");
    }
    {
        SCOPED_TRACE("file form");
        std::unique_ptr<CModel> copy = RoundTrip(*doc.GetModel(), CArchive::Form::file);
        ExpectSameShot(Shoot(*copy, &doc), bent, "file form");
    }
    {
        SCOPED_TRACE("document file");
        const std::filesystem::path path = m_folder / "bent.mdl";
        ASSERT_TRUE(doc.OnSaveDocument(path));
        CTolvaneDoc other;
        ASSERT_TRUE(other.OnOpenDocument(path));
        ExpectSameShot(Shoot(*other.GetModel(), &other), bent, "document file");
    }
    {
        SCOPED_TRACE("undo");
        doc.BeginUndoStep(257);
        {
            CJoinView view(doc.GetModel(), &doc);
            CTestBendStrip* strip = StripOf(*doc.GetModel());
            ASSERT_NE(strip, nullptr);
            SetEditBits(view, 0x100);
            ASSERT_EQ(strip->RunBendCommand(1, -40, &view, nullptr), 1);
        }
        const SShot changed = Shoot(*doc.GetModel(), &doc);
        EXPECT_GT(std::fabs(changed.holes[kBoltHole][14] - bent.holes[kBoltHole][14]), 0.1);
        // The picture shows the change, so equal pictures below mean something.
        EXPECT_NE(changed.pixels, bent.pixels);
        ASSERT_TRUE(doc.Undo());
        ExpectSameShot(Shoot(*doc.GetModel(), &doc), bent, "undo");
    }
}

} // namespace

namespace
{

// The flat shape is compiled once into the part's own list; the bent shape
// goes into the second set and calls it for every segment. A bend change
// frees both together.
TEST_F(BentStripTest, TheBentShapeHasItsOwnListsThatCallTheFlatOne)
{
    CTolvaneDoc doc;
    ASSERT_TRUE(doc.OnNewDocument());
    {
        CJoinView view(doc.GetModel(), &doc);
        BuildBentStrip(doc, view);
        if (HasFatalFailure())
            return;
    }
    const SShot bent = Shoot(*doc.GetModel(), &doc);
    CTestBendStrip* strip = StripOf(*doc.GetModel());
    ASSERT_NE(strip, nullptr);
    CJoinView view(doc.GetModel(), &doc);
    const int state = strip->GetDrawState(view.GetRenderState());
    const int flat = strip->GetDisplayList(state);
    const int shape = strip->GetBentDisplayList(state);
    EXPECT_NE(flat, 0);
    EXPECT_NE(shape, 0);
    EXPECT_NE(flat, shape);
    // Drawn again from the lists, the picture is the same.
    ExpectSameShot(Shoot(*doc.GetModel(), &doc), bent, "drawn from the lists");
    EXPECT_EQ(strip->GetBentDisplayList(state), shape);

    SetEditBits(view, 0x100);
    ASSERT_EQ(strip->RunBendCommand(1, -40, &view, nullptr), 1);
    EXPECT_EQ(strip->GetDisplayList(state), 0);
    EXPECT_EQ(strip->GetBentDisplayList(state), 0);
}

} // namespace
