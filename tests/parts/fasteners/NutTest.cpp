// Nuts: their outlines, hole and bore, what happens when the screw through
// them goes, and how they look offscreen in the render modes.

#include "parts/fasteners/Nut.h"

#include <gtest/gtest.h>

#include <GL/gl.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "framework/Hole.h"
#include "framework/Matrix.h"
#include "framework/RenderState.h"
#include "framework/Screw.h"
#include "model/Model.h"
#include "model/Unit.h"
#include "parts/RegisterAllParts.h"
#include "platform/MemoryServices.h"
#include "tests/parts/support/FamilyFixtures.h"
#include "tests/support/GLContext.h"
#include "tests/support/JoinView.h"

namespace
{

constexpr int kStrip = 0;
constexpr int kLongBolt = 449;
constexpr int kSquareNut = 238;
constexpr int kHexNut = 241;
constexpr int kSelfLockNut = 242;
// These share one outline, thickness, weight and bore, but not their effect on the model's nut
// kind, as the end of HoleBoreAndAnswers shows.
const int kSquareNuts[] = {238, 546, 549, 551, 553, 555};

class NutTest : public CFamilyModelTest
{
protected:
    NutTest() : CFamilyModelTest(7) {}
};

TEST_F(NutTest, OutlinesAreClosedSquaresAndHexagons)
{
    struct Case
    {
        int index;
        // The first corner is repeated at the end to close the outline, so a square has 5 points
        // and a hexagon 7.
        size_t points;
        // Both shapes have flats 0.125 from the centre. A square's corner is then at 0.125 *
        // sqrt(2), about 0.1768, and a hexagon's at 0.125 / cos(30 degrees), about 0.1443.
        double across; // corner distance from the centre
    } cases[] = {{kSquareNut, 5, 0.125 * std::sqrt(2.0)},
                 {546, 5, 0.125 * std::sqrt(2.0)},
                 {kHexNut, 7, 0.14433756729740643}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE("index " + std::to_string(c.index));
        std::unique_ptr<CPart> nut = m_model->CreatePart(c.index, false);
        ASSERT_NE(nut, nullptr);
        COutline outline;
        CPointArray normals;
        nut->BuildOutline(outline, normals);
        ASSERT_EQ(outline.m_top.size(), c.points);
        ASSERT_EQ(outline.m_bottom.size(), c.points);
        ASSERT_EQ(normals.size(), c.points);
        EXPECT_EQ(outline.m_top.front(), outline.m_top.back());
        EXPECT_EQ(normals.front(), normals.back());
        const double t = nut->GetThickness();
        // The loop stops one short of the end, because the last point is the first one again and
        // has no side after it.
        for (size_t i = 0; i + 1 < c.points; ++i)
        {
            const CPoint3& p = outline.m_top[i];
            const CPoint3& q = outline.m_top[i + 1];
            EXPECT_NEAR(std::hypot(p[0], p[1]), c.across, 1e-12) << i;
            // The nut is centred on its own origin, with its faces half the thickness to either
            // side of it.
            EXPECT_DOUBLE_EQ(p[2], t / 2);
            EXPECT_DOUBLE_EQ(outline.m_bottom[i][2], -t / 2);
            // Each normal is the outward normal of the side from point i to i + 1.
            const double mx = (p[0] + q[0]) / 2, my = (p[1] + q[1]) / 2;
            // In a regular polygon the line from the centre to the middle of a side is
            // perpendicular to that side. Its direction is therefore the outward normal, and its
            // length is half the distance across the flats.
            const double d = std::hypot(mx, my);
            EXPECT_NEAR(normals[i][0], mx / d, 1e-12) << i;
            EXPECT_NEAR(normals[i][1], my / d, 1e-12) << i;
            EXPECT_NEAR(d, 0.125, 1e-12) << "a quarter inch across flats";
        }
    }
}

TEST_F(NutTest, HoleBoreAndAnswers)
{
    struct Case
    {
        int index;
        int bore;
        int holeKind;
        // The self-locking nut is the one case with 0. Its hole is virtual yet still visible, and
        // its bore kind and hole kind are 0 as well.
        int cut; // cut into the faces (not virtual)
        double thickness;
        double weight;
    };
    std::vector<Case> cases = {{kHexNut, 1, 1, 1, 0.078125, 0.43086816720257237},
                               {kSelfLockNut, 0, 0, 0, 0.19140625, 0.0}};
    for (int index : kSquareNuts)
        cases.push_back({index, 1, 1, 1, 0.078125, 0.43086816720257237});
    std::unique_ptr<CPart> washer = m_model->CreatePart(243, true);
    for (const Case& c : cases)
    {
        SCOPED_TRACE("index " + std::to_string(c.index));
        // The part has to be made with the flag false, since a probe comes without the hole that
        // the checks below read.
        std::unique_ptr<CPart> nut = m_model->CreatePart(c.index, false);
        ASSERT_NE(dynamic_cast<CNut*>(nut.get()), nullptr);
        EXPECT_EQ(nut->GetCatalogueIndex(), c.index);
        EXPECT_EQ(nut->GetBoreKind(), c.bore);
        ASSERT_EQ(nut->GetHoles().size(), 1u);
        CHole* hole = nut->GetHole(0);
        EXPECT_EQ(hole->GetKind(), c.holeKind);
        EXPECT_EQ(hole->IsVirtual(), c.cut ? 0 : 1);
        EXPECT_EQ(hole->IsVisible(), 1);
        EXPECT_DOUBLE_EQ(hole->GetThickness(), c.thickness);
        EXPECT_DOUBLE_EQ(nut->GetThickness(), c.thickness);
        EXPECT_DOUBLE_EQ(nut->GetWeight(), c.weight);
        EXPECT_EQ(nut->GetColour(), m_model->GetPartColour(c.index));
        // Nothing goes onto a selected nut.
        EXPECT_EQ(nut->Accepts(washer.get()), 0);
        // A probe has no hole.
        EXPECT_TRUE(m_model->CreatePart(c.index, true)->GetHoles().empty());
    }
    // Only the square and hexagonal nuts set the model's nut kind, when
    // they are made for the model (a probe sets nothing).
    m_model->CreatePart(kHexNut, false);
    // The loop above has already made a 238, so the hexagonal nut is made afresh to give a known
    // starting point. The 546 and 555 are square in outline too, yet they must leave the kind at
    // 241.
    for (int index : {kSelfLockNut, 546, 555})
        m_model->CreatePart(index, false);
    EXPECT_EQ(m_model->GetDefaultNutIndex(), kHexNut);
}

TEST_F(NutTest, NutStaysUnlessItsScrewIsDeleted)
{
    // The last argument of ClearOccupant decides the nut's fate: with 0 the nut is deleted along
    // with the loss of its screw, with 1 it stays in the model with an empty hole.
    for (int keep : {0, 1})
    {
        SCOPED_TRACE("flag " + std::to_string(keep));
        CPart* strip = Add(kStrip);
        auto* bolt = dynamic_cast<CScrew*>(Add(kLongBolt));
        ASSERT_TRUE(strip && bolt);
        ASSERT_EQ(strip->GetHole(0)->InsertOccupant(bolt, 0, 0), 1);
        bolt->Select(m_view.get(), 1);
        ASSERT_EQ(bolt->AddNut(m_view.get(), m_model.get()), 1);
        CPart* nut = m_model->GetParts().front().get();
        ASSERT_EQ(nut->GetHole(0)->GetOccupant(), bolt);
        // The count is taken after the nut is added, so the expected change of one is the nut
        // itself. The bolt stays in the model in both passes.
        const size_t before = m_model->GetPartCount();

        nut->GetHole(0)->ClearOccupant(m_view.get(), m_model.get(), keep);
        EXPECT_EQ(m_model->GetPartCount(), keep ? before : before - 1);
        if (keep)
        {
            // The nut pointer is used again in the kept case alone, because with flag 0 the nut
            // has been deleted.
            EXPECT_TRUE(m_model->IsInPartList(nut));
        }
        // The model is emptied so that the second pass starts with a free strip hole. The front
        // part is read anew each time, as deleting one part may remove others.
        while (m_model->GetPartCount() != 0)
            m_model->GetParts().front()->Delete(m_view.get(), m_model.get());
    }
}

TEST_F(NutTest, RandomSpinIsAWholeDegreeAboutTheAxis)
{
    std::unique_ptr<CPart> nut = m_model->CreatePart(kSquareNut, false);
    for (int i = 0; i < 8; ++i)
    {
        CMatrixStack stack;
        nut->ApplyRandomSpin(stack);
        float m[16];
        stack.Get(m);
        EXPECT_FLOAT_EQ(m[10], 1.0f) << "the axis stays put";
        EXPECT_FLOAT_EQ(m[14], 0.0f);
        // In a turn about z, elements 0 and 1 hold the cosine and sine of the angle. atan2 answers
        // between -180 and 180, so a turn of 270 degrees comes back as -90 and is raised by 360 on
        // the next line.
        const double degrees = std::atan2(m[1], m[0]) * 180 / 3.14159265358979323846;
        const double turned = degrees < 0 ? degrees + 360 : degrees;
        // The matrix holds floats, so the angle recovered from it is close to a whole number but
        // seldom exact.
        EXPECT_NEAR(turned, std::round(turned), 1e-3);
    }
}

// ---- offscreen ----

class NutDrawTest : public GLTest
{
protected:
    void SetUp() override
    {
        GLTest::SetUp();
        m_services.Install();
        m_services.random.Seed(7);
        RegisterAllParts();
        m_model = std::make_unique<CModel>(&m_document);
        m_view = std::make_unique<CFakeView>(m_model.get(), &m_document);
    }
    void TearDown() override
    {
        // The view was built on the model's raw pointer and therefore goes first.
        m_view.reset();
        m_model.reset();
        InstallServices({});
        GLTest::TearDown();
    }

