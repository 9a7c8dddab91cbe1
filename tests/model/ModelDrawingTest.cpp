// The model's selection in a view and its drawing: the step player's partial
// drawing, translucent parts last, the redraw list, the selection pivot, and
// picking by selection buffer and by pixel colour on the offscreen context.

#include "model/Model.h"

#include <gtest/gtest.h>

#include <GL/gl.h>
#include <GL/glu.h>

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include "framework/Culling.h"
#include "framework/Geometry.h"
#include "framework/Part.h"
#include "framework/RenderState.h"
#include "framework/SelectorOwner.h"
#include "framework/UnbendablePart.h"
#include "model/CoreClasses.h"
#include "model/Engagement.h"
#include "model/Unit.h"
#include "platform/MemoryServices.h"
#include "tests/support/FakeView.h"
#include "tests/support/GLContext.h"

namespace
{

// A square plate that notes every draw in a shared log.
class CLogPart : public CUnbendablePart
{
public:
    // Default member initialisers run before this body, so Init already sees the values set below,
    // and any virtual call it makes resolves to this class's overrides.
    CLogPart(CModel* model, std::vector<CPart*>* log) : CUnbendablePart(model), m_log(log) { Init(model, 0); }
    int GetCatalogueIndex() override { return 0; }
    int DrawCached(CRenderState& state) override
    {
        // The part is logged before the geometry flag is looked at, so the log shows what the
        // model chose to draw even when nothing reaches the screen. With the flag off the plate
        // makes no GL calls and reports 1, which lets the first fixture do without a context.
        m_log->push_back(this);
        return m_drawGeometry ? CUnbendablePart::DrawCached(state) : 1;
    }
    void BuildOutline(COutline& outline, CPointArray& normals) override
    {
        AddRoundedRectangle(0.6, 0.6, 0.05, 0.1, outline, normals, 0);
    }
    int IsTranslucent() override { return m_translucent; }
    int IsScrew() override { return m_screw; }
    double GetBoundingRadius() override
    {
        // The count lets a test tell whether the model asked for the bounds again or reused what
        // it had worked out earlier.
        ++m_radiusAsked;
        return m_radius;
    }
    void DrawSelectors(CView* view) override
    {
        // Counted even when nothing is drawn, so handle drawing can be checked without a context.
        ++m_selectorDraws;
        if (m_drawGeometry)
            CUnbendablePart::DrawSelectors(view);
    }
    void MoveTo(double x, double y, double z)
    {
        // The matrix is column-major, as in OpenGL, with the translation in elements 12 to 14. It
        // replaces the whole matrix, so a move is to an absolute place and drops any earlier turn.
        float m[16];
        SetIdentityF(m);
        m[12] = float(x);
        m[13] = float(y);
        m[14] = float(z);
        SetMatrix(m);
    }

    // Points at the fixture's vector, so the log must outlive the part.
    std::vector<CPart*>* m_log;
    bool m_drawGeometry = false;
    int m_translucent = 0;
    int m_screw = 0;
    int m_selectorDraws = 0;
    // The framework's default: the part reaches everywhere.
    double m_radius = 50;
    int m_radiusAsked = 0;
};

class ModelDrawingTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_services.Install();
        RegisterCoreClasses();
        m_model = std::make_unique<CModel>(&m_document);
        m_view = std::make_unique<CFakeView>(m_model.get(), &m_document);
    }
    void TearDown() override
    {
        // The view holds a plain pointer to the model, so it goes first. The services are replaced
        // by an empty set last, once the model is gone but while the fixture member that supplied
        // them still exists.
        m_view.reset();
        m_model.reset();
        InstallServices({});
    }

    // Parts entered oldest first: m_parts[0] is the oldest.
    void AddParts(int count)
    {
        // The fixture keeps plain pointers and never deletes the parts; they are handed over to
        // the model by AddToModel.
        for (int i = 0; i < count; ++i)
        {
            auto* part = new CLogPart(m_model.get(), &m_log);
            part->AddToModel(m_model.get());
            m_parts.push_back(part);
        }
        // Starts each test with an empty redraw list, so that what is found there later comes from
        // the test's own steps and not from adding the parts.
        m_model->ClearRedrawList();
    }
    // Keeps the order of the indexes given, because the result is compared with the log, where
    // order is the order of drawing.
    std::vector<CPart*> Oldest(std::initializer_list<int> indexes)
    {
        std::vector<CPart*> parts;
        for (int i : indexes)
            parts.push_back(m_parts[size_t(i)]);
        return parts;
    }
    // Returns a reference, so flags set through it are the ones the next draw reads.
    CRenderState& State() { return m_view->m_state; }
    bool IsSelected(int i) { return State().IsPartSelected(m_parts[size_t(i)]); }

    SMemoryServices m_services;
    CFakeDocument m_document;
    std::unique_ptr<CModel> m_model;
    std::unique_ptr<CFakeView> m_view;
    std::vector<CLogPart*> m_parts;
    std::vector<CPart*> m_log;
};

