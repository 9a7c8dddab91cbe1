// Real catalogue parts joined through the operations the user's commands
// run: a strip bolted to a flat plate with a nut, an axle rod through two
// strips, the grub screw a bossed part gets, and a bent strip that carries a
// bolt beyond its bend. Each model goes through a document file, the undo
// and clipboard forms and the document's Undo and Redo, comes back with the
// same record and frames, and is drawn offscreen with each part's colour
// where the part is.

#include <gtest/gtest.h>

#include <GL/gl.h>
#include <GL/glu.h>

#include <array>
#include <atomic>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

#include "framework/Bend.h"
#include "framework/BendablePart.h"
#include "framework/Bends.h"
#include "framework/Geometry.h"
#include "framework/Hole.h"
#include "framework/RenderState.h"
#include "framework/Screw.h"
#include "generated/PartIndices.h"
#include "model/Model.h"
#include "model/TolvaneDoc.h"
#include "model/Unit.h"
#include "parts/RegisterAllParts.h"
#include "parts/fasteners/C069a.h"
#include "platform/Archive.h"
#include "platform/MemoryServices.h"
#include "tests/parts/support/SampleDocuments.h"
#include "tests/support/DocJoinView.h"
#include "tests/support/FakeView.h"
#include "tests/support/GLContext.h"
#include "tests/support/JoinView.h"
#include "tests/support/TestParts.h"

