/*
 * Covers the arrow handles by which a selected part is dragged, from pressing one to the move it
 * asks for, and the reading of a pick buffer. A press reads the pixel colour under the mouse and
 * compares it with the arrows; a match sets the handle mode and captures the mouse. Mouse moves
 * then become calls to MoveCurrentUnit, which the recording owner collects, and the release ends
 * the drag. The view's handle mode links these steps, so the calls must come in the order down,
 * move, up. The drawing tests use a real OpenGL context to show that the drawn colours are the
 * ones the press looks for.
 */
#include "framework/SelectorOwner.h"

#include <gtest/gtest.h>

#include <GL/gl.h>

#include <cmath>
#include <memory>
#include <vector>

#include "framework/RenderState.h"
#include "framework/Selector.h"
#include "framework/UnbendablePart.h"
#include "model/CoreClasses.h"
#include "model/Model.h"
#include "platform/Archive.h"
#include "platform/MemoryServices.h"
#include "tests/support/FakeView.h"
#include "tests/support/GLContext.h"

namespace
{

constexpr double kDegrees = 180.0 / 3.14159265358979323846;

// An owner that records the moves a drag asks for instead of moving a unit.
class CRecordingOwner : public CSelectorOwner
{
public:
    // In these tests kind 0 is a shift in model units and kind 1 a turn in degrees; axis is 0 to 2
    // for x to z.
    struct SMove
    {
        int kind;
        double amount;
        int axis;
    };
    int MoveCurrentUnit(CView*, int kind, double amount, int axis) override
    {
        m_moves.push_back({kind, amount, axis});
        // Answering 1 reports that something moved, so the drag keeps its undo step.
        return 1;
    }
    std::vector<SMove> m_moves;
};

// A view whose pixels are those of the offscreen context (window y down).
constexpr int kViewHeight = 128;
class CPixelView : public CFakeView
{
public:
    using CFakeView::CFakeView;
    uint32_t ReadPixelColour(int x, int y) override
    {
        // OpenGL counts rows from the bottom, so window row 64 is read as row 63. With an
        // alignment of 1, one RGB pixel takes just these three bytes. Red goes into the lowest
        // byte, the order the arrows' colours use.
        uint8_t rgb[3] = {0, 0, 0};
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glReadPixels(x, kViewHeight - 1 - y, 1, 1, GL_RGB, GL_UNSIGNED_BYTE, rgb);
        return uint32_t(rgb[0]) | uint32_t(rgb[1]) << 8 | uint32_t(rgb[2]) << 16;
    }
};

class CClickSink : public IHandleClickSink
{
public:
    int OnHandleClicked(CView* view) override
    {
        m_view = view;
        // An unusual value, so that a test can recognise it when OnMouseUp passes it on.
        return 7;
    }
    CView* m_view = nullptr;
};

class SelectorTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_services.Install();
        RegisterCoreClasses();
        m_owner.CreateSelectors(&m_view);
    }
    void TearDown() override
    {
        // The dialog pointer is global and may refer to a sink on a finished test's stack, so it
        // is cleared for the next test. The services are taken out for the same reason: they are
        // members of this fixture.
        g_defineUnitDlg = nullptr;
        InstallServices({});
    }

    // A press on the handle of the colour, then a drag through the points.
    void Press(uint32_t colour, int x, int y)
    {
        // The fake view reports this colour for the pixel under the mouse, so the colour alone
        // picks the arrow, and the point only starts the drag.
        m_view.m_pixelColour = colour;
        ASSERT_EQ(m_owner.OnMouseDown(&m_view, kMouseLeftButton, x, y), 1);
    }
    void Drag(int x, int y) { EXPECT_EQ(m_owner.OnMouseMove(&m_view, kMouseLeftButton, x, y), 1); }

    SMemoryServices m_services;
    CFakeDocument m_document;
    CFakeView m_view{nullptr, &m_document};
    CRecordingOwner m_owner;
};

