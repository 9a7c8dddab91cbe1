/*
 * Checks how CMotionManager keeps its rows of motions and which bytes it stores for them. The
 * record test fills one row, stores the manager and compares the start and end of the bytes with a
 * hand-written layout. The other tests set, clear, replace and remove units, then read back the
 * row count and the values. Units are locals passed by address, so the manager must not delete
 * them.
 */
#include "model/Motion.h"
#include "model/MotionManager.h"

#include "model/CoreClasses.h"
#include "model/Unit.h"
#include "platform/Archive.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace
{

TEST(MotionRecordTest, RecordLayout)
{
    RegisterCoreClasses();
    // Row 0 empty, row 1 a motion whose unit names no parts, so that the manager
    // stands alone in the archive.
    CMotionManager manager;
    CUnit unit;
    manager.SetMotion(1, &unit);
    manager.SetMotionSpeed(1, 0.5f);
    manager.SetMotionDirection(1, -1);
    manager.SetSpeed(2.0f);
    manager.SetDirection(-1);

    CArchive ar(CArchive::Mode::store, CArchive::Form::file);
    manager.Serialize(ar);
    std::vector<uint8_t> bytes = ar.TakeBytes();

    // Little-endian 16-bit words: the row count 2, a null tag 0 for empty row 0, the new-class tag
    // 0xFFFF, schema 0 and the name length 7, followed by the seven letters without a terminator.
    std::vector<uint8_t> expected = {0x02, 0x00, 0x00, 0x00, 0xFF, 0xFF, 0x00, 0x00, 0x07, 0x00};
    expected.insert(expected.end(), {'C', 'M', 'o', 't', 'i', 'o', 'n'});
    // The unit is written in full here, as nothing wrote it before.
    const std::vector<uint8_t> unitTag = {0xFF, 0xFF, 0x00, 0x00, 0x05, 0x00, 'C', 'U', 'n', 'i', 't'};
    // Stops the test before the ranges below could run past the end. More than 17 + 11 bytes also
    // covers the last 20.
    ASSERT_GT(bytes.size(), expected.size() + unitTag.size());
    EXPECT_EQ(std::vector<uint8_t>(bytes.begin(), bytes.begin() + ptrdiff_t(expected.size())), expected);
    EXPECT_EQ(std::vector<uint8_t>(bytes.begin() + ptrdiff_t(expected.size()),
                                   bytes.begin() + ptrdiff_t(expected.size() + unitTag.size())),
              unitTag);
    // Then the unit's record, and the row's speed, direction and pause, the
    // global speed and direction.
    std::vector<uint8_t> tail;
    auto append = [&tail](const void* p, size_t n)
    { tail.insert(tail.end(), static_cast<const uint8_t*>(p), static_cast<const uint8_t*>(p) + n); };
    const float speed = 0.5f, globalSpeed = 2.0f;
    // The pause flag is 1 although nothing set it, because a new row starts paused.
    const int32_t direction = -1, paused = 1, globalDirection = -1;
    append(&speed, 4);
    append(&direction, 4);
    append(&paused, 4);
    append(&globalSpeed, 4);
    append(&globalDirection, 4);
    // Five fields of 4 bytes make 20. Counting from the end skips the unit's own record, which
    // isn't compared.
    EXPECT_EQ(std::vector<uint8_t>(bytes.end() - 20, bytes.end()), tail);
}

TEST(MotionManagerTest, RowsGrowWithEmptySlotsAndShrinkWhenTheLastIsCleared)
{
    CUnit a, b;
    CMotionManager motions;
    motions.SetMotion(0, &a);
    motions.SetMotion(3, &b);
    EXPECT_EQ(motions.GetRowCount(), 4u);
    EXPECT_EQ(motions.GetMotion(1), nullptr);
    EXPECT_EQ(motions.IsMotionPaused(3), 1);

    // Clearing a middle row keeps the rows after it in place.
    motions.SetMotion(0, nullptr);
    EXPECT_EQ(motions.GetRowCount(), 4u);
    motions.SetMotion(0, &a);
    motions.SetMotion(3, nullptr);
    // Trimming goes on past the cleared row 3 through the empty rows 2 and 1, and stops at row 0.
    EXPECT_EQ(motions.GetRowCount(), 1u);
    motions.SetMotion(7, nullptr);
    EXPECT_EQ(motions.GetRowCount(), 1u);

    // A row replaced by another unit starts again from the defaults.
    motions.SetMotionSpeed(0, 3.0f);
    motions.SetMotion(0, &b);
    EXPECT_EQ(motions.GetMotionUnit(0), &b);
    EXPECT_EQ(motions.GetMotionSpeed(0), 1.0f);
}

TEST(MotionManagerTest, EmptyAndMissingRowsAnswerDefaultsAndRefuseChanges)
{
    CUnit unit;
    CMotionManager motions;
    motions.SetMotion(2, &unit);
    for (int row : {-1, 0, 1, 3, 100})
    {
        EXPECT_EQ(motions.GetMotionUnit(row), nullptr) << row;
        EXPECT_EQ(motions.GetMotionSpeed(row), 1.0f) << row;
        EXPECT_EQ(motions.GetMotionDirection(row), 1) << row;
        EXPECT_EQ(motions.IsMotionPaused(row), 1) << row;
        EXPECT_FALSE(motions.SetMotionSpeed(row, 2.0f)) << row;
        EXPECT_FALSE(motions.SetMotionDirection(row, -1)) << row;
        EXPECT_FALSE(motions.SetMotionPaused(row, 0)) << row;
    }
    EXPECT_EQ(motions.GetRowCount(), 3u);
}

TEST(MotionManagerTest, RemovingAUnitClearsEveryRowThatDroveItAndTrims)
{
    CUnit a, b;
    CMotionManager motions;
    motions.SetMotion(0, &a);
    motions.SetMotion(1, &b);
    motions.SetMotion(2, &a);
    motions.SetMotion(4, &a);
    motions.RemoveMotionsOfUnit(&a);
    // Row 1 is now the last used one, so five rows shrink to two, and the cleared row 0 stays as a
    // gap.
    EXPECT_EQ(motions.GetRowCount(), 2u);
    EXPECT_EQ(motions.GetMotion(0), nullptr);
    EXPECT_EQ(motions.GetMotionUnit(1), &b);
}

} // namespace