TEST_F(ModelDrawingTest, TheStepPlayerDrawsTheOldestPartsUpToItsStep)
{
    AddParts(10);
    // The step and drawn values go into the player before the draw. Afterwards both of its step
    // fields must hold storedStep, which is the step once negative and too large values have been
    // resolved.
    struct SCase
    {
        int32_t step;
        int32_t drawn;
        bool preserved;
        bool picking;
        std::vector<int> expected;
        int32_t storedStep;
    };
    // With ten parts, step -2 resolves to 9 and leaves out the newest part. Step 12 is past the
    // end and is stored as -1, the value for the whole model. Step 0 is a real step that draws
    // nothing.
    const std::vector<SCase> cases = {
        {3, -1, false, false, {0, 1, 2}, 3},
        {-2, -1, false, false, {0, 1, 2, 3, 4, 5, 6, 7, 8}, 9},
        {12, -1, false, false, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, -1},
        {-1, -1, false, false, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, -1},
        {0, -1, false, false, {}, 0},
        // Stepping on over the kept picture draws only the new parts...
        {5, 3, true, false, {3, 4}, 5},
        // ...but only where the picture is kept, and never in a pick.
        {5, 3, false, false, {0, 1, 2, 3, 4}, 5},
        {5, 3, true, true, {0, 1, 2, 3, 4}, 5},
        // Stepping back draws from the start.
        {2, 5, true, false, {0, 1}, 2},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "step " << c.step << " drawn " << c.drawn);
        CModel::SPlayerState player;
        player.m_playerStep = c.step;
        player.m_drawnStep = c.drawn;
        player.m_framePreserved = c.preserved;
        // The flags are assigned outright, not added to, so the picking bit of one case does not
        // carry over into the next.
        State().m_viewFlags = CRenderState::kModeSemiReal | (c.picking ? CRenderState::kPicking : 0);
        m_log.clear();
        EXPECT_TRUE(m_model->Draw(m_view.get(), &player));
        std::vector<CPart*> expected;
        for (int i : c.expected)
            expected.push_back(m_parts[size_t(i)]);
        EXPECT_EQ(m_log, expected);
        EXPECT_EQ(player.m_playerStep, c.storedStep);
        EXPECT_EQ(player.m_drawnStep, c.storedStep);
    }

    // The query must agree with the table above: going from 3 to 5 qualifies only once the frame
    // is marked as preserved. The last case left the picking bit off, so picking does not affect
    // these answers.
    CModel::SPlayerState player;
    player.m_playerStep = 5;
    player.m_drawnStep = 3;
    EXPECT_FALSE(m_model->CanDrawIncrementally(m_view.get(), &player));
    player.m_framePreserved = true;
    EXPECT_TRUE(m_model->CanDrawIncrementally(m_view.get(), &player));
    // A drawn step of -1 gives no earlier step to continue from, so the draw has to start over.
    player.m_drawnStep = -1;
    EXPECT_FALSE(m_model->CanDrawIncrementally(m_view.get(), &player));
    // -2 means one fewer than the part count here too.
    player.m_playerStep = -2;
    // Ten parts make -2 mean step 9, one ahead of the 8 already drawn. Comparing the raw -2 with 8
    // would look like a step back.
    player.m_drawnStep = 8;
    EXPECT_TRUE(m_model->CanDrawIncrementally(m_view.get(), &player));
    EXPECT_FALSE(m_model->CanDrawIncrementally(m_view.get(), nullptr));
}

// Step 3 ends with the third oldest part, index 2. Drawing with the request set selects that part,
// drops the earlier selection of part 7 and clears the request, so a later draw does not select
// again.
TEST_F(ModelDrawingTest, TheStepsPartBecomesTheOnlySelection)
{
    AddParts(10);
    m_parts[7]->Select(m_view.get(), 1);
    CModel::SPlayerState player;
    player.m_playerStep = 3;
    player.m_selectStepPart = true;
    m_model->Draw(m_view.get(), &player);
    EXPECT_EQ(State().m_selected.size(), 1u);
    EXPECT_TRUE(IsSelected(2));
    EXPECT_FALSE(player.m_selectStepPart);

    // A step with no part keeps the request for later.
    player.m_playerStep = 0;
    player.m_selectStepPart = true;
    m_model->Draw(m_view.get(), &player);
    EXPECT_TRUE(player.m_selectStepPart);
    EXPECT_TRUE(IsSelected(2));
}

