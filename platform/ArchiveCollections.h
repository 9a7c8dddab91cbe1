#pragma once

#include "platform/Archive.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

// Stored collections: a count, then the elements.
//
// Object lists and arrays share one layout: a count, then each element as an
// object reference. They differ in reading: a list appends to what the vector
// holds and never has an empty element (a null is an error, since the code
// that walks a list does not expect one); an array is sized to the count first
// and keeps its empty slots.
enum class CObjectLayout
{
    list,
    array
};

namespace archive_detail
{

inline uint32_t CountOf(CArchive& ar, size_t size)
{
    if (size >= 0xFFFFFFFFu)
        ar.Fail(CArchiveException::badCount, "A collection too large to store");
    return static_cast<uint32_t>(size);
}

template <class T> const CObject* AsObject(T* object)
{
    return object;
}
template <class T> const CObject* AsObject(const std::unique_ptr<T>& object)
{
    return object.get();
}

inline void WriteKey(CArchive& ar, const std::u16string& key)
{
    ar.WriteString(key);
}
inline void WriteKey(CArchive& ar, uint16_t key)
{
    ar << key;
}
inline void ReadKey(CArchive& ar, std::u16string& key)
{
    ar >> key;
}
inline void ReadKey(CArchive& ar, uint16_t& key)
{
    ar >> key;
}
// The fewest bytes a key can take: an empty narrow string is one byte.
inline constexpr uint32_t KeyBytes(const std::u16string*)
{
    return 1;
}
inline constexpr uint32_t KeyBytes(const uint16_t*)
{
    return 2;
}

template <class T> T* ReadElement(CArchive& ar, CObjectLayout layout, bool owned)
{
    T* object = owned ? ar.ReadOwnedAs<T>() : ar.ReadObjectAs<T>();
    if (object == nullptr && layout == CObjectLayout::list)
        ar.Fail(CArchiveException::badIndex, "An empty element in a list of objects");
    return object;
}

template <class Map> void WriteMapObjects(CArchive& ar, const Map& map)
{
    ar.WriteCount(CountOf(ar, map.size()));
    for (const auto& [key, object] : map)
    {
        WriteKey(ar, key);
        ar.WriteObject(AsObject(object));
    }
}

} // namespace archive_detail

// --- lists and arrays of objects ---------------------------------------------

template <class T> void WriteObjects(CArchive& ar, const std::vector<T*>& objects)
{
    ar.WriteCount(archive_detail::CountOf(ar, objects.size()));
    for (T* object : objects)
        ar.WriteObject(object);
}

template <class T, class A> void WriteObjects(CArchive& ar, const std::vector<std::unique_ptr<T>, A>& objects)
{
    ar.WriteCount(archive_detail::CountOf(ar, objects.size()));
    for (const std::unique_ptr<T>& object : objects)
        ar.WriteObject(object.get());
}

// A number the program stores only within [low, high] (NaN never is): any
// other fails the read, before it reaches a loop, a count or a conversion.
template <class T> void ReadWithin(CArchive& ar, T& value, T low, T high, const char* what)
{
    ar >> value;
    if (!(value >= low && value <= high))
        ar.Fail(CArchiveException::generic, std::string(what) + " outside what the program stores");
}

// A number the program keeps within [low, high], as its keys do: one outside
// is taken as the nearest limit; NaN, which has none, fails the read.
template <class T> void ReadClamped(CArchive& ar, T& value, T low, T high, const char* what)
{
    ar >> value;
    if (value != value)
        ar.Fail(CArchiveException::generic, std::string(what) + " that is not a number");
    value = value < low ? low : value > high ? high : value;
}

// Objects the vector owns: each is claimed and stored at once.
template <class T, class A>
void ReadOwnedObjects(CArchive& ar, std::vector<std::unique_ptr<T>, A>& objects,
                      CObjectLayout layout = CObjectLayout::list)
{
    uint32_t count = ar.ReadCount(2);
    if (layout == CObjectLayout::array)
    {
        objects.clear();
        objects.resize(count);
        for (uint32_t i = 0; i < count; ++i)
            objects[i].reset(archive_detail::ReadElement<T>(ar, layout, true));
        return;
    }
    // Reserved first, so that storing a claimed object cannot fail.
    objects.reserve(objects.size() + count);
    for (uint32_t i = 0; i < count; ++i)
        objects.emplace_back(archive_detail::ReadElement<T>(ar, layout, true));
}

