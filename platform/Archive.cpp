#include "platform/Archive.h"
#include "platform/LinearProbing.h"

#include "platform/SpareBlock.h"
#include "platform/Text.h"

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <mutex>
#include <new>

namespace
{

constexpr uint16_t kNewClassTag = 0xFFFF;
// Indices share the tag's 31 bits with nothing else; keep one spare.
constexpr uint32_t kMaxIndex = 0x7FFFFFFEu;
// Stored class names are shorter than 64 characters.
constexpr size_t kMaxClassNameLength = 63;
// Stack that the records of nested objects may take below the outermost
// reference: far beyond what real models need, well inside a thread's stack.
constexpr uintptr_t kMaxNestingStackBytes = uintptr_t(4) << 20;
constexpr size_t kInitialBufferBytes = 4096;

// A class name from the data, fit for a message.
std::string Printable(std::string_view text)
{
    std::string out;
    for (char c : text)
    {
        auto u = static_cast<unsigned char>(c);
        if (u >= 0x20 && u < 0x7F && c != '"' && c != '\\')
            out += c;
        else
        {
            static const char hex[] = "0123456789ABCDEF";
            out += "\\x";
            out += hex[u >> 4];
            out += hex[u & 15];
        }
    }
    return out;
}

// Appended piece by piece: gcc 12 warns falsely (-Wrestrict) on a literal
// added to a temporary string.
std::string Quoted(const CRuntimeClass* cls)
{
    std::string out = "\"";
    out += cls->m_className;
    out += '"';
    return out;
}

} // namespace

CArchiveException::CArchiveException(Cause cause, const std::string& reason)
    : std::runtime_error(reason), m_cause(cause)
{
}

enum class CArchive::Claim : uint8_t
{
    classEntry, // the entry is a class, not an object
    inProgress, // the object's record is being read
    unclaimed,  // read, held by the archive until someone claims it
    kept,       // skipped by its reader: the archive keeps it until it goes
    claimed,    // owned by whoever claimed it
    freed       // deleted by the archive after a failure
};

struct CArchive::LoadEntry
{
    CObject* m_object;
    const CRuntimeClass* m_class;
    Claim m_claim;
    // Ownership trees, kept as disjoint sets so that a claim that would make an
    // object own one of its owners is found at once: m_set leads to the set's
    // representative, whose m_top is the object at the top of the tree.
    uint32_t m_set;
    uint32_t m_top;
};

// An archive's tables serve the next archive on the same thread: a model is
// stored and read for every undo step, and fresh memory costs more than
// reusing warm memory. Tables beyond this size are not kept.
constexpr size_t kMaxSpareTableBytes = size_t(16) << 20;

// The writer's table: addresses of objects and classes to their indices, by
// open addressing, so that writing stays linear in the number of objects. A
// slot is empty unless it carries the table's current generation, so that a
// reused table is emptied at once.
class CArchive::StoreMap
{
public:
    StoreMap()
    {
        Spare& spare = TheSpare();
        m_slots.swap(spare.m_slots);
        m_generation = spare.m_generation + 1;
        if (m_generation == 0)
        {
            std::fill(m_slots.begin(), m_slots.end(), Slot{nullptr, 0, 0});
            m_generation = 1;
        }
        m_mask = m_slots.empty() ? 0 : m_slots.size() - 1;
    }

    ~StoreMap()
    {
        Spare& spare = TheSpare();
        if (m_slots.size() * sizeof(Slot) <= kMaxSpareTableBytes && m_slots.size() >= spare.m_slots.size())
        {
            spare.m_slots.swap(m_slots);
            spare.m_generation = m_generation;
        }
    }

    StoreMap(const StoreMap&) = delete;
    StoreMap& operator=(const StoreMap&) = delete;