// Drawing takes two rounds, and within each the parts keep their oldest-first order. With 0 and 3
// translucent, the five parts come out as 1, 2, 4 and then 0, 3.
TEST_F(ModelDrawingTest, TranslucentPartsAreDrawnAfterEveryOpaquePart)
{
    AddParts(5);
    m_parts[0]->m_translucent = 1;
    m_parts[3]->m_translucent = 1;
    m_model->Draw(m_view.get());
    EXPECT_EQ(m_log, Oldest({1, 2, 4, 0, 3}));

    // The step's part too, when it is translucent.
    CModel::SPlayerState player;
    // Step 4 covers parts 0 to 3, so part 3 is the step's own part; it still waits for the opaque
    // 1 and 2 and comes after the older translucent 0.
    player.m_playerStep = 4;
    m_log.clear();
    m_model->Draw(m_view.get(), &player);
    EXPECT_EQ(m_log, Oldest({1, 2, 0, 3}));
}

TEST_F(ModelDrawingTest, HandlesAreDrawnForASingleSelectionOnly)
{
    AddParts(3);
    m_parts[1]->Select(m_view.get(), 1);
    m_model->Draw(m_view.get());
    EXPECT_EQ(m_parts[1]->m_selectorDraws, 1);
    // Selecting through the part adds to the selection, so two parts are now selected. The sum
    // stays at the 1 from the first draw because the second draw shows no handles.
    m_parts[2]->Select(m_view.get(), 1);
    m_model->Draw(m_view.get());
    EXPECT_EQ(m_parts[1]->m_selectorDraws + m_parts[2]->m_selectorDraws, 1);
}

TEST_F(ModelDrawingTest, TheRedrawListDrawsOnlyWhatWasQueued)
{
    AddParts(4);
    EXPECT_FALSE(m_model->DrawRedrawList(m_view.get()));
    // A mark without a part makes the next call return true although there is nothing to draw, so
    // the return value tells that a redraw was asked for, not that parts were drawn.
    m_model->MarkRedraw();
    EXPECT_TRUE(m_model->DrawRedrawList(m_view.get()));
    EXPECT_TRUE(m_log.empty());

    m_model->Select(m_view.get(), m_parts[2], 1);
    EXPECT_TRUE(m_model->DrawRedrawList(m_view.get()));
    EXPECT_EQ(m_log, Oldest({2}));
    EXPECT_TRUE(m_model->GetRedrawList().empty());

    // Selecting another queues the one that lost its selection too.
    m_log.clear();
    // Mode 1 replaces the selection, so part 2 changes its look as well as part 0. The part that
    // lost the selection was queued first and is drawn first.
    m_model->Select(m_view.get(), m_parts[0], 1);
    m_model->DrawRedrawList(m_view.get());
    EXPECT_EQ(m_log, Oldest({2, 0}));
}

