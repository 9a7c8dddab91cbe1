#pragma once

// Read-back comparisons and the selection pass shared by the drawing tests
// that check lists against immediate drawing.

#include <gtest/gtest.h>

#include <GL/gl.h>

#include "framework/RenderState.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

// Pixels whose colour differs between two RGBA read-backs.
inline size_t DifferingPixels(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b)
{
    size_t count = 0;
    for (size_t i = 0; i + 3 < a.size() && i + 3 < b.size(); i += 4)
        count += a[i] != b[i] || a[i + 1] != b[i + 1] || a[i + 2] != b[i + 2] ? 1 : 0;
    return count;
}

// Pixels other than the mid-grey (128) background the tests clear to.
inline size_t DrawnPixels(const std::vector<uint8_t>& a)
{
    size_t count = 0;
    for (size_t i = 0; i + 3 < a.size(); i += 4)
        count += a[i] != 128 || a[i + 1] != 128 || a[i + 2] != 128 ? 1 : 0;
    return count;
}

// A selection pass through `draw` (which sets the camera and draws): every
// hit record as GL gives it.
template <class TDraw> std::vector<GLuint> SelectionHits(size_t capacity, TDraw&& draw)
{
    std::vector<GLuint> buffer(capacity);
    glSelectBuffer(GLsizei(buffer.size()), buffer.data());
    glRenderMode(GL_SELECT);
    glInitNames();
    draw();
    const GLint hits = glRenderMode(GL_RENDER);
    EXPECT_GT(hits, 0);
    size_t used = 0;
    for (GLint h = 0; h < hits && used < buffer.size(); ++h)
        used += 3 + buffer[used];
    buffer.resize(std::min(used, buffer.size()));
    return buffer;
}

// The render modes the view draws in; selection, ghosting and a hidden bolt
// (whose hole shows red) give parts of one class different drawing states.
struct SRenderMode
{
    const char* name;
    uint32_t flags;
};
inline constexpr SRenderMode kRenderModes[] = {
    {"flat", CRenderState::kModeFlat},
    {"white", CRenderState::kModeWhite},
    {"real", CRenderState::kModeReal},
    {"semi-real", CRenderState::kModeSemiReal},
    {"fast", CRenderState::kModeSemiReal | CRenderState::kFastDrawing},
    {"outlined transparent", CRenderState::kModeSemiReal | CRenderState::kOutlineTransparent},
    {"printing", CRenderState::kModeReal | CRenderState::kPrinting},
};