    // 0 when the key was never entered.
    uint32_t Find(const void* key) const
    {
        if (m_slots.empty())
            return 0;
        for (size_t i = Hash(key) & m_mask;; i = (i + 1) & m_mask)
        {
            const Slot& slot = m_slots[i];
            if (slot.m_generation != m_generation)
                return 0;
            if (slot.m_key == key)
                return slot.m_index;
        }
    }

    void Insert(const void* key, uint32_t index)
    {
        if ((m_count + 1) * 2 > m_slots.size())
            Grow();
        Place(key, index);
        ++m_count;
    }

private:
    struct Slot
    {
        const void* m_key;
        uint32_t m_index;
        uint32_t m_generation;
    };

    struct Spare
    {
        std::vector<Slot> m_slots;
        uint32_t m_generation = 0;
    };

    static Spare& TheSpare()
    {
        thread_local Spare spare;
        return spare;
    }

    // Objects made one after another lie close together, and so do their
    // slots: within 16 MiB of address space the hash keeps the order of the
    // addresses, which keeps the probes in cache; farther apart the windows are
    // scattered.
    static size_t Hash(const void* key)
    {
        auto x = static_cast<uint64_t>(reinterpret_cast<uintptr_t>(key));
        return static_cast<size_t>((x >> 4) ^ ((x >> 24) * 0x9E3779B97F4A7C15ull));
    }

    void Place(const void* key, uint32_t index)
    {
        const size_t i = FreeSlotFrom(m_slots, Hash(key) & m_mask, m_mask,
                                      [this](const Slot& slot) { return slot.m_generation == m_generation; });
        m_slots[i] = {key, index, m_generation};
    }

    void Grow()
    {
        std::vector<Slot> old(std::max<size_t>(m_slots.size() * 2, 256), Slot{nullptr, 0, 0});
        old.swap(m_slots);
        m_mask = m_slots.size() - 1;
        uint32_t oldGeneration = m_generation;
        m_generation = 1;
        for (const Slot& slot : old)
            if (slot.m_generation == oldGeneration)
                Place(slot.m_key, slot.m_index);
    }

    std::vector<Slot> m_slots;
    size_t m_mask = 0;
    size_t m_count = 0;
    uint32_t m_generation = 1;
};

namespace
{

// Whether a storing archive holds the store records of objects and classes.
std::atomic<bool> g_storeRecordsTaken{false};
// The last stamp given to an archive that holds them. Each takes a new one, so
// that records an earlier archive left behind name no object for a later one;
// once the stamps run out, archives keep tables.
std::atomic<uint32_t> g_lastStoreStamp{0};

// A storing archive's buffer serves the next one on the same thread.
struct SStoreBufferTag;

// A block given back from any thread, for the next storing archive whose own
// thread keeps none. Never destroyed: a block may come back while the
// process ends.
struct SReturnedBlock
{
    std::mutex lock;
    CSpareBlock block;
};

SReturnedBlock& Returned()
{
    static auto* returned = new SReturnedBlock();
    return *returned;
}

uint8_t* TakeReturnedBlock(size_t& capacity)
{
    SReturnedBlock& returned = Returned();
    const std::lock_guard<std::mutex> lock(returned.lock);
    return returned.block.Take(capacity);
}

// The reader's table, kept for the next archive in the same way.
template <class Entry> std::vector<Entry>& SpareLoadTable()
{
    thread_local std::vector<Entry> spare;
    return spare;
}

} // namespace

CArchive::CArchive(Mode mode, Form form) : m_storing(mode == Mode::store), m_form(form)
{
    if (m_storing)
        StartStoring();
    else
        StartLoadTable();
}

CArchive::CArchive(Form form, const uint8_t* data, size_t size) : m_storing(false), m_form(form)
{
    if (data != nullptr)
    {
        m_data = data;
        m_readPtr = data;
        m_readEnd = data + size;
    }
    StartLoadTable();
}