TEST_F(SelectorTest, SixArrowsEnabledWithTheirOwnColours)
{
    ASSERT_EQ(m_owner.GetSelectors().size(), 6u);
    for (size_t i = 0; i < 6; ++i)
    {
        const CSelector& arrow = *m_owner.GetSelectors()[i];
        EXPECT_EQ(arrow.GetType(), CSelectorOwner::kArrows[i].type);
        EXPECT_EQ(arrow.GetSize(), CSelectorOwner::kArrows[i].size);
        EXPECT_EQ(arrow.GetColour(), CSelectorOwner::kArrows[i].colour);
        EXPECT_TRUE(arrow.IsEnabled());
        EXPECT_EQ(arrow.GetOwner(), &m_owner);
        EXPECT_EQ(arrow.GetDisplayColour(true), arrow.GetColour());
    }
    EXPECT_EQ(m_view.m_state.m_handleMode, 1);

    CSelector disabled(&m_owner, 0.3, CSelector::kMoveX, 0xC600FF, 0);
    // The bytes C6, 00 and FF turn into C6, 80 and 80, a greyer shade of the same arrow. With
    // fewer bits C6 drops to C0, while 80 has no low bits to lose.
    EXPECT_EQ(disabled.GetDisplayColour(true), 0xC68080u);
    // Below true colour the display keeps fewer bits.
    EXPECT_EQ(disabled.GetDisplayColour(false), 0xC08080u);
}

TEST_F(SelectorTest, APressBesideEveryHandleIsUndoneByTheRelease)
{
    m_view.m_pixelColour = 0x123456;
    EXPECT_EQ(m_owner.OnMouseDown(&m_view, kMouseLeftButton, 5, 5), 0);
    // The mode -1 marks a press that hit nothing. It makes the following move do nothing, and the
    // release puts back the mode 1 that was there before.
    EXPECT_EQ(m_view.m_state.m_handleMode, -1);
    EXPECT_FALSE(m_view.m_capture);
    EXPECT_EQ(m_owner.OnMouseMove(&m_view, kMouseLeftButton, 9, 9), 0);
    EXPECT_EQ(m_owner.OnMouseUp(&m_view, 0, 9, 9), 0);
    EXPECT_EQ(m_view.m_state.m_handleMode, 1);
    EXPECT_TRUE(m_document.m_undoSteps.empty());
}

TEST_F(SelectorTest, TurningAcrossTheHalfTurnTakesTheShortWayAndAtMostSixtyDegrees)
{
    // Turn about z: the angle is measured from window x towards window y.
    Press(0x08FF00, -1000, 17);
    EXPECT_EQ(m_view.m_state.m_handleMode, 7);
    EXPECT_TRUE(m_view.m_capture);
    Drag(-1000, -17);
    Drag(1000, 0);
    Drag(0, -1000);
    ASSERT_EQ(m_owner.m_moves.size(), 3u);
    for (const auto& move : m_owner.m_moves)
    {
        EXPECT_EQ(move.kind, 1);
        EXPECT_EQ(move.axis, 2);
    }
    // Seen from the centre, the two points are at about +179.03 and -179.03 degrees. The plain
    // difference of -358 is taken as the short way of about 1.95, and its sign is reversed because
    // window y points down.
    EXPECT_NEAR(m_owner.m_moves[0].amount, -2 * std::atan2(17.0, 1000.0) * kDegrees, 1e-9);
    // The next point is some 179 degrees away and the last one 90, so both turns are cut to 60
    // degrees with their signs kept.
    EXPECT_EQ(m_owner.m_moves[1].amount, -60.0);
    EXPECT_EQ(m_owner.m_moves[2].amount, 60.0);

    // One drag, one undo step.
    EXPECT_EQ(m_document.m_undoSteps, std::vector<int32_t>{CSelectorOwner::kMovingStepId});
    EXPECT_EQ(m_owner.OnMouseUp(&m_view, 0, 0, -1000), 1);
    EXPECT_FALSE(m_view.m_capture);
    EXPECT_TRUE(m_document.m_modified);
    // Three moves lead to a single update, with the view as its sender.
    ASSERT_EQ(m_document.m_updates.size(), 1u);
    EXPECT_EQ(m_document.m_updates[0].sender, &m_view);

    Press(0x08FF00, 10, 10);
    // A new press starts a new drag, so its first move takes a second undo step.
    Drag(10, 20);
    EXPECT_EQ(m_document.m_undoSteps.size(), 2u);
}

