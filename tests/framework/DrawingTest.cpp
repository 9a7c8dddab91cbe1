/*
 * Draws small test parts and meshes with OpenGL and checks the outcome through pixels, display
 * list names, selection hits and GL state. The main fixture builds a model and a fake view, and
 * the view's render state decides how a part is drawn: a typical test makes a plate, sets flags on
 * that state and calls DrawCached, which compiles the geometry into a list slot or replays the
 * list already there. Plates can be told to fail in chosen ways and count their geometry builds,
 * which is how a replay is told from a rebuild. Teardown releases parts, view and model in that
 * order, because the first two were built on the model. The helix and mesh table tests use no
 * fixture and check computed values directly.
 */
#include "framework/Part.h"

#include <gtest/gtest.h>

#include <GL/gl.h>
#include <GL/glu.h>

#include <cmath>
#include <memory>
#include <stdexcept>
#include <vector>

#include "framework/DrawErrors.h"
#include "framework/Geometry.h"
#include "framework/Mesh.h"
#include "framework/RenderState.h"
#include "framework/UnbendablePart.h"
#include "model/CoreClasses.h"
#include "model/Model.h"
#include "platform/MemoryServices.h"
#include "tests/support/FakeView.h"
#include "tests/support/GLContext.h"

namespace
{

// A flat square plate, 1 inch a side and 0.1 thick, centred at the origin.
class CPlatePart : public CUnbendablePart
{
public:
    CPlatePart(CModel* model, int32_t colour) : CUnbendablePart(model)
    {
        Init(model, 0);
        SetColour(colour);
    }
    int GetCatalogueIndex() override { return 0; }
    void BuildOutline(COutline& outline, CPointArray& normals) override
    {
        AddRoundedRectangle(1.0, 1.0, 0.1, 0.1, outline, normals, 0);
        // 1e200 is still a finite double, but it lies beyond the largest coordinate the GLU
        // tessellator accepts, 1e150, so the fault shows up as a tessellation error and not as a
        // failure in the outline code.
        if (m_hugePoint)
            outline.m_top[1][0] = 1e200;
        // Leaves the bottom outline one point short of the top one, so the two can no longer be
        // paired point by point. The fault test expects this to be recorded as a geometry error.
        if (m_shortBottom)
            outline.m_bottom.pop_back();
    }
    int DrawGeometry(CRenderState& state) override
    {
        // Counted before the throw, so a failed build counts too. A draw that replays a compiled
        // list does not come through here and leaves the count alone.
        ++m_geometryDraws;
        if (m_throws)
            throw std::runtime_error("no geometry");
        return CUnbendablePart::DrawGeometry(state);
    }
    int HasThirdColour() override { return m_thirdColour != kNoColour; }
    // Writes the field directly and does not drop compiled lists, as SetColour does. Set it before
    // the part is first drawn through a list.
    void SetThirdColour(int32_t colour) { m_thirdColour = colour; }

