/*
 * Looks up part classes by name or catalogue index in a shared table, and works out how few holes
 * a part of a class can have. RegisterPartClass fills in the runtime class and creator of an entry
 * that already exists; it adds none. The hole counts depend on those creators, because they come
 * from making sample parts and counting. Registration therefore has to come before the first count
 * that needs it.
 */
#include "model/PartClassTable.h"

#include "framework/CompositePart.h"
#include "framework/Part.h"
#include "model/Model.h"
#include "model/catalogue/CatalogueData.h"
#include "platform/MemoryServices.h"
#include "platform/Object.h"

#include <algorithm>
#include <memory>
#include <unordered_map>
#include <unordered_set>

namespace
{

SPartClass* FindByName(std::string_view name)
{
    const int16_t* begin = g_partClassesByName;
    const int16_t* end = begin + g_partClassCount;
    // g_partClassesByName holds positions in g_partClasses and must be sorted by the names they
    // lead to, or the binary search misses entries.
    const int16_t* it = std::lower_bound(begin, end, name,
                                         [](int16_t k, std::string_view n)
                                         { return std::string_view(g_partClasses[k].name) < n; });
    // The search stops at the first name not less than the one asked for: "B" between "A" and "C"
    // lands on "C", hence the equality test.
    if (it == end || name != g_partClasses[*it].name)
        return nullptr;
    return &g_partClasses[*it];
}

// The holes of the parts that the classes make, class by class: the fewest
// of a class (a piece's count may follow its side). Filled once per class,
// from parts made in a model of their own with a random source of their own,
// so that the user's model and its shades are not touched.
class CHoleCounts
{
public:
    size_t Fewest(const CRuntimeClass* cls)
    {
        if (!cls)
            return 0;
        // m_made holds classes whose creator was run. A piece has no creator and never gets in, so
        // m_piecesMade keeps its costly pass from repeating.
        if (!m_made.count(cls))
        {
            const SPartClass* entry = FindByName(cls->m_className);
            if (entry && entry->create)
                Make(*entry);
            else if (!m_piecesMade)
            {
                // A piece: only its composites make it.
                m_piecesMade = true;
                // Runs once, so composites registered after it do not add their pieces to the
                // counts through this pass.
                for (int16_t k = 0; k < g_partClassCount; ++k)
                {
                    const SPartClass& other = g_partClasses[k];
                    if (other.create && other.cls && other.cls->IsDerivedFrom(CCompositePart::GetThisClass()))
                        Make(other);
                }
            }
        }
        // A class that no sample part contained answers 0.
        const auto it = m_fewest.find(cls);
        return it == m_fewest.end() ? 0 : it->second;
    }

private:
    void Make(const SPartClass& entry)
    {
        // Marked before the part is made, so a creator that returns null is not tried again.
        if (!m_made.insert(entry.cls).second)
            return;
        SServices& services = Services();
        IRandom* const random = services.random;
        CSeededRandom own;
        // The shared services point at a local object from here until the old source is put back.
        // The inner block destroys the part, then its model, while that object still exists.
        services.random = &own;
        {
            CModel model(nullptr);
            std::unique_ptr<CPart> part(entry.create(&model));
            if (part)
                Count(*part);
        }
        services.random = random;
    }
    void Count(CPart& part)
    {
        const CRuntimeClass* cls = part.GetRuntimeClass();
        const size_t holes = part.GetHoles().size();
        // emplace leaves an existing count alone, so the smaller one is kept by hand: pieces with
        // 4, 2 and 6 holes end at 2.
        const auto [it, added] = m_fewest.emplace(cls, holes);
        if (!added)
            it->second = std::min(it->second, holes);
        // A composite is counted under its own class first, then its pieces under theirs, down
        // through nested composites.
        if (auto* composite = dynamic_cast<CCompositePart*>(&part))
            for (const auto& piece : composite->GetSubParts())
                Count(*piece);
    }

    std::unordered_set<const CRuntimeClass*> m_made;
    std::unordered_map<const CRuntimeClass*, size_t> m_fewest;
    bool m_piecesMade = false;
};

} // namespace

size_t FewestHolesOfClass(const CRuntimeClass* cls)
{
    // Shared by all calls, so sample parts made for one request serve later ones.
    static CHoleCounts counts;
    return counts.Fewest(cls);
}

const SPartClass* FindPartClassByIndex(int index)
{
    // A negative table value marks an index without a class. The range is tested first because the
    // index is used to read the table.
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
    // Includes entries not yet registered, so check cls and create before using them.
    return {g_partClasses, static_cast<size_t>(g_partClassCount)};
}

bool IsInsertableIndex(int index)
{
    const SPartClass* entry = FindPartClassByIndex(index);
    return entry != nullptr && entry->insertable;
}

bool RegisterPartClass(const char* name, const CRuntimeClass* cls, PartCreator create)
{
    if (name == nullptr || cls == nullptr || cls->m_className == nullptr)
        return false;
    SPartClass* entry = FindByName(name);
    // The table entry, the given name and the class's own name must agree, since Fewest finds the
    // entry again through m_className.
    if (entry == nullptr || std::string_view(cls->m_className) != entry->name)
        return false;
    // A factory entry needs a creator. Other entries may have none, and CHoleCounts then treats
    // the class as a piece.
    if (entry->factory && create == nullptr)
        return false;
    // Reached after all the checks, so a refused call leaves the entry unchanged. Registering a
    // name again replaces both fields.
    entry->cls = cls;
    entry->create = create;
    CClassRegistry::Instance().Register(cls);
    return true;
}