    CRenderState& State(uint32_t mode)
    {
        // This is the view's own state and not a copy, so a mode or a selection set on it stays
        // until it is changed again.
        CRenderState& state = m_view->GetRenderState();
        state.m_viewFlags = (state.m_viewFlags & ~CRenderState::kRenderModeMask) | mode;
        return state;
    }
    // Seen from +z, half an inch across the window, back faces culled.
    static void SetUpCamera()
    {
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        glOrtho(-0.25, 0.25, -0.25, 0.25, -2, 2);
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
        glEnable(GL_DEPTH_TEST);
        glEnable(GL_CULL_FACE);
        glCullFace(GL_BACK);
    }
    uint32_t PixelAt(double x, double y) const
    {
        // The half inch window is mapped onto the pixels: x = 0.11 gives (0.11 + 0.25) / 0.5 =
        // 0.72 of the width. The mask drops the alpha byte.
        return m_gl->ReadPixel(int((x + 0.25) / 0.5 * kWidth), int((y + 0.25) / 0.5 * kHeight)) & 0xFFFFFF;
    }
    // The lines of a drawing, from GL's feedback, in window coordinates.
    struct SSegment
    {
        float a[3], b[3];
    };
    // In feedback mode GL writes the transformed primitives to the buffer and leaves the pixels
    // alone, so lines can be counted by their coordinates without regard to what hides them.
    std::vector<SSegment> DrawnLines(CPart& part, CRenderState& state)
    {
        SetUpCamera();
        std::vector<float> buffer(1 << 20);
        glFeedbackBuffer(GLsizei(buffer.size()), GL_3D, buffer.data());
        glRenderMode(GL_FEEDBACK);
        part.DrawGeometry(state);
        // Leaving feedback mode returns the number of values written, or a negative number if the
        // buffer was too small. In that case the loop below does not run and the list comes back
        // empty.
        const GLint used = glRenderMode(GL_RENDER);
        EXPECT_GE(used, 0) << "feedback buffer overflow";
        std::vector<SSegment> lines;
        // Each record has its own length, so the body advances i itself. With GL_3D a vertex takes
        // three values: a line is its token and 6 more, a triangle its token, the count 3 and 9
        // coordinates. One wrong step would make coordinates read as tokens.
        for (GLint i = 0; i < used;)
        {
            const auto token = GLenum(buffer[size_t(i++)]);
            if (token == GL_LINE_TOKEN || token == GL_LINE_RESET_TOKEN)
            {
                SSegment s;
                std::copy_n(&buffer[size_t(i)], 3, s.a);
                std::copy_n(&buffer[size_t(i + 3)], 3, s.b);
                lines.push_back(s);
                i += 6;
            }
            else if (token == GL_POLYGON_TOKEN)
                i += 1 + 3 * GLint(buffer[size_t(i)]);
            else if (token == GL_PASS_THROUGH_TOKEN)
                i += 1;
            else
                i += 3; // point, bitmap and pixel tokens carry one vertex
        }
        return lines;
    }