    // The three fault switches are read while the geometry is being built, so they have to be set
    // between MakePlate and the first draw. Once a list is compiled, changing them has no effect
    // until the list is dropped.
    bool m_hugePoint = false;
    bool m_shortBottom = false;
    bool m_throws = false;
    int m_geometryDraws = 0;
};

// Channels as 0 to 255, in the order in which CountPixels meets them in the pixel buffer.
struct SRgb
{
    int r, g, b;
};

// Pure colours that only match exactly. The grey that Render clears to equals none of them, so
// background pixels never add to a count.
constexpr SRgb kWhite{255, 255, 255};
constexpr SRgb kBlack{0, 0, 0};
constexpr SRgb kCyan{0, 255, 255};
constexpr SRgb kRed{255, 0, 0};

// Counts pixels whose red, green and blue all match exactly; alpha is ignored. A shaded or blended
// near match does not count, which lets a test tell an outline from a lit surface.
int CountPixels(const std::vector<uint8_t>& pixels, SRgb colour)
{
    int count = 0;
    // Written as i + 3 < size because size() is unsigned: on an empty buffer size() - 3 would wrap
    // round to a huge number and the loop would read out of bounds.
    for (size_t i = 0; i + 3 < pixels.size(); i += 4)
        if (pixels[i] == colour.r && pixels[i + 1] == colour.g && pixels[i + 2] == colour.b)
            ++count;
    return count;
}

class DrawingTest : public GLTest
{
protected:
    void SetUp() override
    {
        GLTest::SetUp();
        // The in-memory services go in before the model and the view are created, so anything
        // those report or look up already reaches the fakes.
        m_services.Install();
        RegisterCoreClasses();
        // The error collector is one instance shared by the whole process. Clearing it here and
        // again in TearDown keeps one test's faults out of the next test's counts.
        CDrawErrors::Instance().Clear();
        m_model = std::make_unique<CModel>(&m_document);
        m_view = std::make_unique<CFakeView>(m_model.get(), &m_document);
        SetUpCamera(30);
    }
    void TearDown() override
    {
        // Parts hold on to the model they were made with, and so does the view, so both go before
        // it. The base class comes last, as it came first in SetUp.
        m_parts.clear();
        m_view.reset();
        m_model.reset();
        CDrawErrors::Instance().Clear();
        // m_services dies with the fixture, so an empty set is installed in its place before that
        // happens.
        InstallServices({});
        GLTest::TearDown();
    }

    // Looking down z, tilted so that the plate's sides show too; depth test
    // and culling as the view sets them.
    void SetUpCamera(double tilt)
    {
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        glOrtho(-1, 1, -1, 1, -10, 10);
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
        glRotated(-tilt, 1, 0, 0);
        glEnable(GL_DEPTH_TEST);
        // With GL_LEQUAL a fragment at the same depth as the one already there still passes, so a
        // line lying on a face is not lost as it could be with GL_LESS.
        glDepthFunc(GL_LEQUAL);
        glEnable(GL_CULL_FACE);
    }

    // The fixture keeps ownership and the caller gets a plain pointer, valid until TearDown.
    // Growing the vector moves the unique_ptrs and not the plates, so pointers from earlier calls
    // stay good, as the tests with several plates need.
    CPlatePart* MakePlate(int32_t colour)
    {
        m_parts.push_back(std::make_unique<CPlatePart>(m_model.get(), colour));
        return m_parts.back().get();
    }