CArchive::~CArchive()
{
    if (m_storing)
    {
        EndStoring();
        return;
    }
    FreeUnclaimed();
    std::vector<LoadEntry>& spare = SpareLoadTable<LoadEntry>();
    if (m_loadTable.capacity() * sizeof(LoadEntry) <= kMaxSpareTableBytes &&
        m_loadTable.capacity() >= spare.capacity())
    {
        m_loadTable.clear();
        spare.swap(m_loadTable);
    }
}

void CArchive::StartStoring()
{
    bool taken = false;
    if (g_storeRecordsTaken.compare_exchange_strong(taken, true, std::memory_order_acquire))
    {
        const uint32_t last = g_lastStoreStamp.load(std::memory_order_relaxed);
        if (last != UINT32_MAX)
        {
            m_storeStamp = last + 1;
            g_lastStoreStamp.store(m_storeStamp, std::memory_order_relaxed);
        }
        else
            g_storeRecordsTaken.store(false, std::memory_order_release);
    }
    if (m_storeStamp == 0)
        m_storeMap = std::make_unique<StoreMap>();

    size_t capacity = 0;
    uint8_t* block = CSpareBlock::ForThread<SStoreBufferTag>().Take(capacity);
    if (!block)
        block = TakeReturnedBlock(capacity);
    if (block)
    {
        m_buffer.reset(block);
        m_writePtr = block;
        m_writeEnd = block + capacity;
    }
}

void CArchive::EndStoring()
{
    if (m_storeStamp != 0)
        g_storeRecordsTaken.store(false, std::memory_order_release);
    const size_t capacity = static_cast<size_t>(m_writeEnd - m_buffer.get());
    if (CSpareBlock::ForThread<SStoreBufferTag>().Keep(m_buffer.get(), capacity, kMaxSpareTableBytes))
        (void)m_buffer.release();
}

void CArchive::SkipStoreStampsTo(uint32_t last)
{
    uint32_t now = g_lastStoreStamp.load(std::memory_order_relaxed);
    while (now < last && !g_lastStoreStamp.compare_exchange_weak(now, last, std::memory_order_relaxed))
    {
    }
}

void CArchive::StartLoadTable()
{
    m_loadTable.swap(SpareLoadTable<LoadEntry>());
    m_loadTable.clear();
    m_loadTable.push_back({nullptr, nullptr, Claim::classEntry, 0, 0}); // index 0: null
}

size_t CArchive::Position() const
{
    if (m_storing)
        return m_writePtr != nullptr ? static_cast<size_t>(m_writePtr - m_buffer.get()) : 0;
    return m_readPtr != nullptr ? static_cast<size_t>(m_readPtr - m_data) : 0;
}

void CArchive::Fail(CArchiveException::Cause cause, const std::string& reason)
{
    std::string text = reason + " (at byte " + std::to_string(Position()) + ")";
    if (!m_storing)
    {
        if (!m_failed)
        {
            m_failed = true;
            m_failedCause = cause;
        }
        m_readEnd = m_readPtr;
        // Inside a record the objects being read are still in use on the stack;
        // the outermost reference frees them once the records have unwound.
        if (m_depth == 0)
            FreeUnclaimed();
    }
    throw CArchiveException(cause, text);
}

void CArchive::FreeUnclaimed()
{
    for (size_t i = m_loadTable.size(); i-- > 1;)
    {
        LoadEntry& entry = m_loadTable[i];
        if (entry.m_object == nullptr || entry.m_claim == Claim::claimed || entry.m_claim == Claim::freed)
            continue;
        CObject* object = entry.m_object;
        entry.m_claim = Claim::freed;
        delete object;
    }
}

// --- raw bytes -------------------------------------------------------------

void CArchive::SFree::operator()(uint8_t* p) const
{
    std::free(p);
}

void CArchive::Grow(size_t n)
{
    const size_t used = Position();
    const size_t capacity = static_cast<size_t>(m_writeEnd - m_buffer.get());
    Resize(used, std::max({used + n, capacity * 2, kInitialBufferBytes}));
}