// The last argument of Select decides the outcome: 1 replaces the selection, 2 adds to it, and a
// null part with 0 clears it.
TEST_F(ModelDrawingTest, SelectingReplacesOrAddsAndDropsTheViewsUnit)
{
    AddParts(4);
    m_model->Select(m_view.get(), m_parts[0], 1);
    m_model->Select(m_view.get(), m_parts[1], 1);
    EXPECT_FALSE(IsSelected(0));
    EXPECT_TRUE(IsSelected(1));
    m_model->Select(m_view.get(), m_parts[2], 2);
    EXPECT_TRUE(IsSelected(1));
    EXPECT_TRUE(IsSelected(2));
    EXPECT_EQ(m_model->CountSelected(m_view.get()), 2);
    // The list runs newest first.
    EXPECT_EQ(m_model->GetFirstSelected(m_view.get()), m_parts[2]);
    // The flag asks for the selected part after the first one: here part 1, and null further down
    // when a single part is selected.
    EXPECT_EQ(m_model->GetFirstSelected(m_view.get(), true), m_parts[1]);

    // With a unit or handles on, everything is drawn again, so nothing is queued.
    m_model->Select(m_view.get(), m_parts[1], 1);
    // The unit lives on the stack and the view holds a bare pointer to it. The Select call below
    // must reset that pointer, which the check on m_currentUnit confirms.
    CUnit unit;
    m_view->m_currentUnit = &unit;
    State().m_handleMode = 1;
    m_model->ClearRedrawList();
    m_model->Select(m_view.get(), m_parts[3], 1);
    EXPECT_EQ(m_view->m_currentUnit, nullptr);
    EXPECT_TRUE(m_model->GetRedrawList().empty());
    EXPECT_EQ(m_model->CountSelected(m_view.get()), 1);
    EXPECT_TRUE(m_model->HasSingleSelection(m_view.get()));
    // The index counts from the newest part, so part 3, added last, is at 0. With nothing selected
    // the answer is -1.
    EXPECT_EQ(m_model->GetSelectInPartsListIndex(m_view.get()), 0);
    EXPECT_EQ(m_model->GetFirstSelected(m_view.get(), true), nullptr);

    m_model->Select(m_view.get(), nullptr, 0);
    EXPECT_EQ(m_model->CountSelected(m_view.get()), 0);
    EXPECT_EQ(m_model->GetFirstSelected(m_view.get()), nullptr);
    EXPECT_EQ(m_model->GetSelectInPartsListIndex(m_view.get()), -1);

    // The screw query looks at the selected part alone: part 1 is a screw from here on, but is not
    // returned while part 0 is the selection.
    m_parts[1]->m_screw = 1;
    m_model->Select(m_view.get(), m_parts[0], 1);
    EXPECT_EQ(m_model->GetSelectedScrew(m_view.get()), nullptr);
    m_model->Select(m_view.get(), m_parts[1], 1);
    EXPECT_EQ(m_model->GetSelectedScrew(m_view.get()), m_parts[1]);
}

TEST_F(ModelDrawingTest, ARectangleSelectsMastersOnceAndShiftKeepsTheSelection)
{
    AddParts(4);
    // Parts 2 and 3 are pieces fastened to part 1.
    for (int i : {2, 3})
    {
        m_parts[size_t(i)]->SetMaster(m_parts[1]);
        m_parts[size_t(i)]->SetAttachmentMode(CPart::kSlave);
    }
    m_model->Select(m_view.get(), m_parts[0], 1);
    // Both pieces lead to the same master, which must end up selected although it is reached
    // twice; toggling it per hit would turn it off again. The null entry must be skipped.
    std::vector<CSelectableObject*> hits = {m_parts[2], m_parts[3], nullptr};
    m_model->SelectList(m_view.get(), hits, kMouseShiftKey);
    EXPECT_TRUE(IsSelected(0));
    EXPECT_TRUE(IsSelected(1));
    EXPECT_FALSE(IsSelected(2));
    EXPECT_FALSE(IsSelected(3));

    // Without shift the earlier selection is dropped, and a hit on one piece still selects its
    // master rather than the piece.
    m_model->SelectList(m_view.get(), {m_parts[2]}, 0);
    EXPECT_FALSE(IsSelected(0));
    EXPECT_TRUE(IsSelected(1));
}

TEST_F(ModelDrawingTest, SelectAllAndInvertLeaveHiddenPartsAlone)
{
    AddParts(4);
    // Part 3 is selected before it is hidden, and is expected to be unselected after SelectAll.
    m_parts[3]->Select(m_view.get(), 1);
    State().SetHiddenPart(m_parts[3], 1);
    State().SetHiddenPart(m_parts[2], 1);
    m_model->SelectAll(m_view.get());
    EXPECT_TRUE(IsSelected(0));
    EXPECT_TRUE(IsSelected(1));
    EXPECT_FALSE(IsSelected(2));
    EXPECT_FALSE(IsSelected(3));

    // Sets up all four combinations for the inversion: 0 visible and selected, 1 visible and not,
    // 2 hidden and not, 3 hidden and selected. The visible two swap, while the hidden two keep
    // what they had.
    m_parts[3]->Select(m_view.get(), 1);
    m_parts[1]->Select(m_view.get(), 0);
    m_model->InvertSelection(m_view.get());
    EXPECT_FALSE(IsSelected(0));
    EXPECT_TRUE(IsSelected(1));
    EXPECT_FALSE(IsSelected(2));
    EXPECT_TRUE(IsSelected(3));

    m_model->DeselectAll(m_view.get());
    EXPECT_EQ(m_model->CountSelected(m_view.get()), 0);
}

