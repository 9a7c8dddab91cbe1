/*
 * Builds exact-match shape keys and maps each one to geometry that parts with equal keys share.
 */
#include "framework/SharedGeometry.h"

#include <bit>

void CShapeKey::AddFloat(float value)
{
    // The bit pattern is kept, so 0.0 and -0.0 make different keys.
    m_values.push_back(int64_t(std::bit_cast<uint32_t>(value)));
}

void CShapeKey::AddDouble(double value)
{
    m_values.push_back(std::bit_cast<int64_t>(value));
}

size_t CShapeKey::SHash::operator()(const CShapeKey& key) const
{
    uint64_t h = 0xCBF29CE484222325ull;
    for (int64_t v : key.m_values)
    {
        h ^= uint64_t(v);
        h *= 0x100000001B3ull;
        // Multiplying carries bits only upwards; the shift brings high bits back down.
        h ^= h >> 29;
    }
    return size_t(h);
}

const SSharedGeometry* CSharedGeometryCache::Find(const CShapeKey& key) const
{
    auto it = m_entries.find(key);
    return it == m_entries.end() ? nullptr : &it->second;
}

void CSharedGeometryCache::Add(const CShapeKey& key, SSharedGeometry geometry)
{
    // A key already present keeps its first geometry, as emplace does not overwrite.
    if (geometry.shareable)
        m_entries.emplace(key, std::move(geometry));
}

void CSharedGeometryCache::Clear()
{
    m_entries.clear();
}