    // Clears colour and depth first, because tests draw several plates at the same place and old
    // depth values would hide or reveal parts of the new one. It goes through DrawCached, so a
    // first call compiles a list and a later one with the same state may replay it.
    std::vector<uint8_t> Render(CPart& part)
    {
        glClearColor(0.5f, 0.5f, 0.5f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        part.DrawCached(State());
        // Waits until the drawing commands are complete before the pixels are read back.
        glFinish();
        return m_gl->ReadPixels();
    }

    // Returns the view's own state by reference, so changes made through it last for the rest of
    // the test unless they are overwritten.
    CRenderState& State() { return m_view->m_state; }

    SMemoryServices m_services;
    CFakeDocument m_document;
    std::unique_ptr<CModel> m_model;
    std::unique_ptr<CFakeView> m_view;
    std::vector<std::unique_ptr<CPlatePart>> m_parts;
};

TEST_F(DrawingTest, EachDrawingStateCompilesItsOwnListSlot)
{
    struct SCase
    {
        uint32_t flags;
        bool selected;
        bool transparent;
        // The slot the flags must lead to. The first two cases differ only in the print preview
        // flag, and their slots, 9 and 49, differ by 40.
        int expected;
    };
    const SCase cases[] = {
        {.flags = CRenderState::kModeSemiReal, .selected = true, .transparent = false, .expected = 9},
        {.flags = CRenderState::kModeSemiReal | CRenderState::kPrintPreview,
         .selected = true,
         .transparent = false,
         .expected = 49},
        {.flags = CRenderState::kModeFlat | CRenderState::kPrinting,
         .selected = false,
         .transparent = false,
         .expected = 20},
        {.flags = CRenderState::kModeWhite | CRenderState::kPrinting,
         .selected = true,
         .transparent = false,
         .expected = 26},
        // Drawn as an outline: mode 3, not ghosted.
        {.flags = CRenderState::kModeSemiReal | CRenderState::kOutlineTransparent,
         .selected = false,
         .transparent = true,
         .expected = 3},
        {.flags = CRenderState::kModeReal | CRenderState::kFastDrawing,
         .selected = true,
         .transparent = false,
         .expected = 8},
        // Ghosted.
        {.flags = CRenderState::kModeSemiReal, .selected = false, .transparent = true, .expected = 14},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.expected);
        // A new plate for every case starts with empty slots and a zero build count, so neither
        // check below can be met by an earlier case.
        CPlatePart* part = MakePlate(0x808080);
        State() = CRenderState();
        State().m_viewFlags = c.flags;
        State().SetPartSelected(part, c.selected ? 1 : 0);
        State().SetPartTransparent(part, c.transparent ? 1 : 0);
        EXPECT_EQ(part->GetDrawState(State()), c.expected);
        part->DrawCached(State());
        // Walks all the slots and not just the expected one, so a list compiled into a wrong or an
        // additional slot fails as well.
        for (int i = 0; i < CPart::kDisplayListCount; ++i)
            EXPECT_EQ(part->GetDisplayLists()[i] != 0, i == c.expected) << "slot " << i;
        // The second draw calls the list instead of building the geometry.
        part->DrawCached(State());
        EXPECT_EQ(part->m_geometryDraws, 1);
    }
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}

TEST_F(DrawingTest, AColourChangeFreesTheListsInTheModelsNextDraw)
{
    CPlatePart* part = MakePlate(0x808080);
    part->DrawCached(State());
    // Slot 4 is where an unselected, opaque part lands with the fixture's default state. The list
    // name is saved because SetColour empties the slot, after which the part can no longer supply
    // it.
    const GLuint list = GLuint(part->GetDisplayList(4));
    ASSERT_NE(list, 0u);

    part->SetColour(0x404040);
    EXPECT_EQ(part->GetDisplayList(4), 0);
    // Queued, not freed in whatever context is current.
    EXPECT_TRUE(glIsList(list));
    EXPECT_EQ(m_model->GetQueuedListCount(), 1u);

    m_model->Draw(m_view.get());
    EXPECT_FALSE(glIsList(list));
    EXPECT_EQ(m_model->GetQueuedListCount(), 0u);
    part->DrawCached(State());
    EXPECT_NE(part->GetDisplayList(4), 0);
    // Two builds in all, one before the colour change and one after it.
    EXPECT_EQ(part->m_geometryDraws, 2);
}

TEST_F(DrawingTest, OutlineAndHighlightColoursFollowTheRenderMode)
{
    struct SCase
    {
        const char* name;
        uint32_t mode;
        int32_t colour;
        bool selected;
        // More than 20 pixels must have the present colour and none the absent one, so a case
        // fails both when the outline is missing and when it is drawn in the other colour.
        SRgb present;
        SRgb absent;
    };
    // Part colours keep red in the lowest byte, so 0x0000FF is red. In the flat mode the outline
    // contrasts with the part: 0x202020 gets white and 0xC0C0C0 gets black. The selection colour
    // is red, but cyan on a red part, where red would not stand out; in the white mode a red part
    // keeps the red highlight.
    const SCase cases[] = {
        {"flat, dark part", CRenderState::kModeFlat, 0x202020, false, kWhite, kBlack},
        {"flat, light part", CRenderState::kModeFlat, 0xC0C0C0, false, kBlack, kWhite},
        {"semi-real borders", CRenderState::kModeSemiReal, 0x808080, false, kBlack, kWhite},
        {"semi-real, red part selected", CRenderState::kModeSemiReal, 0x0000FF, true, kCyan, kRed},
        {"flat, red part selected", CRenderState::kModeFlat, 0x0000FF, true, kCyan, kRed},
        {"real, red part selected", CRenderState::kModeReal, 0x0000FF, true, kCyan, kRed},
        {"semi-real, grey part selected", CRenderState::kModeSemiReal, 0x808080, true, kRed, kCyan},
        {"white, red part selected", CRenderState::kModeWhite, 0x0000FF, true, kRed, kCyan},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        CPlatePart* part = MakePlate(c.colour);
        State().m_viewFlags = c.mode;
        State().SetPartSelected(part, c.selected ? 1 : 0);
        const std::vector<uint8_t> pixels = Render(*part);
        EXPECT_GT(CountPixels(pixels, c.present), 20);
        EXPECT_EQ(CountPixels(pixels, c.absent), 0);
    }
}

TEST_F(DrawingTest, AnUnselectedOpaquePartHasNoOutlineInTheRealMode)
{
    CPlatePart* part = MakePlate(0x808080);
    State().m_viewFlags = CRenderState::kModeReal;
    const std::vector<uint8_t> pixels = Render(*part);
    EXPECT_EQ(CountPixels(pixels, kBlack), 0);
    EXPECT_EQ(CountPixels(pixels, kWhite), 0);
    // The part is there.
    EXPECT_NE(m_gl->ReadPixel(64, 64), m_gl->ReadPixel(0, 0));
}

TEST_F(DrawingTest, TransparentPartsAreGhostedOrOutlined)
{
    CPlatePart* part = MakePlate(0x808080);
    State().m_viewFlags = CRenderState::kModeFlat | CRenderState::kOutlineTransparent;
    State().SetPartTransparent(part, 1);
    std::vector<uint8_t> pixels = Render(*part);
    // Only the outline: the middle shows the background.
    EXPECT_GT(CountPixels(pixels, kBlack), 20);
    EXPECT_EQ(m_gl->ReadPixel(64, 64), m_gl->ReadPixel(0, 0));
    EXPECT_TRUE(part->IsDrawnAsOutline(State()));
    EXPECT_FALSE(part->IsDrawnGhosted(State()));

    // Assigning the flags drops kOutlineTransparent while the part stays marked transparent, so
    // the same part changes from outlined to ghosted.
    State().m_viewFlags = CRenderState::kModeFlat;
    EXPECT_FALSE(part->IsDrawnAsOutline(State()));
    EXPECT_TRUE(part->IsDrawnGhosted(State()));
    pixels = Render(*part);
    EXPECT_EQ(m_gl->ReadPixel(64, 64), m_gl->ReadPixel(0, 0));
    EXPECT_GT(CountPixels(pixels, kBlack), 0);
}

TEST_F(DrawingTest, AHiddenPartDrawsAndCompilesNothing)
{
    CPlatePart* part = MakePlate(0x808080);
    State().SetHiddenPart(part, 1);
    // Hiding is not a failure: the call still returns 1, although it neither builds geometry nor
    // fills a slot.
    EXPECT_EQ(part->DrawCached(State()), 1);
    EXPECT_EQ(part->m_geometryDraws, 0);
    for (int i = 0; i < CPart::kDisplayListCount; ++i)
        EXPECT_EQ(part->GetDisplayLists()[i], 0);
}

// Faults while a list is compiled are collected, never thrown or shown, and
// the list is always closed: an open one would nest the next compilation.
TEST_F(DrawingTest, FaultsInsideACompilationAreCollectedAndReportedOnce)
{
    CPlatePart* huge = MakePlate(0x808080);
    huge->m_hugePoint = true;
    CPlatePart* shortBottom = MakePlate(0x808080);
    shortBottom->m_shortBottom = true;
    CPlatePart* throwing = MakePlate(0x808080);
    throwing->m_throws = true;

    for (CPlatePart* part : {huge, shortBottom, throwing})
    {
        EXPECT_NO_THROW(part->DrawCached(State()));
        // Starts at -1 so that a query that writes nothing cannot pass for the 0 that means no
        // list is being compiled.
        GLint open = -1;
        glGetIntegerv(GL_LIST_INDEX, &open);
        EXPECT_EQ(open, 0);
    }
    EXPECT_TRUE(m_services.messages.m_shown.empty());
    const auto& errors = CDrawErrors::Instance().GetErrors();
    // An assertion and not an expectation, since the lines below index the three entries. They
    // stand in the order in which the parts were drawn.
    ASSERT_EQ(errors.size(), 3u);
    EXPECT_EQ(errors[0].kind, CDrawErrors::EKind::tessellation);
    EXPECT_EQ(errors[1].kind, CDrawErrors::EKind::geometry);
    EXPECT_EQ(errors[2].what, "no geometry");

    // A sound part compiles after them as usual.
    CPlatePart* sound = MakePlate(0x808080);
    sound->DrawCached(State());
    EXPECT_NE(sound->GetDisplayList(4), 0);
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));

    // All three errors go into a single message. Reporting uses them up, so the second call
    // returns false and shows nothing more.
    EXPECT_TRUE(CDrawErrors::Instance().Report());
    ASSERT_EQ(m_services.messages.m_shown.size(), 1u);
    EXPECT_NE(m_services.messages.m_shown[0].text.find(u"Tesselation error"), std::u16string::npos);
    EXPECT_FALSE(CDrawErrors::Instance().Report());
    EXPECT_EQ(m_services.messages.m_shown.size(), 1u);
}