TEST_F(SelectorTest, MovingFollowsTheArrowOnScreen)
{
    Press(0xC600FF, 0, 0);
    // The fake projection shows one unit as 100 pixels, so 50 pixels along the arrow are a move of
    // 0.5. The next point differs only at right angles to the arrow, which contributes nothing and
    // is not passed on.
    Drag(50, 0);
    Drag(50, 30); // across the arrow: no move
    m_owner.OnMouseUp(&m_view, 0, 50, 30);
    Press(0x5A00FF, 0, 0);
    Drag(0, -40); // up the screen is +y
    ASSERT_EQ(m_owner.m_moves.size(), 2u);
    EXPECT_EQ(m_owner.m_moves[0].kind, 0);
    EXPECT_EQ(m_owner.m_moves[0].axis, 0);
    EXPECT_NEAR(m_owner.m_moves[0].amount, 0.5, 1e-6);
    EXPECT_EQ(m_owner.m_moves[1].axis, 1);
    EXPECT_NEAR(m_owner.m_moves[1].amount, 0.4, 1e-6);
}

TEST_F(SelectorTest, AnAxisSeenEndOnMovesNothing)
{
    // The fake projection drops z: the z axis has no length on screen.
    for (uint32_t colour : {0x0800FFu, 0xC6FF00u, 0x5AFF00u})
    {
        // Names the colour in failure messages, as the checks inside Press and Drag are shared by
        // the three rounds.
        SCOPED_TRACE(colour);
        Press(colour, 10, 10);
        Drag(60, 80);
        Drag(-30, 5);
        m_owner.OnMouseUp(&m_view, 0, -30, 5);
    }
    EXPECT_TRUE(m_owner.m_moves.empty());
    // Each drag took a step and, having moved nothing, dropped it again.
    EXPECT_EQ(m_document.m_undoSteps.size(), 3u);
    EXPECT_EQ(m_document.m_droppedSteps, 3);
}

TEST_F(SelectorTest, AClickWithoutDragGoesToTheOpenUnitDialog)
{
    CClickSink sink;
    g_defineUnitDlg = &sink;
    Press(0xC600FF, 3, 3);
    // The release comes at the point of the press without a move between, so it counts as a click.
    // The sink's answer becomes the result, and no undo step has been taken.
    EXPECT_EQ(m_owner.OnMouseUp(&m_view, 0, 3, 3), 7);
    EXPECT_EQ(sink.m_view, &m_view);
    EXPECT_TRUE(m_document.m_undoSteps.empty());

    // The dialog switches the grabbed arrow off and on.
    m_view.m_state.m_handleMode = 2;
    // Mode 2 belongs to the first arrow, at index 0, so only that one is switched off.
    m_owner.ToggleActiveSelector(&m_view);
    EXPECT_FALSE(m_owner.GetSelectors()[0]->IsEnabled());
    EXPECT_TRUE(m_owner.GetSelectors()[1]->IsEnabled());
    m_owner.EnableSelectors(&m_view);
    EXPECT_TRUE(m_owner.GetSelectors()[0]->IsEnabled());
}

