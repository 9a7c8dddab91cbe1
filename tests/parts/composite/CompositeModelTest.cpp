// The composite parts in a document: the checks every catalogue class
// passes, the pieces and joins that the file, undo and clipboard forms bring
// back without building them again, and frames that do not depend on the GL
// context current while a part is built.

#include "framework/CompositePart.h"
#include "framework/Hole.h"
#include "framework/PartFamilies.h"
#include "framework/RenderState.h"
#include "framework/Screw.h"
#include "model/Model.h"
#include "model/TolvaneDoc.h"
#include "parts/RegisterAllParts.h"
#include "parts/composite/C162a.h"
#include "parts/composite/Hinge.h"
#include "parts/composite/RegisterComposites.h"
#include "platform/Archive.h"
#include "platform/MemoryServices.h"
#include "tests/parts/support/FamilyChecks.h"
#include "tests/support/FakeView.h"
#include "tests/support/Frames.h"
#include "tests/support/GLContext.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <GL/gl.h>
#include <GL/glu.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace
{

// Every catalogue class of the family: the round parts, the circular
// girders, the hinges, the eccentrics, the coupling and the swivel bearing.
const std::vector<int> kCompositeIndices = {464, 474, 492, 495, 515, 530, 531, 533,
                                            535, 536, 585, 588, 589, 598, 671};

class CompositeModelTest : public GLTest
{
protected:
    void SetUp() override
    {
        GLTest::SetUp();
        RegisterAllParts();
    }
};

// In three parts: each draws many segments in every mode.
TEST_F(CompositeModelTest, RoundPartsPassTheCatalogueChecks)
{
    EXPECT_TRUE(RegisterCompositeClasses());
    CheckCatalogueClasses(kRoundIndices);
}

TEST_F(CompositeModelTest, CircularGirdersPassTheCatalogueChecks)
{
    CheckCatalogueClasses(kCircularGirderIndices);
}

TEST_F(CompositeModelTest, HingesAndEccentricsPassTheCatalogueChecks)
{
    CheckCatalogueClasses(kJointedIndices);
}

// With a document whose model the test fills.
class CompositeDocumentDrawingTest : public CompositeModelTest
{
protected:
    void SetUp() override
    {
        CompositeModelTest::SetUp();
        m_services.Install();
        ASSERT_TRUE(m_doc.OnNewDocument());
    }
    void TearDown() override
    {
        m_doc.OnCloseDocument();
        InstallServices({});
        CompositeModelTest::TearDown();
    }

    SMemoryServices m_services;
    CTolvaneDoc m_doc;
};

// The matrices of every piece, in list order.
std::vector<CFrame> PieceFrames(CPart* part)
{
    std::vector<CFrame> frames{PartFrame(part)};
    for (const auto& piece : static_cast<CCompositePart*>(part)->GetSubParts())
        frames.push_back(PartFrame(piece.get()));
    return frames;
}

TEST_F(CompositeDocumentDrawingTest, PiecesArePlacedAlikeWhateverGLMatrixIsCurrent)
{
    CModel& model = *m_doc.GetModel();
    for (int index : kCompositeIndices)
    {
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
        std::unique_ptr<CPart> plain = model.CreatePart(index, false);
        // A view's camera left on the stack, and another matrix mode.
        glTranslated(3, -2, 7);
        glRotated(40, 1, 1, 0);
        glMatrixMode(GL_PROJECTION);
        std::unique_ptr<CPart> turned = model.CreatePart(index, false);
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
        const std::vector<CFrame> a = PieceFrames(plain.get());
        const std::vector<CFrame> b = PieceFrames(turned.get());
        ASSERT_EQ(a.size(), b.size());
        for (size_t i = 0; i < a.size(); ++i)
            ExpectFramesNear(b[i], a[i], 0, "index " + std::to_string(index) + " piece " + std::to_string(i));
    }
}

// The boiler end's body is drawn from a mesh while invisible pieces carry its
// holes: the mesh must be open wherever a hole is. Looking down each hole's
// axis the background shows at its centre and at the ends of a slot, and the
// body a little beyond its edge, outlined and shaded.
TEST_F(CompositeDocumentDrawingTest, BoilerEndMeshIsOpenWhereItsHolesAre)
{
    CModel& model = *m_doc.GetModel();
    CPart* boilerEnd = model.CreatePart(585, false).release();
    boilerEnd->AddToModel(&model);
    const auto& pieces = static_cast<CCompositePart*>(boilerEnd)->GetSubParts();
    // The body's centre hole, the flange's four, and those of segments 0, 4, 8 and 12.
    std::vector<std::pair<CPart*, int>> holes = {{pieces[0].get(), 0}};
    for (int p = 0; p < 4; ++p)
        holes.push_back({pieces[1].get(), p});
    for (int s = 0; s < C162a::kSegments; s += 4)
        holes.push_back({pieces[2 + size_t(s)].get(), 0});

    constexpr double kHalfView = 0.4; // inches either side of the hole's centre
    auto pixel = [&](const std::vector<uint8_t>& pixels, double across, double along)
    {
        const int x = int((across + kHalfView) / (2 * kHalfView) * kWidth);
        const int y = int((along + kHalfView) / (2 * kHalfView) * kHeight);
        const size_t at = (size_t(y) * kWidth + size_t(x)) * 4;
        return pixels[at] != 128 || pixels[at + 1] != 128 || pixels[at + 2] != 128;
    };
    for (uint32_t mode : {CRenderState::kModeFlat, CRenderState::kModeReal})
    {
        for (const auto& [piece, index] : holes)
        {
            const CHole* hole = piece->GetHole(index);
            SCOPED_TRACE("mode " + std::to_string(mode) + ", " + piece->GetRuntimeClass()->m_className +
                         " hole " + std::to_string(index));
            CFakeView view(&model, &m_doc);
            CRenderState& state = view.GetRenderState();
            state.m_viewFlags = (state.m_viewFlags & ~CRenderState::kRenderModeMask) | mode;
            const CFrame f = HoleFrame(piece, index);
            // The hole's x axis (along a slot) up the screen.
            glMatrixMode(GL_PROJECTION);
            glLoadIdentity();
            glOrtho(-kHalfView, kHalfView, -kHalfView, kHalfView, -10, 10);
            glMatrixMode(GL_MODELVIEW);
            glLoadIdentity();
            gluLookAt(f[12] + f[8], f[13] + f[9], f[14] + f[10], f[12], f[13], f[14], f[0], f[1], f[2]);
            glEnable(GL_DEPTH_TEST);
            glDepthFunc(GL_LEQUAL);
            glClearColor(0.5f, 0.5f, 0.5f, 1.0f);
            glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
            model.Draw(&view);
            glFinish();
            const std::vector<uint8_t> pixels = m_gl->ReadPixels();
            const double end = hole->GetSlotLength() / 2;
            const double beyond = CHole::kStandardRadius + 0.04;
            for (double along : {0.0, end - 0.01, 0.01 - end})
                EXPECT_FALSE(pixel(pixels, 0, along)) << "the body covers the hole " << along << " along it";
            for (auto [across, along] :
                 {std::pair{beyond, 0.0}, {-beyond, 0.0}, {0.0, end + beyond}, {0.0, -end - beyond}})
                EXPECT_TRUE(pixel(pixels, across, along)) << "no body at " << across << ", " << along;
        }
        model.FlushDisplayLists();
    }
}

// ---- what the stored forms bring back ----

// Piece i, hole j: where a hole sits within its composite.
struct SHoleRef
{
    int piece;
    int hole;
    bool operator==(const SHoleRef&) const = default;
};

// Every joint in the composite: for each piece that is a screw, the holes it
// passes in order; then each piece's occupied holes with their occupant's
// piece index (-1 for a part outside the composite).
struct SJoins
{
    std::vector<std::vector<SHoleRef>> screws;
    std::vector<std::vector<int>> occupants;
    bool operator==(const SJoins&) const = default;
};

SJoins JoinsOf(CPart* part)
{
    const auto& pieces = static_cast<CCompositePart*>(part)->GetSubParts();
    auto pieceIndex = [&](const CPart* p)
    {
        for (size_t i = 0; i < pieces.size(); ++i)
            if (pieces[i].get() == p)
                return int(i);
        return -1;
    };
    auto holeRef = [&](const CHole* hole)
    {
        CPart* owner = hole->GetOwner();
        int index = -1;
        for (size_t j = 0; j < owner->GetHoles().size(); ++j)
            if (owner->GetHoles()[j].get() == hole)
                index = int(j);
        return SHoleRef{pieceIndex(owner), index};
    };
    SJoins joins;
    for (const auto& piece : pieces)
    {
        std::vector<SHoleRef> passes;
        if (auto* screw = dynamic_cast<CScrew*>(piece.get()))
            for (const CHole* hole : screw->GetThroughHoles())
                passes.push_back(holeRef(hole));
        joins.screws.push_back(passes);
        std::vector<int> occupants;
        for (const auto& hole : piece->GetHoles())
            occupants.push_back(hole->GetOccupant() ? pieceIndex(hole->GetOccupant()) : -2);
        joins.occupants.push_back(occupants);
    }
    return joins;
}

std::vector<std::string> PieceNames(CPart* part)
{
    std::vector<std::string> names;
    for (const auto& piece : static_cast<CCompositePart*>(part)->GetSubParts())
        names.push_back(piece->GetRuntimeClass()->m_className);
    return names;
}

class CompositeDocumentTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_services.Install();
        m_services.random.Seed(11);
        RegisterAllParts();
    }
    void TearDown() override { InstallServices({}); }

    // The first part of the index added (the list holds the newest first).
    static CPart* Find(CModel& model, int index)
    {
        CPart* found = nullptr;
        for (const auto& part : model.GetParts())
            if (part->GetCatalogueIndex() == index)
                found = part.get();
        return found;
    }

    // Runs the check on the model as the file, the undo snapshot and the
    // clipboard bring it back.
    void ForEachForm(CTolvaneDoc& doc, const std::function<void(CModel&, const std::string&)>& check)
    {
        const std::filesystem::path path = m_folder / "composites.mdl";
        ASSERT_TRUE(doc.OnSaveDocument(path));
        CTolvaneDoc other;
        ASSERT_TRUE(other.OnOpenDocument(path));
        other.GetModel()->BuildHoles();
        check(*other.GetModel(), "document file");
        for (CArchive::Form form : {CArchive::Form::memory, CArchive::Form::clipboard})
        {
            CArchive out(CArchive::Mode::store, form);
            out.WriteObject(doc.GetModel());
            std::vector<uint8_t> bytes = out.TakeBytes();
            CArchive in(form, bytes.data(), bytes.size());
            std::unique_ptr<CModel> copy(in.ReadOwnedAs<CModel>());
            in.EndLoading();
            ASSERT_NE(copy, nullptr);
            copy->BuildHoles();
            check(*copy, form == CArchive::Form::memory ? "undo snapshot" : "clipboard");
        }
    }

    SMemoryServices m_services;
    CTempFolder m_folder{"composite"};
};