// Objects the vector only refers to.
template <class T>
void ReadObjectRefs(CArchive& ar, std::vector<T*>& objects, CObjectLayout layout = CObjectLayout::list)
{
    uint32_t count = ar.ReadCount(2);
    if (layout == CObjectLayout::array)
    {
        objects.assign(count, nullptr);
        for (uint32_t i = 0; i < count; ++i)
            objects[i] = archive_detail::ReadElement<T>(ar, layout, false);
        return;
    }
    objects.reserve(objects.size() + count);
    for (uint32_t i = 0; i < count; ++i)
        objects.push_back(archive_detail::ReadElement<T>(ar, layout, false));
}

// A stored list whose content the reader drops (a list kept only for the
// layout): its objects stay with the archive until it goes.
inline void SkipObjects(CArchive& ar)
{
    uint32_t count = ar.ReadCount(2);
    for (uint32_t i = 0; i < count; ++i)
        ar.SkipObject(nullptr);
}

// --- maps: string or WORD keys to objects --------------------------------------
// Entries are written in key order; a reader never depends on the order.

template <class K, class T> void WriteObjectMap(CArchive& ar, const std::map<K, T*>& map)
{
    archive_detail::WriteMapObjects(ar, map);
}

template <class K, class T> void WriteObjectMap(CArchive& ar, const std::map<K, std::unique_ptr<T>>& map)
{
    archive_detail::WriteMapObjects(ar, map);
}

// Objects the map owns. A key stored twice is an error: replacing the first
// object would delete one that later references may still name.
template <class K, class T> void ReadOwnedObjectMap(CArchive& ar, std::map<K, std::unique_ptr<T>>& map)
{
    uint32_t count = ar.ReadCount(archive_detail::KeyBytes(static_cast<const K*>(nullptr)) + 2);
    for (uint32_t i = 0; i < count; ++i)
    {
        K key{};
        archive_detail::ReadKey(ar, key);
        if (map.count(key) != 0)
            ar.Fail(CArchiveException::generic, "A key stored twice in a map of objects");
        // The node is made before the object is claimed, so storing it cannot fail.
        std::unique_ptr<T>& slot = map[key];
        slot.reset(ar.ReadOwnedAs<T>());
    }
}

// Objects the map only refers to; a key stored twice takes the later object.
template <class K, class T> void ReadObjectRefMap(CArchive& ar, std::map<K, T*>& map)
{
    uint32_t count = ar.ReadCount(archive_detail::KeyBytes(static_cast<const K*>(nullptr)) + 2);
    for (uint32_t i = 0; i < count; ++i)
    {
        K key{};
        archive_detail::ReadKey(ar, key);
        map[key] = ar.ReadObjectAs<T>();
    }
}

// --- maps: string to string ----------------------------------------------------

inline void WriteStringMap(CArchive& ar, const std::map<std::u16string, std::u16string>& map)
{
    ar.WriteCount(archive_detail::CountOf(ar, map.size()));
    for (const auto& [key, value] : map)
    {
        ar.WriteString(key);
        ar.WriteString(value);
    }
}

// Each key and value of a string map as read, given to f: a reader that wants
// no map of them (a table read at every open) builds none.
template <class F> void ReadStringPairs(CArchive& ar, const F& f)
{
    const uint32_t count = ar.ReadCount(2);
    std::u16string key;
    std::u16string value;
    for (uint32_t i = 0; i < count; ++i)
    {
        ar >> key;
        ar >> value;
        f(key, value);
    }
}

// A key stored twice takes the later value.
inline void ReadStringMap(CArchive& ar, std::map<std::u16string, std::u16string>& map)
{
    ReadStringPairs(ar, [&map](const std::u16string& key, const std::u16string& value) { map[key] = value; });
}
