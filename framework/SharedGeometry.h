#pragma once

#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

// What makes two parts draw the same triangles: their class, what the class
// answers, the drawing state, the colours and the state of the holes. Parts
// with equal keys call one compiled copy of their geometry.
class CShapeKey
{
public:
    void Add(int64_t value) { m_values.push_back(value); }
    void AddPointer(const void* p) { m_values.push_back(int64_t(reinterpret_cast<uintptr_t>(p))); }
    void AddFloat(float value);
    void AddDouble(double value);

    const std::vector<int64_t>& Values() const { return m_values; }
    bool operator==(const CShapeKey& other) const { return m_values == other.m_values; }

    struct SHash
    {
        size_t operator()(const CShapeKey& key) const;
    };

private:
    std::vector<int64_t> m_values;
};

// One shape's geometry in one drawing state: display lists cut where the
// drawing names what the picking pass reports, and those names in a form that
// any part of the shape can give its own ids to.
struct SSharedGeometry
{
    // A name set between two segments: glInitNames, then with a push the
    // part's own id or the id of one of its holes.
    struct SName
    {
        enum Kind : int8_t
        {
            clear, // glInitNames only
            part,  // the part's id
            hole,  // the id of hole `index` of the part's hole list
            fixed  // a name of something else: `index` is the name itself
        };
        Kind kind;
        int32_t index;
    };

    std::vector<uint32_t> segments; // names.size() + 1 lists
    std::vector<SName> names;
    // Every name is the part's or its holes': the geometry may be shared.
    bool shareable = true;
};

// The shared geometry of one document, by key. Its lists are registered in the
// document's list registry and live until the document frees every list: undo
// snapshots keep parts' own lists, which call these, across models.
class CSharedGeometryCache
{
public:
    const SSharedGeometry* Find(const CShapeKey& key) const;
    // Keeps a shareable entry (the registry frees the lists of the others).
    void Add(const CShapeKey& key, SSharedGeometry geometry);
    size_t GetCount() const { return m_entries.size(); }
    // Forgets every entry; the lists themselves go with the registry's.
    void Clear();

private:
    std::unordered_map<CShapeKey, SSharedGeometry, CShapeKey::SHash> m_entries;
};