TEST_F(CompositeDocumentTest, PiecesAndJoinsComeBackWithoutBeingBuiltAgain)
{
    CTolvaneDoc doc;
    ASSERT_TRUE(doc.OnNewDocument());
    CModel& model = *doc.GetModel();
    struct SKept
    {
        std::vector<std::string> names;
        SJoins joins;
        std::vector<std::vector<CFrame>> holes;
    };
    std::vector<std::pair<int, SKept>> kept;
    for (int index : kCompositeIndices)
    {
        CPart* part = model.CreatePart(index, false).release();
        part->AddToModel(&model);
        std::vector<std::vector<CFrame>> holes;
        for (const auto& piece : static_cast<CCompositePart*>(part)->GetSubParts())
            holes.push_back(HoleFrames(piece.get()));
        kept.push_back({index, {PieceNames(part), JoinsOf(part), holes}});
    }
    // A hinge whose pin the user took out keeps two free leaves.
    CPart* freed = model.CreatePart(671, false).release();
    freed->AddToModel(&model);
    static_cast<CCompositePart*>(freed)->GetSubParts().back()->Remove(nullptr, &model, 0);
    model.DeleteDeferred();

    ForEachForm(doc,
                [&](CModel& copy, const std::string& form)
                {
                    SCOPED_TRACE(form);
                    for (const auto& [index, want] : kept)
                    {
                        SCOPED_TRACE("index " + std::to_string(index));
                        CPart* part = Find(copy, index);
                        ASSERT_NE(part, nullptr);
                        EXPECT_EQ(PieceNames(part), want.names);
                        EXPECT_TRUE(JoinsOf(part) == want.joins);
                        const auto& pieces = static_cast<CCompositePart*>(part)->GetSubParts();
                        for (size_t i = 0; i < pieces.size(); ++i)
                            ExpectSameFrames(HoleFrames(pieces[i].get()), want.holes[i],
                                             "piece " + std::to_string(i));
                        if (index == 464)
                        {
                            EXPECT_EQ(static_cast<CHingeLeaf*>(pieces[0].get())->GetSide(), 1);
                            EXPECT_EQ(static_cast<CHingeLeaf*>(pieces[1].get())->GetSide(), -1);
                        }
                        if (index == 585)
                            for (int s = 0; s < C162a::kSegments; ++s)
                            {
                                auto* segment = static_cast<C162a_C*>(pieces[2 + s].get());
                                EXPECT_EQ(segment->GetSegment(), s);
                                EXPECT_EQ(segment->GetHoles().size(), s % 4 == 0 ? 1u : 0u);
                                if (s % 8 == 0)
                                {
                                    EXPECT_NEAR(segment->GetHole(0)->GetSlotLength(), 0.15625, 1e-12);
                                }
                            }
                    }
                    // The freed hinge: two leaves, neither held.
                    int hinges = 0;
                    for (const auto& part : copy.GetParts())
                        if (part->GetCatalogueIndex() == 671 && PieceNames(part.get()).size() == 2)
                        {
                            ++hinges;
                            for (const auto& leaf : static_cast<CCompositePart*>(part.get())->GetSubParts())
                                EXPECT_EQ(leaf->GetAttachmentMode(), CPart::kFree);
                        }
                    EXPECT_EQ(hinges, 1);
                });
}