TEST_F(ModelDrawingTest, ThePivotIsTheMeanOriginAndHoldsWhileTheMouseIs)
{
    // An empty model has no origins to average, so the pivot must come back as the identity.
    float pivot[16];
    m_model->GetSelectionPivot(m_view.get(), pivot);
    float identity[16];
    SetIdentityF(identity);
    EXPECT_TRUE(MatricesEqual(pivot, identity));

    AddParts(3);
    m_parts[0]->MoveTo(1, 0, 0);
    m_parts[1]->MoveTo(3, 2, 0);
    m_parts[2]->MoveTo(5, 4, 6);
    // With nothing selected the mean runs over the visible parts: x is (1 + 3 + 5) / 3 = 3, y is
    // (0 + 2 + 4) / 3 = 2 and z is 6 / 3 = 2.
    m_model->GetSelectionPivot(m_view.get(), pivot);
    EXPECT_FLOAT_EQ(pivot[12], 3);
    EXPECT_FLOAT_EQ(pivot[13], 2);
    EXPECT_FLOAT_EQ(pivot[14], 2);

    m_parts[0]->Select(m_view.get(), 1);
    m_parts[1]->Select(m_view.get(), 1);
    // The first call under capture still works out a fresh pivot for the new selection, (1 + 3) /
    // 2 = 2 in x. The next call keeps that 2 although part 0 has moved, so a drag does not shift
    // its own centre.
    m_view->m_capture = true;
    m_model->GetSelectionPivot(m_view.get(), pivot);
    EXPECT_FLOAT_EQ(pivot[12], 2);
    EXPECT_FLOAT_EQ(pivot[13], 1);
    m_parts[0]->MoveTo(9, 9, 9);
    m_model->GetSelectionPivot(m_view.get(), pivot);
    EXPECT_FLOAT_EQ(pivot[12], 2);
    // Letting go of the mouse brings the mean up to date: x is (9 + 3) / 2 = 6 and y is (9 + 2) /
    // 2 = 5.5.
    m_view->m_capture = false;
    m_model->GetSelectionPivot(m_view.get(), pivot);
    EXPECT_FLOAT_EQ(pivot[12], 6);
    CTriplet point;
    m_model->GetPivotPoint(m_view.get(), point);
    EXPECT_DOUBLE_EQ(point.x, 6);
    EXPECT_DOUBLE_EQ(point.y, 5.5);

    // Nothing selected and everything hidden: the identity.
    m_model->DeselectAll(m_view.get());
    for (CLogPart* part : m_parts)
        State().SetHiddenPart(part, 1);
    m_model->GetSelectionPivot(m_view.get(), pivot);
    EXPECT_TRUE(MatricesEqual(pivot, identity));
}

// A view whose pixels are those of the offscreen context (window y down).
class CPixelView : public CFakeView
{
public:
    using CFakeView::CFakeView;
    // OpenGL counts rows from the bottom, so in the 128-pixel window row 0 at the top is read as
    // 127. Red lands in the lowest byte, which makes pure red 0x0000FF.
    uint32_t ReadPixelColour(int x, int y) override
    {
        uint8_t rgb[3] = {0, 0, 0};
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glReadPixels(x, 127 - y, 1, 1, GL_RGB, GL_UNSIGNED_BYTE, rgb);
        return uint32_t(rgb[0]) | uint32_t(rgb[1]) << 8 | uint32_t(rgb[2]) << 16;
    }
};

// Sets up a model much as the fixture above does, but on a real context and with plates that draw
// their geometry, so that pixels and selection hits can be checked.
class ModelPickingTest : public GLTest
{
protected:
    void SetUp() override
    {
        // The context has to exist before anything here calls OpenGL. TearDown runs the other way
        // round, so the view and model go while the context is still there.
        GLTest::SetUp();
        m_services.Install();
        RegisterCoreClasses();
        m_model = std::make_unique<CModel>(&m_document);
        m_view = std::make_unique<CPixelView>(m_model.get(), &m_document);
        for (int i = 0; i < 3; ++i)
        {
            auto* part = new CLogPart(m_model.get(), &m_log);
            part->m_drawGeometry = true;
            part->AddToModel(m_model.get());
            m_parts.push_back(part);
        }
        // Two plates over each other in the middle, the nearer one newer;
        // one to the side.
        m_parts[0]->MoveTo(0, 0, -1);
        // The camera's model view is the identity and looks down the negative z axis, so z = 1 is
        // nearer than z = -1.
        m_parts[1]->MoveTo(0, 0, 1);
        m_parts[2]->MoveTo(-0.6, -0.6, 0);
        glEnable(GL_DEPTH_TEST);
        glDepthFunc(GL_LEQUAL);
        glEnable(GL_CULL_FACE);
    }
    void TearDown() override
    {
        m_view.reset();
        m_model.reset();
        InstallServices({});
        GLTest::TearDown();
    }

