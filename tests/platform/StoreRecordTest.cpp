// Storing archives number their objects either in the objects' own store
// records (one archive at a time) or in a table of their own. Whichever they
// use, each archive's back-references are its own and the bytes are the same.

#include "platform/Archive.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <functional>
#include <memory>
#include <new>
#include <thread>
#include <vector>

namespace
{

using Bytes = std::vector<uint8_t>;

// A copyable stored object with a reference to another.
class CNote : public CObject
{
    TV_DECLARE_SERIAL(CNote)
public:
    CNote() = default;
    explicit CNote(int32_t value, CNote* other = nullptr) : m_value(value), m_other(other) {}
    CNote(const CNote&) = default;
    CNote& operator=(const CNote&) = default;

    void Serialize(CArchive& ar) override
    {
        if (ar.IsStoring())
        {
            ar << m_value;
            ar.WriteObject(m_other);
            if (m_duringStore)
                m_duringStore();
        }
        else
        {
            ar >> m_value;
            m_other = ar.ReadObjectAs<CNote>();
        }
    }

    int32_t m_value = 0;
    CNote* m_other = nullptr;
    // Runs inside the note's record while it is stored.
    std::function<void()> m_duringStore;
};
TV_IMPLEMENT_SERIAL(CNote, CObject, kVersionableSchema)

using Writes = std::vector<const CObject*>;

// The same references written by an archive of their own.
Bytes StoreAlone(const Writes& writes)
{
    CArchive ar(CArchive::Mode::store, CArchive::Form::memory);
    for (const CObject* object : writes)
        ar.WriteObject(object);
    return ar.TakeBytes();
}

// Reads every reference back; the archive keeps what it made until `then` is done.
void ReadBack(const Bytes& bytes, size_t count, const std::function<void(const std::vector<CNote*>&)>& then)
{
    CArchive ar(CArchive::Form::memory, bytes.data(), bytes.size());
    std::vector<CNote*> read;
    for (size_t i = 0; i < count; ++i)
        read.push_back(ar.ReadObjectAs<CNote>());
    EXPECT_EQ(ar.BytesLeft(), 0u);
    then(read);
}

class StoreRecordTest : public ::testing::Test
{
protected:
    void SetUp() override { CClassRegistry::Instance().Register(TV_RUNTIME_CLASS(CNote)); }
};

} // namespace

// An undo snapshot or a clipboard copy taken while a save runs stores the same
// objects: the inner archive keeps a table, and neither disturbs the other.
TEST_F(StoreRecordTest, NestedArchivesKeepTheirOwnBackReferences)
{
    CNote a(1), b(2, &a);
    a.m_other = &b;
    Bytes inner;
    bool innerUsedRecords = true;
    bool nestedDone = false;
    a.m_duringStore = [&]
    {
        if (nestedDone)
            return;
        nestedDone = true;
        CArchive nested(CArchive::Mode::store, CArchive::Form::memory);
        innerUsedRecords = nested.UsesStoreRecords();
        nested.WriteObject(&b);
        nested.WriteObject(&a);
        nested.WriteObject(&b);
        inner = nested.TakeBytes();
    };

    CArchive outer(CArchive::Mode::store, CArchive::Form::memory);
    ASSERT_TRUE(outer.UsesStoreRecords());
    outer.WriteObject(&a); // a in full, b in full inside it, then the nested store
    outer.WriteObject(&b);
    outer.WriteObject(&a);
    const Bytes outerBytes = outer.TakeBytes();
    EXPECT_FALSE(innerUsedRecords);

    a.m_duringStore = nullptr;
    EXPECT_EQ(outerBytes, StoreAlone({&a, &b, &a}));
    EXPECT_EQ(inner, StoreAlone({&b, &a, &b}));

    ReadBack(outerBytes, 3,
             [](const std::vector<CNote*>& read)
             {
                 ASSERT_NE(read[0], nullptr);
                 ASSERT_NE(read[1], nullptr);
                 EXPECT_NE(read[0], read[1]);
                 EXPECT_EQ(read[0]->m_value, 1);
                 EXPECT_EQ(read[1]->m_value, 2);
                 EXPECT_EQ(read[0]->m_other, read[1]);
                 EXPECT_EQ(read[1]->m_other, read[0]);
                 EXPECT_EQ(read[2], read[0]);
             });
    ReadBack(inner, 3,
             [](const std::vector<CNote*>& read)
             {
                 ASSERT_NE(read[0], nullptr);
                 EXPECT_EQ(read[0]->m_value, 2);
                 EXPECT_EQ(read[1]->m_value, 1);
                 EXPECT_EQ(read[0]->m_other, read[1]);
                 EXPECT_EQ(read[2], read[0]);
             });
}