void CArchive::Resize(size_t used, size_t capacity)
{
    // With nothing written yet there is nothing to move.
    if (used == 0)
    {
        m_buffer.reset();
        m_writePtr = nullptr;
        m_writeEnd = nullptr;
    }
    auto* block = static_cast<uint8_t*>(std::realloc(m_buffer.get(), capacity));
    if (!block)
        throw std::bad_alloc();
    (void)m_buffer.release();
    m_buffer.reset(block);
    m_writePtr = block + used;
    m_writeEnd = block + capacity;
}

void CArchive::ReserveBytes(size_t n)
{
    if (!m_storing)
        Fail(CArchiveException::writeOnLoad, "Storing into an archive opened for loading");
    if (static_cast<size_t>(m_writeEnd - m_writePtr) >= n)
        return;
    const size_t used = Position();
    if (n > SIZE_MAX - used)
        throw std::bad_alloc();
    Resize(used, used + n);
}

void CArchive::WriteSlow(const void* p, size_t n)
{
    if (!m_storing)
        Fail(CArchiveException::writeOnLoad, "Storing into an archive opened for loading");
    if (n == 0)
        return;
    if (static_cast<size_t>(m_writeEnd - m_writePtr) < n)
        Grow(n);
    std::memcpy(m_writePtr, p, n);
    m_writePtr += n;
}

void CArchive::ReadSlow(void* p, size_t n)
{
    if (m_storing)
        Fail(CArchiveException::readOnStore, "Loading from an archive opened for storing");
    if (m_failed)
        Fail(m_failedCause, "Reading on after the archive failed");
    if (n > BytesLeft())
        Fail(CArchiveException::endOfFile, "The data ends inside a value of " + std::to_string(n) + " bytes");
    if (n == 0)
        return;
    std::memcpy(p, m_readPtr, n);
    m_readPtr += n;
}

std::span<const uint8_t> CArchive::Bytes() const
{
    if (!m_storing || !m_buffer)
        return {};
    return {m_buffer.get(), Position()};
}

CArchive::SWritten CArchive::ReleaseBytes()
{
    SWritten written;
    if (!m_storing)
        return written;
    written.size = Position();
    written.capacity = static_cast<size_t>(m_writeEnd - m_buffer.get());
    written.block = std::move(m_buffer);
    m_writePtr = nullptr;
    m_writeEnd = nullptr;
    return written;
}

void CArchive::ReuseBlock(SWritten written)
{
    SReturnedBlock& returned = Returned();
    const std::lock_guard<std::mutex> lock(returned.lock);
    if (returned.block.Keep(written.block.get(), written.capacity, kMaxSpareTableBytes))
        (void)written.block.release();
}

std::vector<uint8_t> CArchive::TakeBytes()
{
    const std::span<const uint8_t> written = Bytes();
    std::vector<uint8_t> bytes(written.begin(), written.end());
    // The room stays for what is written next.
    m_writePtr = m_buffer.get();
    return bytes;
}

CArchive& CArchive::operator>>(bool& v)
{
    int32_t value = 0;
    Get(value);
    v = value != 0;
    return *this;
}

// --- counts and strings ----------------------------------------------------

void CArchive::WriteBigCount(uint32_t n)
{
    Put(static_cast<uint16_t>(0xFFFF));
    if (n < 0xFFFFFFFFu)
        Put(n);
    else
    {
        Put(static_cast<uint32_t>(0xFFFFFFFFu));
        Put(static_cast<uint64_t>(n));
    }
}

