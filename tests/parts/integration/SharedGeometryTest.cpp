// Identical catalogue parts share their compiled geometry: a model of two
// joined groups (a plate, bolts, strips and nuts, a rod with two washers, a
// bent strip) draws the same pixels in every render mode, and the picking
// pass reports the same names, as when every part compiles its own
// geometry; undo and redo keep lists that call the shared geometry.

#include <gtest/gtest.h>

#include <GL/gl.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "framework/DisplayListRegistry.h"
#include "framework/Hole.h"
#include "framework/Part.h"
#include "framework/RenderState.h"
#include "model/Model.h"
#include "model/TolvaneDoc.h"
#include "parts/RegisterAllParts.h"
#include "platform/MemoryServices.h"
#include "tests/parts/support/PixelChecks.h"
#include "tests/support/DocJoinView.h"
#include "tests/support/GLContext.h"
#include "tests/support/TempFolder.h"

namespace
{

constexpr int kStrip = 10;  // 5 1/2 inches
constexpr int kPlate = 326; // 3 by 1 1/2 inches
constexpr int kRod = 58;

CPart* FindPart(CModel& model, int index, int nth = 0)
{
    for (const auto& part : model.GetParts())
        if (part->GetCatalogueIndex() == index && nth-- == 0)
            return part.get();
    return nullptr;
}

class SharedGeometryTest : public GLTest
{
protected:
    void SetUp() override
    {
        GLTest::SetUp();
        m_services.Install();
        m_services.random.Seed(5);
        RegisterAllParts();
        // The test has no screen context of the document's: its lists die
        // in the current one.
        m_doc.GetDisplayListRegistry().SetDeleter(
            [](const std::vector<uint32_t>& lists)
            {
                for (uint32_t list : lists)
                    glDeleteLists(GLuint(list), 1);
            });
        m_doc.OnNewDocument();
        m_view = std::make_unique<CDocJoinView>(m_doc);
        for (int group = 0; group < 2; ++group)
            BuildGroup(group);
        // A strip of the second group bent: it draws its own shape.
        CModel& model = *m_doc.GetModel();
        model.Select(m_view.get(), nullptr, 0);
        CPart* bent = FindPart(model, kStrip, 1);
        ASSERT_NE(bent, nullptr);
        model.Select(m_view.get(), bent, 1);
        ASSERT_TRUE(model.AddBend(m_view.get()));
        uint32_t& flags = m_view->GetRenderState().m_viewFlags;
        flags = (flags & ~CRenderState::kEditModeMask) | 0x100;
        ASSERT_TRUE(model.RunBendCommand(1, 40, m_view.get()));
        flags &= ~CRenderState::kEditModeMask;
        model.Select(m_view.get(), nullptr, 0);
        model.BuildHoles();
    }
    void TearDown() override
    {
        DropLists();
        m_view.reset();
        m_doc.OnCloseDocument();
        InstallServices({});
        GLTest::TearDown();
    }

