#pragma once

#include "platform/Object.h"

#include <cstdint>
#include <span>
#include <string_view>

class CPart;
class CModel;

// Builds a part of one class. With a model: a complete part owned by it, not
// yet in its parts list; with null: a stand-alone probe part.
using PartCreator = CPart* (*)(CModel* model);

// One class that documents name: a catalogue part class or a sub-part class.
struct SPartClass
{
    int16_t index;            // the catalogue index the class answers; -1 for a base class
    const char* name;         // the stored class name
    bool factory;             // the factory builds it for its index
    bool insertable;          // a click into a hole may add it
    const CRuntimeClass* cls; // null until its family registers it
    PartCreator create;       // null until registered; sub-parts need none
};

// The creator of a part class with a constructor taking the model.
template <class T> CPart* CreatePartOf(CModel* model)
{
    return new T(model);
}

// The factory class of a catalogue index, or null when the index has none.
const SPartClass* FindPartClassByIndex(int index);
const SPartClass* FindPartClassByName(std::string_view name);
// Every class, in catalogue order.
std::span<const SPartClass> AllPartClasses();
bool IsInsertableIndex(int index);

// Called by each family's registration function: fills in the class's entry and
// enters it in the class registry, so that archives can create it by name.
// Answers false, changing nothing, for a name that the table does not list, a
// run-time class of another name, or a factory class without a creator.
bool RegisterPartClass(const char* name, const CRuntimeClass* cls, PartCreator create);
// The same for a factory class, which must also answer the catalogue index the
// table gives it: a class file that answers another index is refused.
bool RegisterPartClass(const char* name, const CRuntimeClass* cls, PartCreator create, int answeredIndex);

// Enters factory classes, each checked against its row: a loading probe of the
// class says which index it answers. With the generated family lists:
//   RegisterCatalogueClasses<TV_STRIP_CLASSES>()
// Answers whether the table took all of them.
template <class... T> bool RegisterCatalogueClasses()
{
    bool all = true;
    (
        [&all]
        {
            T probe;
            const CRuntimeClass* cls = T::GetThisClass();
            all =
                RegisterPartClass(cls->m_className, cls, &CreatePartOf<T>, probe.GetCatalogueIndex()) && all;
        }(),
        ...);
    return all;
}

// Enters sub-part classes, which only their parent parts build.
template <class... T> bool RegisterPieceClasses()
{
    bool all = true;
    ((all = RegisterPartClass(T::GetThisClass()->m_className, T::GetThisClass(), nullptr) && all), ...);
    return all;
}
