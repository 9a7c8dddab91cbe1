/*
 * Answers run-time type questions from static class records linked by base pointers, and keeps the
 * registry that turns a name into a record. An object's virtual GetRuntimeClass gives the record
 * from which IsKindOf climbs.
 */
#include "platform/Object.h"

const CRuntimeClass CObject::classCObject = {"CObject", static_cast<int32_t>(sizeof(CObject)), kNoSchema,
                                             nullptr, nullptr};

const CRuntimeClass* CObject::GetRuntimeClass() const
{
    return &classCObject;
}

void CObject::Serialize(CArchive&) {}

bool CObject::IsKindOf(const CRuntimeClass* cls) const
{
    return GetRuntimeClass()->IsDerivedFrom(cls);
}

CObject* CRuntimeClass::CreateObject() const
{
    return m_createObject ? m_createObject() : nullptr;
}

bool CRuntimeClass::IsDerivedFrom(const CRuntimeClass* base) const
{
    if (base == nullptr)
        return false;
    // Starts at this record itself, so a class counts as derived from itself.
    for (const CRuntimeClass* c = this; c != nullptr; c = c->m_baseClass)
        if (c == base)
            return true;
    return false;
}

CClassRegistry& CClassRegistry::Instance()
{
    static CClassRegistry registry;
    return registry;
}

void CClassRegistry::Register(const CRuntimeClass* cls)
{
    std::string_view name(cls->m_className);
    auto it = m_byName.find(name);
    if (it != m_byName.end())
    {
        // Re-key on the new record's own name storage.
        size_t index = it->second;
        // The map's key is a view into the replaced record's name, so the entry must go and not
        // just be updated. The index stays, which keeps the order of Names().
        m_byName.erase(it);
        m_classes[index] = cls;
        m_byName.emplace(name, index);
        return;
    }
    // The size before the push is the index the new record gets.
    m_byName.emplace(name, m_classes.size());
    m_classes.push_back(cls);
}

const CRuntimeClass* CClassRegistry::Find(std::string_view name) const
{
    auto it = m_byName.find(name);
    return it != m_byName.end() ? m_classes[it->second] : nullptr;
}

std::vector<std::string> CClassRegistry::Names() const
{
    std::vector<std::string> names;
    names.reserve(m_classes.size());
    for (const CRuntimeClass* c : m_classes)
        names.emplace_back(c->m_className);
    return names;
}