    // The view spans -1 to 1 over 128 pixels, so a world point lands at window x = 64 + 64x and y
    // = 64 - 64y; (-0.6, -0.6) comes to about (26, 102). A null pointer gives the whole view,
    // otherwise the projection narrows to a tenth of a pixel about the point.
    void Camera(const GLint* pickAt)
    {
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        if (pickAt)
        {
            GLint viewport[4];
            glGetIntegerv(GL_VIEWPORT, viewport);
            // Must come before glOrtho, so that it acts on the already projected picture. The y is
            // flipped with 128 and not 127 because this is a position in the window and not a
            // pixel row.
            gluPickMatrix(pickAt[0], 128 - pickAt[1], 0.1, 0.1, viewport);
        }
        glOrtho(-1, 1, -1, 1, -10, 10);
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
    }
    void DrawScreen()
    {
        Camera(nullptr);
        // Grey differs from both the red and the black of the engagement lines, so either shows up
        // against it.
        glClearColor(0.5f, 0.5f, 0.5f, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        m_view->m_state.m_viewFlags &= ~CRenderState::kPicking;
        m_model->Draw(m_view.get());
        glFinish();
    }
    std::vector<CSelectableObject*> Pick(int x, int y)
    {
        std::vector<GLuint> buffer(512);
        // OpenGL wants the selection buffer set before select mode is entered.
        glSelectBuffer(GLsizei(buffer.size()), buffer.data());
        glRenderMode(GL_SELECT);
        const GLint at[2] = {x, y};
        Camera(at);
        m_view->m_state.m_viewFlags |= CRenderState::kPicking;
        m_model->Draw(m_view.get());
        m_view->m_state.m_viewFlags &= ~CRenderState::kPicking;
        // Leaving select mode is what returns the number of hit records, or -1 if the buffer
        // overflowed.
        const GLint hits = glRenderMode(GL_RENDER);
        std::vector<CSelectableObject*> picked;
        CollectPickedObjects(m_view.get(), buffer.data(), buffer.size(), hits, picked);
        return picked;
    }

    SMemoryServices m_services;
    CFakeDocument m_document;
    std::unique_ptr<CModel> m_model;
    std::unique_ptr<CPixelView> m_view;
    std::vector<CLogPart*> m_parts;
    std::vector<CPart*> m_log;
};

TEST_F(ModelPickingTest, TheSelectionPassFindsThePartsUnderThePointNearestFirst)
{
    // Before any list exists, and again through the lists the screen made.
    for (int pass = 0; pass < 2; ++pass)
    {
        SCOPED_TRACE(pass);
        const std::vector<CSelectableObject*> middle = Pick(64, 64);
        // The older plate is drawn first but lies further away, so this order can come only from
        // sorting the hits by depth.
        const std::vector<CSelectableObject*> expected = {m_parts[1], m_parts[0]};
        EXPECT_EQ(middle, expected);
        const std::vector<CSelectableObject*> corner = Pick(26, 102);
        EXPECT_EQ(corner, std::vector<CSelectableObject*>{m_parts[2]});
        // This point is about (0.88, 0.88) in the world, away from all three plates.
        EXPECT_TRUE(Pick(120, 8).empty());
        // Gives the second round its display lists; the picks must not depend on whether they
        // exist.
        DrawScreen();
    }
    EXPECT_NE(m_parts[1]->GetDisplayList(4), 0);
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}

TEST_F(ModelPickingTest, PartsWhollyOutsideTheViewOrThePickRegionAreLeftOut)
{
    // The plates, 0.6 square, answer a radius of 0.3 about their centres;
    // two more beside the view, one of them with no extent of its own, and
    // one across its edge.
    for (CLogPart* part : m_parts)
        part->m_radius = 0.3;
    for (int i = 0; i < 3; ++i)
    {
        auto* part = new CLogPart(m_model.get(), &m_log);
        part->m_drawGeometry = true;
        // Index 4 keeps the default reach of 50. It sits at the same place as index 3, so the
        // radius alone decides that one is drawn and the other left out.
        part->m_radius = i == 1 ? 50 : 0.3;
        part->AddToModel(m_model.get());
        m_parts.push_back(part);
    }
    m_parts[3]->MoveTo(4, 0, 0);
    m_parts[4]->MoveTo(4, 0, 0);
    m_parts[5]->MoveTo(1.3, 0.3, 0);
    // Runs one pass and returns the parts it drew, sorted by address, so that the comparison is
    // about which parts were drawn and not in what order.
    auto drawn = [&](auto pass)
    {
        m_log.clear();
        pass();
        std::vector<CPart*> parts = m_log;
        std::sort(parts.begin(), parts.end());
        return parts;
    };
    auto some = [&](std::initializer_list<int> indices)
    {
        std::vector<CPart*> parts;
        for (int i : indices)
            parts.push_back(m_parts[size_t(i)]);
        std::sort(parts.begin(), parts.end());
        return parts;
    };
    EXPECT_EQ(drawn([&] { DrawScreen(); }), some({0, 1, 2, 4, 5}));
    // A click over the two plates in the middle (the corner plate's bounds
    // reach it), and one near the edge.
    EXPECT_EQ(drawn([&] { Pick(64, 64); }), some({0, 1, 2, 4}));
    EXPECT_EQ(drawn([&] { Pick(120, 8); }), some({4, 5}));
    // The picture and the hits are those of a pass that leaves out nothing.
    const std::vector<uint8_t> culled = m_gl->ReadPixels();
    SetCulling(false);
    EXPECT_EQ(drawn([&] { DrawScreen(); }), some({0, 1, 2, 3, 4, 5}));
    EXPECT_EQ(m_gl->ReadPixels(), culled);
    const std::vector<CSelectableObject*> expected = {m_parts[1], m_parts[0]};
    EXPECT_EQ(Pick(64, 64), expected);
    // The switch is not tied to this model or view, so it has to be turned on again for the checks
    // below. The expectations above do not end the test when they fail, so this line is still
    // reached.
    SetCulling(true);
    EXPECT_EQ(Pick(64, 64), expected);

    // The bounds are worked out once, not per pass: again only after the
    // part moves or changes shape.
    auto asked = [&]
    {
        int count = 0;
        for (CLogPart* part : m_parts)
            count += std::exchange(part->m_radiusAsked, 0);
        return count;
    };
    // Throws away the requests made so far.
    asked();
    DrawScreen();
    Pick(64, 64);
    DrawScreen();
    EXPECT_EQ(asked(), 0);
    // One part moves into view and another changes shape, so two radii are asked for and the other
    // four parts keep their bounds.
    m_parts[3]->MoveTo(0.2, 0.2, 0);
    m_parts[0]->Invalidate();
    EXPECT_EQ(drawn([&] { DrawScreen(); }), some({0, 1, 2, 3, 4, 5}));
    EXPECT_EQ(asked(), 2);
    // A shift of 5 along x, held in element 12. It takes part 3 from 0.2 to 5.2, outside the view
    // again, so Transform must refresh the bounds just as MoveTo does.
    const float across[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 5, 0, 0, 1};
    m_parts[3]->Transform(across);
    EXPECT_EQ(drawn([&] { DrawScreen(); }), some({0, 1, 2, 4, 5}));
}

TEST_F(ModelPickingTest, TheArrowsOfTheSelectedPartArePickedByTheirColour)
{
    m_model->Select(m_view.get(), m_parts[2], 1);
    // The handles must exist before the screen is drawn, because the click below reads its colour
    // from that picture.
    m_parts[2]->CreateSelectors(m_view.get());
    DrawScreen();
    EXPECT_EQ(m_parts[2]->m_selectorDraws, 1);
    // The x arrow's head of the part at (-0.6, -0.6): window (48, 102).
    m_view->m_state.m_handleMode = 1;
    // Window x 48 is world -0.25, or 0.35 to the right of the part's origin. A hit returns 1 and
    // moves the handle mode from 1 to 2.
    EXPECT_EQ(m_parts[2]->OnMouseDown(m_view.get(), kMouseLeftButton, 48, 102), 1);
    EXPECT_EQ(m_view->m_state.m_handleMode, 2);
    // A plate is no handle.
    m_view->m_state.m_handleMode = 1;
    // The middle of the window shows a plate, whose colour matches no arrow. The call returns 0
    // and sets the mode to -1, which is why it was put back to 1 first.
    EXPECT_EQ(m_parts[2]->OnMouseDown(m_view.get(), kMouseLeftButton, 64, 64), 0);
    EXPECT_EQ(m_view->m_state.m_handleMode, -1);
}

TEST_F(ModelPickingTest, TheCameraTurnsAboutTheSelectionPivot)
{
    m_parts[2]->MoveTo(2, 0, 0);
    m_model->Select(m_view.get(), m_parts[2], 1);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    // The tilt of 30 degrees makes the screen's axes differ from the world's; without it the
    // checks below could not tell a turn about one from a turn about the other.
    glTranslated(0, 0, -40);
    glRotated(30, 1, 0, 0);
    float camera[16];
    glGetFloatv(GL_MODELVIEW_MATRIX, camera);
    // The two calls bracket the rotation: the one with true goes before it and the one with false
    // after it.
    m_model->ApplyPivotFrame(m_view.get(), true);
    glRotated(90, 0, 0, 1);
    m_model->ApplyPivotFrame(m_view.get(), false);
    float turned[16];
    glGetFloatv(GL_MODELVIEW_MATRIX, turned);
    // The pivot stays where the camera saw it; other points turn about it.
    auto apply = [](const float m[16], double x, double y, double z)
    {
        return CTriplet(m[0] * x + m[4] * y + m[8] * z + m[12], m[1] * x + m[5] * y + m[9] * z + m[13],
                        m[2] * x + m[6] * y + m[10] * z + m[14]);
    };
    const CTriplet before = apply(camera, 2, 0, 0);
    const CTriplet after = apply(turned, 2, 0, 0);
    EXPECT_NEAR(after.x, before.x, 1e-4);
    EXPECT_NEAR(after.y, before.y, 1e-4);
    EXPECT_NEAR(after.z, before.z, 1e-4);
    // The turn is about the screen's axes through the pivot: x on screen
    // (where the camera shows world x) goes to y on screen.
    const CTriplet moved = apply(turned, 3, 0, 0);
    // The point is 1 to the right of the pivot, so a quarter turn on screen puts it 1 above, at
    // the same depth. A turn about the world's z would give about 0.87 in y and 0.5 in z instead.
    EXPECT_NEAR(moved.x - before.x, 0, 1e-4);
    EXPECT_NEAR(moved.y - before.y, 1, 1e-4);
    EXPECT_NEAR(moved.z - before.z, 0, 1e-4);
}

} // namespace