TEST_F(CompositeDocumentTest, AModelOfEveryCompositeSavedAgainHasTheSameBytes)
{
    CTolvaneDoc doc;
    ASSERT_TRUE(doc.OnNewDocument());
    // As the desktop adds them: into the model and its current block.
    CFakeView adder(doc.GetModel(), &doc);
    for (int index : kCompositeIndices)
        doc.GetModel()->InsertPart(&adder, doc.GetModel()->CreatePart(index, false).release());
    const std::filesystem::path first = m_folder / "first.mdl";
    const std::filesystem::path second = m_folder / "second.mdl";
    ASSERT_TRUE(doc.OnSaveDocument(first));
    CTolvaneDoc other;
    ASSERT_TRUE(other.OnOpenDocument(first));
    other.GetModel()->BuildHoles();
    ASSERT_TRUE(other.OnSaveDocument(second));
    auto read = [](const std::filesystem::path& p)
    {
        std::vector<char> bytes(std::filesystem::file_size(p));
        FILE* f = std::fopen(p.c_str(), "rb");
        EXPECT_EQ(std::fread(bytes.data(), 1, bytes.size(), f), bytes.size());
        std::fclose(f);
        return bytes;
    };
    const std::vector<char> a = read(first), b = read(second);
    size_t at = 0;
    while (at < a.size() && at < b.size() && a[at] == b[at])
        ++at;
    std::string around;
    for (size_t i = at >= 16 ? at - 16 : 0; i < at + 16 && i < a.size() && i < b.size(); ++i)
        around += std::to_string(uint8_t(a[i])) + "/" + std::to_string(uint8_t(b[i])) + " ";
    EXPECT_TRUE(a == b) << "sizes " << a.size() << " and " << b.size() << ", first difference at byte " << at
                        << ": " << around;
}

TEST_F(CompositeDocumentTest, ATruncatedFileIsRefusedWithoutACrash)
{
    CTolvaneDoc doc;
    ASSERT_TRUE(doc.OnNewDocument());
    for (int index : {492, 585, 671})
    {
        CPart* part = doc.GetModel()->CreatePart(index, false).release();
        part->AddToModel(doc.GetModel());
    }
    const std::filesystem::path whole = m_folder / "whole.mdl";
    ASSERT_TRUE(doc.OnSaveDocument(whole));
    const auto size = std::filesystem::file_size(whole);
    // Cut in the middle of the composites' records and just before their end.
    for (auto keep : {size / 2, size - 40})
    {
        const std::filesystem::path cut = m_folder / ("cut" + std::to_string(keep) + ".mdl");
        std::filesystem::copy_file(whole, cut, std::filesystem::copy_options::overwrite_existing);
        std::filesystem::resize_file(cut, keep);
        CTolvaneDoc other;
        EXPECT_FALSE(other.OnOpenDocument(cut)) << keep;
    }
}

} // namespace
