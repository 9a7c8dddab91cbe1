/*
 * Tests part holes by looking and clicking straight down their axes, and measures meshes against
 * expected sizes. One orthographic camera, set from the hole's frame, serves both kinds of hole
 * check: a drawn frame sampled at a few pixels round the hole, and a selection pass whose hits go
 * to the model as a click with a bolt chosen. Both build the model's holes first and need a
 * current GL context, whose matrices and viewport they use. The mesh measurement works on the
 * vertex tables alone and draws nothing.
 */
#include "tests/parts/support/MeshHoleChecks.h"

#include "framework/Hole.h"
#include "framework/Mesh.h"
#include "framework/Part.h"
#include "framework/RenderState.h"
#include "framework/SelectorOwner.h"
#include "model/Model.h"
#include "platform/Object.h"
#include "tests/support/Frames.h"
#include "tests/support/JoinView.h"

#include <gtest/gtest.h>

#include <GL/gl.h>
#include <GL/glu.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace
{

// Used both to clear the window and to decide whether a pixel was drawn, so the two cannot drift
// apart.
constexpr uint8_t kBackground = 128;

// The hole number is only printed, so this also serves to report a hole the part does not have.
std::string Describe(CPart* part, int hole)
{
    return std::string(part->GetRuntimeClass()->m_className) + " (index " +
           std::to_string(part->GetCatalogueIndex()) + ") hole " + std::to_string(hole);
}

// The hole's radius; an invisible hole (a composite's piece carrying the
// mesh's hole) answers none, and counts as a standard one.
double Radius(const CHole* hole)
{
    const double r = hole->GetRadius();
    return r > 0 ? r : CHole::kStandardRadius;
}

// Half the window's width in inches: the hole with its margin and some of
// the part around it.
double HalfView(const CHole* hole, const SHoleSightOptions& options)
{
    const double extent = Radius(hole) + hole->GetSlotLength() / 2 + options.margin;
    // The points sampled beyond the edge lie at most `extent` from the centre, so the factor 1.5
    // keeps them within two thirds of the half window. An extent of 0.3 gives 0.45; one of 0.2
    // gives the floor of 0.4.
    return std::max(0.4, 1.5 * extent);
}

// The orthographic camera down the hole's axis from its +z side, the hole's
// x axis (along a slot) up the window; `pickAt` narrows it to the
// selection pass's region round that window point.
void LookDownAxis(CPart* part, int hole, double halfView, double reach, const GLint* pickAt)
{
    // Elements 0 to 2 of the frame are the hole's x axis, 8 to 10 its z axis and 12 to 14 its
    // centre.
    const CFrame f = HoleFrame(part, hole);
    GLint viewport[4];
    glGetIntegerv(GL_VIEWPORT, viewport);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    // The pick matrix has to be multiplied in before glOrtho, since it works on the projected
    // window.
    if (pickAt)
        gluPickMatrix(pickAt[0], pickAt[1], 0.1, 0.1, viewport);
    // From outside the reach, so that what lies nearer along +z is nearer.
    const double eye = 1 + reach;
    // With the eye 1 + reach from the centre, these planes keep just what lies within `reach` of
    // it on either side along the axis. A reach of 0.5 puts the eye at 1.5 and the planes at 1 and
    // 2.
    glOrtho(-halfView, halfView, -halfView, halfView, 1, 1 + 2 * reach);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    gluLookAt(f[12] + eye * f[8], f[13] + eye * f[9], f[14] + eye * f[10], f[12], f[13], f[14], f[0], f[1],
              f[2]);
}

void SetRenderMode(CView& view, uint32_t mode)
{
    CRenderState& state = view.GetRenderState();
    state.m_viewFlags = (state.m_viewFlags & ~CRenderState::kRenderModeMask) | mode;
}

} // namespace

SLonePart::SLonePart(CDocumentLink* document, int index) : model(document), view(&model, document)
{
    // Stays null when the factory makes nothing; the failure is recorded but does not stop the
    // test, so users of `part` must allow for null.
    part = model.CreatePart(index, false).release();
    if (!part)
    {
        ADD_FAILURE() << "index " << index << " makes no part";
        return;
    }
    part->AddToModel(&model);
}

// Narrows the camera's depth to the wall holding the hole, so that other walls across the axis are
// clipped away. A kind 1 hole 0.04 thick gets a reach of 0.05; other kinds, and a missing hole,
// keep the options as given.
SHoleSightOptions OwnWallOptions(CPart* part, int hole, SHoleSightOptions options)
{
    const CHole* h = part->GetHole(hole);
    if (h && h->GetKind() == 1)
        options.reach = h->GetThickness() / 2 + 0.03;
    return options;
}

