#include "tests/parts/support/FamilyChecks.h"

#include "framework/Culling.h"
#include "framework/Part.h"
#include "framework/PartClassTable.h"
#include "framework/RenderState.h"
#include "model/Model.h"
#include "model/TolvaneDoc.h"
#include "platform/Archive.h"
#include "platform/MemoryServices.h"
#include "tests/support/FakeView.h"

#include <gtest/gtest.h>

#include <GL/gl.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace
{

std::vector<uint8_t> Store(CModel& model, CArchive::Form form)
{
    CArchive out(CArchive::Mode::store, form);
    out.WriteObject(&model);
    return out.TakeBytes();
}

std::unique_ptr<CModel> Load(const std::vector<uint8_t>& bytes, CArchive::Form form)
{
    CArchive in(form, bytes.data(), bytes.size());
    std::unique_ptr<CModel> copy(in.ReadOwnedAs<CModel>());
    in.EndLoading();
    return copy;
}

std::string Dump(const std::vector<uint8_t>& a, size_t at)
{
    std::string out;
    for (size_t i = at >= 24 ? at - 24 : 0; i < a.size() && i < at + 16; ++i)
    {
        char text[4];
        std::snprintf(text, sizeof text, " %02x", a[i]);
        out += text;
    }
    return out;
}

std::string FirstDifference(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b)
{
    size_t i = 0;
    while (i < a.size() && i < b.size() && a[i] == b[i])
        ++i;
    return " (sizes " + std::to_string(a.size()) + " and " + std::to_string(b.size()) +
           ", first difference at byte " + std::to_string(i) + ")" + Dump(a, i) + " /" + Dump(b, i);
}

// Pixels that are not the grey background.
size_t DrawnPixels(const std::vector<uint8_t>& pixels)
{
    size_t drawn = 0;
    for (size_t i = 0; i + 3 < pixels.size(); i += 4)
        drawn += pixels[i] != 128 || pixels[i + 1] != 128 || pixels[i + 2] != 128;
    return drawn;
}

std::vector<uint8_t> ReadBack()
{
    GLint viewport[4] = {};
    glGetIntegerv(GL_VIEWPORT, viewport);
    std::vector<uint8_t> pixels(size_t(viewport[2]) * size_t(viewport[3]) * 4);
    glReadPixels(0, 0, viewport[2], viewport[3], GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    return pixels;
}

// The farthest any vertex the part draws lies outside its placed bounds, in
// inches (negative while all are inside): the vertices GL's feedback gives in
// an orthographic box round the bounds, so wide that clipping would show as
// vertices on its sides. Primitives cut by the box stay in the answer.
double FarthestOutsideBounds(CPart& part, CRenderState& state)
{
    const SPlacedBounds bounds = GetPlacedBounds(part);
    const double half = 3 * bounds.radius + 1;
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(-half, half, -half, half, -half, half);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glTranslated(-bounds.centre[0], -bounds.centre[1], -bounds.centre[2]);
    GLint viewport[4] = {};
    glGetIntegerv(GL_VIEWPORT, viewport);
    std::vector<GLfloat> buffer(size_t(1) << 16);
    GLint used = -1;
    while (used < 0 && buffer.size() <= (size_t(1) << 26))
    {
        glFeedbackBuffer(GLsizei(buffer.size()), GL_3D, buffer.data());
        glRenderMode(GL_FEEDBACK);
        part.DrawCached(state);
        used = glRenderMode(GL_RENDER);
        if (used < 0)
            buffer.resize(buffer.size() * 4);
    }
    EXPECT_GE(used, 0) << "the feedback buffer overflowed";
    double farthest = -bounds.radius;
    auto vertex = [&](const GLfloat* v)
    {
        const double x = (2.0 * (v[0] - viewport[0]) / viewport[2] - 1) * half;
        const double y = (2.0 * (v[1] - viewport[1]) / viewport[3] - 1) * half;
        const double z = -(2.0 * v[2] - 1) * half;
        farthest = std::max(farthest, std::sqrt(x * x + y * y + z * z) - bounds.radius);
    };
    for (GLint i = 0; i < used;)
    {
        const auto token = GLint(buffer[size_t(i++)]);
        int vertices = 0;
        if (token == GL_POLYGON_TOKEN)
            vertices = int(buffer[size_t(i++)]);
        else if (token == GL_LINE_TOKEN || token == GL_LINE_RESET_TOKEN)
            vertices = 2;
        else if (token == GL_POINT_TOKEN || token == GL_BITMAP_TOKEN || token == GL_DRAW_PIXEL_TOKEN ||
                 token == GL_COPY_PIXEL_TOKEN)
            vertices = 1;
        else if (token == GL_PASS_THROUGH_TOKEN)
        {
            ++i;
            continue;
        }
        for (int k = 0; k < vertices && i + 3 <= used; ++k, i += 3)
            vertex(&buffer[size_t(i)]);
    }
    return farthest;
}

// What a frame or a pick leaves out when it lies outside the view must be
// wholly outside: every vertex of every part of the model, drawn as the
// screen and the picking pass draw it, lies in the part's placed bounds.
void CheckInsideBounds(CModel& model, CRenderState& state, int index)
{
    for (const uint32_t picking : {0u, CRenderState::kPicking})
        for (const auto& each : model.GetParts())
        {
            if (GetPlacedBounds(*each).everywhere)
                continue;
            state.m_viewFlags = (state.m_viewFlags & ~CRenderState::kPicking) | picking;
            const double outside = FarthestOutsideBounds(*each, state);
            state.m_viewFlags &= ~CRenderState::kPicking;
            EXPECT_LE(outside, 1e-3) << "index " << index << ": part " << each->GetCatalogueIndex()
                                     << " draws outside its bounds" << (picking ? " when picked" : "");
        }
}

void CheckDrawing(CModel& model, CTolvaneDoc& doc, CPart& part, int index)
{
    // Every part of these families fits in a cube round its origin of its
    // bounding radius; small ones are blown up to a readable size.
    const double r = std::clamp(part.GetBoundingRadius(), 0.3, 30.0) * 1.2;
    for (uint32_t mode : {CRenderState::kModeFlat, CRenderState::kModeWhite, CRenderState::kModeReal,
                          CRenderState::kModeSemiReal})
    {
        SCOPED_TRACE("render mode " + std::to_string(mode));
        CFakeView view(&model, &doc);
        CRenderState& state = view.GetRenderState();
        state.m_viewFlags = (state.m_viewFlags & ~CRenderState::kRenderModeMask) | mode;
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        glOrtho(-r, r, -r, r, -4 * r, 4 * r);
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
        // A third of a pixel aside: a long thin rod along z would otherwise
        // fall between two pixel columns and cover no pixel centre.
        GLint viewport[4] = {};
        glGetIntegerv(GL_VIEWPORT, viewport);
        glTranslated(2.0 * r / std::max(viewport[2], 1) / 3.0, 0, 0);
        // Oblique, so that flat parts and rods along z both show.
        glRotated(-55, 1, 0, 0);
        glRotated(30, 0, 0, 1);
        glEnable(GL_DEPTH_TEST);
        glDepthFunc(GL_LEQUAL);
        glClearColor(0.5f, 0.5f, 0.5f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        model.Draw(&view);
        glFinish();
        EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR)) << "index " << index;
        EXPECT_GT(DrawnPixels(ReadBack()), 0u) << "index " << index << " draws nothing";
        // The picking pass calls the lists the screen compiled, in selection
        // mode: it must find the part.
        std::vector<GLuint> hits(4096);
        glSelectBuffer(GLsizei(hits.size()), hits.data());
        glRenderMode(GL_SELECT);
        state.m_viewFlags |= CRenderState::kPicking;
        model.Draw(&view);
        state.m_viewFlags &= ~CRenderState::kPicking;
        EXPECT_GE(glRenderMode(GL_RENDER), 1) << "index " << index << " is not picked";
        CheckInsideBounds(model, state, index);
        // Each mode compiles its own lists; drop them so that the next mode
        // and the next class start clean.
        model.FlushDisplayLists();
    }
}

void CheckRecordForms(CModel& model, int index)
{
    for (CArchive::Form form : {CArchive::Form::file, CArchive::Form::memory, CArchive::Form::clipboard})
    {
        SCOPED_TRACE("archive form " + std::to_string(int(form)));
        const std::vector<uint8_t> first = Store(model, form);
        std::unique_ptr<CModel> copy;
        try
        {
            copy = Load(first, form);
        }
        catch (const CArchiveException& error)
        {
            ADD_FAILURE() << "index " << index << " does not read back: " << error.what();
            continue;
        }
        ASSERT_NE(copy, nullptr) << "index " << index;
        copy->BuildHoles();
        ASSERT_EQ(copy->GetPartCount(), model.GetPartCount()) << "index " << index;
        // The part of the index at the same place in both lists: a bossed
        // part's grub screw comes in ahead of it.
        auto original_at = model.GetParts().begin();
        auto read_at = copy->GetParts().begin();
        while (std::next(original_at) != model.GetParts().end() &&
               (*original_at)->GetCatalogueIndex() != index)
        {
            ++original_at;
            ++read_at;
        }
        CPart* read = read_at->get();
        CPart* original = original_at->get();
        EXPECT_EQ(read->GetCatalogueIndex(), index);
        EXPECT_EQ(read->GetHoles().size(), original->GetHoles().size()) << "index " << index;
        const std::vector<uint8_t> second = Store(*copy, form);
        EXPECT_TRUE(second == first) << "index " << index << ": the record changes on its way back"
                                     << FirstDifference(first, second);
    }
}

} // namespace

