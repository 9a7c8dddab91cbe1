#include "platform/Object.h"

#include <algorithm>

const CRuntimeClass CObject::classCObject = {"CObject", static_cast<int32_t>(sizeof(CObject)), kNoSchema,
                                             nullptr, nullptr};

const CRuntimeClass* CObject::GetRuntimeClass() const { return &classCObject; }

void CObject::Serialize(CArchive&) {}

bool CObject::IsKindOf(const CRuntimeClass* cls) const { return GetRuntimeClass()->IsDerivedFrom(cls); }

CObject* CRuntimeClass::CreateObject() const { return m_createObject ? m_createObject() : nullptr; }

bool CRuntimeClass::IsDerivedFrom(const CRuntimeClass* base) const
{
    if (base == nullptr)
        return false;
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
    auto it = std::find_if(m_classes.begin(), m_classes.end(), [cls](const CRuntimeClass* c) {
        return std::string_view(c->m_className) == cls->m_className;
    });
    if (it != m_classes.end())
        *it = cls;
    else
        m_classes.push_back(cls);
}

const CRuntimeClass* CClassRegistry::Find(std::string_view name) const
{
    for (const CRuntimeClass* c : m_classes)
        if (name == c->m_className)
            return c;
    return nullptr;
}

std::vector<std::string> CClassRegistry::Names() const
{
    std::vector<std::string> names;
    names.reserve(m_classes.size());
    for (const CRuntimeClass* c : m_classes)
        names.emplace_back(c->m_className);
    return names;
}