    // The user's steps: the plate, a click into each end hole for a bolt, a
    // strip and a nut on each, a rod through the far hole of a strip with
    // two washers.
    void BuildGroup(int group)
    {
        CModel& model = *m_doc.GetModel();
        CDocJoinView& view = *m_view;
        model.Select(&view, nullptr, 0);
        CPart* plate = model.CreatePart(kPlate, false).release();
        float matrix[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
        matrix[12] = float(group * 4 - 2);
        matrix[13] = float(group * 2 - 1);
        plate->SetMatrix(matrix);
        ASSERT_TRUE(model.InsertPart(&view, plate));
        const int lastHole = int(plate->GetHoles().size()) - 1;
        for (int hole : {0, lastHole})
        {
            model.Select(&view, nullptr, 0);
            ASSERT_EQ(plate->GetHole(hole)->OnPick(&view, &model, 0, 1), 1);
            ASSERT_TRUE(model.AddPart(&view, kStrip));
            ASSERT_TRUE(model.AddNut(&view));
        }
        CPart* strip = FindPart(model, kStrip);
        ASSERT_NE(strip, nullptr);
        model.Select(&view, nullptr, 0);
        view.m_chosenPartKind = kRod;
        strip->GetHole(int(strip->GetHoles().size()) - 1)->OnPick(&view, &model, 0, 1);
        view.m_chosenPartKind = -1;
        model.AddWasher(&view);
        model.AddWasher(&view);
        model.Select(&view, nullptr, 0);
    }

    // Every list of the document freed, the shared geometry's too.
    void DropLists()
    {
        if (CModel* model = m_doc.GetModel())
        {
            for (const auto& part : model->GetParts())
                part->Invalidate();
            model->FlushDisplayLists();
        }
        m_doc.GetDisplayListRegistry().FreeAll();
    }

    void SetSharing(bool on)
    {
        DropLists();
        m_doc.GetModel()->SetDisplayListRegistry(on ? &m_doc.GetDisplayListRegistry() : nullptr);
    }

    void Camera()
    {
        glViewport(0, 0, kWidth, kHeight);
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        glOrtho(-6, 6, -6, 6, -20, 20);
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
        glRotated(-30, 1, 0, 0);
        glRotated(20, 0, 1, 0);
    }

    std::vector<uint8_t> Frame(uint32_t flags)
    {
        m_view->m_state.m_viewFlags = flags;
        Camera();
        glEnable(GL_DEPTH_TEST);
        glDepthFunc(GL_LEQUAL);
        glEnable(GL_CULL_FACE);
        glEnable(GL_LIGHT0);
        glClearColor(0.5f, 0.5f, 0.5f, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        m_doc.GetModel()->Draw(m_view.get());
        glFinish();
        EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
        std::vector<uint8_t> pixels(size_t(kWidth) * kHeight * 4);
        glReadPixels(0, 0, kWidth, kHeight, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
        return pixels;
    }

    // The selection pass over the whole view: every hit record as GL gives it.
    std::vector<GLuint> Hits(uint32_t flags)
    {
        return SelectionHits(1 << 16,
                             [&]
                             {
                                 Camera();
                                 m_view->m_state.m_viewFlags = flags | CRenderState::kPicking;
                                 m_doc.GetModel()->Draw(m_view.get());
                                 m_view->m_state.m_viewFlags = flags;
                             });
    }

    SMemoryServices m_services;
    CTolvaneDoc m_doc;
    std::unique_ptr<CDocJoinView> m_view;
};

TEST_F(SharedGeometryTest, EveryRenderModeDrawsThePixelsOfPartsWithTheirOwnGeometry)
{
    CModel& model = *m_doc.GetModel();
    CRenderState& state = m_view->m_state;
    state.SetPartSelected(FindPart(model, kStrip, 2), 1);
    state.SetPartTransparent(FindPart(model, 238 /* nut */, 1), 1);
    CPart* hiddenBolt = model.GetParts().back()->GetHole(0)->GetOccupant();
    ASSERT_NE(hiddenBolt, nullptr);
    state.SetHiddenPart(hiddenBolt, 1);
    for (const SRenderMode& mode : kRenderModes)
    {
        SCOPED_TRACE(mode.name);
        SetSharing(false);
        const std::vector<uint8_t> ownFirst = Frame(mode.flags);
        const std::vector<uint8_t> ownWarm = Frame(mode.flags);
        SetSharing(true);
        const std::vector<uint8_t> sharedFirst = Frame(mode.flags);
        const size_t entries = m_doc.GetDisplayListRegistry().GetSharedGeometry().GetCount();
        const std::vector<uint8_t> sharedWarm = Frame(mode.flags);
        EXPECT_GT(DrawnPixels(ownWarm), size_t(kWidth * kHeight / 20)) << "the model is in view";
        EXPECT_EQ(DifferingPixels(sharedFirst, ownFirst), 0u);
        EXPECT_EQ(DifferingPixels(sharedWarm, ownWarm), 0u);
        // Bolts, nuts, washers, strips and plates of both groups: fewer
        // shapes than parts, and the warm frame made none.
        EXPECT_GT(entries, 0u);
        EXPECT_LT(entries, model.GetPartCount());
        EXPECT_EQ(m_doc.GetDisplayListRegistry().GetSharedGeometry().GetCount(), entries);
    }
}

TEST_F(SharedGeometryTest, PickingNamesEveryPartAndHoleAsItsOwnGeometryDoes)
{
    for (const uint32_t flags : {CRenderState::kModeSemiReal, CRenderState::kModeFlat})
    {
        SCOPED_TRACE(flags);
        SetSharing(false);
        Frame(flags);
        const std::vector<GLuint> own = Hits(flags);
        SetSharing(true);
        Frame(flags);
        const std::vector<GLuint> shared = Hits(flags);
        EXPECT_EQ(shared, own);
        // The hole of a plate that did not record the shared geometry still
        // reports its own id.
        CModel& model = *m_doc.GetModel();
        bool found = false;
        const GLuint id = GLuint(FindPart(model, kPlate, 0)->GetHole(1)->GetId());
        for (size_t i = 0; i < shared.size(); i += 3 + shared[i])
            for (GLuint n = 0; n < shared[i]; ++n)
                found |= shared[i + 3 + n] == id;
        EXPECT_TRUE(found);
    }
}

// Undo and redo with the lists their snapshots keep: the same picture with
// shared geometry as with parts that compile their own.
TEST_F(SharedGeometryTest, UndoAndRedoKeepListsThatCallTheSharedGeometry)
{
    std::vector<uint8_t> restored[2];
    for (const bool sharing : {false, true})
    {
        SetSharing(sharing);
        Frame(CRenderState::kModeSemiReal);
        ASSERT_TRUE(m_doc.CanUndo());
        ASSERT_TRUE(m_doc.Undo());
        Frame(CRenderState::kModeSemiReal);
        ASSERT_TRUE(m_doc.Redo());
        restored[sharing] = Frame(CRenderState::kModeSemiReal);
    }
    EXPECT_GT(DrawnPixels(restored[0]), size_t(kWidth * kHeight / 20));
    EXPECT_EQ(DifferingPixels(restored[1], restored[0]), 0u);
}

// A model just opened has its holes placed and no contour made yet: its first
// frames with shared geometry draw the pixels that its parts draw with their
// own geometry, and of two identical plates only the one that compiled their
// shape made its contours.
TEST_F(SharedGeometryTest, AnOpenedModelDrawsAsWithOwnGeometryMakingOnlyTheContoursItDraws)
{
    CTempFolder folder("shared-open");
    const std::filesystem::path file = folder / "groups.mdl";
    ASSERT_TRUE(m_doc.OnSaveDocument(file));
    DropLists();
    m_view.reset();
    ASSERT_TRUE(m_doc.OnOpenDocument(file));
    m_view = std::make_unique<CDocJoinView>(m_doc);
    CModel& model = *m_doc.GetModel();
    model.BuildHoles();
    ASSERT_NE(model.GetDisplayListRegistry(), nullptr);
    const auto pendingHoles = [](CPart* part)
    {
        size_t pending = 0;
        for (const auto& hole : part->GetHoles())
            pending += hole->IsContourPending() ? 1 : 0;
        return pending;
    };
    CPart* plates[2] = {FindPart(model, kPlate, 0), FindPart(model, kPlate, 1)};
    ASSERT_NE(plates[0], nullptr);
    ASSERT_NE(plates[1], nullptr);
    const size_t plateHoles = plates[0]->GetHoles().size();
    ASSERT_GT(plateHoles, 0u);
    EXPECT_EQ(pendingHoles(plates[0]) + pendingHoles(plates[1]), 2 * plateHoles);

    const uint32_t modes[] = {CRenderState::kModeSemiReal, CRenderState::kModeFlat};
    std::vector<uint8_t> shared[2][2];
    for (int i = 0; i < 2; ++i)
        for (auto& frame : shared[i])
            frame = Frame(modes[i]);
    EXPECT_EQ(pendingHoles(plates[0]) + pendingHoles(plates[1]), plateHoles);
    SetSharing(false);
    for (int i = 0; i < 2; ++i)
    {
        SCOPED_TRACE(modes[i]);
        const std::vector<uint8_t> own = Frame(modes[i]);
        EXPECT_GT(DrawnPixels(own), size_t(kWidth * kHeight / 20)) << "the model is in view";
        for (const auto& frame : shared[i])
            EXPECT_EQ(DifferingPixels(frame, own), 0u);
    }
}

} // namespace
