#pragma once

#include "framework/Hole.h"
#include "framework/Screw.h"
#include "model/Model.h"
#include "parts/RegisterAllParts.h"
#include "platform/MemoryServices.h"
#include "tests/support/FakeView.h"
#include "tests/support/GLContext.h"
#include "tests/support/JoinView.h"

#include <gtest/gtest.h>

#include <GL/gl.h>

#include <cstdint>
#include <memory>
#include <vector>

// A model with the families registered, whose parts the test keeps itself
// (built by the factory, not entered in the model's list).
template <class TFamily> class CFamilyPartTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_services.Install();
        RegisterAllParts();
        m_model = std::make_unique<CModel>(&m_document);
    }
    void TearDown() override
    {
        m_parts.clear();
        m_model.reset();
        InstallServices({});
    }

    // The part of the index as the family's class, kept until the test ends.
    TFamily* Make(int index)
    {
        std::unique_ptr<CPart> part = m_model->CreatePart(index, false);
        EXPECT_NE(part, nullptr) << "index " << index;
        auto* member = dynamic_cast<TFamily*>(part.get());
        EXPECT_NE(member, nullptr) << "index " << index;
        m_parts.push_back(std::move(part));
        return member;
    }

    SMemoryServices m_services;
    CFakeDocument m_document;
    std::unique_ptr<CModel> m_model;
    std::vector<std::unique_ptr<CPart>> m_parts;
};

// A model with a joining view and the families registered; parts are added
// by the factory and entered in the model, as the desktop adds them. Seeded,
// so that shades and spins repeat.
class CFamilyModelTest : public ::testing::Test
{
protected:
    explicit CFamilyModelTest(uint32_t seed) : m_seed(seed) {}

    void SetUp() override
    {
        m_services.Install();
        m_services.random.Seed(m_seed);
        RegisterAllParts();
        m_model = std::make_unique<CModel>(&m_document);
        m_view = std::make_unique<CJoinView>(m_model.get(), &m_document);
    }
    void TearDown() override
    {
        m_view.reset();
        m_model.reset();
        InstallServices({});
    }

    // A part of the index built by the factory and entered in the model.
    CPart* Add(int index)
    {
        CPart* part = m_model->CreatePart(index, false).release();
        EXPECT_NE(part, nullptr) << "index " << index;
        if (part)
            part->AddToModel(m_model.get());
        return part;
    }

    // A 12 1/2 inch strip with a screw of the index through its first hole,
    // the screw alone selected.
    CScrew* ScrewInStrip(int index)
    {
        CPart* strip = Add(0);
        auto* screw = dynamic_cast<CScrew*>(Add(index));
        EXPECT_TRUE(strip && screw) << "index " << index;
        if (!strip || !screw)
            return nullptr;
        EXPECT_EQ(strip->GetHole(0)->InsertOccupant(screw, 0, 0), 1);
        m_model->Select(m_view.get(), nullptr, 0);
        screw->Select(m_view.get(), 1);
        return screw;
    }

    std::vector<int> IndicesInModel() const
    {
        std::vector<int> indices;
        for (const auto& part : m_model->GetParts())
            indices.push_back(part->GetCatalogueIndex());
        return indices;
    }

    uint32_t m_seed;
    SMemoryServices m_services;
    CFakeDocument m_document;
    std::unique_ptr<CModel> m_model;
    std::unique_ptr<CJoinView> m_view;
};

// An offscreen context, the services and the families, for tests that take
// whole documents or clipboard copies through the program's real paths.
class CFamiliesGLTest : public GLTest
{
protected:
    void SetUp() override
    {
        GLTest::SetUp();
        m_services.Install();
        RegisterAllParts();
    }
    void TearDown() override
    {
        InstallServices({});
        GLTest::TearDown();
    }

    SMemoryServices m_services;
};

// Looking straight down on a flat part's face, 2.5 inches across the window.
class CFaceOnDrawingTest : public GLTest
{
protected:
    static constexpr double kHalfView = 1.25;

    void SetUp() override
    {
        GLTest::SetUp();
        m_services.Install();
        RegisterAllParts();
        m_model = std::make_unique<CModel>(&m_document);
        m_view = std::make_unique<CFakeView>(m_model.get(), &m_document);
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        glOrtho(-kHalfView, kHalfView, -kHalfView, kHalfView, -10, 10);
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
        glEnable(GL_DEPTH_TEST);
        glDepthFunc(GL_LEQUAL);
    }
    void TearDown() override
    {
        m_part.reset();
        m_view.reset();
        m_model.reset();
        InstallServices({});
        GLTest::TearDown();
    }

    uint32_t PixelAt(double x, double y) const
    {
        return m_gl->ReadPixel(int((x + kHalfView) / (2 * kHalfView) * kWidth),
                               int((y + kHalfView) / (2 * kHalfView) * kHeight));
    }

    SMemoryServices m_services;
    CFakeDocument m_document;
    std::unique_ptr<CModel> m_model;
    std::unique_ptr<CFakeView> m_view;
    std::unique_ptr<CPart> m_part;
};

struct SRgba
{
    int r, g, b;
};

// ReadPixel gives the RGBA bytes in memory order.
inline SRgba Split(uint32_t pixel)
{
    const auto* bytes = reinterpret_cast<const uint8_t*>(&pixel);
    return {bytes[0], bytes[1], bytes[2]};
}
