/*
 * Finds part classes by catalogue index or by name, both through arrays of positions into one
 * shared table. Registration fills in the runtime class and creator of an existing entry, never
 * adding one, so lookups see the change at once.
 */
#include "framework/PartClassTable.h"

#include "framework/catalogue/CatalogueData.h"
#include "platform/Object.h"

#include <algorithm>

namespace
{

// A caller with no probe of the class to ask.
constexpr int kAnyIndex = -2;

SPartClass* FindByName(std::string_view name)
{
    // These positions must stay sorted by the names they refer to, or the binary search misses
    // entries.
    const int16_t* begin = g_partClassesByName;
    const int16_t* end = begin + g_partClassCount;
    const int16_t* it = std::lower_bound(begin, end, name,
                                         [](int16_t k, std::string_view n)
                                         { return std::string_view(g_partClasses[k].name) < n; });
    // lower_bound gives the first name not less than the one sought, so equality still needs
    // testing.
    if (it == end || name != g_partClasses[*it].name)
        return nullptr;
    return &g_partClasses[*it];
}

} // namespace

const SPartClass* FindPartClassByIndex(int index)
{
    // A negative position marks an index without a factory class.
    if (index < 0 || index >= kCatalogueSize || g_factoryClassOfIndex[index] < 0)
        return nullptr;
    return &g_partClasses[g_factoryClassOfIndex[index]];
}

const SPartClass* FindPartClassByName(std::string_view name)
{
    return FindByName(name);
}

std::span<const SPartClass> AllPartClasses()
{
    return {g_partClasses, static_cast<size_t>(g_partClassCount)};
}

bool IsInsertableIndex(int index)
{
    const SPartClass* entry = FindPartClassByIndex(index);
    return entry != nullptr && entry->insertable;
}

bool RegisterPartClass(const char* name, const CRuntimeClass* cls, PartCreator create)
{
    return RegisterPartClass(name, cls, create, kAnyIndex);
}

bool RegisterPartClass(const char* name, const CRuntimeClass* cls, PartCreator create, int answeredIndex)
{
    if (name == nullptr || cls == nullptr || cls->m_className == nullptr)
        return false;
    SPartClass* entry = FindByName(name);
    if (entry == nullptr || std::string_view(cls->m_className) != entry->name)
        return false;
    if (entry->factory && create == nullptr)
        return false;
    // A probe answering 12 cannot register for an entry with index 13; kAnyIndex skips this test.
    if (answeredIndex != kAnyIndex && answeredIndex != entry->index)
        return false;
    // Every check comes before the first write, so a refused registration leaves the entry
    // unchanged.
    entry->cls = cls;
    entry->create = create;
    CClassRegistry::Instance().Register(cls);
    return true;
}
