// Parts born bent (angle girders, double angle strips, flanged and circular
// plates, rod connectors, the flange of a hub disc) and parts the user bent
// tessellate their flat shape once and let every segment call it, one copy
// for all parts of a class whose shape follows from the class: the pixels of
// every render mode and the picking pass's names stay those of segments that
// each draw the flat shape afresh.

#include <gtest/gtest.h>

#include <GL/gl.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include "framework/BendPart.h"
#include "framework/Bends.h"
#include "framework/DisplayListRegistry.h"
#include "framework/Hole.h"
#include "framework/RenderState.h"
#include "framework/SharedGeometry.h"
#include "model/Model.h"
#include "model/TolvaneDoc.h"
#include "parts/RegisterAllParts.h"
#include "platform/MemoryServices.h"
#include "tests/parts/support/PixelChecks.h"
#include "tests/support/DocJoinView.h"
#include "tests/support/GLContext.h"

namespace
{

// Angle girders, double angle strips, flanged plates, a circular plate, a
// hinge, the large flanged plate, flanged plate 52, two rod connectors, a hub
// disc with its flange, two strips (the last bent below).
constexpr int kIndices[] = {21, 21, 252, 253, 266, 265, 282, 464, 768, 273, 729, 730, 474, 10, 10};
// Those whose class shares its shape: all of one class and state call one
// copy of their geometry.
constexpr int kShared[] = {21, 252, 282, 768, 273, 729, 730};

// Draws the model inside a list of its own: GL cannot nest compilations, so
// every part draws straight into it, each segment of a bent part drawing the
// flat shape afresh, and no part keeps a list.
class CEnclosingPart : public CPart
{
public:
    CEnclosingPart(CModel& model, CView& view) : m_drawn(model), m_view(view) {}
    ~CEnclosingPart() override { Invalidate(); }
    int DrawCached(CRenderState& state) override
    {
        if (BeginCachedDraw(state))
            return 1;
        m_drawn.Draw(&m_view);
        return EndDisplayList();
    }

private:
    CModel& m_drawn;
    CView& m_view;
};

class BentPartDrawingTest : public GLTest
{
protected:
    void SetUp() override
    {
        GLTest::SetUp();
        m_services.Install();
        m_services.random.Seed(7);
        RegisterAllParts();
        m_doc.GetDisplayListRegistry().SetDeleter(
            [](const std::vector<uint32_t>& lists)
            {
                for (uint32_t list : lists)
                    glDeleteLists(GLuint(list), 1);
            });
        m_doc.OnNewDocument();
        m_view = std::make_unique<CDocJoinView>(m_doc);
        CModel& model = *m_doc.GetModel();
        for (size_t i = 0; i < std::size(kIndices); ++i)
        {
            model.Select(m_view.get(), nullptr, 0);
            CPart* part = model.CreatePart(kIndices[i], false).release();
            float move[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
            move[12] = float(int(i % 4) * 5 - 8);
            move[13] = float(int(i / 4) * 5 - 5);
            part->Transform(move);
            ASSERT_TRUE(model.InsertPart(m_view.get(), part));
            m_parts.push_back(part);
        }
        // The last strip bent by the user.
        CPart* strip = m_parts.back();
        model.Select(m_view.get(), nullptr, 0);
        model.Select(m_view.get(), strip, 1);
        ASSERT_TRUE(model.AddBend(m_view.get()));
        uint32_t& flags = m_view->GetRenderState().m_viewFlags;
        flags = (flags & ~CRenderState::kEditModeMask) | 0x100;
        ASSERT_TRUE(model.RunBendCommand(1, 50, m_view.get()));
        flags &= ~CRenderState::kEditModeMask;
        model.Select(m_view.get(), nullptr, 0);
        model.BuildHoles();
        // The sheet parts all bent, and the last strip.
        for (size_t i : {size_t(0), size_t(1), size_t(2), size_t(3), size_t(4), size_t(5), size_t(6),
                         size_t(8), m_parts.size() - 1})
        {
            auto* bent = dynamic_cast<CBendPart*>(m_parts[i]);
            ASSERT_TRUE(bent && bent->HasBends()) << m_parts[i]->GetCatalogueIndex();
        }
    }
    void TearDown() override
    {
        DropLists();
        m_view.reset();
        m_doc.OnCloseDocument();
        InstallServices({});
        GLTest::TearDown();
    }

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

    void Camera()
    {
        glViewport(0, 0, kWidth, kHeight);
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        glOrtho(-12, 12, -12, 12, -30, 30);
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
        glRotated(-35, 1, 0, 0);
        glRotated(25, 0, 1, 0);
    }

    // The model drawn from its lists, or with `immediate` compiling none.
    std::vector<uint8_t> Frame(uint32_t flags, bool immediate)
    {
        m_view->m_state.m_viewFlags = flags;
        Camera();
        glEnable(GL_DEPTH_TEST);
        glDepthFunc(GL_LEQUAL);
        glEnable(GL_CULL_FACE);
        glEnable(GL_LIGHT0);
        glClearColor(0.5f, 0.5f, 0.5f, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        if (immediate)
        {
            CEnclosingPart enclosing(*m_doc.GetModel(), *m_view);
            enclosing.DrawCached(m_view->m_state);
        }
        else
            m_doc.GetModel()->Draw(m_view.get());
        glFinish();
        EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
        std::vector<uint8_t> pixels(size_t(kWidth) * kHeight * 4);
        glReadPixels(0, 0, kWidth, kHeight, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
        return pixels;
    }

    // The selection pass: without lists it draws every segment afresh.
    std::vector<GLuint> Hits(uint32_t flags)
    {
        return SelectionHits(1 << 18,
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
    std::vector<CPart*> m_parts;
};

TEST_F(BentPartDrawingTest, SegmentsCallingTheFlatListDrawThePixelsOfSegmentsDrawnAfresh)
{
    CRenderState& state = m_view->m_state;
    // A selected girder and a ghosted plate draw in other states.
    state.SetPartSelected(m_parts[1], 1);
    state.SetPartTransparent(m_parts[5], 1);
    for (const SRenderMode& mode : kRenderModes)
    {
        SCOPED_TRACE(mode.name);
        DropLists();
        const std::vector<uint8_t> afresh = Frame(mode.flags, true);
        const std::vector<uint8_t> first = Frame(mode.flags, false);
        const std::vector<uint8_t> warm = Frame(mode.flags, false);
        EXPECT_GT(DrawnPixels(afresh), size_t(kWidth * kHeight / 30)) << "the model is in view";
        EXPECT_EQ(DifferingPixels(first, afresh), 0u);
        EXPECT_EQ(DifferingPixels(warm, afresh), 0u);
    }
}

TEST_F(BentPartDrawingTest, PickingFromTheListsNamesWhatSegmentsDrawnAfreshName)
{
    for (const uint32_t flags : {CRenderState::kModeSemiReal, CRenderState::kModeFlat})
    {
        SCOPED_TRACE(flags);
        DropLists();
        const std::vector<GLuint> afresh = Hits(flags);
        Frame(flags, false);
        const std::vector<GLuint> fromLists = Hits(flags);
        EXPECT_EQ(fromLists, afresh);
        // A hole of the girder's bent side is among them.
        const GLuint id = GLuint(m_parts[0]->GetHoles().back()->GetId());
        bool found = false;
        for (size_t i = 0; i < fromLists.size(); i += 3 + fromLists[i])
            for (GLuint n = 0; n < fromLists[i]; ++n)
                found |= fromLists[i + 3 + n] == id;
        EXPECT_TRUE(found);
    }
}

// Only the parts kept (with their pieces) are drawn.
void ShowOnly(CModel& model, CRenderState& state, const std::function<bool(CPart*)>& kept)
{
    state.m_hidden.clear();
    for (const auto& part : model.GetParts())
    {
        CPart* whole = part->GetMaster() ? part->GetMaster() : part.get();
        if (!kept(part.get()) && !kept(whole))
            state.SetHiddenPart(part.get(), 1);
    }
}

TEST_F(BentPartDrawingTest, PartsOfTheSharingClassesCallSharedGeometry)
{
    CSharedGeometryCache& shared = m_doc.GetDisplayListRegistry().GetSharedGeometry();
    CModel& model = *m_doc.GetModel();
    CRenderState& state = m_view->m_state;
    for (const int index : kShared)
    {
        SCOPED_TRACE(index);
        DropLists();
        ShowOnly(model, state, [index](CPart* part) { return part->GetCatalogueIndex() == index; });
        Frame(CRenderState::kModeSemiReal, false);
        EXPECT_GT(shared.GetCount(), 0u);
    }
    // Two girders alike in state: one copy.
    DropLists();
    ShowOnly(model, state, [this](CPart* part) { return part == m_parts[0] || part == m_parts[1]; });
    Frame(CRenderState::kModeSemiReal, false);
    EXPECT_EQ(shared.GetCount(), 1u);
    state.m_hidden.clear();
}

// The flat shape is compiled once per part and state: the bent list calls it
// in every segment, and dropping the part's lists drops both.
TEST_F(BentPartDrawingTest, OneFlatListServesEverySegmentAndGoesWithTheBentList)
{
    Frame(CRenderState::kModeSemiReal, false);
    auto* girder = dynamic_cast<CBendPart*>(m_parts[0]);
    ASSERT_NE(girder, nullptr);
    const int drawState = girder->GetDrawState(m_view->m_state);
    EXPECT_NE(girder->GetDisplayList(drawState), 0);
    EXPECT_NE(girder->GetBentDisplayList(drawState), 0);
    girder->Invalidate();
    EXPECT_EQ(girder->GetDisplayList(drawState), 0);
    EXPECT_EQ(girder->GetBentDisplayList(drawState), 0);
}

} // namespace
