#include "parts/fasteners/Rod.h"

#include "framework/CmdUI.h"
#include "framework/Hole.h"
#include "framework/PartClassTable.h"
#include "framework/RenderState.h"
#include "framework/UnbendablePart.h"
#include "model/Model.h"
#include "parts/RegisterAllParts.h"
#include "platform/Archive.h"
#include "platform/MemoryServices.h"
#include "tests/parts/support/FamilyChecks.h"
#include "tests/support/FakeView.h"
#include "tests/support/GLContext.h"

#include <gtest/gtest.h>

#include <GL/gl.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace
{

struct SRodClass
{
    const char* name;
    int index;
    double length;
    double weight;
};

// Every rod class of the family with its catalogue constants; a weight of 0
// stands for the length rule (2.609 grams an inch).
const SRodClass kRodClasses[] = {
    {"C013", 51, 11.5, 30.0},
    {"C013a", 52, 8.0, 20.5},
    {"C013b", 53, 14.0, 0},
    {"C013c", 54, 16.0, 0},
    {"C013d", 55, 9.5, 0},
    {"C014", 56, 6.5, 16.666666666666668},
    {"C014a", 57, 5.5, 0},
    {"C015", 58, 5.0, 12.5},
    {"C015a", 59, 4.5, 11.6},
    {"C015b", 60, 4.0, 10.0},
    {"C016", 61, 3.5, 8.8},
    {"C016a", 62, 2.5, 6.521739130434783},
    {"C016b", 63, 3.0, 7.826086956521739},
    {"C017", 64, 2.0, 5.0},
    {"C018a", 65, 1.5, 4.0},
    {"C018b", 66, 1.0, 2.0},
    {"C018c", 67, 1.25, 0},
    {"C018d", 68, 0.5, 0},
    {"C019g", 75, 5.75, 14.0},
    {"C019h", 77, 7.25, 18.0},
    {"C019s", 78, 5.75, 14.0},
    {"C036c", 237, 4.5, 10.6},
    {"C065", 308, 0.5, 1.0},
    {"C134", 509, 5.5, 15.0},
    {"C252", 797, 9.0, 8.0},
};

class CRecordingCmdUI : public CCmdUI
{
public:
    void Enable(bool enable) override { m_enabled = enable ? 1 : 0; }
    void SetCheck(int) override {}
    int m_enabled = -1;
};

// A part with a given bore, to offer to a rod.
class CBorePart : public CUnbendablePart
{
public:
    explicit CBorePart(int bore) : m_bore(bore) {}
    int GetBoreKind() override { return m_bore; }
    int m_bore;
};

// A thin plate with one round hole at its origin, for threading.
class CHolePlate : public CUnbendablePart
{
public:
    static constexpr double kThickness = 0.0625;
    explicit CHolePlate(CModel* model) : CUnbendablePart(model) { Init(model, 1); }
    int GetCatalogueIndex() override { return 0; }
    void PlaceHoles() override
    {
        m_holes[0]->BuildContour(this, CTriplet(0, 0, 0), CTriplet(0, 0, 0), kThickness, 0, 0, 0, 0, 1, 0, 0);
    }
};

// Gives tests the rod's stored fields.
class CCrankHandleProbe : public C019g
{
public:
    using C019g::C019g;
    void SetThirdColour(int32_t colour) { m_thirdColour = colour; }
    void SetHeadAngle(float angle) { m_headAngle = angle; }
};

class RodTest : public GLTest
{
protected:
    void SetUp() override
    {
        GLTest::SetUp();
        m_services.Install();
        RegisterAllParts();
        m_model = std::make_unique<CModel>(&m_document);
        m_view = std::make_unique<CFakeView>(m_model.get(), &m_document);
    }
    void TearDown() override
    {
        m_parts.clear();
        m_view.reset();
        m_model.reset();
        InstallServices({});
        GLTest::TearDown();
    }

    CRod* Make(int index)
    {
        m_parts.push_back(m_model->CreatePart(index, false));
        CRod* rod = dynamic_cast<CRod*>(m_parts.back().get());
        EXPECT_NE(rod, nullptr) << index;
        return rod;
    }

    // Whether the part covers the point (x, z) of its own frame, seen from
    // +y with z to the right, in the flat colour mode; answers its colour.
    uint32_t ColourAt(CPart& part, double x, double z)
    {
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        glOrtho(-0.25, 0.25, -0.25, 0.25, -10, 10);
        glMatrixMode(GL_MODELVIEW);
        // Part z to the right, part x up, part y toward the viewer.
        const double view[16] = {0, 1, 0, 0, 0, 0, 1, 0, 1, 0, 0, 0, -z, -x, 0, 1};
        glLoadMatrixd(view);
        glEnable(GL_DEPTH_TEST);
        glClearColor(0.5f, 0.5f, 0.5f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        m_view->m_state.m_viewFlags = CRenderState::kModeFlat;
        // In the part's own frame: a free rod is placed with its middle at
        // the origin.
        const float identity[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
        part.SetMatrix(identity);
        part.Invalidate();
        part.DrawCached(m_view->m_state);
        glFinish();
        return m_gl->ReadPixel(kWidth / 2, kHeight / 2);
    }
    bool DrawnAt(CPart& part, double x, double z) { return ColourAt(part, x, z) != Background(); }
    uint32_t Background()
    {
        glClearColor(0.5f, 0.5f, 0.5f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT);
        glFinish();
        return m_gl->ReadPixel(0, 0);
    }

    SMemoryServices m_services;
    CFakeDocument m_document;
    std::unique_ptr<CModel> m_model;
    std::unique_ptr<CFakeView> m_view;
    std::vector<std::unique_ptr<CPart>> m_parts;
};

TEST_F(RodTest, EveryRodClassIsRegisteredUnderItsStoredName)
{
    for (const SRodClass& c : kRodClasses)
    {
        SCOPED_TRACE(c.name);
        const SPartClass* entry = FindPartClassByName(c.name);
        ASSERT_NE(entry, nullptr);
        EXPECT_EQ(entry->index, c.index);
        ASSERT_NE(entry->cls, nullptr);
        EXPECT_STREQ(entry->cls->m_className, c.name);
        EXPECT_NE(entry->create, nullptr);
        // Entering it again is harmless.
        EXPECT_TRUE(RegisterPartClass(c.name, entry->cls, entry->create));
    }
    RegisterRods();
    EXPECT_EQ(FindPartClassByName("C013")->cls, TV_RUNTIME_CLASS(C013));
}

TEST_F(RodTest, EveryRodClassPassesTheCatalogueChecks)
{
    std::vector<int> indices;
    for (const SRodClass& c : kRodClasses)
        indices.push_back(c.index);
    CheckCatalogueClasses(indices);
}

TEST_F(RodTest, LengthsWeightsAndShaftsFollowTheCatalogue)
{
    for (const SRodClass& c : kRodClasses)
    {
        SCOPED_TRACE(c.name);
        CRod* rod = Make(c.index);
        ASSERT_NE(rod, nullptr);
        EXPECT_EQ(rod->GetLength(), c.length);
        EXPECT_EQ(rod->GetWeight(), c.weight != 0 ? c.weight : c.length * 2.609);
        EXPECT_EQ(rod->GetThickness(), 0.15625);
        EXPECT_EQ(rod->GetEndCapHeight(), 0.03757817388925568);
        EXPECT_EQ(rod->GetShaftLength(), c.length - 2 * 0.03757817388925568);
        EXPECT_EQ(rod->GetUsableLength(), rod->GetShaftLength());
        EXPECT_EQ(rod->GetHoles().size(), 0u);
    }
    EXPECT_EQ(Make(51)->GetShaftLength(), 11.424843652221488);
    // Rod 13b has no weight of its own; rod 13 has.
    EXPECT_EQ(Make(53)->GetWeight(), 14 * 2.609);
    EXPECT_EQ(Make(51)->GetWeight(), 30.0);
}

TEST_F(RodTest, ARodTakesRoundBoresAndRoundHolesOnly)
{
    CRod* rod = Make(51);
    struct SCase
    {
        int kind;
        int acceptsPart;
        int acceptsHole;
    };
    // 0 round, 1 threaded, 2 tri-axle, 4 a screw (as a part) or a cut-out.
    for (const SCase& c : {SCase{0, 1, 1}, SCase{1, 0, 0}, SCase{2, 0, 0}, SCase{4, 0, 0}})
    {
        SCOPED_TRACE(c.kind);
        CBorePart part(c.kind);
        EXPECT_EQ(rod->Accepts(&part), c.acceptsPart);
        EXPECT_EQ(rod->AcceptsHoleKind(c.kind), c.acceptsHole);
    }
    EXPECT_EQ(rod->Accepts(Make(56)), 0);
    EXPECT_EQ(rod->Accepts(nullptr), 0);
}

TEST_F(RodTest, ARodTakesNoNut)
{
    CRod* rod = Make(51);
    m_view->m_state.SetPartSelected(rod, 1);
    CRecordingCmdUI addNut;
    rod->OnUpdateAddNut(&addNut);
    EXPECT_EQ(addNut.m_enabled, 0);
    EXPECT_EQ(rod->AddNut(m_view.get(), m_model.get()), 0);
    EXPECT_TRUE(m_document.m_undoSteps.empty());
    // Add Washer stays.
    CRecordingCmdUI addWasher;
    rod->OnUpdateAddWasher(&addWasher);
    EXPECT_EQ(addWasher.m_enabled, 1);
}

TEST_F(RodTest, HolesArePassedOverTheShaftOnly)
{
    // A hole's near face may lie up to the usable length along the axis.
    struct SCase
    {
        int index;
        double depth; // of the hole's near face beyond the shaft's end
        int passes;
    };
    const SCase cases[] = {
        {51, -0.01, 1},  {51, 0.01, 0}, // past the shaft, within the cap
        {77, -0.01, 1},  {77, 0.01, 0}, // a bent handle threads as a straight rod
        {308, -0.01, 1}, {308, 0.01, 0},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.index << " at " << c.depth);
        CRod* rod = Make(c.index);
        float matrix[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
        rod->SetMatrix(matrix);
        m_parts.push_back(std::make_unique<CHolePlate>(m_model.get()));
        CPart* plate = m_parts.back().get();
        matrix[14] = float(rod->GetShaftLength() + c.depth + CHolePlate::kThickness / 2);
        plate->SetMatrix(matrix);
        EXPECT_EQ(rod->CanPassThrough(plate->GetHole(0), 0, nullptr), c.passes);
    }
}

// A new axle rod is placed with its middle at the origin; the centre fork
// with its start there.
TEST_F(RodTest, AxleRodsAreDoubleEndedAndCentredTheCentreForkIsNot)
{
    CRod* rod = Make(64);
    EXPECT_EQ(rod->IsDoubleEnded(), 1);
    EXPECT_EQ(rod->IsAxleRod(), 1);
    EXPECT_EQ(rod->GetBoundingRadius(), 2.0);
    float matrix[16], frame[16];
    EXPECT_FLOAT_EQ(rod->GetMatrix(matrix)[14], -1.0f);
    rod->GetReferenceFrame(m_view.get(), frame);
    EXPECT_FLOAT_EQ(frame[14], 0.0f);

    CRod* fork = Make(308);
    EXPECT_EQ(fork->IsDoubleEnded(), 0);
    EXPECT_EQ(fork->GetBoundingRadius(), 1.0);
    EXPECT_FLOAT_EQ(fork->GetMatrix(matrix)[14], 0.0f);
    fork->GetReferenceFrame(m_view.get(), frame);
    EXPECT_FLOAT_EQ(frame[14], 0.0f);
}

// A rod just made is drawn unturned; one read back turns by its head angle.
TEST_F(RodTest, OnlyARodReadBackTurnsByItsHeadAngle)
{
    auto made = std::make_unique<CCrankHandleProbe>(m_model.get());
    made->SetHeadAngle(90);
    EXPECT_EQ(made->IsLoose(), 1);

    CArchive out(CArchive::Mode::store, CArchive::Form::memory);
    // Stand-alone, so that the record names no model.
    CCrankHandleProbe standalone(nullptr);
    standalone.SetHeadAngle(90);
    EXPECT_EQ(standalone.IsLoose(), 0);
    out.WriteObject(&standalone);
    const std::vector<uint8_t> bytes = out.TakeBytes();
    CArchive in(CArchive::Form::memory, bytes.data(), bytes.size());
    std::unique_ptr<CPart> read(in.ReadOwnedAs<CPart>());
    in.EndLoading();
    C019g* back = dynamic_cast<C019g*>(read.get());
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->GetHeadAngle(), 90.0f);
    EXPECT_EQ(back->IsLoose(), 0);

    auto turned = [this](CPart& part)
    {
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
        part.ApplyHeadRotation(m_view->m_state);
        float m[16];
        glGetFloatv(GL_MODELVIEW_MATRIX, m);
        return m[1]; // sin of the turn about z
    };
    EXPECT_FLOAT_EQ(turned(*made), 0.0f);
    EXPECT_FLOAT_EQ(turned(*back), 1.0f);
}

// Files before version 21 kept the grip's colour after the rod's record.
TEST_F(RodTest, AVersion20CrankHandleRecordCarriesItsGripColourAfterIt)
{
    constexpr int32_t kMarker = 0x5A1234;
    CCrankHandleProbe handle(nullptr);
    handle.SetThirdColour(kMarker);
    CArchive out(CArchive::Mode::store, CArchive::Form::file);
    out.WriteObject(&handle);
    std::vector<uint8_t> current = out.TakeBytes();

    // Version 20 kept the grip colour after the record.
    const int32_t grip = 0x00FF00;
    std::vector<uint8_t> old = AsVersion20Record(current, -1, kMarker, grip);
    ASSERT_FALSE(old.empty());

    struct SCase
    {
        const std::vector<uint8_t>* bytes;
        int32_t version;
        int32_t third;
    };
    for (const SCase& c : {SCase{&old, 20, grip}, SCase{&current, 21, kMarker}, SCase{&current, 23, kMarker}})
    {
        SCOPED_TRACE(c.version);
        std::unique_ptr<CPart> read = ExpectPartRecordRead(*c.bytes, c.version, c.third);
        EXPECT_NE(dynamic_cast<C019g*>(read.get()), nullptr);
    }

    // A version-20 record cut short before the grip colour is refused.
    ExpectShortVersion20RecordRefused(old);
}

// Cap, shaft and cap measure the length, the first cap below z = 0.
TEST_F(RodTest, AnAxleRodIsDrawnAlongItsAxisWithRoundedEnds)
{
    CRod* rod = Make(66); // 1 inch
    rod->SetColour(0x0000FF);
    const uint32_t red = ColourAt(*rod, 0, 0.5);
    // RGBA bytes, red first; empty channels show a trace of colour.
    EXPECT_EQ(red & 0xFF, 0xFFu);
    EXPECT_LT((red >> 8) & 0xFF, 8u);
    EXPECT_LT((red >> 16) & 0xFF, 8u);
    EXPECT_EQ(ColourAt(*rod, 0.07, 0.5), red);
    EXPECT_EQ(ColourAt(*rod, -0.07, 0.9), red);
    const double shaft = rod->GetShaftLength();
    for (double z : {-0.03, shaft + 0.03})
        EXPECT_EQ(ColourAt(*rod, 0, z), red) << z;
    for (double z : {-0.045, 1 - 0.0376 + 0.008})
        EXPECT_FALSE(DrawnAt(*rod, 0, z)) << z;
    // Beside the rod, and beside its rounded end.
    EXPECT_FALSE(DrawnAt(*rod, 0.1, 0.5));
    EXPECT_FALSE(DrawnAt(*rod, -0.1, 0.5));
    EXPECT_FALSE(DrawnAt(*rod, 0.07, shaft + 0.03));
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}

// The bent rods leave their axis toward -x of their frame, as a fresh part
// is drawn (unturned).
TEST_F(RodTest, BentRodsAreOffsetTowardMinusX)
{
    struct SPoint
    {
        double x, z;
        bool drawn;
    };
    struct SCase
    {
        int index;
        std::vector<SPoint> points;
    };
    const double offset = -0.5303300858899106;
    const SCase cases[] = {
        // 19h: straight to 5.5, the leg to 6.25, then parallel to its end.
        {77,
         {{0, 2.0, true}, {0, 6.9, false}, {offset, 6.9, true}, {-offset, 6.9, false}, {-0.25, 5.75, true}}},
        {78, {{0, 2.0, true}, {0, 5.4, false}, {offset, 5.4, true}, {-offset, 5.4, false}}},
        // 134: the crank pin half an inch out, the shaft on its axis again.
        {509, {{0, 1.0, true}, {0, 2.25, false}, {-0.5, 2.25, true}, {0.5, 2.25, false}, {0, 3.5, true}}},
        // 19g: the mesh turned half about z; the handle ends at 5.25.
        {75, {{0, 2.0, true}, {0, 5.0, false}, {-0.5, 4.3, true}, {0.5, 4.3, false}, {-0.5, 5.3, false}}},
        // 36c: a bar to 4.25.
        {237, {{0, 0.05, true}, {0, 3.0, true}, {0.06, 3.0, true}, {0.1, 3.0, false}, {0, 4.3, false}}},
    };
    for (const SCase& c : cases)
    {
        CRod* rod = Make(c.index);
        ASSERT_NE(rod, nullptr);
        for (const SPoint& p : c.points)
            EXPECT_EQ(DrawnAt(*rod, p.x, p.z), p.drawn) << c.index << " at x " << p.x << ", z " << p.z;
    }
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}

TEST_F(RodTest, TheCrankHandlesGripTakesTheThirdColour)
{
    CRod* handle = Make(75);
    EXPECT_EQ(handle->GetThirdColourValue(), m_model->GetPartColour(76));
    handle->SetColour(0x00FF00);
    const uint32_t rod = ColourAt(*handle, -0.5, 4.3);
    const uint32_t grip = ColourAt(*handle, -0.5 - 0.12, 4.87);
    EXPECT_NE(rod, Background());
    EXPECT_NE(grip, Background());
    EXPECT_NE(grip, rod);
}

TEST_F(RodTest, TheCentreForkHasItsBladeBelowItsStart)
{
    CRod* fork = Make(308);
    // A tooth at x = 0 reaches z = -0.4375; the notches stop at -0.375.
    EXPECT_TRUE(DrawnAt(*fork, 0.015, -0.41));
    EXPECT_FALSE(DrawnAt(*fork, 0.0625, -0.40));
    EXPECT_FALSE(DrawnAt(*fork, 0, -0.45));
    // The far end is rounded, the shaft beyond the blade.
    EXPECT_TRUE(DrawnAt(*fork, 0, 0.25));
    EXPECT_TRUE(DrawnAt(*fork, 0, fork->GetShaftLength() + 0.03));
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}

} // namespace