TEST_F(SelectorTest, HandlesTravelInMemoryArchivesOnly)
{
    CSelectorOwner owner;
    owner.CreateSelectors(&m_view);
    // A disabled arrow and a last point away from zero make sure that the comparison below is not
    // met by default values.
    owner.GetSelectors()[4]->SetEnabled(0);
    m_view.m_pixelColour = 0x5A00FF;
    ASSERT_EQ(owner.OnMouseDown(&m_view, kMouseLeftButton, 12, -7), 1);

    CArchive out(CArchive::Mode::store, CArchive::Form::memory);
    out.WriteObject(&owner);
    std::vector<uint8_t> bytes = out.TakeBytes();
    {
        // The reader works on the bytes of the vector, and the block ends it before they are
        // shortened further down.
        CArchive in(CArchive::Form::memory, bytes.data(), bytes.size());
        std::unique_ptr<CSelectorOwner> read(in.ReadOwnedAs<CSelectorOwner>());
        in.EndLoading();
        ASSERT_EQ(read->GetSelectors().size(), 6u);
        for (size_t i = 0; i < 6; ++i)
        {
            const CSelector& a = *owner.GetSelectors()[i];
            const CSelector& b = *read->GetSelectors()[i];
            EXPECT_EQ(b.GetType(), a.GetType());
            EXPECT_EQ(b.GetColour(), a.GetColour());
            EXPECT_EQ(b.GetSize(), a.GetSize());
            EXPECT_EQ(b.IsEnabled(), a.IsEnabled());
            // The arrows must refer to the owner that was read, not to the one that was written.
            EXPECT_EQ(b.GetOwner(), read.get());
        }
        EXPECT_EQ(read->GetLastPoint().x, 12);
        EXPECT_EQ(read->GetLastPoint().y, -7);
    }
    // A record cut short is an archive error, not a crash.
    bytes.resize(bytes.size() - 6);
    CArchive cut(CArchive::Form::memory, bytes.data(), bytes.size());
    // Six bytes are missing at the end, so reading runs out of data in the middle of the object
    // and must throw.
    EXPECT_THROW(cut.ReadOwnedAs<CSelectorOwner>(), CArchiveException);

    CArchive file(CArchive::Mode::store, CArchive::Form::file);
    file.WriteObject(&owner);
    CArchive fileIn(CArchive::Form::file, file.Bytes().data(), file.Bytes().size());
    std::unique_ptr<CSelectorOwner> fromFile(fileIn.ReadOwnedAs<CSelectorOwner>());
    // The file form leaves the handles out, so the owner comes back without arrows.
    EXPECT_FALSE(fromFile->HasSelectors());
}

// A part that is only an object with an id.
class CIdPart : public CUnbendablePart
{
public:
    explicit CIdPart(CModel* model) : CUnbendablePart(model) {}
};

TEST(CollectPickedObjectsTest, NearestFirstEqualDepthsInBufferOrder)
{
    SMemoryServices services;
    services.Install();
    CFakeDocument document;
    CModel model(&document);
    CFakeView view(&model, &document);
    std::vector<std::unique_ptr<CIdPart>> parts;
    for (int i = 0; i < 4; ++i)
        parts.push_back(std::make_unique<CIdPart>(&model));
    auto id = [&](int i) { return uint32_t(parts[size_t(i)]->GetPartId()); };

    // A record is the number of names, the nearest and the farthest depth, then the names. The
    // depth 0x90000000 would be negative as a signed number and sort first, so it checks unsigned
    // comparison. The last record claims five names but has one; taken at its word, its depth of
    // 50 would put part 0 in front.
    const std::vector<uint32_t> buffer = {
        1, 500,         600,         id(0),  2, 300, 400, 999999, id(1), // the last name counts
        0, 100,         100,                                             // no names
        1, 500,         501,         id(2),                              // as deep as the first
        1, 200,         200,         123456,                             // nothing of the model's
        1, 0x90000000u, 0x90000001u, id(3),  5, 50,  50,  id(0),         // cut short by the buffer's end
    };
    // Seven is the number of records, counting the broken one. OpenGL reports -1 when the buffer
    // overflowed, and the records that fit must then still be used.
    for (int hits : {7, -1})
    {
        SCOPED_TRACE(hits);
        std::vector<CSelectableObject*> picked;
        CollectPickedObjects(&view, buffer.data(), buffer.size(), hits, picked);
        const std::vector<CSelectableObject*> expected = {parts[1].get(), parts[0].get(), parts[2].get(),
                                                          parts[3].get()};
        EXPECT_EQ(picked, expected);
    }
    std::vector<CSelectableObject*> picked;
    // With one hit only the first record is read, although the buffer holds more.
    CollectPickedObjects(&view, buffer.data(), buffer.size(), 1, picked);
    EXPECT_EQ(picked.size(), 1u);
    // The parts are destroyed while the services and the model still exist.
    parts.clear();
    InstallServices({});
}