void CheckCatalogueClasses(std::span<const int> indices)
{
    SMemoryServices services;
    services.Install();
    services.random.Seed(3);
    for (int index : indices)
    {
        SCOPED_TRACE("catalogue index " + std::to_string(index));
        const SPartClass* entry = FindPartClassByIndex(index);
        ASSERT_NE(entry, nullptr) << "index " << index << " has no factory class";
        ASSERT_NE(entry->create, nullptr) << entry->name << " is not registered";

        CTolvaneDoc doc;
        ASSERT_TRUE(doc.OnNewDocument());
        CModel& model = *doc.GetModel();
        {
            std::unique_ptr<CPart> probe = model.CreatePart(index, true);
            ASSERT_NE(probe, nullptr) << entry->name;
            EXPECT_EQ(probe->GetCatalogueIndex(), index) << entry->name;
            EXPECT_STREQ(probe->GetRuntimeClass()->m_className, entry->name);
        }
        std::unique_ptr<CPart> made = model.CreatePart(index, false);
        ASSERT_NE(made, nullptr) << entry->name;
        EXPECT_EQ(made->GetCatalogueIndex(), index) << entry->name;
        EXPECT_STREQ(made->GetRuntimeClass()->m_className, entry->name);
        CPart* part = made.release();
        // As the desktop adds a part: into the model and its current block.
        CFakeView adder(&model, &doc);
        model.InsertPart(&adder, part);
        ASSERT_TRUE(model.IsInPartList(part)) << entry->name;

        CheckDrawing(model, doc, *part, index);
        CheckRecordForms(model, index);
    }
    InstallServices({});
}