uint32_t CArchive::ReadCount(uint32_t minBytesPerElement)
{
    uint16_t word = 0;
    Get(word);
    uint32_t count = word;
    if (word == 0xFFFF)
    {
        Get(count);
        if (count == 0xFFFFFFFFu)
            Fail(CArchiveException::badCount, "A count beyond 32 bits");
    }
    uint64_t needed = uint64_t(count) * std::max<uint32_t>(minBytesPerElement, 1);
    if (needed > BytesLeft())
        Fail(CArchiveException::badCount, "A count of " + std::to_string(count) +
                                              " elements cannot fit in the " + std::to_string(BytesLeft()) +
                                              " bytes left");
    return count;
}

void CArchive::WriteStringSlow(std::u16string_view s)
{
    if (s.size() >= 0xFFFFFFFFu)
        Fail(CArchiveException::generic, "A string too long to store");
    auto length = static_cast<uint32_t>(s.size());
    // The wide tag (BYTE 0xFF, WORD 0xFFFE), then the length in code units.
    uint8_t head[10] = {0xFF, 0xFE, 0xFF};
    size_t headSize = 3;
    if (length < 0xFF)
        head[headSize++] = static_cast<uint8_t>(length);
    else
    {
        head[headSize++] = 0xFF;
        if (length < 0xFFFE)
        {
            StoreLittleEndian(head + headSize, static_cast<uint16_t>(length));
            headSize += 2;
        }
        else
        {
            StoreLittleEndian(head + headSize, static_cast<uint16_t>(0xFFFF));
            StoreLittleEndian(head + headSize + 2, length);
            headSize += 6;
        }
    }
    size_t total = headSize + size_t(length) * 2;
    if (static_cast<size_t>(m_writeEnd - m_writePtr) < total)
    {
        if (!m_storing)
            Fail(CArchiveException::writeOnLoad, "Storing into an archive opened for loading");
        Grow(total);
    }
    std::memcpy(m_writePtr, head, headSize);
    m_writePtr += headSize;
    if constexpr (std::endian::native == std::endian::little)
    {
        if (length != 0)
            std::memcpy(m_writePtr, s.data(), size_t(length) * 2);
        m_writePtr += size_t(length) * 2;
    }
    else
    {
        for (char16_t unit : s)
        {
            StoreLittleEndian(m_writePtr, static_cast<uint16_t>(unit));
            m_writePtr += 2;
        }
    }
}

uint32_t CArchive::ReadStringLength(bool& wide)
{
    wide = false;
    uint8_t byte = 0;
    Get(byte);
    if (byte < 0xFF)
        return byte;
    uint16_t word = 0;
    Get(word);
    if (word == 0xFFFE)
    {
        // The wide tag: the length follows it afresh.
        wide = true;
        Get(byte);
        if (byte < 0xFF)
            return byte;
        Get(word);
    }
    if (word < 0xFFFF)
        return word;
    uint32_t length = 0;
    Get(length);
    if (length == 0xFFFFFFFFu)
        Fail(CArchiveException::badCount, "A string length beyond 32 bits");
    return length;
}

void CArchive::ReadStringInto(std::u16string& s)
{
    bool wide = false;
    uint32_t length = 0;
    const uint8_t* p = m_readPtr;
    if (BytesLeft() >= 4 && p[0] == 0xFF && p[1] == 0xFE && p[2] == 0xFF && p[3] < 0xFF)
    {
        // What the writer makes of every short string.
        wide = true;
        length = p[3];
        m_readPtr = p + 4;
    }
    else
        length = ReadStringLength(wide);
    uint64_t bytes = wide ? uint64_t(length) * 2 : length;
    if (bytes > BytesLeft())
        Fail(CArchiveException::endOfFile,
             "A string of " + std::to_string(bytes) + " bytes runs past the end of the data");
    if (!wide)
    {
        s = TextFromWindows1252(m_readPtr, length);
        m_readPtr += length;
        return;
    }
    s.resize(length);
    if (length == 0)
        return;
    if constexpr (std::endian::native == std::endian::little)
        std::memcpy(s.data(), m_readPtr, size_t(bytes));
    else
        for (uint32_t i = 0; i < length; ++i)
            s[i] = static_cast<char16_t>(LoadLittleEndian<uint16_t>(m_readPtr + 2 * i));
    m_readPtr += bytes;
}