// A copy is another object, stored in full; an assigned object stays itself.
TEST_F(StoreRecordTest, CopiesAreOtherObjectsAndAssignmentKeepsTheTarget)
{
    CNote a(1), b(2);
    CArchive ar(CArchive::Mode::store, CArchive::Form::memory);
    ASSERT_TRUE(ar.UsesStoreRecords());
    ar.WriteObject(&a);
    ar.WriteObject(&b);
    CNote copy(a);
    ar.WriteObject(&copy);
    b = a; // takes a's values, stays b
    ar.WriteObject(&b);
    ar.WriteObject(&a);
    ar.WriteObject(&copy);
    const Bytes bytes = ar.TakeBytes();

    ReadBack(bytes, 6,
             [](const std::vector<CNote*>& read)
             {
                 EXPECT_NE(read[2], read[0]);
                 EXPECT_NE(read[2], read[1]);
                 EXPECT_EQ(read[2]->m_value, 1);
                 EXPECT_EQ(read[3], read[1]);
                 EXPECT_EQ(read[4], read[0]);
                 EXPECT_EQ(read[5], read[2]);
             });
}

// An object that goes and another made in its place, inside one store and
// between two: the newcomer is never written as a reference to the old one.
TEST_F(StoreRecordTest, ANewObjectAtAFreedAddressIsWrittenInFull)
{
    alignas(CNote) unsigned char place[sizeof(CNote)];
    CNote* first = ::new (place) CNote(1);
    CNote other(3);

    CArchive ar(CArchive::Mode::store, CArchive::Form::memory);
    ASSERT_TRUE(ar.UsesStoreRecords());
    ar.WriteObject(first);
    ar.WriteObject(&other);
    first->~CNote();
    CNote* second = ::new (place) CNote(2);
    ASSERT_EQ(static_cast<void*>(second), static_cast<void*>(first));
    ar.WriteObject(second);
    ar.WriteObject(&other);
    const Bytes bytes = ar.TakeBytes();

    ReadBack(bytes, 4,
             [](const std::vector<CNote*>& read)
             {
                 EXPECT_EQ(read[0]->m_value, 1);
                 EXPECT_NE(read[2], read[0]);
                 EXPECT_EQ(read[2]->m_value, 2);
                 EXPECT_EQ(read[3], read[1]);
             });

    // The next save meets only the newcomer, as an archive that never saw
    // the old one would.
    CNote fresh(2);
    EXPECT_EQ(StoreAlone({second, &other, second}), StoreAlone({&fresh, &other, &fresh}));
    second->~CNote();
}

// Two storing archives open at once, on one thread or two: the first holds the
// records, the others keep tables, and the records are free again once the
// first is gone.
TEST_F(StoreRecordTest, ArchivesOpenTogetherFallBackToTables)
{
    CNote a(1), b(2, &a);
    const Bytes expected = StoreAlone({&a, &b, &a});

    auto store = [&](CArchive& ar)
    {
        ar.WriteObject(&a);
        ar.WriteObject(&b);
        ar.WriteObject(&a);
    };
    {
        CArchive first(CArchive::Mode::store, CArchive::Form::memory);
        CArchive second(CArchive::Mode::store, CArchive::Form::clipboard);
        EXPECT_TRUE(first.UsesStoreRecords());
        EXPECT_FALSE(second.UsesStoreRecords());
        // Interleaved, each numbering the same objects its own way.
        first.WriteObject(&a);
        second.WriteObject(&b);
        first.WriteObject(&b);
        second.WriteObject(&a);
        first.WriteObject(&a);
        second.WriteObject(&b);
        EXPECT_EQ(first.TakeBytes(), expected);
        EXPECT_EQ(second.TakeBytes(), StoreAlone({&b, &a, &b}));

        Bytes onThread;
        bool threadUsedRecords = true;
        std::thread worker(
            [&]
            {
                CArchive ar(CArchive::Mode::store, CArchive::Form::memory);
                threadUsedRecords = ar.UsesStoreRecords();
                store(ar);
                onThread = ar.TakeBytes();
            });
        worker.join();
        EXPECT_FALSE(threadUsedRecords);
        EXPECT_EQ(onThread, expected);
    }
    CArchive after(CArchive::Mode::store, CArchive::Form::memory);
    EXPECT_TRUE(after.UsesStoreRecords());
    store(after);
    EXPECT_EQ(after.TakeBytes(), expected);
}

// A stamp is never used twice: once they run out, every archive keeps a table.
// Exits 0 when the last stamp went to one archive and none after it.
void StoreWhileTheStampsRunOut()
{
    CNote a(1), b(2, &a);
    const Bytes expected = StoreAlone({&a, &b, &a});
    CArchive::SkipStoreStampsTo(UINT32_MAX - 1);
    bool ok = true;
    for (int round = 0; round < 3; ++round)
    {
        CArchive ar(CArchive::Mode::store, CArchive::Form::memory);
        ok = ok && ar.UsesStoreRecords() == (round == 0);
        ar.WriteObject(&a);
        ar.WriteObject(&b);
        ar.WriteObject(&a);
        ok = ok && ar.TakeBytes() == expected;
    }
    std::exit(ok ? 0 : 1);
}

// In a child process, which alone loses the records.
TEST_F(StoreRecordTest, ArchivesKeepTablesOnceTheStampsRunOut)
{
    EXPECT_EXIT(StoreWhileTheStampsRunOut(), ::testing::ExitedWithCode(0), "");
}