// Engagement lines join the two parts' origins while the view shows them:
// red when the engagement acts, black when it is disabled, and none while
// the toggle is off or a part is hidden.
TEST_F(ModelPickingTest, EngagementLinesAreRedOrBlackWhileTheToggleIsOn)
{
    // Parts 0 and 2 sit at opposite corners, so the line between them runs through the middle of
    // the window; part 1 is moved out of its way.
    m_parts[0]->MoveTo(0.6, 0.6, 0);
    m_parts[1]->MoveTo(0.6, -0.6, 0);
    m_parts[2]->MoveTo(-0.6, -0.6, 0);
    // The model's list takes ownership; the plain pointer is kept to switch the engagement on and
    // off.
    CEngagement* engagement =
        m_model->GetEngagements().Add(std::make_unique<CEngagement>(m_parts[0], m_parts[2]));
    // The line's pixels near (0.15, 0.15), between the plates.
    auto lineColour = [this]
    {
        DrawScreen();
        // The background is read back from an empty spot near the top instead of being computed,
        // so rounding of the grey does not matter.
        const uint32_t background = m_view->ReadPixelColour(64, 8);
        std::vector<uint32_t> seen;
        // World (0.15, 0.15) falls at about window (74, 54), inside this block of 8 by 8 pixels. A
        // block is searched because the line covers just some of its pixels.
        for (int y = 51; y <= 58; ++y)
            for (int x = 70; x <= 77; ++x)
                if (const uint32_t colour = m_view->ReadPixelColour(x, y); colour != background)
                    seen.push_back(colour);
        return seen;
    };
    struct SCase
    {
        const char* what;
        int32_t show;
        int32_t enabled;
        bool hidden;
        bool line;
        uint32_t colour;
    };
    const SCase cases[] = {
        {.what = "enabled", .show = 1, .enabled = 1, .hidden = false, .line = true, .colour = 0x0000FF},
        {.what = "disabled", .show = 1, .enabled = 0, .hidden = false, .line = true, .colour = 0x000000},
        {.what = "toggle off", .show = 0, .enabled = 1, .hidden = false, .line = false, .colour = 0},
        {.what = "a part hidden", .show = 1, .enabled = 1, .hidden = true, .line = false, .colour = 0},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.what);
        // All three settings are written in each case, so none is left over from the case before.
        m_view->m_state.m_showEngagements = c.show;
        engagement->SetEnabled(c.enabled);
        m_view->m_state.SetHiddenPart(m_parts[2], c.hidden ? 1 : 0);
        const std::vector<uint32_t> seen = lineColour();
        if (!c.line)
            EXPECT_TRUE(seen.empty());
        else
        {
            // Stops here when no line was found, since the loop below would pass without checking
            // anything.
            ASSERT_FALSE(seen.empty());
            for (uint32_t colour : seen)
                EXPECT_EQ(colour, c.colour);
        }
    }
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}
