#pragma once

#include "platform/Object.h"

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

// The file version that documents are written with; memory archives answer it
// too, since they carry the current layout with no version gates.
inline constexpr int32_t kCurrentFileVersion = 23;

// The one error of every failed archive operation; what() carries a readable
// reason with the byte offset where reading stopped.
class CArchiveException : public std::runtime_error
{
public:
    enum Cause
    {
        endOfFile,   // the data ends inside a value, string or record
        badClass,    // unknown, unstorable or unexpected class
        badIndex,    // a reference to nothing, or to the wrong kind of entry
        badSchema,   // a stored schema that a non-versionable class does not accept
        badCount,    // a count or length that the bytes left cannot hold
        writeOnLoad, // storing into an archive opened for loading
        readOnStore, // loading from an archive opened for storing
        generic      // anything else (nesting too deep, objects never kept, ...)
    };

    CArchiveException(Cause cause, const std::string& reason);

    Cause m_cause;
};

// Reads and writes the stored byte encoding: little-endian plain values with no
// tags, length-prefixed strings, counts, and tagged object references that
// write each object in full once and refer back to it afterwards.
//
// Ownership while loading: every object the archive creates is held by it until
// a reader claims it through ReadOwnedObject (on its first reading or on a later
// back-reference). When a read fails, the archive deletes every object that
// nobody claimed, newest first; claimed objects belong to their owners. So a
// record reads the objects it owns with ReadOwned* and stores them at once, and
// the objects it merely refers to with ReadObject. Destructors must not use the
// objects they only refer to: after a failed read those may be gone already.
class CArchive
{
public:
    enum class Mode
    {
        store,
        load
    };
    enum class Form
    {
        file,     // a document file: version gates on reading, no run-time data
        memory,   // undo snapshot and bend copy: every field, with run-time data
        clipboard // copy and paste of parts: no run-time data, a copy flag instead
    };

    // Storing: writes into an internal growing byte buffer (Bytes, TakeBytes).
    // Mode::load gives an archive with no data (every read ends the data).
    CArchive(Mode mode, Form form);
    // Loading from bytes that the caller keeps alive while the archive reads.
    CArchive(Form form, const uint8_t* data, size_t size);
    ~CArchive();

    CArchive(const CArchive&) = delete;
    CArchive& operator=(const CArchive&) = delete;

    bool IsStoring() const { return m_storing; }
    bool IsLoading() const { return !m_storing; }
    Form GetForm() const { return m_form; }
    bool IsFileArchive() const { return m_form == Form::file; }
    bool IsClipboardForm() const { return m_form == Form::clipboard; }

    // File archives know their document (open, save, merge).
    void SetDocument(CObject* doc) { m_document = doc; }
    CObject* GetDocument() const { return m_document; }
    // Every form answers kCurrentFileVersion until a reader sets the version it
    // found in a file header.
    void SetFileVersion(int32_t version) { m_fileVersion = version; }
    int32_t GetFileVersion() const { return m_fileVersion; }

    // Plain values: little-endian, no tag, no alignment. Flags and booleans are
    // stored as int32 0 or 1.
    CArchive& operator<<(uint8_t v) { return Put(v); }
    CArchive& operator<<(uint16_t v) { return Put(v); }
    CArchive& operator<<(int32_t v) { return Put(v); }
    CArchive& operator<<(uint32_t v) { return Put(v); }
    CArchive& operator<<(float v) { return Put(v); }
    CArchive& operator<<(double v) { return Put(v); }
    CArchive& operator<<(bool v) { return Put(static_cast<int32_t>(v ? 1 : 0)); }
    CArchive& operator<<(const std::u16string& s)
    {
        WriteString(s);
        return *this;
    }
    CArchive& operator<<(std::u16string_view s)
    {
        WriteString(s);
        return *this;
    }
    CArchive& operator<<(const char16_t* s) { return *this << std::u16string_view(s); }
    // Narrow text and single characters have no stored form of their own; these
    // would otherwise convert silently to a flag or an int32.
    CArchive& operator<<(const char*) = delete;
    CArchive& operator<<(char) = delete;
    CArchive& operator<<(char16_t) = delete;
    CArchive& operator<<(int8_t) = delete;
    CArchive& operator<<(int16_t) = delete;