std::u16string CArchive::ReadString()
{
    std::u16string s;
    ReadStringInto(s);
    return s;
}

// --- object references -----------------------------------------------------

void CArchive::CheckNesting()
{
    auto frame = reinterpret_cast<uintptr_t>(__builtin_frame_address(0));
    if (m_depth == 0)
    {
        m_stackBase = frame;
        return;
    }
    if (m_stackBase > frame && m_stackBase - frame > kMaxNestingStackBytes)
        Fail(CArchiveException::generic, "Objects are nested too deeply");
}

inline uint32_t CArchive::FindStored(const CObject* obj) const
{
    if (m_storeStamp != 0)
        return obj->m_storeRecord.m_stamp == m_storeStamp ? obj->m_storeRecord.m_index : 0;
    return m_storeMap->Find(obj);
}

inline uint32_t CArchive::FindStored(const CRuntimeClass* cls) const
{
    if (m_storeStamp != 0)
        return cls->m_storeStamp == m_storeStamp ? cls->m_storeIndex : 0;
    return m_storeMap->Find(cls);
}

inline void CArchive::EnterStored(const CObject* obj, uint32_t index)
{
    if (m_storeStamp != 0)
        obj->m_storeRecord = {index, m_storeStamp};
    else
        m_storeMap->Insert(obj, index);
}

inline void CArchive::EnterStored(const CRuntimeClass* cls, uint32_t index)
{
    if (m_storeStamp != 0)
    {
        cls->m_storeIndex = index;
        cls->m_storeStamp = m_storeStamp;
    }
    else
        m_storeMap->Insert(cls, index);
}

// What the inline path leaves: a loading archive, an archive that keeps a
// table, and objects not written yet.
void CArchive::WriteObjectSlow(const CObject* obj)
{
    if (!m_storing)
        Fail(CArchiveException::writeOnLoad, "Storing into an archive opened for loading");
    if (uint32_t index = FindStored(obj))
    {
        WriteTag(index, false);
        return;
    }
    WriteNewObject(obj);
}

void CArchive::WriteNewObject(const CObject* obj)
{
    if (m_nextIndex + 1 > kMaxIndex)
        Fail(CArchiveException::generic, "Too many objects for one archive");

    const CRuntimeClass* cls = obj->GetRuntimeClass();
    if (uint32_t classIndex = FindStored(cls))
        WriteTag(classIndex, true);
    else
        WriteNewClass(cls);
    // Numbered before its record, so that the record may refer back to it.
    EnterStored(obj, m_nextIndex++);

    CheckNesting();
    // Undone however the record ends, so that a failed store leaves the
    // nesting as it found it.
    struct SDepth
    {
        explicit SDepth(int32_t& depth) : m_depth(depth) { ++m_depth; }
        ~SDepth() { --m_depth; }
        SDepth(const SDepth&) = delete;
        SDepth& operator=(const SDepth&) = delete;
        int32_t& m_depth;
    } depth(m_depth);
    const_cast<CObject*>(obj)->Serialize(*this);
}

// Once per class and archive: kept out of the path of every object.
__attribute__((noinline)) void CArchive::WriteNewClass(const CRuntimeClass* cls)
{
    size_t length = std::strlen(cls->m_className);
    if (!cls->IsSerializable())
        Fail(CArchiveException::badClass, "The class " + Quoted(cls) + " cannot be stored");
    if (length > kMaxClassNameLength)
        Fail(CArchiveException::badClass, "The class name " + Quoted(cls) + " is too long to store");
    Put(kNewClassTag);
    Put(static_cast<uint16_t>(cls->m_schema & 0xFFFF));
    Put(static_cast<uint16_t>(length));
    Write(cls->m_className, length);
    EnterStored(cls, m_nextIndex++);
}