namespace
{

using CFrame = std::array<float, 16>;

constexpr int kStrip = PartIndex::C002; // 5 1/2 inches, 11 holes
constexpr int kPlate = PartIndex::C073; // 3 by 1 1/2 inches
constexpr int kBolt = PartIndex::C037b;
constexpr int kNut = PartIndex::C037a;
constexpr int kWasher = 243;
constexpr int kRod = PartIndex::C015;
constexpr int kGrubScrew = 310;

// Colours as the model stores them (0x00BBGGRR).
constexpr int32_t kRed = 0x0000FF;
constexpr int32_t kGreen = 0x00FF00;
constexpr int32_t kBlue = 0xFF0000;
constexpr int32_t kYellow = 0x00FFFF;

// ---- vectors ----

struct SVec
{
    double x, y, z;
};

SVec operator+(SVec a, SVec b)
{
    return {a.x + b.x, a.y + b.y, a.z + b.z};
}
SVec operator-(SVec a, SVec b)
{
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}
SVec operator*(double k, SVec a)
{
    return {k * a.x, k * a.y, k * a.z};
}
double Dot(SVec a, SVec b)
{
    return a.x * b.x + a.y * b.y + a.z * b.z;
}
SVec Cross(SVec a, SVec b)
{
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
double Length(SVec a)
{
    return std::sqrt(Dot(a, a));
}
SVec Unit(SVec a)
{
    const double l = Length(a);
    return l > 0 ? (1.0 / l) * a : a;
}

CFrame HoleFrame(CHole* hole)
{
    CFrame m;
    hole->GetWorldMatrix(m.data());
    return m;
}
CFrame PartFrame(CPart* part)
{
    CFrame m;
    part->GetMatrix(m.data());
    return m;
}
SVec Origin(const CFrame& m)
{
    return {m[12], m[13], m[14]};
}
SVec AxisZ(const CFrame& m)
{
    return Unit({m[8], m[9], m[10]});
}
SVec HoleCentre(CPart* part, int i)
{
    return Origin(HoleFrame(part->GetHole(i)));
}
// The point of a line nearest to p, measured off the line.
double DistanceFromLine(SVec p, SVec onLine, SVec direction)
{
    const SVec d = p - onLine;
    return Length(d - Dot(d, direction) * direction);
}

// ---- what must survive a round trip ----

struct SPartState
{
    int index;
    std::string className;
    int32_t colour;
    CFrame matrix;
    std::vector<CFrame> holes;
    // Per hole, the occupant's place in the parts list; -1 when free.
    std::vector<int> occupants;
};

std::vector<SPartState> StateOf(CModel& model)
{
    // A loaded or undone model places its holes when first shown.
    model.BuildHoles();
    std::map<const CPart*, int> places;
    int place = 0;
    for (const auto& part : model.GetParts())
        places[part.get()] = place++;
    std::vector<SPartState> state;
    for (const auto& part : model.GetParts())
    {
        SPartState s{part->GetCatalogueIndex(),
                     part->GetRuntimeClass()->m_className,
                     part->GetColour(),
                     PartFrame(part.get()),
                     {},
                     {}};
        for (const auto& hole : part->GetHoles())
        {
            s.holes.push_back(HoleFrame(hole.get()));
            const auto found = places.find(hole->GetOccupant());
            s.occupants.push_back(found == places.end() ? -1 : found->second);
        }
        state.push_back(std::move(s));
    }
    return state;
}

void ExpectFramesNear(const CFrame& got, const CFrame& want, const std::string& what)
{
    for (size_t k = 0; k < 16; ++k)
        EXPECT_NEAR(got[k], want[k], 1e-6) << what << " element " << k;
}

void ExpectSameState(const std::vector<SPartState>& got, const std::vector<SPartState>& want,
                     const std::string& what)
{
    ASSERT_EQ(got.size(), want.size()) << what << ": part count";
    for (size_t i = 0; i < got.size(); ++i)
    {
        const std::string part = what + ", part " + std::to_string(i) + " (" + want[i].className + ")";
        EXPECT_EQ(got[i].index, want[i].index) << part;
        EXPECT_EQ(got[i].className, want[i].className) << part;
        EXPECT_EQ(got[i].colour, want[i].colour) << part;
        ExpectFramesNear(got[i].matrix, want[i].matrix, part + " matrix");
        ASSERT_EQ(got[i].holes.size(), want[i].holes.size()) << part;
        for (size_t h = 0; h < got[i].holes.size(); ++h)
            ExpectFramesNear(got[i].holes[h], want[i].holes[h], part + " hole " + std::to_string(h));
        EXPECT_EQ(got[i].occupants, want[i].occupants) << part << ": hole occupants";
    }
}

std::vector<uint8_t> Record(CModel& model, CArchive::Form form)
{
    CArchive out(CArchive::Mode::store, form);
    out.WriteObject(&model);
    return out.TakeBytes();
}

std::unique_ptr<CModel> Reload(const std::vector<uint8_t>& bytes, CArchive::Form form)
{
    CArchive in(form, bytes.data(), bytes.size());
    std::unique_ptr<CModel> copy(in.ReadOwnedAs<CModel>());
    in.EndLoading();
    return copy;
}

std::vector<uint8_t> ReadFile(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// ---- pictures ----

// A picture and the matrices it was taken with, to find where a model
// point lands.
struct SPicture
{
    std::vector<uint8_t> pixels;
    double modelView[16] = {};
    double projection[16] = {};
    GLint viewport[4] = {};

    // RGB of the pixel under the point; -1 components outside the picture.
    std::array<int, 3> At(SVec p) const
    {
        double wx = 0, wy = 0, wz = 0;
        if (!gluProject(p.x, p.y, p.z, modelView, projection, viewport, &wx, &wy, &wz))
            return {-1, -1, -1};
        const int x = int(std::floor(wx));
        const int y = int(std::floor(wy));
        if (x < 0 || y < 0 || x >= viewport[2] || y >= viewport[3])
            return {-1, -1, -1};
        const size_t at = (size_t(y) * size_t(viewport[2]) + size_t(x)) * 4;
        return {pixels[at], pixels[at + 1], pixels[at + 2]};
    }
};

enum class EHue
{
    background,
    red,
    green,
    blue,
    yellow,
    other
};

const char* HueName(EHue hue)
{
    switch (hue)
    {
    case EHue::background:
        return "background";
    case EHue::red:
        return "red";
    case EHue::green:
        return "green";
    case EHue::blue:
        return "blue";
    case EHue::yellow:
        return "yellow";
    default:
        return "other";
    }
}

// Lit colours keep the proportions of their channels; the background is
// the cleared grey.
EHue HueOf(const std::array<int, 3>& c)
{
    const int r = c[0], g = c[1], b = c[2];
    if (r == 128 && g == 128 && b == 128)
        return EHue::background;
    if (r > 2 * g + 10 && r > 2 * b + 10)
        return EHue::red;
    if (g > 2 * r + 10 && g > 2 * b + 10)
        return EHue::green;
    if (b > 2 * r + 10 && b > 2 * g + 10)
        return EHue::blue;
    if (r > 2 * b + 10 && g > 2 * b + 10 && std::abs(r - g) < (r + g) / 4)
        return EHue::yellow;
    return EHue::other;
}

std::string Describe(const std::array<int, 3>& c)
{
    return std::string(HueName(HueOf(c))) + " (" + std::to_string(c[0]) + ", " + std::to_string(c[1]) + ", " +
           std::to_string(c[2]) + ")";
}

#define EXPECT_HUE(picture, point, hue, what)                                                                \
    do                                                                                                       \
    {                                                                                                        \
        const std::array<int, 3> seen = (picture).At(point);                                                 \
        EXPECT_EQ(HueOf(seen), hue) << (what) << ": expected " << HueName(hue) << ", saw "                   \
                                    << Describe(seen);                                                       \
    } while (0)

// Looking from `eye` at `centre` in a parallel projection `half` inches
// each way from the centre, in the semi-real mode.
SPicture Shoot(CModel& model, CDocumentLink* document, SVec eye, SVec centre, SVec up, double half)
{
    model.BuildHoles();
    CFakeView view(&model, document);
    CRenderState& state = view.GetRenderState();
    state.m_viewFlags = (state.m_viewFlags & ~CRenderState::kRenderModeMask) | CRenderState::kModeSemiReal;
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(-half, half, -half, half, -50, 50);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    gluLookAt(eye.x, eye.y, eye.z, centre.x, centre.y, centre.z, up.x, up.y, up.z);
    SPicture picture;
    glGetDoublev(GL_MODELVIEW_MATRIX, picture.modelView);
    glGetDoublev(GL_PROJECTION_MATRIX, picture.projection);
    glGetIntegerv(GL_VIEWPORT, picture.viewport);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glClearColor(0.5f, 0.5f, 0.5f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    model.Draw(&view);
    glFinish();
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
    picture.pixels.resize(size_t(picture.viewport[2]) * size_t(picture.viewport[3]) * 4);
    glReadPixels(0, 0, picture.viewport[2], picture.viewport[3], GL_RGBA, GL_UNSIGNED_BYTE,
                 picture.pixels.data());
    return picture;
}

// Any direction across the given one.
SVec Across(SVec direction)
{
    const SVec other = std::fabs(direction.x) < 0.9 ? SVec{1, 0, 0} : SVec{0, 1, 0};
    return Unit(Cross(direction, other));
}

// The first part of the list with the index, and the nth of them.
// The registration of the families, the bossed test wheel entered alone (the
// other test parts would stand in for the real strips, bolts and nuts), and
// a folder for the files.
class JoiningTest : public GLTest
{
protected:
    void SetUp() override
    {
        GLTest::SetUp();
        m_services.Install();
        m_services.random.Seed(17);
        RegisterAllParts();
        // Not a catalogue class: documents name it, the factory does not.
        CClassRegistry::Instance().Register(TV_RUNTIME_CLASS(CTestBossWheel));
        static std::atomic<int> counter{0};
        m_folder = std::filesystem::temp_directory_path() /
                   ("tolvane-joining-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        std::filesystem::create_directories(m_folder);
    }
    void TearDown() override
    {
        std::error_code ignored;
        std::filesystem::remove_all(m_folder, ignored);
        InstallServices({});
        GLTest::TearDown();
    }

    std::vector<int32_t> TakeMessageIds()
    {
        std::vector<int32_t> ids;
        for (const auto& shown : m_services.messages.m_shown)
            ids.push_back(shown.stringId);
        m_services.messages.m_shown.clear();
        return ids;
    }

    using CPictureCheck =
        std::function<void(CModel& model, CDocumentLink* document, const std::string& what)>;

    // The model through each archive form, a document file, and Undo and
    // Redo of its last step and of all its steps; the record, the frames and
    // the picture after each.
    void CheckRoundTrips(CTolvaneDoc& doc, const CPictureCheck& checkPicture)
    {
        CModel& model = *doc.GetModel();
        const std::vector<SPartState> want = StateOf(model);
        checkPicture(model, &doc, "as built");
        for (CArchive::Form form : {CArchive::Form::file, CArchive::Form::memory, CArchive::Form::clipboard})
        {
            const std::string what = "archive form " + std::to_string(int(form));
            SCOPED_TRACE(what);
            const std::vector<uint8_t> bytes = Record(model, form);
            std::unique_ptr<CModel> copy = Reload(bytes, form);
            ASSERT_NE(copy, nullptr);
            ExpectSameState(StateOf(*copy), want, what);
            EXPECT_TRUE(Record(*copy, form) == bytes) << what << ": the record changes on its way back";
            checkPicture(*copy, &doc, what);
        }
        {
            SCOPED_TRACE("document file");
            const std::filesystem::path path = m_folder / "model.mdl";
            ASSERT_TRUE(doc.OnSaveDocument(path));
            CTolvaneDoc other;
            ASSERT_TRUE(other.OnOpenDocument(path));
            ExpectSameState(StateOf(*other.GetModel()), want, "document file");
            EXPECT_TRUE(other.StoreFile() == ReadFile(path)) << "the document file changes on its way back";
            EXPECT_TRUE(Record(*other.GetModel(), CArchive::Form::file) ==
                        Record(model, CArchive::Form::file));
            checkPicture(*other.GetModel(), &other, "document file");
        }
        {
            SCOPED_TRACE("undo and redo");
            ASSERT_TRUE(doc.CanUndo());
            const std::vector<uint8_t> file = Record(model, CArchive::Form::file);
            const std::vector<uint8_t> memory = Record(model, CArchive::Form::memory);
            ASSERT_TRUE(doc.Undo());
            EXPECT_FALSE(Record(*doc.GetModel(), CArchive::Form::file) == file)
                << "the last step changed nothing";
            ASSERT_TRUE(doc.Redo());
            ExpectSameState(StateOf(*doc.GetModel()), want, "redo of the last step");
            EXPECT_TRUE(Record(*doc.GetModel(), CArchive::Form::file) == file);
            EXPECT_TRUE(Record(*doc.GetModel(), CArchive::Form::memory) == memory);

            int steps = 0;
            while (doc.CanUndo())
            {
                ASSERT_TRUE(doc.Undo());
                ++steps;
            }
            EXPECT_EQ(doc.GetModel()->GetPartCount(), 0u) << "the first step was the first part";
            for (int i = 0; i < steps; ++i)
                ASSERT_TRUE(doc.Redo());
            ExpectSameState(StateOf(*doc.GetModel()), want, "redo of every step");
            EXPECT_TRUE(Record(*doc.GetModel(), CArchive::Form::file) == file);
            EXPECT_TRUE(Record(*doc.GetModel(), CArchive::Form::memory) == memory);
            checkPicture(*doc.GetModel(), &doc, "undo and redo");
        }
    }

    SMemoryServices m_services;
    std::filesystem::path m_folder;
};

// ---- a strip bolted to a plate ----

// The plate first, a click into its first hole for a bolt, the strip added
// onto the selected bolt and a nut added on it: the steps of a user.
void BuildBoltedPlate(CTolvaneDoc& doc, CDocJoinView& view, bool withWasher)
{
    CModel& model = *doc.GetModel();
    ASSERT_TRUE(model.AddPart(&view, kPlate));
    CPart* plate = FindPart(model, kPlate);
    ASSERT_NE(plate, nullptr);
    ASSERT_EQ(plate->GetHole(0)->OnPick(&view, &model, 0, 1), 1);
    CScrew* bolt = dynamic_cast<CScrew*>(model.GetParts().front().get());
    ASSERT_NE(bolt, nullptr);
    ASSERT_EQ(bolt->GetCatalogueIndex(), kBolt);
    ASSERT_TRUE(bolt->IsSelected(&view.GetRenderState()));
    ASSERT_TRUE(model.AddPart(&view, kStrip));
    if (withWasher)
    {
        ASSERT_TRUE(model.AddWasher(&view));
    }
    ASSERT_TRUE(model.AddNut(&view));

    CPart* strip = FindPart(model, kStrip);
    CPart* nut = FindPart(model, kNut);
    ASSERT_TRUE(strip && nut);
    plate->SetColour(kGreen);
    strip->SetColour(kRed);
    bolt->SetColour(kBlue);
    nut->SetColour(kYellow);
    if (CPart* washer = FindPart(model, kWasher))
        washer->SetColour(kYellow);
}

TEST_F(JoiningTest, StripBoltedToAPlateComesBackTheSameFromEveryForm)
{
    CTolvaneDoc doc;
    ASSERT_TRUE(doc.OnNewDocument());
    {
        CDocJoinView view(doc);
        BuildBoltedPlate(doc, view, false);
        if (HasFatalFailure())
            return;
    }
    EXPECT_TRUE(TakeMessageIds().empty());
    CModel& model = *doc.GetModel();
    ASSERT_EQ(model.GetPartCount(), 4u);
    CPart* plate = FindPart(model, kPlate);
    CPart* strip = FindPart(model, kStrip);
    CPart* nut = FindPart(model, kNut);
    auto* bolt = dynamic_cast<CScrew*>(FindPart(model, kBolt));
    ASSERT_NE(bolt, nullptr);

    // Plate, strip and nut lie on the bolt in that order, each against the
    // far face of the one before, the strip's first hole on the plate's.
    EXPECT_EQ(bolt->GetThroughHoles(),
              (CScrew::CHoleRefs{plate->GetHole(0), strip->GetHole(0), nut->GetHole(0)}));
    for (CPart* part : {plate, strip, nut})
        EXPECT_EQ(part->GetHole(0)->GetOccupant(), bolt) << part->GetRuntimeClass()->m_className;
    const SVec axis = AxisZ(PartFrame(bolt));
    const SVec centre = HoleCentre(plate, 0);
    EXPECT_LT(DistanceFromLine(HoleCentre(strip, 0), centre, axis), 1e-5);
    EXPECT_LT(DistanceFromLine(HoleCentre(nut, 0), centre, axis), 1e-5);
    EXPECT_NEAR(strip->GetHole(0)->GetFaceDepth(-1), plate->GetHole(0)->GetFaceDepth(1), 1e-5);
    EXPECT_NEAR(nut->GetHole(0)->GetFaceDepth(-1), strip->GetHole(0)->GetFaceDepth(1), 1e-5);
    // The strip lies flat on the plate.
    EXPECT_NEAR(std::fabs(Dot(AxisZ(HoleFrame(strip->GetHole(5))), axis)), 1.0, 1e-6);

    // Where the pictures look: the plate's and the strip's own places.
    const SVec along = Unit(HoleCentre(strip, 1) - HoleCentre(strip, 0));
    const SVec side = Unit(Cross(axis, along));
    const SVec stripOnly = 0.5 * (HoleCentre(strip, 9) + HoleCentre(strip, 10));
    SVec plateOnly{};
    bool foundPlateOnly = false;
    for (int i = 0; i < int(plate->GetHoles().size()) && !foundPlateOnly; ++i)
        for (int j = 0; j < int(plate->GetHoles().size()) && !foundPlateOnly; ++j)
        {
            const SVec a = HoleCentre(plate, i), b = HoleCentre(plate, j);
            if (std::fabs(Length(a - b) - 0.5) < 1e-4 && DistanceFromLine(a, centre, along) > 0.9 &&
                DistanceFromLine(b, centre, along) > 0.9)
            {
                plateOnly = 0.5 * (a + b);
                foundPlateOnly = true;
            }
        }
    ASSERT_TRUE(foundPlateOnly) << "no pair of plate holes away from the strip";
    // Next to the bolt the strip lies over the plate unless it leaves the
    // plate's edge there.
    bool plateUnderStrip = false;
    for (int i = 0; i < int(plate->GetHoles().size()); ++i)
        plateUnderStrip |= DistanceFromLine(HoleCentre(plate, i), HoleCentre(strip, 1), axis) < 1e-4;

    CheckRoundTrips(doc,
                    [&](CModel& m, CDocumentLink* document, const std::string& what)
                    {
                        SCOPED_TRACE(what);
                        const SVec head = centre - 3.0 * axis;
                        const SVec tip = centre + 3.0 * axis;
                        // The whole of it, from both sides.
                        for (SVec eye : {head, tip})
                        {
                            const SPicture all = Shoot(m, document, eye, centre + 2.0 * along, side, 3.5);
                            EXPECT_HUE(all, stripOnly, EHue::red, "the strip beyond the plate");
                            EXPECT_HUE(all, plateOnly, EHue::green, "the plate away from the strip");
                            EXPECT_HUE(all, centre - 1.5 * along + 1.5 * side, EHue::background,
                                       "beside the model");
                        }
                        // Close up along the bolt: the head from one side; from the other
                        // the nut round the bolt's end, and the strip beside the nut.
                        const SPicture fromHead = Shoot(m, document, head, centre, side, 0.3);
                        EXPECT_HUE(fromHead, centre, EHue::blue, "the head on the axis");
                        EXPECT_HUE(fromHead, centre + 0.095 * side, EHue::blue, "the head's rim");
                        EXPECT_HUE(fromHead, centre + 0.2 * along, plateUnderStrip ? EHue::green : EHue::red,
                                   "beside the head");
                        const SPicture fromNut = Shoot(m, document, tip, centre, side, 0.3);
                        EXPECT_HUE(fromNut, centre, EHue::blue, "the bolt's end");
                        EXPECT_HUE(fromNut, centre + 0.105 * side, EHue::yellow, "the nut");
                        EXPECT_HUE(fromNut, centre + 0.22 * along, EHue::red, "the strip beside the nut");
                    });
}

TEST_F(JoiningTest, DeletingTheBoltTakesItsNutButLeavesTheWasherAndTheStrips)
{
    CTolvaneDoc doc;
    ASSERT_TRUE(doc.OnNewDocument());
    CDocJoinView view(doc);
    BuildBoltedPlate(doc, view, true);
    if (HasFatalFailure())
        return;
    CModel* model = doc.GetModel();
    ASSERT_EQ(model->GetPartCount(), 5u);
    const std::vector<uint8_t> before = Record(*model, CArchive::Form::file);
    const std::vector<SPartState> state = StateOf(*model);

    CPart* bolt = FindPart(*model, kBolt);
    CPart* plate = FindPart(*model, kPlate);
    CPart* strip = FindPart(*model, kStrip);
    CPart* washer = FindPart(*model, kWasher);
    ASSERT_TRUE(bolt && plate && strip && washer);
    model->Select(&view, bolt, 1);
    ASSERT_TRUE(model->DeleteSelected(&view));
    EXPECT_EQ(model->GetPartCount(), 3u);
    EXPECT_EQ(FindPart(*model, kNut), nullptr);
    EXPECT_EQ(FindPart(*model, kBolt), nullptr);
    EXPECT_TRUE(model->IsInPartList(washer));
    EXPECT_TRUE(model->IsInPartList(plate));
    EXPECT_TRUE(model->IsInPartList(strip));
    for (CPart* part : {plate, strip, washer})
        for (const auto& hole : part->GetHoles())
            EXPECT_TRUE(hole->IsFree()) << part->GetRuntimeClass()->m_className;
    // What is left stores and loads without the bolt.
    std::unique_ptr<CModel> copy = Reload(Record(*model, CArchive::Form::file), CArchive::Form::file);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(StateOf(*copy).size(), 3u);

    ASSERT_TRUE(doc.Undo());
    ExpectSameState(StateOf(*doc.GetModel()), state, "undo of the deletion");
    EXPECT_TRUE(Record(*doc.GetModel(), CArchive::Form::file) == before);
}

// ---- an axle rod through two strips ----

TEST_F(JoiningTest, RodThroughTwoStripsComesBackTheSameFromEveryForm)
{
    CTolvaneDoc doc;
    ASSERT_TRUE(doc.OnNewDocument());
    CModel* model = doc.GetModel();
    {
        // The first strip; the rod chosen and clicked into its first hole; a
        // washer and a second strip added onto the selected rod.
        CDocJoinView view(doc);
        ASSERT_TRUE(model->AddPart(&view, kStrip));
        view.m_chosenPartKind = kRod;
        CPart* first = FindPart(*model, kStrip);
        ASSERT_NE(first, nullptr);
        ASSERT_EQ(first->GetHole(0)->OnPick(&view, model, 0, 1), 1);
        ASSERT_EQ(model->GetParts().front()->GetCatalogueIndex(), kRod);
        ASSERT_TRUE(model->AddWasher(&view));
        ASSERT_TRUE(model->AddPart(&view, kStrip));
        // A rod takes no nut.
        EXPECT_FALSE(model->AddNut(&view));
    }
    EXPECT_TRUE(TakeMessageIds().empty());
    ASSERT_EQ(model->GetPartCount(), 4u);
    auto* rod = dynamic_cast<CScrew*>(FindPart(*model, kRod));
    CPart* second = FindPart(*model, kStrip, 0); // the newest comes first
    CPart* first = FindPart(*model, kStrip, 1);
    CPart* washer = FindPart(*model, kWasher);
    ASSERT_TRUE(rod && first && second && washer);
    first->SetColour(kRed);
    second->SetColour(kGreen);
    rod->SetColour(kBlue);
    washer->SetColour(kYellow);

    EXPECT_EQ(rod->GetThroughHoles(),
              (CScrew::CHoleRefs{first->GetHole(0), washer->GetHole(0), second->GetHole(0)}));
    const SVec axis = AxisZ(PartFrame(rod));
    const SVec centre = HoleCentre(first, 0);
    EXPECT_LT(DistanceFromLine(HoleCentre(second, 0), centre, axis), 1e-5);
    // The washer keeps the strips apart, side by side and parallel.
    EXPECT_NEAR(second->GetHole(0)->GetFaceDepth(-1) - first->GetHole(0)->GetFaceDepth(1),
                washer->GetThickness(), 1e-5);
    EXPECT_NEAR(std::fabs(Dot(AxisZ(HoleFrame(second->GetHole(10))), axis)), 1.0, 1e-6);
    // The rod runs on past the second strip.
    EXPECT_GT(rod->GetLength(), second->GetHole(0)->GetFaceDepth(1) + 1.0);

    const double rodLength = rod->GetLength();
    const SVec along = Unit(HoleCentre(first, 1) - HoleCentre(first, 0));
    const SVec along2 = Unit(HoleCentre(second, 1) - HoleCentre(second, 0));
    const SVec side = Across(axis);
    CheckRoundTrips(
        doc,
        [&](CModel& m, CDocumentLink* document, const std::string& what)
        {
            SCOPED_TRACE(what);
            // Each strip is seen from its own side, the rod from both.
            const SVec middle = centre + 2.5 * along;
            const SPicture fromFirst = Shoot(m, document, middle - 3.0 * axis, middle, side, 3.5);
            EXPECT_HUE(fromFirst, centre, EHue::blue, "the rod in the first strip");
            EXPECT_HUE(fromFirst, centre + 0.75 * along, EHue::red, "the first strip");
            EXPECT_HUE(fromFirst, centre + 4.75 * along, EHue::red, "the first strip's far end");
            const SVec middle2 = centre + 2.5 * along2;
            const SPicture fromSecond = Shoot(m, document, middle2 + 8.0 * axis, middle2, side, 3.5);
            EXPECT_HUE(fromSecond, centre, EHue::blue, "the rod's end");
            EXPECT_HUE(fromSecond, centre + 0.75 * along2, EHue::green, "the second strip");
            EXPECT_HUE(fromSecond, centre + 4.75 * along2, EHue::green, "the second strip's far end");
            // From the side, the rod beyond the strips.
            const SVec mid = centre + (0.5 * rodLength) * axis;
            const SVec across = Unit(Cross(axis, along));
            const SPicture fromSide = Shoot(m, document, mid + 3.0 * across, mid, along, 3.0);
            EXPECT_HUE(fromSide, centre + (rodLength - 0.5) * axis, EHue::blue, "the rod beyond the strips");
        });
}

// ---- the grub screw of a bossed part ----

TEST_F(JoiningTest, BossedPartGetsAFreeGrubScrewInItsTappedHole)
{
    CTolvaneDoc doc;
    ASSERT_TRUE(doc.OnNewDocument());
    CModel* model = doc.GetModel();
    {
        CDocJoinView view(doc);
        // As Add Part enters a new part into an empty model.
        doc.BeginUndoStep(257);
        ASSERT_TRUE(model->InsertPart(&view, new CTestBossWheel(model)));
    }
    ASSERT_EQ(model->GetPartCount(), 2u);
    auto* screw = dynamic_cast<C069a*>(model->GetParts().front().get());
    ASSERT_NE(screw, nullptr) << "the automatic screw is the real grub screw 69a";
    auto* wheel = dynamic_cast<CTestBossWheel*>(model->GetParts().back().get());
    ASSERT_NE(wheel, nullptr);
    // Made by the factory's entry, without an owner: a free 69a of its own
    // index, in the current block.
    EXPECT_EQ(screw->GetCatalogueIndex(), kGrubScrew);
    EXPECT_EQ(screw->GetAttachmentMode(), CPart::kFree);
    EXPECT_EQ(screw->GetMaster(), nullptr);
    EXPECT_EQ(screw->GetBlock(), model->GetCurrentBlock());
    EXPECT_EQ(screw->GetColour(), model->GetPartColour(kGrubScrew));
    // In the wheel's last hole, pushed in: its end flush with the far face.
    CHole* tapped = wheel->GetHole(1);
    EXPECT_EQ(tapped->GetOccupant(), screw);
    EXPECT_EQ(screw->GetThroughHoles(), CScrew::CHoleRefs{tapped});
    EXPECT_TRUE(wheel->GetHole(0)->IsFree());
    EXPECT_LT(DistanceFromLine(Origin(PartFrame(screw)), Origin(HoleFrame(tapped)), AxisZ(HoleFrame(tapped))),
              1e-5);
    EXPECT_NEAR(tapped->GetFaceDepth(1), screw->GetLength(), 1e-5);
    screw->SetColour(kBlue);

    const SVec axis = AxisZ(PartFrame(screw));
    const SVec origin = Origin(PartFrame(screw));
    CheckRoundTrips(doc,
                    [&](CModel& m, CDocumentLink* document, const std::string& what)
                    {
                        SCOPED_TRACE(what);
                        // Loading or undoing does not give the wheel a second screw.
                        EXPECT_EQ(m.GetPartCount(), 2u);
                        const SPicture fromHead =
                            Shoot(m, document, origin - 2.0 * axis, origin, Across(axis), 0.3);
                        EXPECT_HUE(fromHead, origin, EHue::blue, "the grub screw's head");
                    });
}

// ---- a bent strip with a bolt beyond the bend ----

TEST_F(JoiningTest, BentStripWithABoltBeyondTheBendComesBackTheSame)
{
    CTolvaneDoc doc;
    ASSERT_TRUE(doc.OnNewDocument());
    CModel* model = doc.GetModel();
    CPart* strip = nullptr;
    CPart* far = nullptr;
    CFrame boltInHole{};
    {
        CDocJoinView view(doc);
        ASSERT_TRUE(model->AddPart(&view, kStrip));
        strip = FindPart(*model, kStrip);
        ASSERT_NE(strip, nullptr);
        // A bolt in each end hole; a click on empty space between them.
        ASSERT_EQ(strip->GetHole(0)->OnPick(&view, model, 0, 1), 1);
        model->Select(&view, nullptr, 0);
        ASSERT_EQ(strip->GetHole(10)->OnPick(&view, model, 0, 1), 1);
        far = model->GetParts().front().get();
        ASSERT_EQ(far->GetCatalogueIndex(), kBolt);
        const CFrame holeBefore = HoleFrame(strip->GetHole(10));
        CFrame inverse;
        InvertMatrix(holeBefore.data(), inverse.data());
        const CFrame boltBefore = PartFrame(far);
        MultiplyMatrices(inverse.data(), boltBefore.data(), boltInHole.data());

        // Add Bend on the selected strip, then the bend command with the
        // bend being edited.
        model->Select(&view, strip, 1);
        doc.BeginUndoStep(260); // "Bending"
        ASSERT_TRUE(model->AddBend(&view));
        uint32_t& flags = view.GetRenderState().m_viewFlags;
        flags = (flags & ~CRenderState::kEditModeMask) | 0x100;
        ASSERT_TRUE(model->RunBendCommand(1, 70, &view));
        model->Select(&view, nullptr, 0);

        const CFrame holeAfter = HoleFrame(strip->GetHole(10));
        ASSERT_GT(Length(Origin(holeAfter) - Origin(holeBefore)), 0.3) << "the far end does not turn";
        CFrame expected;
        MultiplyMatrices(holeAfter.data(), boltInHole.data(), expected.data());
        ExpectFramesNear(PartFrame(far), expected, "the bolt beyond the bend");
    }
    EXPECT_EQ(static_cast<CBendablePart*>(strip)->GetBends()->GetCount(), 1);
    strip->SetColour(kRed);
    far->SetColour(kBlue);
    // The anchor bolt stays in the model's colour.

    const SVec farCentre = HoleCentre(strip, 10);
    const SVec farAxis = AxisZ(PartFrame(far));
    const SVec nearNormal = AxisZ(HoleFrame(strip->GetHole(1)));
    const SVec along = Unit(HoleCentre(strip, 2) - HoleCentre(strip, 1));
    const SVec flat = 0.5 * (HoleCentre(strip, 1) + HoleCentre(strip, 2));
    CheckRoundTrips(doc,
                    [&](CModel& m, CDocumentLink* document, const std::string& what)
                    {
                        SCOPED_TRACE(what);
                        CPart* bent = FindPart(m, kStrip);
                        ASSERT_NE(bent, nullptr);
                        EXPECT_EQ(static_cast<CBendablePart*>(bent)->GetBends()->GetCount(), 1);
                        // The flat end from above, and the bolt beyond the bend along its axis.
                        const SPicture fromAbove =
                            Shoot(m, document, flat + 3.0 * nearNormal, flat, along, 1.0);
                        EXPECT_HUE(fromAbove, flat, EHue::red, "the flat end of the strip");
                        EXPECT_HUE(fromAbove, flat + 0.6 * Cross(nearNormal, along), EHue::background,
                                   "beside the strip");
                        for (SVec eye : {farCentre - 2.0 * farAxis, farCentre + 2.0 * farAxis})
                        {
                            const SPicture alongBolt =
                                Shoot(m, document, eye, farCentre, Across(farAxis), 0.3);
                            EXPECT_HUE(alongBolt, farCentre, EHue::blue, "the bolt beyond the bend");
                            EXPECT_HUE(alongBolt, farCentre + 0.2 * Across(farAxis), EHue::red,
                                       "the bent end round the bolt");
                        }
                    });
}

} // namespace