TEST_F(DrawingTest, TheSelectionPassDrawsWithoutCompiling)
{
    CPlatePart* part = MakePlate(0x808080);
    GLuint buffer[64] = {};
    // OpenGL requires the buffer to be set before selection mode is entered. With one name on the
    // stack a hit record takes four entries: the name count, the nearest and farthest depth, then
    // the name. That is why the part id is read from buffer[3].
    glSelectBuffer(64, buffer);
    glRenderMode(GL_SELECT);
    State().m_viewFlags |= CRenderState::kPicking;
    part->DrawCached(State());
    // Leaving selection mode is what returns the number of hit records, so this call ends the pass
    // and yields its result at once.
    const GLint hits = glRenderMode(GL_RENDER);
    ASSERT_EQ(hits, 1);
    EXPECT_EQ(buffer[3], GLuint(part->GetPartId()));
    EXPECT_EQ(part->GetDisplayList(4), 0);

    // A list compiled on screen carries the names into the selection pass.
    State().m_viewFlags &= ~CRenderState::kPicking;
    part->DrawCached(State());
    ASSERT_NE(part->GetDisplayList(4), 0);
    glSelectBuffer(64, buffer);
    glRenderMode(GL_SELECT);
    State().m_viewFlags |= CRenderState::kPicking;
    part->DrawCached(State());
    ASSERT_EQ(glRenderMode(GL_RENDER), 1);
    EXPECT_EQ(buffer[3], GLuint(part->GetPartId()));
    // One build for the first selection pass, which left no list behind, and one for the
    // compilation on screen. The second selection pass replays that list and adds none.
    EXPECT_EQ(part->m_geometryDraws, 2);
}

