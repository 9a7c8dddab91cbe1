// Frames and picks leave out the parts that lie wholly outside what the
// matrices reach: the pixels and the hit records stay those of passes that
// draw every part, for the joined model, bent parts and one part of every
// catalogue entry, seen whole, zoomed onto a corner, zoomed out, in a narrow
// pane and from inside the model.
//
// And a part's picture does not depend on what was drawn before it, nor on
// how the view came into the frame: parts of the families that change the
// drawing state, drawn one by one from their lists in two orders, after a
// view state with culling on and with it off.

#include <gtest/gtest.h>

#include <GL/gl.h>
#include <GL/glu.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "bench/JoinedModel.h"
#include "framework/BendPart.h"
#include "framework/Culling.h"
#include "framework/DisplayListRegistry.h"
#include "framework/Part.h"
#include "framework/PartClassTable.h"
#include "framework/RenderState.h"
#include "model/Model.h"
#include "model/TolvaneDoc.h"
#include "parts/RegisterAllParts.h"
#include "platform/MemoryServices.h"
#include "tests/parts/support/PixelChecks.h"
#include "tests/support/DocJoinView.h"
#include "tests/support/GLContext.h"

namespace
{

constexpr int kWidth = 240;
constexpr int kHeight = 180;

// A camera as the view sets one up: the stored zoom and pan in front of a
// perspective, the model turned in front of the eye.
struct SCamera
{
    const char* name;
    double zoom;
    double panX, panY; // normalised device units, after the zoom
    double distance;   // in model radii
    int width;         // the pane's, in pixels
    bool onCorner;     // centred on the model's lower left part instead
};
const SCamera kCameras[] = {
    {"whole", 1, 0, 0, 1.2, kWidth, false},
    {"zoomed onto a corner", 4, 0, 0, 1.2, kWidth, true},
    {"zoomed out", 0.3, 0, 0, 1.2, kWidth, false},
    {"narrow split pane", 1.5, 0.4, 0, 1.2, kWidth / 3, false},
    {"from inside the model", 1, 0, 0, 0.15, kWidth, false},
};

// Clicks on a grid over the pane, and bands (left, bottom, width, height as
// fractions of the pane).
constexpr int kClickColumns = 4;
constexpr int kClickRows = 3;
struct SBand
{
    double left, bottom, width, height;
};
const SBand kBands[] = {{0, 0, 1, 1}, {0.05, 0.6, 0.3, 0.35}, {0.5, 0, 0.02, 1}};

class CullingTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_gl = std::make_unique<GLContext>(kWidth, kHeight);
        ASSERT_TRUE(m_gl->IsValid() && m_gl->MakeCurrent()) << "no offscreen GL context";
        m_services.Install();
        m_services.random.Seed(11);
        RegisterAllParts();
        m_doc.GetDisplayListRegistry().SetDeleter(
            [](const std::vector<uint32_t>& lists)
            {
                for (uint32_t list : lists)
                    glDeleteLists(GLuint(list), 1);
            });
        ASSERT_TRUE(m_doc.OnNewDocument());
        m_view = std::make_unique<CDocJoinView>(m_doc);
    }
    void TearDown() override
    {
        SetCulling(true);
        if (CModel* model = m_doc.GetModel())
        {
            for (const auto& part : model->GetParts())
                part->Invalidate();
            model->FlushDisplayLists();
        }
        m_doc.GetDisplayListRegistry().FreeAll();
        m_view.reset();
        m_doc.OnCloseDocument();
        InstallServices({});
        m_gl.reset();
    }

    CModel& Model() { return *m_doc.GetModel(); }

    void Add(int index, double x, double y, double z = 0)
    {
        Model().Select(m_view.get(), nullptr, 0);
        std::unique_ptr<CPart> made = Model().CreatePart(index, false);
        ASSERT_NE(made, nullptr) << index;
        CPart* part = made.release();
        float move[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
        move[12] = float(x);
        move[13] = float(y);
        move[14] = float(z);
        part->Transform(move);
        ASSERT_TRUE(Model().InsertPart(m_view.get(), part)) << index;
    }

    // A selected part with its handles, a ghosted one and a hidden one, so
    // that those draw states are among the passes; then the model's centre
    // and radius for the cameras.
    void Finish()
    {
        CModel& model = Model();
        model.Select(m_view.get(), nullptr, 0);
        model.BuildHoles();
        const auto& parts = model.GetParts();
        ASSERT_GT(parts.size(), 3u);
        CRenderState& state = m_view->m_state;
        auto it = parts.begin();
        model.Select(m_view.get(), (it++)->get(), 1);
        state.m_handleMode = 1;
        state.SetPartTransparent((it++)->get(), 1);
        state.SetHiddenPart((it++)->get(), 1);
        double low[3] = {1e9, 1e9, 1e9}, high[3] = {-1e9, -1e9, -1e9};
        for (const auto& part : parts)
        {
            float m[16];
            part->GetMatrix(m);
            for (int i = 0; i < 3; ++i)
            {
                low[i] = std::min(low[i], double(m[12 + i]));
                high[i] = std::max(high[i], double(m[12 + i]));
            }
        }
        for (int i = 0; i < 3; ++i)
            m_centre[i] = (low[i] + high[i]) / 2;
        m_radius = std::max(std::hypot(high[0] - low[0], high[1] - low[1], high[2] - low[2]) / 2, 5.0);
        // Where the whole view shows the part nearest the lower left corner.
        CPart* corner = nullptr;
        double best = 1e18;
        for (const auto& part : parts)
        {
            float m[16];
            part->GetMatrix(m);
            if (m[12] + m[13] < best)
            {
                best = m[12] + m[13];
                corner = part.get();
            }
        }
        LoadCamera(kCameras[0]);
        double projection[16], modelView[16], z = 0;
        glGetDoublev(GL_PROJECTION_MATRIX, projection);
        glGetDoublev(GL_MODELVIEW_MATRIX, modelView);
        const GLint viewport[4] = {-1, -1, 2, 2};
        float m[16];
        corner->GetMatrix(m);
        gluProject(m[12], m[13], m[14], modelView, projection, viewport, &m_corner[0], &m_corner[1], &z);
    }

    // The camera's matrices; with a pick region (x, y, width, height in
    // pixels) in front, as the selection pass puts it.
    void LoadCamera(const SCamera& camera, const double* pick = nullptr)
    {
        glViewport(0, 0, camera.width, kHeight);
        const GLint viewport[4] = {0, 0, camera.width, kHeight};
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        if (pick)
            gluPickMatrix(pick[0], pick[1], pick[2], pick[3], const_cast<GLint*>(viewport));
        if (camera.onCorner)
            glTranslated(-camera.zoom * m_corner[0], -camera.zoom * m_corner[1], 0);
        else
            glTranslated(camera.panX, camera.panY, 0);
        glScaled(camera.zoom, camera.zoom, 1);
        const double distance = camera.distance * m_radius / std::tan(15 * M_PI / 180);
        gluPerspective(30, double(camera.width) / kHeight, 2, distance + 2 * m_radius);
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
        glTranslated(0, 0, -distance);
        glRotated(-35, 1, 0, 0);
        glRotated(20, 0, 0, 1);
        glTranslated(-m_centre[0], -m_centre[1], -m_centre[2]);
    }

    // Parts the camera's frustum leaves out.
    int LeftOut(const SCamera& camera)
    {
        LoadCamera(camera);
        CViewFrustum frustum;
        frustum.ReadCurrent(16);
        int out = 0;
        for (const auto& part : Model().GetParts())
            out += frustum.Excludes(GetPlacedBounds(*part)) ? 1 : 0;
        return out;
    }

    std::vector<uint8_t> Frame(const SCamera& camera, uint32_t flags, bool culling,
                               CModel::SPlayerState* player = nullptr)
    {
        SetCulling(culling);
        m_view->m_state.m_viewFlags = flags;
        LoadCamera(camera);
        glEnable(GL_DEPTH_TEST);
        glDepthFunc(GL_LEQUAL);
        glEnable(GL_LIGHT0);
        glClearColor(0.5f, 0.5f, 0.5f, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        Model().Draw(m_view.get(), player);
        glFinish();
        SetCulling(true);
        EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
        std::vector<uint8_t> pixels(size_t(camera.width) * kHeight * 4);
        glReadPixels(0, 0, camera.width, kHeight, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
        return pixels;
    }

    // Every hit record of a selection pass over the region; empty when
    // nothing is hit.
    std::vector<GLuint> Hits(const SCamera& camera, const double pick[4], bool culling)
    {
        SetCulling(culling);
        std::vector<GLuint> buffer(size_t(1) << 20);
        glSelectBuffer(GLsizei(buffer.size()), buffer.data());
        glRenderMode(GL_SELECT);
        glInitNames();
        LoadCamera(camera, pick);
        m_view->m_state.m_viewFlags = CRenderState::kModeSemiReal | CRenderState::kPicking;
        Model().Draw(m_view.get());
        m_view->m_state.m_viewFlags = CRenderState::kModeSemiReal;
        const GLint hits = glRenderMode(GL_RENDER);
        SetCulling(true);
        EXPECT_GE(hits, 0) << "the selection buffer overflowed";
        size_t used = 0;
        for (GLint h = 0; h < hits && used < buffer.size(); ++h)
            used += 3 + buffer[used];
        buffer.resize(std::min(used, buffer.size()));
        return buffer;
    }

    // Over the cameras of the table, or only the first `cameras` of them.
    // Every mode zoomed onto the corner, where most parts are left out, and
    // two elsewhere; or two everywhere. A mode changes the colours, the
    // light and which of a part's faces and edges are drawn, not where the
    // part reaches, which is all that the culling asks.
    void ExpectFramesAsDrawingEverything(size_t cameras = std::size(kCameras), bool everyModeOnCorner = true)
    {
        for (const SCamera& camera : std::span(kCameras, cameras))
        {
            SCOPED_TRACE(camera.name);
            for (const SRenderMode& mode : kRenderModes)
            {
                if ((!camera.onCorner || !everyModeOnCorner) && mode.flags != CRenderState::kModeFlat &&
                    mode.flags != CRenderState::kModeSemiReal)
                    continue;
                SCOPED_TRACE(mode.name);
                // The first frame compiles the lists: both passes draw warm.
                Frame(camera, mode.flags, false);
                const std::vector<uint8_t> full = Frame(camera, mode.flags, false);
                const std::vector<uint8_t> culled = Frame(camera, mode.flags, true);
                EXPECT_GT(DrawnPixels(full), 0u) << "the camera shows part of the model";
                EXPECT_EQ(DifferingPixels(culled, full), 0u);
            }
            // The step player's partial model: the parts up to the step.
            CModel::SPlayerState fullPlayer;
            fullPlayer.m_playerStep = int32_t(Model().GetPartCount() / 2);
            CModel::SPlayerState culledPlayer = fullPlayer;
            const std::vector<uint8_t> full = Frame(camera, CRenderState::kModeSemiReal, false, &fullPlayer);
            const std::vector<uint8_t> culled =
                Frame(camera, CRenderState::kModeSemiReal, true, &culledPlayer);
            EXPECT_EQ(DifferingPixels(culled, full), 0u) << "the step player's frame";
            EXPECT_EQ(culledPlayer.m_drawnStep, fullPlayer.m_drawnStep);
        }
        // The cameras that show less of the model leave parts out: the
        // comparisons above are of passes that differ.
        EXPECT_GT(LeftOut(kCameras[1]), 0);
        if (cameras > 4)
        {
            EXPECT_GT(LeftOut(kCameras[4]), 0);
        }
    }

    void ExpectHitsAsDrawingEverything(size_t cameras = std::size(kCameras))
    {
        size_t nonEmpty = 0;
        size_t regions = 0;
        for (const SCamera& camera : std::span(kCameras, cameras))
        {
            // The picks of the whole view, the corner and the pane.
            if (camera.zoom < 1 || camera.distance < 1)
                continue;
            SCOPED_TRACE(camera.name);
            for (int column = 0; column < kClickColumns; ++column)
                for (int row = 0; row < kClickRows; ++row)
                {
                    const double click[4] = {(column + 0.5) * camera.width / kClickColumns + 0.3,
                                             (row + 0.5) * kHeight / kClickRows + 0.3, 0.1, 0.1};
                    SCOPED_TRACE("click at " + std::to_string(click[0]) + ", " + std::to_string(click[1]));
                    const std::vector<GLuint> full = Hits(camera, click, false);
                    EXPECT_EQ(Hits(camera, click, true), full);
                    nonEmpty += full.empty() ? 0 : 1;
                    ++regions;
                }
            for (const SBand& band : kBands)
            {
                const double region[4] = {
                    (band.left + band.width / 2) * camera.width, (band.bottom + band.height / 2) * kHeight,
                    std::max(band.width * camera.width, 1.0), std::max(band.height * kHeight, 1.0)};
                SCOPED_TRACE("band of " + std::to_string(region[2]) + " by " + std::to_string(region[3]));
                const std::vector<GLuint> full = Hits(camera, region, false);
                EXPECT_EQ(Hits(camera, region, true), full);
                nonEmpty += full.empty() ? 0 : 1;
                ++regions;
            }
        }
        EXPECT_GE(nonEmpty, size_t(3)) << "of " << regions << " regions, several hit something";
    }

    std::unique_ptr<GLContext> m_gl;
    SMemoryServices m_services;
    CTolvaneDoc m_doc;
    std::unique_ptr<CDocJoinView> m_view;
    double m_centre[3] = {0, 0, 0};
    double m_radius = 10;
    double m_corner[2] = {0, 0}; // normalised device units
};

TEST_F(CullingTest, JoinedModelDrawsAndPicksAsDrawingEverything)
{
    BuildJoinedModel(Model(), 24, 6);
    Finish();
    ExpectFramesAsDrawingEverything();
    ExpectHitsAsDrawingEverything();
}

TEST_F(CullingTest, BentPartsDrawAndPickAsDrawingEverything)
{
    // Parts born bent (angle girders, flanged plates, a hinge, a circular
    // plate, rod connectors, a hub disc with its flange) and strips the user
    // bent, on a grid.
    const int indices[] = {21, 252, 253, 266, 282, 464, 768, 273, 729, 474, 10, 10, 2, 2};
    for (size_t i = 0; i < std::size(indices); ++i)
        Add(indices[i], double(i % 5) * 9 - 18, double(i / 5) * 9 - 9, double(i % 3));
    CModel& model = Model();
    int bent = 0;
    for (const auto& part : model.GetParts())
    {
        const int index = part->GetCatalogueIndex();
        if (index != 10 && index != 2)
            continue;
        model.Select(m_view.get(), nullptr, 0);
        model.Select(m_view.get(), part.get(), 1);
        ASSERT_TRUE(model.AddBend(m_view.get()));
        uint32_t& flags = m_view->m_state.m_viewFlags;
        flags = (flags & ~CRenderState::kEditModeMask) | 0x100;
        ASSERT_TRUE(model.RunBendCommand(1, float(40 + 30 * bent++), m_view.get()));
        flags &= ~CRenderState::kEditModeMask;
    }
    Finish();
    for (const auto& part : model.GetParts())
        if (part->GetCatalogueIndex() == 10 || part->GetCatalogueIndex() == 2)
        {
            auto* bendPart = dynamic_cast<CBendPart*>(part.get());
            ASSERT_TRUE(bendPart && bendPart->HasBends());
        }
    ExpectFramesAsDrawingEverything();
    ExpectHitsAsDrawingEverything();
}

TEST_F(CullingTest, OnePartOfEveryCatalogueEntryDrawsAndPicksAsDrawingEverything)
{
    constexpr int kColumns = 32;
    int placed = 0;
    for (int index = 0; index < 1017; ++index)
    {
        const SPartClass* entry = FindPartClassByIndex(index);
        if (!entry || !entry->create)
            continue;
        Add(index, double(placed % kColumns) * 7, double(placed / kColumns) * 7, double(placed % 5) - 2);
        ++placed;
    }
    EXPECT_GT(placed, 700);
    Finish();
    // The whole view and the corner, in two modes: the model is large, and
    // each mode compiles every part's lists anew (the test's main cost under
    // the sanitizers). The joined model and the bent parts are compared in
    // every mode.
    ExpectFramesAsDrawingEverything(2, false);
    ExpectHitsAsDrawingEverything(2);
}

TEST_F(CullingTest, BoundsFollowThePartsAsTheyMove)
{
    BuildJoinedModel(Model(), 24, 6);
    Finish();
    const SCamera& corner = kCameras[1];
    Frame(corner, CRenderState::kModeSemiReal, true);
    // Every part of the model moves across, as a unit's move takes its
    // parts: those that were left out come into the corner and the others
    // leave it.
    const float across[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, -float(m_radius), -float(m_radius / 2),
                              0, 1};
    const float none[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    int n = 0;
    for (const auto& part : Model().GetParts())
        if (n++ % 2)
            part->Transform(across);
        else
            part->MoveWith(across, none);
    const std::vector<uint8_t> full = Frame(corner, CRenderState::kModeSemiReal, false);
    EXPECT_GT(DrawnPixels(full), 0u);
    EXPECT_EQ(DifferingPixels(Frame(corner, CRenderState::kModeSemiReal, true), full), 0u);
}

// The drawing state: parts of the families whose drawing changes it
// (culling, the front face, two-sided lighting, normalising, blending, the
// alpha test of the hole caps, the polygon mode), each at the origin, drawn
// one at a time in a corner of the pane.
constexpr int kPictureSize = 48;
const char* const kStateChangingClasses[] = {
    "C002",   // a strip: hole caps, alpha test
    "C111c",  // a bolt: thread and slotted head
    "Ca111c", // an Allen bolt: a mesh head on a thread
    "C069a",  // a grub screw
    "C030a",  // a bossed gear
    "C022",   // a pulley: conical rings, two-sided
    "C187a",  // a conical disc
    "C187",   // quadrics drawn two-sided, outline faces
    "C142a",  // a tyre: two-sided sidewalls
    "C043",   // a spring: clockwise fronts
    "C059b",  // blended
    "C193",   // a transparent plate, blended
    "C540v",  // a lamp: blended pieces
    "CP096",  // a motor: meshes
};

// What each part's drawing starts from and puts back (CPart::
// SetDrawingBaseline). The lighting switch, the colour and the material are
// not among them: each drawing step sets those before it draws.
std::vector<GLint> ReadDrawingState()
{
    std::vector<GLint> values;
    for (GLenum cap : {GL_CULL_FACE, GL_NORMALIZE, GL_BLEND, GL_ALPHA_TEST, GL_POLYGON_OFFSET_LINE,
                       GL_POLYGON_OFFSET_FILL, GL_CLIP_PLANE0, GL_CLIP_PLANE1, GL_DEPTH_TEST})
        values.push_back(glIsEnabled(cap) ? 1 : 0);
    for (GLenum name :
         {GL_SHADE_MODEL, GL_FRONT_FACE, GL_CULL_FACE_MODE, GL_POLYGON_MODE, GL_LIGHT_MODEL_TWO_SIDE,
          GL_DEPTH_FUNC, GL_MODELVIEW_STACK_DEPTH, GL_ATTRIB_STACK_DEPTH, GL_MATRIX_MODE})
    {
        GLint value[2] = {0, 0};
        glGetIntegerv(name, value);
        values.push_back(value[0]);
        if (name == GL_POLYGON_MODE)
            values.push_back(value[1]);
    }
    return values;
}

class DrawStateTest : public CullingTest
{
protected:
    void SetUp() override
    {
        CullingTest::SetUp();
        for (const char* name : kStateChangingClasses)
        {
            const SPartClass* entry = FindPartClassByName(name);
            ASSERT_NE(entry, nullptr) << name;
            Add(entry->index, 0, 0);
        }
        Model().Select(m_view.get(), nullptr, 0);
        Model().BuildHoles();
        for (const auto& part : Model().GetParts())
            m_parts.push_back(part.get());
    }

    // The view's own state before a frame: depth test, a light, culling as
    // it came in (a frame may find it either way).
    static void SetViewState(bool culling)
    {
        glViewport(0, 0, kPictureSize, kPictureSize);
        glEnable(GL_DEPTH_TEST);
        glDepthFunc(GL_LEQUAL);
        glEnable(GL_LIGHT0);
        if (culling)
            glEnable(GL_CULL_FACE);
        else
            glDisable(GL_CULL_FACE);
    }

    // The camera on the part, seen obliquely.
    static void SetCamera(CPart& part)
    {
        const double r = std::clamp(part.GetBoundingRadius(), 0.3, 30.0) * 1.2;
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        glOrtho(-r, r, -r, r, -4 * r, 4 * r);
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
        glRotated(-55, 1, 0, 0);
        glRotated(30, 0, 0, 1);
    }

    // The part's picture, drawn after whatever was drawn before it in the
    // same frame; and the state it left.
    std::vector<uint8_t> Picture(CPart& part, std::vector<GLint>* left)
    {
        SetCamera(part);
        glClearColor(0.5f, 0.5f, 0.5f, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        part.DrawCached(m_view->m_state);
        glFinish();
        *left = ReadDrawingState();
        std::vector<uint8_t> pixels(size_t(kPictureSize) * kPictureSize * 4);
        glReadPixels(0, 0, kPictureSize, kPictureSize, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
        return pixels;
    }

    static std::string Name(const CPart* part)
    {
        return part ? part->GetRuntimeClass()->m_className : "nothing";
    }

    std::vector<CPart*> m_parts;
};

// Each part's picture is the same whichever part was drawn just before it
// and whichever way the view came in: the parts drawn once to compile their
// lists, then from their lists in that order and in the reverse order, the
// view's culling on and off, in the real and the flat mode. Each part leaves
// the state every part starts from.
TEST_F(DrawStateTest, APartsPictureDoesNotDependOnThePartDrawnBeforeItNorOnTheViewsCulling)
{
    // The bossed parts bring their grub screws.
    ASSERT_GE(m_parts.size(), std::size(kStateChangingClasses));
    for (uint32_t mode : {CRenderState::kModeReal, CRenderState::kModeFlat})
    {
        SCOPED_TRACE(mode == CRenderState::kModeReal ? "real" : "flat");
        m_view->m_state.m_viewFlags = mode;
        for (const auto& part : Model().GetParts())
            part->Invalidate();
        Model().FlushDisplayLists();
        std::vector<GLint> baseline;
        SetViewState(false);
        for (CPart* part : m_parts)
        {
            std::vector<GLint> left;
            Picture(*part, &left);
            if (baseline.empty())
                baseline = left;
            EXPECT_EQ(left, baseline) << Name(part) << " left the drawing state changed as it compiled";
        }
        // Each part's picture from its list, in the model's order, culling
        // off as the view came in.
        std::vector<std::vector<uint8_t>> first;
        SetViewState(false);
        for (CPart* part : m_parts)
        {
            std::vector<GLint> left;
            first.push_back(Picture(*part, &left));
        }
        for (bool culling : {false, true})
        {
            SCOPED_TRACE(culling ? "the view's culling on" : "the view's culling off");
            SetViewState(culling);
            size_t drawn = 0;
            for (size_t i = m_parts.size(); i-- > 0;)
            {
                std::vector<GLint> left;
                const std::vector<uint8_t> again = Picture(*m_parts[i], &left);
                drawn += DrawnPixels(again) > 0 ? 1 : 0;
                EXPECT_EQ(DifferingPixels(again, first[i]), 0u)
                    << Name(m_parts[i]) << ", first drawn after " << Name(i > 0 ? m_parts[i - 1] : nullptr)
                    << ", now after " << Name(i + 1 < m_parts.size() ? m_parts[i + 1] : nullptr);
                EXPECT_EQ(left, baseline) << Name(m_parts[i]) << " left the drawing state changed";
            }
            EXPECT_EQ(drawn, m_parts.size()) << "every part shows in its picture";
        }
        EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
    }
}

} // namespace