uint32_t CArchive::ReadReference(const CRuntimeClass* expected)
{
    uint16_t word = 0;
    Get(word);

    const CRuntimeClass* cls = nullptr;
    if (word == kNewClassTag)
    {
        uint16_t schema = 0;
        uint16_t length = 0;
        Get(schema);
        Get(length);
        if (length > kMaxClassNameLength)
            Fail(CArchiveException::badClass,
                 "A class name of " + std::to_string(length) + " characters is too long");
        if (length > BytesLeft())
            Fail(CArchiveException::endOfFile, "The data ends inside a class name");
        std::string_view name(reinterpret_cast<const char*>(m_readPtr), length);
        m_readPtr += length;
        cls = CClassRegistry::Instance().Find(name);
        if (cls == nullptr)
            Fail(CArchiveException::badClass, "Unknown class \"" + Printable(name) + "\"");
        if (!cls->IsSerializable())
            Fail(CArchiveException::badClass, "The class " + Quoted(cls) + " cannot be created by name");
        if ((cls->m_schema & kVersionableSchema) == 0 && schema != (cls->m_schema & 0xFFFF))
            Fail(CArchiveException::badSchema,
                 "The class " + Quoted(cls) + " does not read schema " + std::to_string(schema));
        if (m_loadTable.size() > kMaxIndex)
            Fail(CArchiveException::badIndex, "Too many objects for one archive");
        m_loadTable.push_back({nullptr, cls, Claim::classEntry, 0, 0});
    }
    else
    {
        uint32_t index = 0;
        bool isClass = false;
        if (word == kBigObjectTag)
        {
            uint32_t tag = 0;
            Get(tag);
            isClass = (tag & kBigClassTag) != 0;
            index = tag & ~kBigClassTag;
        }
        else
        {
            isClass = (word & kClassTag) != 0;
            index = word & ~kClassTag;
        }

        if (!isClass)
        {
            if (index == 0)
                return 0;
            if (index >= m_loadTable.size())
                Fail(CArchiveException::badIndex, "A reference to entry " + std::to_string(index) + " of " +
                                                      std::to_string(m_loadTable.size() - 1) +
                                                      " read so far");
            const LoadEntry& entry = m_loadTable[index];
            if (entry.m_object == nullptr)
                Fail(CArchiveException::badIndex, "Reference " + std::to_string(index) + " names the class " +
                                                      Quoted(entry.m_class) + " where an object belongs");
            if (expected != nullptr && !entry.m_class->IsDerivedFrom(expected))
                Fail(CArchiveException::badClass, "An object of class " + Quoted(entry.m_class) + " where " +
                                                      Quoted(expected) + " belongs");
            return index;
        }

        if (index == 0 || index >= m_loadTable.size())
            Fail(CArchiveException::badIndex, "A class tag names entry " + std::to_string(index) + " of " +
                                                  std::to_string(m_loadTable.size() - 1) + " read so far");
        const LoadEntry& entry = m_loadTable[index];
        if (entry.m_object != nullptr)
            Fail(CArchiveException::badIndex,
                 "Class tag " + std::to_string(index) + " names an object, not a class");
        cls = entry.m_class;
    }

    if (expected != nullptr && !cls->IsDerivedFrom(expected))
        Fail(CArchiveException::badClass,
             "An object of class " + Quoted(cls) + " where " + Quoted(expected) + " belongs");
    if (m_loadTable.size() > kMaxIndex)
        Fail(CArchiveException::badIndex, "Too many objects for one archive");

    m_inProgress.reserve(m_inProgress.size() + 1);
    std::unique_ptr<CObject> created(cls->CreateObject());
    if (!created)
        Fail(CArchiveException::badClass, "The class " + Quoted(cls) + " could not be created");
    auto index = static_cast<uint32_t>(m_loadTable.size());
    m_loadTable.push_back({created.get(), cls, Claim::inProgress, index, index});
    CObject* object = created.release();
    // Numbered before its record, so that the record may refer back to it.
    m_inProgress.push_back(index);
    object->Serialize(*this);
    m_inProgress.pop_back();
    // Objects inside the record may have claimed it already.
    if (m_loadTable[index].m_claim == Claim::inProgress)
        m_loadTable[index].m_claim = Claim::unclaimed;
    return index;
}