// A part built from the primitives the families use, in one list.
class CBoltLikePart : public CPlatePart
{
public:
    using CPlatePart::CPlatePart;
    int DrawGeometry(CRenderState& state) override
    {
        // Empties the name stack before the single push, so records made by these primitives carry
        // one name, the part id. The commands are compiled into the list and so take effect again
        // on each replay.
        glInitNames();
        glPushName(GLuint(GetPartId()));
        DrawCylinder(state, -0.1, 0.3, 0.3, 0.1, 3, 0, 6, 0);
        DrawThread(state, 0.1, 0.15, 0.5, 4, 12, 1, 1, 0, 0);
        DrawDisk(state, 0.05, 0.3, 1, 1, 16, 0, 0);
        DrawCircle(0.4, 12);
        // Calls past CPlatePart, so m_geometryDraws stays at zero for this class and cannot be
        // used to count its builds.
        CUnbendablePart::DrawGeometry(state);
        return 1;
    }
};

// Mixed runs of primitives in one display list once crashed the selection
// pass replaying them.
TEST_F(DrawingTest, ListsOfMixedPrimitivesReplayInTheSelectionPass)
{
    m_parts.push_back(std::make_unique<CBoltLikePart>(m_model.get(), 0x808080));
    CPart* part = m_parts.back().get();
    for (uint32_t mode : {CRenderState::kModeSemiReal, CRenderState::kModeFlat, CRenderState::kModeReal})
    {
        SCOPED_TRACE(mode);
        // A plain assignment also removes the kPicking flag left by the previous round; without
        // that the draw below would not compile a list.
        State().m_viewFlags = mode;
        part->DrawCached(State());
        ASSERT_NE(part->GetDisplayList(part->GetDrawState(State())), 0);
        GLuint buffer[64] = {};
        glSelectBuffer(64, buffer);
        glRenderMode(GL_SELECT);
        State().m_viewFlags |= CRenderState::kPicking;
        part->DrawCached(State());
        // A record each time the names change; every one names the part.
        const GLint hits = glRenderMode(GL_RENDER);
        // glRenderMode returns -1 when the records overflow the buffer, which this check refuses
        // too. The 64 entries hold 16 records of one name each.
        ASSERT_GE(hits, 1);
        for (GLint hit = 0, at = 0; hit < hits; ++hit, at += 4)
        {
            // The step of four entries per record holds only while each record has exactly one
            // name, so a different count has to stop the test before the next record is misread.
            ASSERT_EQ(buffer[at], 1u);
            EXPECT_EQ(buffer[at + 3], GLuint(part->GetPartId()));
        }
    }
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}