    static constexpr uint32_t kBackground = 0x808080;
    SMemoryServices m_services;
    CFakeDocument m_document;
    std::unique_ptr<CModel> m_model;
    std::unique_ptr<CFakeView> m_view;
};

TEST_F(NutDrawTest, SquareAndHexagonCoverTheirShapesAroundAnOpenBore)
{
    // The points are chosen where the two shapes differ. (0.11, 0.11) is 0.156 from the centre,
    // inside the square's corner at 0.177 but past the hexagon's at 0.144, while (0, 0.135) lies
    // between the square's flat at 0.125 and the hexagon's corner.
    struct Probe
    {
        double x, y;
        bool square, hexagon; // covered by each
    } probes[] = {
        {0.11, 0.11, true, false}, // a square's corner, beyond the hexagon's flat
        {0.0, 0.135, false, true}, // a hexagon's corner at 90 degrees, past the square
        {0.1, 0.0, true, true},    {0.135, 0.0, false, false}, // past both flats at 0 degrees
        {0.0, 0.0, false, false},                              // through the bore
        {0.2, 0.2, false, false},
    };
    for (int index : {kSquareNut, kHexNut})
    {
        SCOPED_TRACE("index " + std::to_string(index));
        std::unique_ptr<CPart> nut = m_model->CreatePart(index, false);
        ASSERT_NE(nut, nullptr);
        const uint32_t colour = uint32_t(nut->GetColour(true)) & 0xFFFFFF;
        // The nut has to differ from the background, or covered and open points would look alike.
        ASSERT_NE(colour, kBackground);
        SetUpCamera();
        glClearColor(0.5f, 0.5f, 0.5f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        nut->DrawGeometry(State(CRenderState::kModeFlat));
        glFinish();
        ASSERT_EQ(glGetError(), GLenum(GL_NO_ERROR));
        for (const Probe& p : probes)
        {
            const bool covered = index == kSquareNut ? p.square : p.hexagon;
            EXPECT_EQ(PixelAt(p.x, p.y), covered ? colour : kBackground) << p.x << ", " << p.y;
        }
    }
}

TEST_F(NutDrawTest, VerticalEdgesAreLeftOutInRealColours)
{
    struct Case
    {
        int index;
        uint32_t mode;
        size_t edges;
    } cases[] = {{kSquareNut, CRenderState::kModeFlat, 4},     {kSquareNut, CRenderState::kModeWhite, 4},
                 {kSquareNut, CRenderState::kModeSemiReal, 4}, {kSquareNut, CRenderState::kModeReal, 0},
                 {kHexNut, CRenderState::kModeSemiReal, 6},    {kHexNut, CRenderState::kModeReal, 0}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE("index " + std::to_string(c.index) + " mode " + std::to_string(c.mode));
        std::unique_ptr<CPart> nut = m_model->CreatePart(c.index, false);
        ASSERT_NE(nut, nullptr);
        COutline outline;
        CPointArray normals;
        nut->BuildOutline(outline, normals);
        CRenderState& state = State(c.mode);
        // Selected, so that every mode draws outlines.
        state.SetPartSelected(nut.get(), 1);
        const std::vector<SSegment> lines = DrawnLines(*nut, state);
        // The nut is destroyed at the end of the pass while the state lives on in the view, so its
        // selection is taken back first.
        state.SetPartSelected(nut.get(), 0);
        EXPECT_FALSE(lines.empty()) << "the outlines are drawn";
        // A corner's edge: one window point, two depths.
        size_t edges = 0;
        // The closing point is left out, as it would count the first corner's edge twice and give
        // 5 for a square.
        for (size_t k = 0; k + 1 < outline.m_top.size(); ++k)
        {
            const double wx = (outline.m_top[k][0] + 0.25) / 0.5 * kWidth;
            const double wy = (outline.m_top[k][1] + 0.25) / 0.5 * kHeight;
            // An edge along the axis projects to one window point with two depths. The nut is
            // 0.078125 thick and the view 4 deep, so its ends differ by about 0.0195, far above
            // the limit of 0.0001. Outline sides in the plane of a face fail on x or y.
            for (const SSegment& s : lines)
                if (std::fabs(s.a[0] - wx) < 0.01 && std::fabs(s.b[0] - wx) < 0.01 &&
                    std::fabs(s.a[1] - wy) < 0.01 && std::fabs(s.b[1] - wy) < 0.01 &&
                    std::fabs(s.a[2] - s.b[2]) > 1e-4)
                    ++edges;
        }
        // Matching segments are counted, not corners, so an edge drawn twice fails here as well as
        // a missing one.
        EXPECT_EQ(edges, c.edges);
    }
}

} // namespace