uint32_t CArchive::FindSet(uint32_t index)
{
    while (m_loadTable[index].m_set != index)
    {
        uint32_t parent = m_loadTable[index].m_set;
        m_loadTable[index].m_set = m_loadTable[parent].m_set;
        index = parent;
    }
    return index;
}

void CArchive::ClaimEntry(uint32_t index)
{
    LoadEntry& entry = m_loadTable[index];
    if (entry.m_claim == Claim::claimed)
        Fail(CArchiveException::badIndex,
             "An object of class " + Quoted(entry.m_class) + " is claimed a second time");
    // The claimer is the object whose record is being read; at the top level
    // it is the caller, who owns no object of this archive.
    if (!m_inProgress.empty())
    {
        uint32_t owner = FindSet(m_inProgress.back());
        if (m_loadTable[owner].m_top == index)
            Fail(CArchiveException::badIndex,
                 "An object of class " + Quoted(entry.m_class) + " is claimed by an object that it owns");
        m_loadTable[FindSet(index)].m_set = owner;
    }
    m_loadTable[index].m_claim = Claim::claimed;
}

CObject* CArchive::ReadTracked(const CRuntimeClass* expected, Claim claim)
{
    if (m_storing)
        Fail(CArchiveException::readOnStore, "Loading from an archive opened for storing");
    if (m_failed)
        Fail(m_failedCause, "Reading on after the archive failed");

    CheckNesting();
    ++m_depth;
    uint32_t index = 0;
    try
    {
        index = ReadReference(expected);
    }
    catch (...)
    {
        if (!m_failed)
        {
            // Thrown by a record itself.
            m_failed = true;
            m_failedCause = CArchiveException::generic;
            m_readEnd = m_readPtr;
        }
        if (--m_depth == 0)
        {
            m_inProgress.clear();
            FreeUnclaimed();
        }
        throw;
    }
    --m_depth;

    if (index == 0)
        return nullptr;
    LoadEntry& entry = m_loadTable[index];
    if (claim == Claim::claimed)
        ClaimEntry(index);
    else if (claim == Claim::kept && entry.m_claim == Claim::unclaimed)
        entry.m_claim = Claim::kept;
    return entry.m_object;
}

CObject* CArchive::ReadObject(const CRuntimeClass* expected)
{
    return ReadTracked(expected, Claim::unclaimed);
}

CObject* CArchive::ReadOwnedObject(const CRuntimeClass* expected)
{
    return ReadTracked(expected, Claim::claimed);
}

void CArchive::SkipObject(const CRuntimeClass* expected)
{
    ReadTracked(expected, Claim::kept);
}

void CArchive::EndLoading()
{
    if (m_storing)
        Fail(CArchiveException::readOnStore, "Ending the loading of an archive opened for storing");
    if (m_failed)
        Fail(m_failedCause, "Ending the loading after the archive failed");
    size_t unclaimed = 0;
    const CRuntimeClass* first = nullptr;
    for (const LoadEntry& entry : m_loadTable)
        if (entry.m_object != nullptr &&
            (entry.m_claim == Claim::unclaimed || entry.m_claim == Claim::inProgress))
        {
            if (unclaimed++ == 0)
                first = entry.m_class;
        }
    if (unclaimed != 0)
        Fail(CArchiveException::generic, std::to_string(unclaimed) +
                                             " objects were referred to but never kept, the first of class " +
                                             Quoted(first));
}