std::vector<uint8_t> AsVersion20Record(const std::vector<uint8_t>& current, int32_t second, int32_t third,
                                       int32_t tail)
{
    uint8_t pattern[8];
    std::memcpy(pattern, &second, 4);
    std::memcpy(pattern + 4, &third, 4);
    std::vector<uint8_t> old;
    for (size_t i = 0; i + 8 <= current.size(); ++i)
        if (std::memcmp(&current[i], pattern, 8) == 0)
        {
            old = current;
            old.erase(old.begin() + std::ptrdiff_t(i) + 4, old.begin() + std::ptrdiff_t(i) + 8);
            for (int b = 0; b < 4; ++b)
                old.push_back(uint8_t(uint32_t(tail) >> (8 * b)));
            break;
        }
    return old;
}

void ExpectSavedAgainWithTheSameBytes(CTolvaneDoc& doc, const std::filesystem::path& folder)
{
    const std::filesystem::path first = folder / "first.mdl";
    const std::filesystem::path second = folder / "second.mdl";
    ASSERT_TRUE(doc.OnSaveDocument(first));
    CTolvaneDoc other;
    ASSERT_TRUE(other.OnOpenDocument(first));
    // As the view does before it shows the model.
    other.GetModel()->BuildHoles();
    EXPECT_EQ(other.GetModel()->GetPartCount(), doc.GetModel()->GetPartCount());
    ASSERT_TRUE(other.OnSaveDocument(second));
    auto read = [](const std::filesystem::path& path)
    {
        std::ifstream file(path, std::ios::binary);
        return std::vector<char>(std::istreambuf_iterator<char>(file), {});
    };
    const std::vector<char> a = read(first), b = read(second);
    EXPECT_FALSE(a.empty());
    size_t at = 0;
    while (at < a.size() && at < b.size() && a[at] == b[at])
        ++at;
    EXPECT_TRUE(a == b) << "sizes " << a.size() << " and " << b.size() << ", first difference at " << at;
}

std::unique_ptr<CPart> ExpectPartRecordRead(const std::vector<uint8_t>& bytes, int32_t version, int32_t third)
{
    CArchive in(CArchive::Form::file, bytes.data(), bytes.size());
    in.SetFileVersion(version);
    std::unique_ptr<CPart> read(in.ReadOwnedAs<CPart>());
    in.EndLoading();
    EXPECT_NE(read, nullptr);
    if (read)
    {
        EXPECT_EQ(read->GetThirdColourValue(), third);
    }
    EXPECT_EQ(in.BytesLeft(), 0u);
    return read;
}

void ExpectShortVersion20RecordRefused(std::vector<uint8_t> old)
{
    old.resize(old.size() - 2);
    CArchive in(CArchive::Form::file, old.data(), old.size());
    in.SetFileVersion(20);
    EXPECT_THROW(std::unique_ptr<CPart>(in.ReadOwnedAs<CPart>()), CArchiveException);
}
