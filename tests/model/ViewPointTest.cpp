/*
 * Checks how camera viewpoints are stored, named, stepped through and shifted, using a fake view
 * in place of a real one. Test cameras are numbered by a seed, so one matrix element read back
 * tells which camera is in force. Stored forms are compared with byte strings built by hand, which
 * pins the layout itself and not merely that a save can be loaded again. The later tests drive the
 * named set and the history, which hold separate cameras and are both moved when the model is
 * repositioned.
 */
#include "model/ViewPoint.h"
#include "model/ViewPoints.h"
#include "model/ViewStack.h"

#include "framework/CmdUI.h"
#include "framework/Geometry.h"
#include "model/CoreClasses.h"
#include "platform/Archive.h"
#include "tests/support/FakeView.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace
{

// Every element different and exact in single precision, so that a dropped,
// swapped or double-written element shows.
void SetCamera(CFakeView& view, float seed)
{
    CRenderState& state = view.GetRenderState();
    for (int i = 0; i < 16; ++i)
    {
        state.m_modelView[i] = seed + float(i);
        // Seed 3 gives 6, 6.25, 6.5 and so on, which ApplyPutsTheCameraIntoTheViewAndItsHistory
        // relies on for its element 1.
        state.m_projection[i] = double(seed) * 2 + i * 0.25;
    }
    // The pending motion starts non-zero so that a test can tell whether restoring a camera
    // cleared it.
    state.m_pendingRotX = 1;
    state.m_pendingRotY = 2;
    state.m_pendingRotZ = 3;
    state.m_pendingMoveX = 4;
    state.m_pendingMoveY = 5;
    state.m_pendingMoveZ = 6;
}

// Element 0 is seed + 0, so it gives back the number passed to SetCamera.
float ModelViewSeed(CFakeView& view)
{
    return view.GetRenderState().m_modelView[0];
}

// Builds archive bytes by hand, independently of CArchive. The appending calls return the object
// itself, so a record reads as one chain in file order.
class CBytes
{
public:
    CBytes& Word(uint16_t v)
    {
        // Low byte first, whatever the byte order of the machine running the test.
        m_bytes.push_back(uint8_t(v));
        m_bytes.push_back(uint8_t(v >> 8));
        return *this;
    }
    CBytes& Raw(const void* p, size_t n)
    {
        const auto* b = static_cast<const uint8_t*>(p);
        m_bytes.insert(m_bytes.end(), b, b + n);
        return *this;
    }
    // A one-letter wide string.
    CBytes& Letter(char16_t c)
    {
        // A three-byte mark for wide text, a length of 1, then one UTF-16 unit with its low byte
        // first. The high byte is fixed at zero, so the letter must be below U+0100.
        const uint8_t s[] = {0xFF, 0xFE, 0xFF, 0x01, uint8_t(c), 0x00};
        return Raw(s, sizeof(s));
    }
    CBytes& NewClass(const char* name)
    {
        // 0xFFFF announces a class not yet seen in this archive. A schema number of 0 and the
        // name's length follow; the name itself has no terminating zero.
        Word(0xFFFF).Word(0).Word(uint16_t(std::strlen(name)));
        return Raw(name, std::strlen(name));
    }
    // The two matrices of a viewpoint, every float equal to `value`.
    CBytes& Matrices(float value)
    {
        // Two matrices of 16 floats, 128 bytes in all.
        for (int i = 0; i < 32; ++i)
            Raw(&value, sizeof(value));
        return *this;
    }
    std::vector<uint8_t> m_bytes;
};

std::vector<uint8_t> Store(const CObject& root)
{
    CArchive ar(CArchive::Mode::store, CArchive::Form::file);
    ar.WriteObject(&root);
    return ar.TakeBytes();
}

// Reads one root object and hands it to the caller. The leftover check catches a reader that stops
// short of what the writer stored; it is not fatal, so the object is still returned. A read error
// leaves as an exception.
template <class T> std::unique_ptr<T> Load(const std::vector<uint8_t>& bytes, int32_t version)
{
    CArchive ar(CArchive::Form::file, bytes.data(), bytes.size());
    ar.SetFileVersion(version);
    std::unique_ptr<T> root(ar.ReadOwnedAs<T>());
    ar.EndLoading();
    EXPECT_EQ(ar.BytesLeft(), 0u);
    return root;
}

class ViewPointRecordTest : public ::testing::Test
{
protected:
    // Runs once before the first test of this fixture, so the classes are registered before an
    // archive has to create objects from their stored names.
    static void SetUpTestSuite() { RegisterCoreClasses(); }
    CFakeView m_view;
};

TEST_F(ViewPointRecordTest, StoresNameMatricesInSinglePrecisionAndThreeEmptyLists)
{
    SetCamera(m_view, 10);
    // 0.1 has no exact float form, so this element shows the narrowing: it comes back as
    // double(0.1f), not 0.1. Element 15 is 20 + 3.75 and survives exactly.
    m_view.GetRenderState().m_projection[5] = 0.1;
    CViewPoint viewPoint(u"A", &m_view);

    const std::vector<uint8_t> bytes = Store(viewPoint);

    CBytes expected;
    expected.NewClass("CViewPoint").Letter(u'A');
    expected.Raw(m_view.GetRenderState().m_modelView, 64);
    float projection[16];
    MatrixToFloat(projection, m_view.GetRenderState().m_projection);
    expected.Raw(projection, 64);
    // Each zero word is the count of an empty list.
    expected.Word(0).Word(0).Word(0);
    EXPECT_EQ(bytes, expected.m_bytes);

    const auto loaded = Load<CViewPoint>(bytes, kCurrentFileVersion);
    EXPECT_EQ(loaded->GetName(), u"A");
    EXPECT_EQ(0, std::memcmp(loaded->GetModelView(), m_view.GetRenderState().m_modelView, 64));
    EXPECT_EQ(loaded->GetProjection()[5], double(0.1f));
    EXPECT_EQ(loaded->GetProjection()[15], m_view.GetRenderState().m_projection[15]);
}

TEST_F(ViewPointRecordTest, SavedViewpointsLoadAndSaveUnchanged)
{
    CViewPoints viewPoints;
    SetCamera(m_view, 1);
    viewPoints.Save(u"Default", &m_view);
    SetCamera(m_view, 2);
    viewPoints.Save(u"Side", &m_view);

    const std::vector<uint8_t> bytes = Store(viewPoints);
    const auto loaded = Load<CViewPoints>(bytes, kCurrentFileVersion);

    EXPECT_EQ(loaded->GetNames(), (std::vector<std::u16string>{u"Default", u"Side"}));
    ASSERT_NE(loaded->Find(u"Side"), nullptr);
    // Seed 2 plus index 3.
    EXPECT_EQ(loaded->Find(u"Side")->GetModelView()[3], 5.0f);
    EXPECT_EQ(Store(*loaded), bytes);
}

// Two viewpoints in a map, written by hand; `lists` adds the three empty lists
// that files have from version 1 on.
std::vector<uint8_t> TwoViewPoints(bool lists)
{
    CBytes b;
    // The word is the number of map entries; an entry is its key followed by the viewpoint, which
    // repeats the name. Classes and objects share one numbering in order of appearance: class
    // CViewPoints is 1, the map object 2 and class CViewPoint 3. The second viewpoint therefore
    // names its class as 0x8000 + 3 instead of spelling it out.
    b.NewClass("CViewPoints").Word(2);
    b.Letter(u'A').NewClass("CViewPoint").Letter(u'A').Matrices(1);
    if (lists)
        b.Word(0).Word(0).Word(0);
    // Class CViewPoint has index 3.
    b.Letter(u'B').Word(0x8003).Letter(u'B').Matrices(2);
    if (lists)
        b.Word(0).Word(0).Word(0);
    return b.m_bytes;
}

TEST_F(ViewPointRecordTest, ListsAfterTheMatricesAreReadFromVersionOne)
{
    for (int32_t version : {0, 1, kCurrentFileVersion})
    {
        SCOPED_TRACE(version);
        // Version 0 is given bytes without the lists, the later versions bytes with them. Load
        // also checks that nothing is left over, so reading too little fails as well.
        const auto loaded = Load<CViewPoints>(TwoViewPoints(version >= 1), version);
        ASSERT_NE(loaded->Find(u"B"), nullptr);
        EXPECT_EQ(loaded->Find(u"B")->GetName(), u"B");
        EXPECT_EQ(loaded->Find(u"B")->GetModelView()[15], 2.0f);
    }
    // A version 1 file without the lists ends early.
    const std::vector<uint8_t> old = TwoViewPoints(false);
    CArchive ar(CArchive::Form::file, old.data(), old.size());
    ar.SetFileVersion(1);
    // The unique_ptr takes the object if the read unexpectedly succeeds, so a failing test does
    // not leak it.
    EXPECT_THROW(std::unique_ptr<CViewPoints>(ar.ReadOwnedAs<CViewPoints>()), CArchiveException);
}

TEST_F(ViewPointRecordTest, WhatTheListsHoldIsDroppedAndNotWrittenAgain)
{
    CBytes b;
    // The viewpoint is the root here, so its class has index 1 and the nested one refers to it as
    // 0x8001.
    b.NewClass("CViewPoint").Letter(u'A').Matrices(1);
    // The first list holds another viewpoint; the other two are empty.
    b.Word(1).Word(0x8001).Letter(u'X').Matrices(3).Word(0).Word(0).Word(0);
    // The outer viewpoint's second and third lists. The three zero words before them belong to the
    // nested viewpoint.
    b.Word(0).Word(0);

    const auto loaded = Load<CViewPoint>(b.m_bytes, kCurrentFileVersion);
    EXPECT_EQ(loaded->GetName(), u"A");
    const std::vector<uint8_t> again = Store(*loaded);
    // Guards the step back of six bytes below, which would otherwise run before the start of a
    // short vector.
    ASSERT_GE(again.size(), 6u);
    EXPECT_EQ(std::vector<uint8_t>(again.end() - 6, again.end()), std::vector<uint8_t>(6, 0));
}

TEST_F(ViewPointRecordTest, TruncatedViewpointsFailWithAnArchiveError)
{
    const std::vector<uint8_t> bytes = TwoViewPoints(true);
    // Tries every cut from an empty file to one byte short, so the end falls inside tags, names,
    // matrices and list counts. No version is set, so the archive's default applies.
    for (size_t size = 0; size < bytes.size(); ++size)
    {
        CArchive ar(CArchive::Form::file, bytes.data(), size);
        EXPECT_THROW(std::unique_ptr<CViewPoints>(ar.ReadOwnedAs<CViewPoints>()), CArchiveException) << size;
    }
}

// ---- named viewpoints ----

TEST(ViewPointsTest, SavingUnderAnExistingNameUpdatesThatViewpoint)
{
    CFakeView view;
    CViewPoints viewPoints;
    SetCamera(view, 1);
    EXPECT_TRUE(viewPoints.Save(u"Front", &view));
    SetCamera(view, 7);
    // Save returns true for a new name and false when it overwrites; the count stays at 1.
    EXPECT_FALSE(viewPoints.Save(u"Front", &view));
    EXPECT_EQ(viewPoints.GetCount(), 1u);
    EXPECT_EQ(viewPoints.Find(u"Front")->GetModelView()[0], 7.0f);
    // Names are compared exactly.
    EXPECT_TRUE(viewPoints.Save(u"front", &view));
    EXPECT_EQ(viewPoints.GetCount(), 2u);
}

TEST(ViewPointsTest, ApplyPutsTheCameraIntoTheViewAndItsHistory)
{
    CFakeView view;
    CViewPoints viewPoints;
    CViewStack history(&view, 10);
    SetCamera(view, 3);
    viewPoints.Save(u"Top", &view);
    // The view must differ from the saved camera, or Apply could do nothing and still pass.
    SetCamera(view, 8);

    // An unknown name must leave the camera, the pending motion and the history as they were.
    EXPECT_FALSE(viewPoints.Apply(u"Missing", &view, &history));
    EXPECT_EQ(ModelViewSeed(view), 8.0f);
    EXPECT_EQ(view.GetRenderState().m_pendingRotX, 1.0f);
    EXPECT_EQ(history.GetCount(), 0u);

    EXPECT_TRUE(viewPoints.Apply(u"Top", &view, &history));
    const CRenderState& state = view.GetRenderState();
    EXPECT_EQ(ModelViewSeed(view), 3.0f);
    EXPECT_EQ(state.m_projection[1], 6.25);
    for (float pending : {state.m_pendingRotX, state.m_pendingRotY, state.m_pendingRotZ, state.m_pendingMoveX,
                          state.m_pendingMoveY, state.m_pendingMoveZ})
        EXPECT_EQ(pending, 0.0f);
    ASSERT_EQ(history.GetCount(), 1u);
    EXPECT_EQ(history.GetCurrent()->GetModelView()[0], 3.0f);
    // The history gets a nameless entry of its own, though the camera came from a named viewpoint.
    EXPECT_TRUE(history.GetCurrent()->GetName().empty());
}

TEST(ViewPointsTest, DeleteRemovesOnlyAnExistingName)
{
    CFakeView view;
    CViewPoints viewPoints;
    viewPoints.Save(u"A", &view);
    viewPoints.Save(u"B", &view);
    EXPECT_FALSE(viewPoints.Delete(u"C"));
    EXPECT_TRUE(viewPoints.Delete(u"A"));
    EXPECT_FALSE(viewPoints.Delete(u"A"));
    EXPECT_EQ(viewPoints.GetNames(), std::vector<std::u16string>{u"B"});
}

// ---- camera history ----

class CRecordingCmdUI : public CCmdUI
{
public:
    void Enable(bool enable) override { m_enabled = enable; }
    void SetCheck(int) override {}
    // Starts enabled, so a false value can only come from the update call under test.
    bool m_enabled = true;
};

// Leaves the view on the last seed pushed, which is also the history's current entry.
void PushSeeds(CViewStack& history, CFakeView& view, int first, int count)
{
    for (int i = first; i < first + count; ++i)
    {
        SetCamera(view, float(i));
        history.PushCurrent();
    }
}

TEST(ViewStackTest, ElevenPushesKeepTheLastTen)
{
    CFakeView view;
    CViewStack history(&view, 10);
    // Seeds 0 to 10 go in and 0 drops out. The current entry is 10, so nine steps back end at 1.
    PushSeeds(history, view, 0, 11);

    EXPECT_EQ(history.GetCount(), 10u);
    EXPECT_FALSE(history.CanGoNext());
    for (int i = 9; i >= 1; --i)
    {
        ASSERT_TRUE(history.Previous());
        EXPECT_EQ(ModelViewSeed(view), float(i));
    }
    // A step past the oldest entry reports failure and does not touch the view.
    EXPECT_FALSE(history.Previous());
    EXPECT_EQ(ModelViewSeed(view), 1.0f);
    EXPECT_TRUE(history.Next());
    EXPECT_EQ(ModelViewSeed(view), 2.0f);
}

TEST(ViewStackTest, PushingAfterSteppingBackDiscardsTheNewerEntries)
{
    CFakeView view;
    CViewStack history(&view, 10);
    PushSeeds(history, view, 0, 10);
    history.Previous();
    history.Previous();
    // Seeds 0 to 9 were pushed and two steps back made 7 current. Pushing 100 drops 8 and 9,
    // leaving 0 to 7 and 100: nine entries, with 7 just before the newest.
    PushSeeds(history, view, 100, 1);

    CRecordingCmdUI next;
    history.UpdateNextUI(&next);
    EXPECT_FALSE(next.m_enabled);
    EXPECT_EQ(history.GetCount(), 9u);
    EXPECT_TRUE(history.Previous());
    EXPECT_EQ(ModelViewSeed(view), 7.0f);
}

TEST(ViewStackTest, EmptyHistoryAndSmallCapacity)
{
    CFakeView view;
    SetCamera(view, 5);
    CViewStack empty(&view, 10);
    CRecordingCmdUI previous, next;
    empty.UpdatePreviousUI(&previous);
    empty.UpdateNextUI(&next);
    EXPECT_FALSE(previous.m_enabled);
    EXPECT_FALSE(next.m_enabled);
    EXPECT_FALSE(empty.Previous());
    EXPECT_FALSE(empty.Next());
    EXPECT_EQ(ModelViewSeed(view), 5.0f);
    EXPECT_EQ(empty.GetCurrent(), nullptr);

    // Zero and negative capacities act like 1: the newest entry is kept and there is nothing to
    // step back to.
    for (int capacity : {0, -3, 1})
    {
        CViewStack history(&view, capacity);
        PushSeeds(history, view, 0, 3);
        EXPECT_EQ(history.GetCount(), 1u) << capacity;
        EXPECT_FALSE(history.CanGoPrevious()) << capacity;
    }
}

// ---- repositioning ----

void EyePoint(const float m[16], const CTriplet& p, float out[3])
{
    // Matrices are stored by column as in OpenGL, with the translation in elements 12 to 14. The
    // point's fourth coordinate is taken as 1.
    for (int r = 0; r < 3; ++r)
        out[r] = m[r] * float(p.x) + m[4 + r] * float(p.y) + m[8 + r] * float(p.z) + m[12 + r];
}

TEST(ViewPointsTest, AfterRepositioningStoredCamerasSeeThePartsAsBefore)
{
    // A camera turned a quarter about z, so that the order of the product shows.
    CFakeView view;
    // Maps (x, y, z) to (-y, x, z - 5), so the part at (0.5, 2, 0) is seen at (-2, 0.5, -5).
    float camera[16] = {0, 1, 0, 0, -1, 0, 0, 0, 0, 0, 1, 0, 0, 0, -5, 1};
    std::memcpy(view.GetRenderState().m_modelView, camera, sizeof(camera));
    CViewPoints viewPoints;
    viewPoints.Save(u"Saved", &view);
    CViewStack history(&view, 10);
    history.PushCurrent();

    // The model moves by (1, 0, 0); the cameras take the inverse.
    const CTriplet part(0.5, 2, 0);
    const CTriplet moved(1.5, 2, 0);
    float move[16], inverse[16];
    MakeTranslationMatrix(move, CTriplet(1, 0, 0));
    ASSERT_TRUE(InvertMatrix(move, inverse));
    // The inverse must act on the point before the camera does: (1.5, 2, 0) goes back to (0.5, 2,
    // 0) and is seen at (-2, 0.5, -5) again. Multiplied the other way round, the result would be
    // (-3, 1.5, -5).
    viewPoints.TransformAll(inverse);
    // The history keeps its own cameras, so transforming the named viewpoints does not reach them.
    history.TransformAll(inverse);

    float before[3], after[3], fromHistory[3];
    EyePoint(camera, part, before);
    EyePoint(viewPoints.Find(u"Saved")->GetModelView(), moved, after);
    EyePoint(history.GetCurrent()->GetModelView(), moved, fromHistory);
    for (int i = 0; i < 3; ++i)
    {
        EXPECT_FLOAT_EQ(after[i], before[i]);
        EXPECT_FLOAT_EQ(fromHistory[i], before[i]);
    }
}

} // namespace