// Draws the whole model, not just the part, so anything within reach along the axis counts as
// covering the hole. A missing hole records a failure and returns the sight as constructed.
SHoleSight LookDownHole(CModel& model, CView& view, CPart* part, int hole, uint32_t renderMode,
                        const SHoleSightOptions& options)
{
    SHoleSight sight;
    const CHole* h = part->GetHole(hole);
    if (!h)
    {
        ADD_FAILURE() << Describe(part, hole) << ": no such hole";
        return sight;
    }
    model.BuildHoles();
    SetRenderMode(view, renderMode);
    const double halfView = HalfView(h, options);
    LookDownAxis(part, hole, halfView, options.reach, nullptr);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glClearColor(kBackground / 255.0f, kBackground / 255.0f, kBackground / 255.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    model.Draw(&view);
    glFinish();

    GLint viewport[4];
    glGetIntegerv(GL_VIEWPORT, viewport);
    const int width = viewport[2], height = viewport[3];
    std::vector<uint8_t> pixels(size_t(width) * size_t(height) * 4);
    // The index arithmetic below takes rows of exactly width * 4 bytes, without padding.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(viewport[0], viewport[1], width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    // A point (along the hole's x, along its y) in inches: the hole's x is
    // up the window, its y to the window's left.
    auto colourAt = [&](double alongX, double alongY)
    {
        // In a 64-pixel window with halfView 0.4, y = 0.2 falls in column 16 and x = 0.2 in row
        // 48. The clamp keeps points off the window from reading outside the buffer.
        const int x = std::clamp(int((-alongY + halfView) / (2 * halfView) * width), 0, width - 1);
        const int y = std::clamp(int((alongX + halfView) / (2 * halfView) * height), 0, height - 1);
        const size_t at = (size_t(y) * size_t(width) + size_t(x)) * 4;
        return uint32_t(pixels[at]) | uint32_t(pixels[at + 1]) << 8 | uint32_t(pixels[at + 2]) << 16 |
               uint32_t(pixels[at + 3]) << 24;
    };
    auto drawn = [](uint32_t rgba)
    {
        return (rgba & 0xff) != kBackground || ((rgba >> 8) & 0xff) != kBackground ||
               ((rgba >> 16) & 0xff) != kBackground;
    };

    const double end = h->GetSlotLength() / 2;
    const double edge = Radius(h) + options.margin;
    sight.centreColour = colourAt(0, 0);
    sight.centre = drawn(sight.centreColour);
    // Samples 0.01 inside each end of the slot's centre line; a round hole has no such points and
    // is left to the centre sample.
    if (end > 0.02)
        sight.slotEnds = drawn(colourAt(end - 0.01, 0)) || drawn(colourAt(0.01 - end, 0));
    // The order +x, -x, +y, -y matches the bits of `sides` and the side names in
    // ExpectOpenDownHole. With radius 0.08, slot length 0.2 and margin 0.05 the points lie at 0.23
    // along x and 0.13 along y.
    const std::array<std::array<double, 2>, 4> beyond = {
        {{end + edge, 0}, {-end - edge, 0}, {0, edge}, {0, -edge}}};
    for (size_t i = 0; i < beyond.size(); ++i)
    {
        sight.beyondColour[i] = colourAt(beyond[i][0], beyond[i][1]);
        sight.beyond[i] = drawn(sight.beyondColour[i]);
    }
    return sight;
}

void ExpectOpenDownHole(CModel& model, CView& view, CPart* part, int hole, uint32_t sides,
                        const SHoleSightOptions& options)
{
    static const char* const kSideNames[4] = {"+x", "-x", "+y", "-y"};
    for (uint32_t mode : {CRenderState::kModeFlat, CRenderState::kModeReal})
    {
        SCOPED_TRACE(Describe(part, hole) + (mode == CRenderState::kModeFlat ? ", outlined" : ", shaded"));
        const SHoleSight sight = LookDownHole(model, view, part, hole, mode, options);
        EXPECT_FALSE(sight.centre) << "the part covers the hole's centre (colour " << std::hex
                                   << sight.centreColour << ")";
        EXPECT_FALSE(sight.slotEnds) << "the part covers the slot's ends";
        for (size_t i = 0; i < 4; ++i)
        {
            // Bit i asks for side i: `sides` of 5 demands the part at +x and +y. Sides left out
            // are not checked either way.
            if (sides & (1u << i))
            {
                EXPECT_TRUE(sight.beyond[i]) << "no part just beyond the hole's edge on " << kSideNames[i];
            }
        }
    }
    // Drops the lists compiled by both modes, so the context must still be current here.
    model.FlushDisplayLists();
}

// Returns the bolt found, or null after a recorded failure; failed expectations before that let
// the click go on.
CPart* ExpectClickPutsBoltOnAxis(CModel& model, CJoinView& view, CPart* part, int hole, int boltIndex,
                                 const SHoleSightOptions& options)
{
    SCOPED_TRACE(Describe(part, hole) + ", a click with a bolt chosen");
    CHole* h = part->GetHole(hole);
    if (!h)
    {
        ADD_FAILURE() << "no such hole";
        return nullptr;
    }
    EXPECT_TRUE(h->IsFree()) << "the hole is taken before the click";
    model.BuildHoles();
    view.m_chosenPartKind = boltIndex;
    model.Select(&view, nullptr, 0);

    GLint viewport[4];
    glGetIntegerv(GL_VIEWPORT, viewport);
    // The camera aims at the hole's centre, so the middle of the viewport is the point to click.
    const GLint centre[2] = {viewport[0] + viewport[2] / 2, viewport[1] + viewport[3] / 2};
    std::vector<GLuint> buffer(4096);
    // GL wants the selection buffer set before selection mode is entered, and ignores glInitNames
    // outside that mode.
    glSelectBuffer(GLsizei(buffer.size()), buffer.data());
    glRenderMode(GL_SELECT);
    glInitNames();
    LookDownAxis(part, hole, HalfView(h, options), options.reach, centre);
    CRenderState& state = view.GetRenderState();
    // Back faces culled, as the desktop's view sets up its context: no part
    // leaves culling on for the next one.
    glPushAttrib(GL_ENABLE_BIT);
    glEnable(GL_CULL_FACE);
    state.m_viewFlags |= CRenderState::kPicking;
    model.Draw(&view);
    state.m_viewFlags &= ~CRenderState::kPicking;
    glPopAttrib();
    // Leaving selection mode is what yields the hit count, negative if the buffer overflowed.
    const GLint hits = glRenderMode(GL_RENDER);
    std::vector<CSelectableObject*> objects;
    CollectPickedObjects(&view, buffer.data(), buffer.size(), hits, objects);
    EXPECT_FALSE(objects.empty()) << "the click found nothing";
    model.ProcessPick(&view, objects, 0);

    // The bolt goes into the nearest hole under the click: this one, or
    // another on the same axis in front of it (the far wall of a bore).
    CPart* bolt = h->GetOccupant();
    // A picked object that is not a part is taken to be a hole, which is what the cast rests on.
    if (!bolt && !objects.empty() && !objects.front()->IsPart())
        bolt = static_cast<CHole*>(objects.front())->GetOccupant();
    if (!bolt)
    {
        ADD_FAILURE() << "no bolt in the hole: the click found "
                      << (objects.empty()             ? "nothing"
                          : objects.front()->IsPart() ? "a part first"
                                                      : "a hole");
        return nullptr;
    }
    EXPECT_EQ(bolt->GetCatalogueIndex(), boltIndex);
    const CFrame b = PartFrame(bolt), f = HoleFrame(part, hole);
    const double d[3] = {b[12] - f[12], b[13] - f[13], b[14] - f[14]};
    // Splits the offset into its share along the axis and the rest. For an axis of (0, 0, 1) and
    // an offset of (0.1, 0, 0.3), `along` is 0.3 and `off` 0.1; the depth itself is not checked.
    const double along = d[0] * f[8] + d[1] * f[9] + d[2] * f[10];
    const double off = std::hypot(d[0] - along * f[8], d[1] - along * f[9], d[2] - along * f[10]);
    // A bolt in a slot may stand anywhere along it.
    EXPECT_LT(off, h->GetSlotLength() / 2 + 1e-4) << "the bolt stands off the hole's axis";
    // The absolute value accepts a bolt pointing either way along the axis.
    const double turn = std::fabs(b[8] * f[8] + b[9] * f[9] + b[10] * f[10]);
    EXPECT_NEAR(turn, 1, 1e-4) << "the bolt is not along the hole's axis";
    return bolt;
}

SMeshBounds MeshBounds(const CMesh& mesh, int firstGroup, int groupCount)
{
    SMeshBounds bounds;
    // Starting inverted lets the first vertex set both limits; a range without triangles leaves
    // min above max.
    bounds.min.fill(std::numeric_limits<double>::max());
    bounds.max.fill(std::numeric_limits<double>::lowest());
    const double scale = CMesh::ScaleToInches(mesh.GetUnit());
    // A negative count means all groups from firstGroup on. Of 5 groups, first 3 and count 4 stop
    // at 5, measuring groups 3 and 4.
    const int last =
        groupCount < 0 ? mesh.GetGroupCount() : std::min(mesh.GetGroupCount(), firstGroup + groupCount);
    for (int g = firstGroup; g < last; ++g)
    {
        const double* v = mesh.GetVertices()[size_t(g)];
        // Every vertex a corner uses: the tables hold no other.
        const int32_t* corners = mesh.GetCorners()[size_t(g)];
        for (int32_t c = 0; c < mesh.GetTriangleCounts()[size_t(g)] * 3; ++c)
        {
            // Each corner takes two integers, the first being the vertex index; vertices hold
            // three coordinates each.
            const int32_t vi = corners[2 * c];
            for (size_t k = 0; k < 3; ++k)
            {
                bounds.min[k] = std::min(bounds.min[k], v[3 * vi + int32_t(k)] * scale);
                bounds.max[k] = std::max(bounds.max[k], v[3 * vi + int32_t(k)] * scale);
            }
        }
    }
    return bounds;
}

// Compares extents only, so a mesh of the right size passes wherever it lies.
void ExpectMeshSize(const CMesh& mesh, const std::array<double, 3>& size, double tolerance,
                    const std::string& what)
{
    const SMeshBounds bounds = MeshBounds(mesh);
    for (int k = 0; k < 3; ++k)
        EXPECT_NEAR(bounds.Size(k), size[size_t(k)], tolerance) << what << ", axis " << k;
}
