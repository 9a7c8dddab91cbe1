#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

// An offscreen OpenGL 1.x compatibility context on Mesa's software renderer,
// through EGL's surfaceless platform and a pbuffer: no X server needed.
class GLContext
{
public:
    GLContext(int width, int height);
    ~GLContext();
    GLContext(const GLContext&) = delete;
    GLContext& operator=(const GLContext&) = delete;

    bool IsValid() const { return m_valid; }
    bool MakeCurrent();
    int Width() const { return m_width; }
    int Height() const { return m_height; }

    // RGBA bytes of the pixel at window coordinates (x, y), y up as in GL.
    uint32_t ReadPixel(int x, int y) const;
    // The whole colour buffer, bottom row first, RGBA bytes.
    std::vector<uint8_t> ReadPixels() const;

private:
    void* m_display = nullptr;
    void* m_surface = nullptr;
    void* m_context = nullptr;
    int m_width;
    int m_height;
    bool m_valid = false;
};

// A fixture that gives each test a current context; it fails the test when
// Mesa cannot give one, so a broken driver never passes silently.
class GLTest : public ::testing::Test
{
protected:
    static constexpr int kWidth = 128;
    static constexpr int kHeight = 128;

    void SetUp() override;
    void TearDown() override;

    std::unique_ptr<GLContext> m_gl;
};