class SelectorDrawingTest : public GLTest
{
protected:
    void SetUp() override
    {
        GLTest::SetUp();
        m_services.Install();
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        // The cube from -1 to 1 fills the window, so x = 0.3 on a width of 128 pixels is (0.3 + 1)
        // * 64, or about 83. The probe points below rest on this.
        glOrtho(-1, 1, -1, 1, -10, 10);
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
        glEnable(GL_DEPTH_TEST);
        glEnable(GL_CULL_FACE);
        glClearColor(0.5f, 0.5f, 0.5f, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }
    void TearDown() override
    {
        InstallServices({});
        GLTest::TearDown();
    }

    SMemoryServices m_services;
    CFakeDocument m_document;
    CPixelView m_view{nullptr, &m_document};
};

TEST_F(SelectorDrawingTest, ADisabledArrowShowsAndPicksDimmedWhileTheUnitDialogIsOpen)
{
    CSelectorOwner owner;
    CSelector arrow(&owner, 0.3, CSelector::kMoveX, 0xC600FF, 0);
    // The x arrow's head runs from 0.3 to 0.45 along x: window x 83 to 92.
    const int x = 86;
    const int y = 64;
    // Lighting is switched on so that drawing has a state to put back. A lit arrow would also miss
    // its exact colour, by which it is picked.
    glEnable(GL_LIGHTING);
    arrow.Draw(m_view.m_state);
    // Nothing is drawn: the pixel equals the empty background in the corner, and the hit test
    // passes over the arrow too.
    EXPECT_EQ(m_view.ReadPixelColour(x, y), m_view.ReadPixelColour(2, 2));
    EXPECT_EQ(arrow.HitTest(&m_view, 0, x, y), 0);

    m_view.m_state.m_viewFlags |= CRenderState::kUnitDialogOpen;
    arrow.Draw(m_view.m_state);
    glFinish();
    EXPECT_EQ(m_view.ReadPixelColour(x, y), 0xC68080u);
    // The hit test compares with the dimmed colour, the one on screen, and not with the arrow's
    // own.
    EXPECT_EQ(arrow.HitTest(&m_view, 0, x, y), 1);
    EXPECT_EQ(m_view.m_state.m_handleMode, 2);
    // Drawn unlit and on top, and the state is left as it was found.
    EXPECT_TRUE(glIsEnabled(GL_LIGHTING));
    EXPECT_TRUE(glIsEnabled(GL_DEPTH_TEST));
    EXPECT_TRUE(glIsEnabled(GL_CULL_FACE));
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}

TEST_F(SelectorDrawingTest, EveryArrowIsPickedByItsOwnColour)
{
    CSelectorOwner owner;
    owner.CreateSelectors(&m_view);
    owner.DrawSelectors(&m_view);
    glFinish();
    // The heads of the x and y move arrows, and the z move arrow's seen end
    // on round the middle.
    struct SProbe
    {
        int x, y, mode;
    };
    // In window coordinates the y arrow points upwards, so its head is at row 42, as far from the
    // middle as column 86 is for x.
    for (const SProbe& probe : {SProbe{86, 64, 2}, SProbe{64, 42, 3}, SProbe{60, 58, 4}})
    {
        SCOPED_TRACE(probe.mode);
        // No release comes between the probes, so the mode left by the previous press is reset by
        // hand.
        m_view.m_state.m_handleMode = 1;
        EXPECT_EQ(owner.OnMouseDown(&m_view, kMouseLeftButton, probe.x, probe.y), 1);
        EXPECT_EQ(m_view.m_state.m_handleMode, probe.mode);
    }
    // Auto-hidden while the view holds the mouse.
    m_view.m_state.m_autoHideArrows = 1;
    // The last press still holds the mouse, which together with the option hides the arrows, and 0
    // reports that none were drawn.
    EXPECT_EQ(owner.RenderSelectors(m_view.m_state, &m_view), 0);
}

} // namespace
