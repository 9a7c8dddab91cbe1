/*
 * Draws a flat test strip through the part's clipped-segment, boss and hub routines in an
 * offscreen context, then checks the picture, the GL state and the recorded calls. The strip
 * overrides the thread and disk methods to note what it was asked for, and can pass the call on to
 * the real drawing. The fixture sets a projection in which model units equal window units from -1
 * to 1, on which the pixel and feedback helpers rely. The later tests work without a context on
 * computed hub pieces and on the holes placed around a boss.
 */
#include "framework/Part.h"

#include <gtest/gtest.h>

#include <GL/gl.h>

#include <cfloat>
#include <cmath>
#include <memory>
#include <numbers>
#include <stdexcept>
#include <vector>

#include "framework/Boss.h"
#include "framework/Geometry.h"
#include "framework/Hole.h"
#include "framework/RenderState.h"
#include "framework/UnbendablePart.h"
#include "model/CoreClasses.h"
#include "model/Model.h"
#include "platform/MemoryServices.h"
#include "tests/support/FakeView.h"
#include "tests/support/GLContext.h"

namespace
{

// A flat strip from x = -0.8 to 0.8 that records what drawing asks of it.
class CStripPart : public CUnbendablePart
{
public:
    // One recorded thread call. z is the shift along the axis in force when the call was recorded,
    // so a test can tell where on the boss the thread starts.
    struct SThread
    {
        double length;
        int turns;
        double z;
        int inverted;
    };
    struct SDisk
    {
        double inner;
        double outer;
        int outward;
        double z;
    };

    CStripPart(CModel* model, int holes) : CUnbendablePart(model) { Init(model, holes); }
    int GetCatalogueIndex() override { return 0; }
    int DrawGeometry(CRenderState&) override
    {
        ++m_geometryDraws;
        glColor3ub(200, 0, 0);
        glBegin(GL_QUADS);
        glVertex3d(-0.8, -0.3, 0);
        glVertex3d(0.8, -0.3, 0);
        glVertex3d(0.8, 0.3, 0);
        glVertex3d(-0.8, 0.3, 0);
        glEnd();
        return 1;
    }
    // Records the call, and draws it only when m_recordOnly is off. The matrix is read after the
    // base call, so the noted z is the caller's only as long as the base method restores the
    // matrix.
    void DrawThread(CRenderState& state, double core, double crest, double length, int turns, int segments,
                    int farEnd, int nearEnd, int inverted, int second) override
    {
        if (!m_recordOnly)
            CUnbendablePart::DrawThread(state, core, crest, length, turns, segments, farEnd, nearEnd,
                                        inverted, second);
        m_threads.push_back({length, turns, ModelViewZ(), inverted});
    }
    void DrawDisk(CRenderState& state, double inner, double outer, int outline, int outward, int slices,
                  int second, int side) override
    {
        if (!m_recordOnly)
            CUnbendablePart::DrawDisk(state, inner, outer, outline, outward, slices, second, side);
        m_disks.push_back({inner, outer, outward, ModelViewZ()});
    }
    // GL stores matrices by column, so element 14 is the z shift. It equals the distance along the
    // boss axis because the tests start from an identity matrix. Being a float, it is compared to
    // 1e-6 and not to 1e-12.
    static double ModelViewZ()
    {
        float m[16];
        glGetFloatv(GL_MODELVIEW_MATRIX, m);
        return m[14];
    }