    CArchive& operator>>(uint8_t& v) { return Get(v); }
    CArchive& operator>>(uint16_t& v) { return Get(v); }
    CArchive& operator>>(int32_t& v) { return Get(v); }
    CArchive& operator>>(uint32_t& v) { return Get(v); }
    CArchive& operator>>(float& v) { return Get(v); }
    CArchive& operator>>(double& v) { return Get(v); }
    CArchive& operator>>(bool& v); // any non-zero int32 is true
    CArchive& operator>>(std::u16string& s)
    {
        ReadStringInto(s);
        return *this;
    }

    // Raw blocks, as they lie in memory, with no length (a float[16] matrix is 64 bytes).
    void Write(const void* p, size_t n)
    {
        uint8_t* at = m_writePtr;
        if (static_cast<size_t>(m_writeEnd - at) >= n && n != 0)
        {
            std::memcpy(at, p, n);
            m_writePtr = at + n;
        }
        else
            WriteSlow(p, n);
    }
    void Read(void* p, size_t n)
    {
        const uint8_t* at = m_readPtr;
        if (static_cast<size_t>(m_readEnd - at) >= n && n != 0)
        {
            m_readPtr = at + n;
            std::memcpy(p, at, n);
        }
        else
            ReadSlow(p, n);
    }

    // Counts: a WORD below 0xFFFF, else 0xFFFF and a DWORD. ReadCount fails
    // (badCount) when the count of elements, each at least minBytesPerElement
    // long, cannot fit in the bytes left, so a count is safe to allocate from.
    void WriteCount(uint32_t n)
    {
        if (n < 0xFFFF)
            Put(static_cast<uint16_t>(n));
        else
            WriteBigCount(n);
    }
    uint32_t ReadCount() { return ReadCount(2); }
    uint32_t ReadCount(uint32_t minBytesPerElement);

    // Strings: always written in the wide form; read in the narrow or the wide form.
    void WriteString(std::u16string_view s)
    {
        // Short strings, the most common, inline: the wide tag and a one-byte length.
        uint8_t* p = m_writePtr;
        size_t n = s.size();
        if (std::endian::native == std::endian::little && n < 0xFF &&
            static_cast<size_t>(m_writeEnd - p) >= 4 + 2 * n)
        {
            const uint8_t head[4] = {0xFF, 0xFE, 0xFF, static_cast<uint8_t>(n)};
            std::memcpy(p, head, 4);
            CopyShort(p + 4, s.data(), 2 * n);
            m_writePtr = p + 4 + 2 * n;
        }
        else
            WriteStringSlow(s);
    }
    std::u16string ReadString();

    template <class T>
    static constexpr bool kPlainValue =
        std::is_same_v<T, uint8_t> || std::is_same_v<T, uint16_t> || std::is_same_v<T, int32_t> ||
        std::is_same_v<T, uint32_t> || std::is_same_v<T, float> || std::is_same_v<T, double>;
    // Several plain values at once, in the bytes the values give one by one:
    // the room for all of them is looked for once.
    template <class... T> CArchive& WriteValues(T... v)
    {
        static_assert((kPlainValue<T> && ...), "only the plain values that operator<< stores");
        constexpr size_t total = (sizeof(T) + ...);
        uint8_t* p = m_writePtr;
        if (static_cast<size_t>(m_writeEnd - p) >= total)
        {
            ((StoreLittleEndian(p, v), p += sizeof(T)), ...);
            m_writePtr = p;
        }
        else
            (Put(v), ...);
        return *this;
    }

    // Object references: null, a back-reference, or a class tag followed by the
    // object's record (its Serialize). Null and back-references, most of the
    // references a model makes, are written here; a loading archive has no
    // room and no stamp, so it reaches the slow paths that refuse it.
    void WriteObject(const CObject* obj)
    {
        if (obj == nullptr)
        {
            Put(kNullObjectTag);
            return;
        }
        // Only a storing archive holds a stamp.
        const uint32_t stamp = m_storeStamp;
        if (stamp == 0)
            WriteObjectSlow(obj);
        else if (obj->m_storeRecord.m_stamp == stamp)
            WriteTag(obj->m_storeRecord.m_index, false);
        else
            WriteNewObject(obj);
    }
    // A reference the caller does not own; null for the null reference. The
    // object must be of `expected` or derived from it (null expected: any class).
    CObject* ReadObject(const CRuntimeClass* expected);
    // A reference the caller takes ownership of (claims). Claiming an object
    // twice, or one that owns the claimer, is an error (badIndex).
    CObject* ReadOwnedObject(const CRuntimeClass* expected);
    // A reference whose object the reader drops: the archive keeps it, so later
    // references to it stay valid, and deletes it with itself.
    void SkipObject(const CRuntimeClass* expected);

