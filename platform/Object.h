#pragma once

#include "platform/SmallObjectPool.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

class CArchive;
class CObject;

// Schema number with the versionable flag: a reader accepts any schema value
// and compatibility rides on the document's file version.
inline constexpr uint32_t kVersionableSchema = 0x80000000u;
// Marks a class that is dynamic but cannot be created by name.
inline constexpr uint32_t kNoSchema = 0xFFFFu;

// The run-time record of a class: its exact stored name, its size, its schema,
// the base named in its record (not always its C++ base) and a creator.
struct CRuntimeClass
{
    const char* m_className;
    int32_t m_objectSize;
    uint32_t m_schema;
    CObject* (*m_createObject)();
    const CRuntimeClass* m_baseClass;
    // Where the storing archive that holds the store records numbered this
    // class (see CObject::SStoreRecord): valid only under that archive's stamp.
    mutable uint32_t m_storeIndex = 0;
    mutable uint32_t m_storeStamp = 0;

    CObject* CreateObject() const;
    bool IsDerivedFrom(const CRuntimeClass* base) const;
    bool IsSerializable() const { return m_createObject != nullptr && m_schema != kNoSchema; }
};

// The root of every stored object.
class CObject
{
public:
    static const CRuntimeClass classCObject;
    // The class of the static type, for templates (the macro pastes names).
    static const CRuntimeClass* GetThisClass() { return &classCObject; }

    virtual const CRuntimeClass* GetRuntimeClass() const;
    virtual ~CObject() = default;
    virtual void Serialize(CArchive& ar);

    bool IsKindOf(const CRuntimeClass* cls) const;

    // Stored objects come from pools by size (see SmallObjects): a document
    // makes and frees them by the ten thousand. The deleting destructor passes
    // the most derived class's size back.
    static void* operator new(size_t bytes) { return SmallObjects::Allocate(bytes); }
    static void operator delete(void* block, size_t bytes) noexcept { SmallObjects::Free(block, bytes); }

protected:
    CObject() = default;
    // A copy is another object: it starts with no store record, and an
    // assigned object keeps its own, so that no archive takes one for the other.
    CObject(const CObject&) noexcept {}
    CObject& operator=(const CObject&) noexcept { return *this; }

private:
    friend class CArchive;

    // The index a storing archive gave this object, kept on the object so that
    // writing a back-reference needs no table keyed by address. The stamp names
    // the archive; stamps are never reused and never 0, so a new object (even at
    // a freed object's address) matches no archive.
    struct SStoreRecord
    {
        uint32_t m_index = 0;
        uint32_t m_stamp = 0;
    };
    mutable SStoreRecord m_storeRecord;
};

// The class registry: run-time names to class records. Classes are entered by
// explicit registration functions called from one place, so that static
// linking cannot drop a class that only the archive names.
class CClassRegistry
{
public:
    static CClassRegistry& Instance();

    // Enters a class; a second entry under the same name replaces the first.
    void Register(const CRuntimeClass* cls);
    // Exact, case-sensitive name; null when no class has it. A hash lookup: an
    // archive asks once for every class it meets.
    const CRuntimeClass* Find(std::string_view name) const;
    // In order of first registration.
    std::vector<std::string> Names() const;

private:
    struct NameHash
    {
        using is_transparent = void;
        size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
    };

    CClassRegistry() = default;
    std::vector<const CRuntimeClass*> m_classes;
    std::unordered_map<std::string_view, size_t, NameHash, std::equal_to<>> m_byName;
};

#define TV_RUNTIME_CLASS(name) (&name::class##name)

// Declaration inside a class body: a dynamic class (run-time name and IsKindOf).
#define TV_DECLARE_DYNAMIC(name)                                                                             \
public:                                                                                                      \
    static const CRuntimeClass class##name;                                                                  \
    static const CRuntimeClass* GetThisClass()                                                               \
    {                                                                                                        \
        return &class##name;                                                                                 \
    }                                                                                                        \
    const CRuntimeClass* GetRuntimeClass() const override;

// Declaration inside a class body: a dynamic class that archives create by name.
#define TV_DECLARE_SERIAL(name)                                                                              \
    TV_DECLARE_DYNAMIC(name)                                                                                 \
    static CObject* CreateObject();

// Definition in the source file. `base` is the base named in the class record.
#define TV_IMPLEMENT_DYNAMIC(name, base)                                                                     \
    const CRuntimeClass name::class##name = {#name, static_cast<int32_t>(sizeof(name)), kNoSchema, nullptr,  \
                                             TV_RUNTIME_CLASS(base)};                                        \
    const CRuntimeClass* name::GetRuntimeClass() const                                                       \
    {                                                                                                        \
        return &class##name;                                                                                 \
    }

#define TV_IMPLEMENT_SERIAL(name, base, schema)                                                              \
    CObject* name::CreateObject()                                                                            \
    {                                                                                                        \
        return new name;                                                                                     \
    }                                                                                                        \
    const CRuntimeClass name::class##name = {#name, static_cast<int32_t>(sizeof(name)), (schema),            \
                                             &name::CreateObject, TV_RUNTIME_CLASS(base)};                   \
    const CRuntimeClass* name::GetRuntimeClass() const                                                       \
    {                                                                                                        \
        return &class##name;                                                                                 \
    }