TEST_F(DrawingTest, DrawCylinderRestoresTheStateItChanges)
{
    CPlatePart* part = MakePlate(0x808080);
    State().m_viewFlags = CRenderState::kModeFlat;
    // Runs with culling both off and on, because a function that simply switched it to a fixed
    // value at the end would pass one of the two.
    for (bool culling : {false, true})
    {
        SCOPED_TRACE(culling);
        if (culling)
            glEnable(GL_CULL_FACE);
        else
            glDisable(GL_CULL_FACE);
        glLightModeli(GL_LIGHT_MODEL_TWO_SIDE, 0);
        float before[16];
        glGetFloatv(GL_MODELVIEW_MATRIX, before);
        // Widening upwards: drawn turned over, two-sided, without culling.
        part->DrawCylinder(State(), 0.25, 0.1, 0.3, 0.5, 3, 0, 16, 0);
        part->DrawCylinder(State(), 0.25, 0.3, 0.1, 0.5, 3, 1, 16, 1);
        EXPECT_EQ(glIsEnabled(GL_CULL_FACE) == GL_TRUE, culling);
        GLint twoSided = -1;
        glGetIntegerv(GL_LIGHT_MODEL_TWO_SIDE, &twoSided);
        EXPECT_EQ(twoSided, 0);
        float after[16];
        glGetFloatv(GL_MODELVIEW_MATRIX, after);
        EXPECT_TRUE(MatricesEqual(before, after));
    }
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}

TEST(ThreadHelixTest, PointCountsAndHeights)
{
    CPart::SThreadHelix helix;
    // One turn of 16 segments gives (1 + 1) * 16 = 32 crest points and (1 + 2) * 16 = 48 root
    // points. The call below with 3 turns of 20 gives 4 * 20 = 80 and 5 * 20 = 100.
    CPart::BuildThreadHelix(0.0625, 0.078125, 0.5, 1, 16, 0, helix);
    ASSERT_EQ(helix.crest.size(), 32u);
    EXPECT_EQ(helix.root.size(), 48u);
    EXPECT_EQ(helix.innerNormals.size(), 32u);
    EXPECT_EQ(helix.outerNormals.size(), 32u);
    // The crest climbs from the root radius to the crest and back down,
    // ending at the full length; the root's first and last rings are flat.
    EXPECT_NEAR(std::hypot(helix.crest[0][0], helix.crest[0][1]), 0.0625, 1e-12);
    EXPECT_NEAR(std::hypot(helix.crest[16][0], helix.crest[16][1]), 0.078125, 1e-12);
    EXPECT_NEAR(helix.crest.back()[2], 0.5, 1e-12);
    // One turn climbs 0.5 over 16 segments, or 0.03125 a segment. The first crest point sits half
    // a segment up, at 0.015625.
    EXPECT_NEAR(helix.crest[0][2], 0.5 / 16 / 2, 1e-12);
    // Index 15 is the last point of the first root ring, at height 0, and index 32 is the first
    // point of the last ring, at the full length.
    EXPECT_EQ(helix.root[15][2], 0.0);
    EXPECT_NEAR(helix.root[32][2], 0.5, 1e-12);
    EXPECT_NEAR(helix.root.back()[2], 0.5, 1e-12);
    for (const CPoint3& n : helix.innerNormals)
        EXPECT_NEAR(std::hypot(n[0], n[1], n[2]), 1.0, 1e-12);

    CPart::BuildThreadHelix(0.0625, 0.078125, 0.5, 3, 20, 1, helix);
    EXPECT_EQ(helix.crest.size(), 80u);
    EXPECT_EQ(helix.root.size(), 100u);
    // Inside a hole the normals face the axis.
    EXPECT_LT(helix.innerNormals[0][0], 0);

    // The helix still holds the points of the call before, so finding it empty shows that old
    // contents are cleared even when there are no turns to build.
    for (int turns : {0, -3})
    {
        CPart::BuildThreadHelix(0.0625, 0.078125, 0.5, turns, 16, 0, helix);
        EXPECT_TRUE(helix.crest.empty());
        EXPECT_TRUE(helix.root.empty());
    }
}

