#pragma once

#include "model/Model.h"
#include "model/TolvaneDoc.h"
#include "parts/RegisterAllParts.h"
#include "platform/MemoryServices.h"
#include "tests/support/JoinView.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <span>
#include <vector>

// Every index of the families, in table order.
inline std::vector<int> JoinIndices(std::initializer_list<std::span<const int>> families)
{
    std::vector<int> all;
    for (std::span<const int> family : families)
        all.insert(all.end(), family.begin(), family.end());
    return all;
}

// A new document with a joining view and the families registered, seeded so
// that shades and spins repeat, and a temporary folder for its files.
class CFamilyDocumentTest : public ::testing::Test
{
protected:
    CFamilyDocumentTest(uint32_t seed, const char* folder) : m_seed(seed), m_folder(folder) {}

    void SetUp() override
    {
        m_services.Install();
        m_services.random.Seed(m_seed);
        RegisterAllParts();
        ASSERT_TRUE(m_doc.OnNewDocument());
        m_view = std::make_unique<CJoinView>(m_doc.GetModel(), &m_doc);
    }
    void TearDown() override
    {
        m_view.reset();
        InstallServices({});
    }

    CModel& Model() { return *m_doc.GetModel(); }

    // The newest part of the index.
    static CPart* Find(CModel& model, int index)
    {
        for (const auto& part : model.GetParts())
            if (part->GetCatalogueIndex() == index)
                return part.get();
        return nullptr;
    }

    uint32_t m_seed;
    SMemoryServices m_services;
    CTolvaneDoc m_doc;
    std::unique_ptr<CJoinView> m_view;
    CTempFolder m_folder;
};