    template <class T> T* ReadObjectAs() { return static_cast<T*>(ReadObject(T::GetThisClass())); }
    template <class T> T* ReadOwnedAs() { return static_cast<T*>(ReadOwnedObject(T::GetThisClass())); }

    // After the roots are read: every object the archive created must have been
    // claimed or skipped; otherwise the unclaimed ones are deleted and this fails.
    void EndLoading();

    // Storing: room for n more bytes at once, for a caller that knows about how
    // much it will write (the undo stack from its last snapshot).
    void ReserveBytes(size_t n);

    // Storing: whether this archive numbers its objects in their own store
    // records rather than in a table keyed by address. One storing archive at a
    // time does (the first while no other holds them); one made while another
    // is open, nested or on another thread, keeps its own table. The bytes are
    // the same either way.
    bool UsesStoreRecords() const { return m_storeStamp != 0; }
    // Moves the count of archive stamps on to `last`, never back: for tests of
    // what happens when the stamps run out (archives keep tables from then on).
    static void SkipStoreStampsTo(uint32_t last);

    // What a storing archive wrote (empty for a loading archive); the view
    // lasts until the next write.
    std::span<const uint8_t> Bytes() const;
    // A copy of what was written; the archive is empty afterwards.
    std::vector<uint8_t> TakeBytes();
    // What was written, handed over without a copy, with the block it lies
    // in; the archive is empty afterwards.
    struct SFree
    {
        void operator()(uint8_t* p) const;
    };
    struct SWritten
    {
        std::unique_ptr<uint8_t, SFree> block;
        size_t size = 0;
        size_t capacity = 0;
        std::span<const uint8_t> Bytes() const { return {block.get(), size}; }
    };
    SWritten ReleaseBytes();
    // Leaves a block handed over for the next storing archive, as a closing
    // archive leaves its own; one too large is freed. Any thread may give
    // one back: a block packed on another thread serves the next archive of
    // whichever thread has none of its own.
    static void ReuseBlock(SWritten written);
    // Loading: bytes not read yet; storing: 0.
    size_t BytesLeft() const { return static_cast<size_t>(m_readEnd - m_readPtr); }

    // Ends the operation with an archive error carrying the reason and the byte
    // offset. Records that meet a value they cannot accept raise it here, so that
    // the archive stops reading and frees what nobody claimed.
    [[noreturn]] void Fail(CArchiveException::Cause cause, const std::string& reason);

private:
    struct LoadEntry;
    class StoreMap;
    enum class Claim : uint8_t;

    // The position is taken into a local first: the byte stores may alias the
    // archive's own members, and reloading the position after each store would
    // double the latency that chains one value to the next.
    template <class T> CArchive& Put(T v)
    {
        uint8_t* p = m_writePtr;
        if (static_cast<size_t>(m_writeEnd - p) >= sizeof(T))
        {
            StoreLittleEndian(p, v);
            m_writePtr = p + sizeof(T);
        }
        else
        {
            uint8_t bytes[sizeof(T)];
            StoreLittleEndian(bytes, v);
            WriteSlow(bytes, sizeof(T));
        }
        return *this;
    }

    template <class T> CArchive& Get(T& v)
    {
        const uint8_t* p = m_readPtr;
        if (static_cast<size_t>(m_readEnd - p) >= sizeof(T))
        {
            m_readPtr = p + sizeof(T);
            v = LoadLittleEndian<T>(p);
        }
        else
        {
            uint8_t bytes[sizeof(T)];
            ReadSlow(bytes, sizeof(T));
            v = LoadLittleEndian<T>(bytes);
        }
        return *this;
    }

    // Copies of a few bytes, as most strings are, in two moves that may
    // overlap: a copy of unknown length inline otherwise becomes a string
    // move, which takes longer to start than the copy itself.
    static void CopyShort(uint8_t* to, const void* source, size_t n)
    {
        const auto* from = static_cast<const uint8_t*>(source);
        if (n >= 8 && n <= 16)
        {
            uint64_t head, tail;
            std::memcpy(&head, from, 8);
            std::memcpy(&tail, from + n - 8, 8);
            std::memcpy(to, &head, 8);
            std::memcpy(to + n - 8, &tail, 8);
        }
        else if (n >= 4 && n < 8)
        {
            uint32_t head, tail;
            std::memcpy(&head, from, 4);
            std::memcpy(&tail, from + n - 4, 4);
            std::memcpy(to, &head, 4);
            std::memcpy(to + n - 4, &tail, 4);
        }
        else if (n > 16)
            std::memcpy(to, from, n);
        else
            for (size_t i = 0; i < n; ++i)
                to[i] = from[i];
    }