    // On by default, so that boss tests count calls without rendering. The hub test turns it off
    // because it needs real polygons.
    bool m_recordOnly = true;
    int m_geometryDraws = 0;
    std::vector<SThread> m_threads;
    std::vector<SDisk> m_disks;
};

// Holds one model and one strip without holes for each test. The matrices are reset and the window
// cleared in SetUp, so a test may compare matrices and pixels with known starting values.
class ClippedSegmentTest : public GLTest
{
protected:
    void SetUp() override
    {
        GLTest::SetUp();
        m_services.Install();
        RegisterCoreClasses();
        m_model = std::make_unique<CModel>(&m_document);
        m_part = std::make_unique<CStripPart>(m_model.get(), 0);
        m_state.m_viewFlags = CRenderState::kModeFlat;
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        // With this projection and an identity modelview, x and y from -1 to 1 fill the window.
        // Pixel and Feedback undo exactly this mapping, so a change here must be made there too.
        glOrtho(-1, 1, -1, 1, -5, 5);
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
        // A folded half may turn its back to the eye; with culling on, a missing pixel could mean
        // the winding and not the clipping.
        glDisable(GL_CULL_FACE);
        glClearColor(0.5f, 0.5f, 0.5f, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }
    void TearDown() override
    {
        // The part was built with a raw pointer to the model, so it goes first. Both are destroyed
        // while the services are still installed.
        m_part.reset();
        m_model.reset();
        InstallServices({});
        GLTest::TearDown();
    }

    static bool AnyClipPlane() { return glIsEnabled(GL_CLIP_PLANE0) || glIsEnabled(GL_CLIP_PLANE1); }
    uint32_t Pixel(double x, double y)
    {
        // Maps -1..1 to pixels 0..128: x = -0.5 gives column 32 and 0.5 gives 96. Coordinates must
        // stay below 1, which would give 128, one past the last column. The mask drops the alpha
        // byte.
        return m_gl->ReadPixel(int((x + 1) * 64), int((y + 1) * 64)) & 0xFFFFFF;
    }

    // The window points of the polygons drawn, captured in feedback mode.
    template <class Draw> std::vector<CPoint3> Feedback(Draw draw)
    {
        // The buffer must be handed over before feedback mode is entered. On overflow glRenderMode
        // returns a negative count; the expectation then fails and the loop below does not run, so
        // no points come back.
        std::vector<GLfloat> buffer(1 << 20);
        glFeedbackBuffer(GLsizei(buffer.size()), GL_3D, buffer.data());
        glRenderMode(GL_FEEDBACK);
        draw();
        const GLint count = glRenderMode(GL_RENDER);
        EXPECT_GE(count, 0) << "feedback buffer too small";
        std::vector<CPoint3> points;
        for (GLint i = 0; i < count;)
        {
            // Feedback data is a run of floats: a token, then for a polygon its vertex count, then
            // three values per vertex in GL_3D form.
            const auto token = GLint(buffer[size_t(i++)]);
            GLint n = 0;
            if (token == GL_POLYGON_TOKEN)
                n = GLint(buffer[size_t(i++)]);
            else if (token == GL_LINE_TOKEN || token == GL_LINE_RESET_TOKEN)
                n = 2;
            else if (token == GL_POINT_TOKEN)
                n = 1;
            else if (token == GL_PASS_THROUGH_TOKEN)
            {
                // A pass-through token carries one value, which must be stepped over or the next
                // read would take it for a token.
                ++i;
                continue;
            }
            // The index moves on for lines and points too, though only polygon corners are kept;
            // otherwise the parse would lose step. Window x = 96 becomes 96 / 64 - 1 = 0.5, while
            // z stays a window depth.
            for (GLint k = 0; k < n; ++k, i += 3)
                if (token == GL_POLYGON_TOKEN)
                    points.push_back({buffer[size_t(i)] / 64.0 - 1, buffer[size_t(i) + 1] / 64.0 - 1,
                                      double(buffer[size_t(i) + 2])});
        }
        return points;
    }

    SMemoryServices m_services;
    CFakeDocument m_document;
    std::unique_ptr<CModel> m_model;
    std::unique_ptr<CStripPart> m_part;
    CRenderState m_state;
};

// A coordinate of plus or minus DBL_MAX, in x or y or both, marks the segment after the last bend.
// The angles 30 and 45 are deliberately not zero, so a turn applied by mistake would show in the
// matrix.
TEST_F(ClippedSegmentTest, ALastSegmentCallSetsNoPlaneAndTurnsNothing)
{
    struct SCase
    {
        double x, y;
    };
    for (const SCase& c : {SCase{-DBL_MAX, 0}, SCase{0.25, DBL_MAX}, SCase{DBL_MAX, -DBL_MAX}})
    {
        SCOPED_TRACE(c.x);
        // Both planes are switched on beforehand, so the test proves that the call turns them off
        // and not merely that it leaves them alone.
        glEnable(GL_CLIP_PLANE0);
        glEnable(GL_CLIP_PLANE1);
        float before[16];
        glGetFloatv(GL_MODELVIEW_MATRIX, before);
        const int draws = m_part->m_geometryDraws;
        m_part->DrawClippedSegment(c.x, c.y, 30, 45, m_state, 10);
        EXPECT_EQ(m_part->m_geometryDraws, draws + 1);
        EXPECT_FALSE(AnyClipPlane());
        float after[16];
        glGetFloatv(GL_MODELVIEW_MATRIX, after);
        EXPECT_TRUE(MatricesEqual(before, after));
    }
}

// The first call draws the part before the fold and leaves the turn and plane 0 in force for the
// next one; the second draws the rest and ends the clipping. Angle 0 is the control: there the
// right half must still be seen.
TEST_F(ClippedSegmentTest, AFoldClipsEachSegmentAndTurnsTheRest)
{
    struct SCase
    {
        double angle;
        bool rightHalfSeen;
    };
    for (const SCase& c : {SCase{0, true}, SCase{90, false}})
    {
        SCOPED_TRACE(c.angle);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        // The fold stays on the matrix after the first call, so the caller has to save and restore
        // it around the whole run of segments.
        glPushMatrix();
        // The fold runs along y through the origin.
        m_part->DrawClippedSegment(0, 0, 0, c.angle, m_state, 0);
        EXPECT_TRUE(glIsEnabled(GL_CLIP_PLANE0));
        EXPECT_FALSE(glIsEnabled(GL_CLIP_PLANE1));
        m_part->DrawClippedSegment(-DBL_MAX, 0, 0, 0, m_state, 0);
        glPopMatrix();
        EXPECT_FALSE(AnyClipPlane());
        glFinish();
        // Red is the low byte of a pixel, so the strip's colour 200, 0, 0 reads as 0x0000C8.
        EXPECT_EQ(Pixel(-0.5, 0), 0x0000C8u);
        // Turned up by 90 degrees the second half stands edge-on to the eye.
        EXPECT_EQ(Pixel(0.5, 0) == 0x0000C8u, c.rightHalfSeen);
    }
}

// With kClipOnly set the call skips the geometry, but it must still push a name, set the plane and
// turn the matrix, since the segments that follow build on these.
TEST_F(ClippedSegmentTest, PlacingAFoldWithoutDrawingStillNamesAndFolds)
{
    GLuint names[16] = {};
    // The select buffer has to be set before select mode is entered, and outside that mode GL
    // ignores name stack calls, so the depth could not be checked.
    glSelectBuffer(16, names);
    glRenderMode(GL_SELECT);
    m_state.m_viewFlags |= CRenderState::kClipOnly;
    float before[16];
    glGetFloatv(GL_MODELVIEW_MATRIX, before);
    glPushMatrix();
    m_part->DrawClippedSegment(0.2, 0, 0, 60, m_state, 0);
    GLint depth = 0;
    glGetIntegerv(GL_NAME_STACK_DEPTH, &depth);
    EXPECT_EQ(depth, 1);
    EXPECT_EQ(m_part->m_geometryDraws, 0);
    EXPECT_TRUE(glIsEnabled(GL_CLIP_PLANE0));
    float folded[16];
    glGetFloatv(GL_MODELVIEW_MATRIX, folded);
    EXPECT_FALSE(MatricesEqual(before, folded));
    // Clearing the flag lets the closing call draw, which brings the count from 0 to 1 and
    // releases the plane.
    m_state.m_viewFlags &= ~CRenderState::kClipOnly;
    m_part->DrawClippedSegment(DBL_MAX, 0, 0, 0, m_state, 0);
    glPopMatrix();
    glRenderMode(GL_RENDER);
    EXPECT_EQ(m_part->m_geometryDraws, 1);
    EXPECT_FALSE(AnyClipPlane());
}

TEST_F(ClippedSegmentTest, BossThreadsStopShortOfTheSetScrewAndLeaveTheMatrix)
{
    struct SCase
    {
        int shape;
        double e;
        std::vector<CStripPart::SThread> threads;
        double discInner;
    };
    const double h = 0.5;
    const double c = 0.25;
    // Around a cross hole at c = 0.25 the bore thread is split. With a clearance of 0.0625 the
    // first piece is 0.1875 long and the second starts at 0.3125. The turns fit 32 per unit
    // length, rounded down: 0.5 gives 16, 0.1875 gives 6, and 0.15 gives 4.8, so 4. Shape 0x03 has
    // no bore thread, and its disk starts at e instead of 0.0625.
    const std::vector<SCase> cases = {
        {0x13, 0.0815, {{h, 16, 0, 0}}, 0.0625},
        {0x10, 0.0815, {{c - 0.0625, 6, 0, 0}, {h - c - 0.0625, 6, c + 0.0625, 0}}, 0.0625},
        {0x12, 0.1, {{c - 0.1, 4, 0, 0}, {h - c - 0.1, 4, c + 0.1, 0}}, 0.0625},
        {0x03, 0.0815, {}, 0.0815},
    };
    m_part->m_recordOnly = true;
    for (const SCase& test : cases)
    {
        SCOPED_TRACE(test.shape);
        // The same part serves all cases, so records left from the case before would spoil the
        // counts.
        m_part->m_threads.clear();
        m_part->m_disks.clear();
        float before[16];
        glGetFloatv(GL_MODELVIEW_MATRIX, before);
        m_part->DrawBoss(m_state, 0.25, h, c, 1, 1, test.shape, test.e, 0);
        float after[16];
        glGetFloatv(GL_MODELVIEW_MATRIX, after);
        EXPECT_TRUE(MatricesEqual(before, after));

        std::vector<CStripPart::SThread> bore;
        // Inverted threads are left out, because the table lists just those of the bore.
        for (const auto& thread : m_part->m_threads)
            if (!thread.inverted)
                bore.push_back(thread);
        ASSERT_EQ(bore.size(), test.threads.size());
        for (size_t i = 0; i < bore.size(); ++i)
        {
            EXPECT_NEAR(bore[i].length, test.threads[i].length, 1e-12);
            EXPECT_EQ(bore[i].turns, test.threads[i].turns);
            EXPECT_NEAR(bore[i].z, test.threads[i].z, 1e-6);
        }
        // The first disk faces inward and the second outward at the far end, z = h. The order of
        // the two calls is part of what is checked.
        ASSERT_EQ(m_part->m_disks.size(), 2u);
        EXPECT_EQ(m_part->m_disks[0].inner, test.discInner);
        EXPECT_EQ(m_part->m_disks[0].outward, 0);
        EXPECT_NEAR(m_part->m_disks[1].z, h, 1e-6);
        EXPECT_EQ(m_part->m_disks[1].outward, 1);
    }
}

TEST_F(ClippedSegmentTest, AHubPieceSpansAQuarterOrUpToItsGap)
{
    // Passes thread and disk calls on to the base class, so that their polygons reach the feedback
    // buffer as well.
    m_part->m_recordOnly = false;
    struct SCase
    {
        double gap;
        unsigned code;
        double span;
    };
    const double a = 0.5;
    // Without a gap the piece reaches pi / 4 to either side, a quarter turn in all. A gap of 0.4
    // at radius 0.5 gives acos(0.4 / 1.0), about 1.16 radians to either side.
    for (const SCase& c : {SCase{0, 0, std::numbers::pi / 4}, SCase{0, 0x11, std::numbers::pi / 4},
                           SCase{0.4, 0x10, std::acos(0.4 / (2 * a))}})
    {
        SCOPED_TRACE(c.gap);
        const std::vector<CPoint3> points =
            Feedback([&] { m_part->DrawHubQuarter(m_state, a, 0.3, 0.15, c.code, c.gap, 0.2, 0); });
        ASSERT_FALSE(points.empty());
        // Both starting values lie outside the range of atan2, so the first point replaces them.
        double least = 10;
        double most = -10;
        for (const CPoint3& p : points)
        {
            // With x as the first argument the angle is measured from the y axis, about which the
            // piece is symmetric; hence the limits -span and +span.
            const double phi = std::atan2(p[0], p[1]);
            least = std::min(least, phi);
            most = std::max(most, phi);
        }
        EXPECT_NEAR(most, c.span, 2e-3);
        EXPECT_NEAR(least, -c.span, 2e-3);
    }
}

TEST(HubPieceTest, HolesWiderThanTheWallGiveNoUndefinedPoints)
{
    // Checks each sample list and the three scalars, as std::isfinite rejects NaN as well as
    // infinity.
    auto finite = [](const SHubPiece& piece)
    {
        for (const auto* samples :
             {&piece.outer, &piece.inner, &piece.wallNormals, &piece.outerNormals, &piece.innerNormals})
            for (const SHubPiece::CVec& v : *samples)
                for (double c : v)
                    if (!std::isfinite(c))
                        return false;
        return std::isfinite(piece.span) && std::isfinite(piece.holeStart) && std::isfinite(piece.holeDepth);
    };
    for (unsigned code : {1u, 2u, 5u, 8u, 0x11u})
    {
        SCOPED_TRACE(code);
        // Wider than the bore, and wider than the whole piece.
        EXPECT_TRUE(finite(MakeHubPiece(0.3, 0.15, code, 0, 0.1, 0.2)));
        EXPECT_TRUE(finite(MakeHubPiece(0.3, 0.15, code, 0, 0.1, 0.4)));
    }
    // A gap wider than the piece leaves it no span.
    const SHubPiece split = MakeHubPiece(0.3, 0.15, 0x10, 0.9, 0.1, 0);
    // Here gap / (2 * radius) is 0.9 / 0.6 = 1.5, outside the domain of acos, so the span has to
    // be cut to 0 and not become NaN.
    EXPECT_TRUE(finite(split));
    EXPECT_EQ(split.span, 0);
}

TEST(HubPieceTest, TheCodeChoosesTheRadialHole)
{
    struct SCase
    {
        unsigned code;
        double radius;
        double innerAtLeast;
    };
    const double g = 0.1;
    // Codes 1, 5 and 7 give a hole of 0.0625, codes 2 and 8 one of g, and code 0 none. Adding 0x10
    // to code 8 keeps the radius but asks for a top face. For code 2 the inner samples stay at or
    // above 0.1 / sqrt(2), about 0.071.
    for (const SCase& c :
         {SCase{0, 0, 0}, SCase{1, 0.0625, 0}, SCase{7, 0.0625, 0}, SCase{2, g, g / std::sqrt(2.0)},
          SCase{5, 0.0625, g}, SCase{8, g, 0}, SCase{0x18, g, 0}})
    {
        SCOPED_TRACE(c.code);
        const SHubPiece piece = MakeHubPiece(0.3, 0.15, c.code, 0, g, 0);
        EXPECT_DOUBLE_EQ(piece.holeRadius, c.radius);
        EXPECT_EQ(piece.topFace, (c.code & 0x10) != 0);
        for (const SHubPiece::CVec& p : piece.inner)
            EXPECT_GE(p[1], c.innerAtLeast - 1e-12);
        // The last sample closes the outline.
        EXPECT_NEAR(piece.outer[14][0], piece.outer[0][0], 1e-12);
        EXPECT_NEAR(piece.outer[14][2], piece.outer[0][2], 1e-12);
    }
    // A last argument other than 0 sets the hole radius itself: 0.03 here, where code 1 alone
    // gives 0.0625.
    EXPECT_DOUBLE_EQ(MakeHubPiece(0.3, 0.15, 1, 0, g, 0.03).holeRadius, 0.03);
    EXPECT_DOUBLE_EQ(MakeHubPiece(0.5, 0.15, 0, 0, g, 0).span, std::numbers::pi / 4);
    EXPECT_DOUBLE_EQ(MakeHubPiece(0.5, 0.15, 0, 0.4, g, 0).span, std::acos(0.4));
}

TEST(PlaceBossHolesTest, BoreAndSetScrewHolesAroundTheAxis)
{
    SMemoryServices services;
    services.Install();
    CFakeDocument document;
    CModel model(&document);
    struct SCase
    {
        int lastThree;
        double angle;
        size_t bore;
        double sx, sy;
    };
    const CTriplet base(1, 2, 3);
    const double length = 0.4, radius = 0.25, cross = 0.1, bore = 0.0815;
    // Set-screw holes sit in the middle of the wall, at (0.25 + 0.0815) / 2 = 0.16575 from the
    // axis.
    const double r = (radius + bore) / 2;
    // Of five holes the set screws take 3 and 4. The bore is hole 0, or hole 2 when lastThree is
    // set, so that the three stand together at the end. An angle of 90 moves the screws from the y
    // axis to the x axis.
    for (const SCase& c : {SCase{0, 0, 0, 0, r}, SCase{1, 0, 2, 0, r}, SCase{0, 90, 0, r, 0}})
    {
        SCOPED_TRACE(c.angle);
        CStripPart part(&model, 5);
        part.PlaceBossHoles(base, length, radius, cross, c.angle, c.lastThree, bore, 1);
        const CHole* hole = part.GetHole(int(c.bore));
        EXPECT_TRUE(hole->IsVirtual());
        EXPECT_EQ(hole->GetKind(), 1);
        EXPECT_DOUBLE_EQ(hole->GetThickness(), length);
        // The bore hole lies halfway along the boss, at 3 + 0.2 = 3.2, while the screws are
        // measured back from the far end: 3 + 0.4 - 0.1 = 3.3.
        EXPECT_DOUBLE_EQ(hole->GetPosition().z, 3 + length / 2);
        const CHole* first = part.GetHole(3);
        const CHole* second = part.GetHole(4);
        EXPECT_NEAR(first->GetPosition().x, 1 + c.sx, 1e-12);
        EXPECT_NEAR(first->GetPosition().y, 2 + c.sy, 1e-12);
        EXPECT_NEAR(second->GetPosition().x, 1 - c.sx, 1e-12);
        EXPECT_NEAR(second->GetPosition().y, 2 - c.sy, 1e-12);
        EXPECT_DOUBLE_EQ(first->GetPosition().z, 3 + length - cross);
        EXPECT_DOUBLE_EQ(first->GetOrientation().x, 90);
        EXPECT_DOUBLE_EQ(first->GetOrientation().y, -c.angle);
        EXPECT_DOUBLE_EQ(second->GetOrientation().x, -90);
        EXPECT_DOUBLE_EQ(second->GetThickness(), radius - bore);
    }
    CStripPart tooFew(&model, 2);
    // Two holes would make the bore a set-screw hole too.
    EXPECT_THROW(tooFew.PlaceBossHoles(base, length, radius, cross, 0, 0, bore, 0), std::invalid_argument);
    InstallServices({});
}

} // namespace