// Three single-triangle groups side by side, in their own vertex arrays.
struct SMeshData
{
    double vertices[3][9] = {
        {-0.9, -0.3, 0, -0.4, -0.3, 0, -0.65, 0.3, 0},
        {-0.25, -0.3, 0, 0.25, -0.3, 0, 0, 0.3, 0},
        {0.4, -0.3, 0, 0.9, -0.3, 0, 0.65, 0.3, 0},
    };
    float normals[3] = {0, 0, 1};
    // Pairs of a vertex index and a normal index, one pair per corner. All three corners share the
    // single normal 0.
    int32_t corners[6] = {0, 0, 1, 0, 2, 0};
};

class MeshDrawingTest : public DrawingTest
{
protected:
    void SetUp() override
    {
        DrawingTest::SetUp();
        // Looks straight down z, so that the triangles' coordinates map directly to the pixels
        // GroupColour reads. SetUpCamera turns culling on, so switching it off has to come after
        // this call.
        SetUpCamera(0);
        glDisable(GL_CULL_FACE);
    }
    // The groups are given pointers into m_data, a fixture member that outlives any mesh a test
    // body creates.
    std::unique_ptr<CMesh> MakeMesh()
    {
        std::vector<CMesh::SGroup> groups;
        for (const auto& vertices : m_data.vertices)
            groups.push_back({vertices, 3, m_data.normals, 1, m_data.corners, 1});
        return std::make_unique<CMesh>(groups, CMesh::EUnit::inch);
    }
    std::vector<uint8_t> RenderMesh(CPart& part, CMesh& mesh, int trailingGroups)
    {
        glClearColor(0.5f, 0.5f, 0.5f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        // Draws the mesh directly and not through DrawCached, so the part supplies its colours and
        // state but none of its lists.
        mesh.Draw(part, State(), trailingGroups, 1);
        glFinish();
        return m_gl->ReadPixels();
    }
    // The colour in the middle of group g's triangle.
    uint32_t GroupColour(int g) { return m_gl->ReadPixel(int(64 + 64 * 0.65 * (g - 1)), 64) & 0xFFFFFF; }

    SMeshData m_data;
};

TEST_F(MeshDrawingTest, TrailingGroupsTakeTheThirdColourOnlyWhenThereIsOne)
{
    State().m_viewFlags = CRenderState::kModeFlat;
    std::unique_ptr<CMesh> mesh = MakeMesh();
    ASSERT_TRUE(mesh->IsValid());
    CPlatePart* plain = MakePlate(0x00C000);
    RenderMesh(*plain, *mesh, 2);
    for (int g = 0; g < 3; ++g)
        EXPECT_EQ(GroupColour(g), 0x01C001u) << g;

    CPlatePart* coloured = MakePlate(0x00C000);
    coloured->SetThirdColour(0xC00000);
    RenderMesh(*coloured, *mesh, 2);
    EXPECT_EQ(GroupColour(0), 0x01C001u);
    // With two trailing groups out of three, groups 1 and 2 take the third colour and group 0
    // keeps the part's own.
    EXPECT_EQ(GroupColour(1), 0xC00101u);
    EXPECT_EQ(GroupColour(2), 0xC00101u);
}

TEST_F(MeshDrawingTest, EveryGroupOutlinesItsOwnEdgesOnce)
{
    State().m_viewFlags = CRenderState::kModeFlat;
    std::unique_ptr<CMesh> mesh = MakeMesh();
    // Edge flags are not worked out when the mesh is built; the first draw that needs them does
    // it, as the check after rendering shows.
    EXPECT_TRUE(mesh->AreEdgeFlagsPending());
    CPlatePart* part = MakePlate(0xC0C0C0);
    const std::vector<uint8_t> pixels = RenderMesh(*part, *mesh, 0);
    EXPECT_FALSE(mesh->AreEdgeFlagsPending());
    // Black edges in each third of the picture: every group's edges lie
    // round its own triangle.
    for (int third = 0; third < 3; ++third)
    {
        int count = 0;
        // Multiplying before dividing makes each third end where the next begins, so no column is
        // skipped or counted twice. Each triangle lies wholly inside its own third of the view.
        for (int y = 0; y < kHeight; ++y)
            for (int x = third * kWidth / 3; x < (third + 1) * kWidth / 3; ++x)
            {
                const uint8_t* p = &pixels[size_t(y * kWidth + x) * 4];
                count += p[0] == 0 && p[1] == 0 && p[2] == 0;
            }
        EXPECT_GT(count, 20) << third;
    }
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}

TEST(MeshTest, IndicesOutsideTheTablesAreRefusedUpFront)
{
    SMeshData data;
    // There are three vertices and one normal, so vertex 3 and normal 1 are each the first index
    // past the end of their table. The third set has a negative vertex index.
    int32_t badVertex[6] = {0, 0, 1, 0, 3, 0};
    int32_t badNormal[6] = {0, 0, 1, 1, 2, 0};
    int32_t negative[6] = {0, 0, -1, 0, 2, 0};
    for (int32_t* corners : {badVertex, badNormal, negative})
    {
        CMesh mesh({{data.vertices[0], 3, data.normals, 1, data.corners, 1},
                    {data.vertices[1], 3, data.normals, 1, corners, 1}},
                   CMesh::EUnit::centimetre);
        EXPECT_FALSE(mesh.IsValid());
        EXPECT_NE(mesh.GetFault().find("mesh group 1"), std::string::npos);
        // One bad group empties the whole mesh, even though group 0 is sound. The fault text
        // counts groups from zero, so the second one is called group 1.
        EXPECT_EQ(mesh.GetGroupCount(), 0);
    }
    CMesh missing({{nullptr, 3, data.normals, 1, data.corners, 1}}, CMesh::EUnit::inch);
    EXPECT_FALSE(missing.IsValid());

    CMesh good({{data.vertices[0], 3, data.normals, 1, data.corners, 1}}, CMesh::EUnit::metre);
    EXPECT_TRUE(good.IsValid());
    EXPECT_EQ(good.GetTriangleCount(), 1);
    // Can be called without drawing and so needs no GL context. A lone triangle shares no edge
    // with a neighbour, so its first edge is flagged as part of the outline.
    good.PrepareEdgeFlags();
    ASSERT_NE(good.GetEdgeFlags()[0], nullptr);
    EXPECT_EQ(good.GetEdgeFlags()[0][0], 1);
}

TEST(MeshTest, UnitsScaleToInches)
{
    EXPECT_DOUBLE_EQ(CMesh::ScaleToInches(CMesh::EUnit::inch), 1.0);
    // An inch is exactly 2.54 centimetres, so this is 1 / 2.54; the millimetre and metre factors
    // are the same value divided and multiplied by powers of ten.
    EXPECT_DOUBLE_EQ(CMesh::ScaleToInches(CMesh::EUnit::centimetre), 0.39370078740157477);
    EXPECT_DOUBLE_EQ(CMesh::ScaleToInches(CMesh::EUnit::millimetre), 0.03937007874015748);
    EXPECT_DOUBLE_EQ(CMesh::ScaleToInches(CMesh::EUnit::metre), 39.37007874015748);
}

} // namespace