    template <class T> static void StoreLittleEndian(uint8_t* p, T v)
    {
        std::memcpy(p, &v, sizeof(T));
        if constexpr (std::endian::native == std::endian::big)
            for (size_t i = 0; i < sizeof(T) / 2; ++i)
                std::swap(p[i], p[sizeof(T) - 1 - i]);
    }

    template <class T> static T LoadLittleEndian(const uint8_t* p)
    {
        T v;
        if constexpr (std::endian::native == std::endian::big)
        {
            uint8_t b[sizeof(T)];
            for (size_t i = 0; i < sizeof(T); ++i)
                b[i] = p[sizeof(T) - 1 - i];
            std::memcpy(&v, b, sizeof(T));
        }
        else
            std::memcpy(&v, p, sizeof(T));
        return v;
    }

    void WriteSlow(const void* p, size_t n);
    void ReadSlow(void* p, size_t n);
    void Grow(size_t n);
    void Resize(size_t used, size_t capacity);
    void ReadStringInto(std::u16string& s);
    void WriteStringSlow(std::u16string_view s);
    uint32_t ReadStringLength(bool& wide);
    // Tags of indices below kBigObjectTag are one word, the class bit set
    // for classes; larger ones follow kBigObjectTag as a DWORD.
    static constexpr uint16_t kNullObjectTag = 0x0000;
    static constexpr uint16_t kBigObjectTag = 0x7FFF;
    static constexpr uint16_t kClassTag = 0x8000;
    static constexpr uint32_t kBigClassTag = 0x80000000u;
    void WriteTag(uint32_t index, bool isClass)
    {
        if (index < kBigObjectTag)
            Put(static_cast<uint16_t>(isClass ? (kClassTag | index) : index));
        else
            WriteValues(kBigObjectTag, isClass ? (kBigClassTag | index) : index);
    }
    void WriteBigCount(uint32_t n);
    void WriteObjectSlow(const CObject* obj);
    void WriteNewObject(const CObject* obj);
    void WriteNewClass(const CRuntimeClass* cls);
    uint32_t FindStored(const CObject* obj) const;
    uint32_t FindStored(const CRuntimeClass* cls) const;
    void EnterStored(const CObject* obj, uint32_t index);
    void EnterStored(const CRuntimeClass* cls, uint32_t index);
    void StartStoring();
    void EndStoring();
    uint32_t ReadReference(const CRuntimeClass* expected);
    CObject* ReadTracked(const CRuntimeClass* expected, Claim claim);
    uint32_t FindSet(uint32_t index);
    void ClaimEntry(uint32_t index);
    void CheckNesting();
    void FreeUnclaimed();
    void StartLoadTable();
    size_t Position() const;

    bool m_storing;
    Form m_form;
    CObject* m_document = nullptr;
    int32_t m_fileVersion = kCurrentFileVersion;

    // Storing: a block from malloc that grows by realloc, so that growing
    // neither fills new room with zeros nor copies what a large block holds
    // (the system moves its pages); the bytes written so far end at
    // m_writePtr. Both pointers are null on a loading archive, so every write
    // there takes the slow path, which reports the mode error.
    std::unique_ptr<uint8_t, SFree> m_buffer;
    uint8_t* m_writePtr = nullptr;
    uint8_t* m_writeEnd = nullptr;

    // Loading: the caller's bytes. After a failure m_readEnd is pulled back to
    // m_readPtr, so every later read takes the slow path and fails again.
    const uint8_t* m_data = nullptr;
    const uint8_t* m_readPtr = nullptr;
    const uint8_t* m_readEnd = nullptr;
    bool m_failed = false;
    CArchiveException::Cause m_failedCause = CArchiveException::generic;

    // The shared table of classes and objects, numbered from 1 as first met.
    // Storing with the store records (m_storeStamp not 0) needs no map: the
    // numbers are kept on the objects and classes under this archive's stamp.
    uint32_t m_storeStamp = 0;
    std::unique_ptr<StoreMap> m_storeMap;
    uint32_t m_nextIndex = 1;
    std::vector<LoadEntry> m_loadTable;
    // Indices of the objects whose records are being read, innermost last.
    std::vector<uint32_t> m_inProgress;

    // Nesting of object records, to refuse data nested deep enough to exhaust
    // the stack.
    int32_t m_depth = 0;
    uintptr_t m_stackBase = 0;
};
