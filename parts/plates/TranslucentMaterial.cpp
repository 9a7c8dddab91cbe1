/*
 * Sets the OpenGL colour or material for a see-through part according to the view mode, and tells
 * the caller whether to draw its faces.
 */
#include "parts/plates/TranslucentMaterial.h"

#include "framework/Part.h"
#include "framework/RenderState.h"

#include <GL/gl.h>

#include <cstdint>

namespace
{

constexpr float kAlpha = 0.7f;

} // namespace

int ApplyTranslucentMaterial(CPart& part, CRenderState& state)
{
    // Tested before any OpenGL call, so an answer of 0 leaves the drawing state untouched.
    if (part.IsDrawnAsOutline(state) || part.IsMarkedTransparent(&state, 0))
        return 0;
    // Red is the low byte: 0x0000FF becomes (1, 0, 0, 0.7).
    const uint32_t colour = uint32_t(part.GetColour(true));
    const float rgba[4] = {float(colour & 0xFF) / 255.0f, float((colour >> 8) & 0xFF) / 255.0f,
                           float((colour >> 16) & 0xFF) / 255.0f, kAlpha};
    const uint32_t flags = state.m_viewFlags;
    const float s = (flags & CRenderState::kModeReal) ? 1.0f : 0.5f;
    const float specular[4] = {s, s, s, 1.0f};
    // White is recognised by comparing the low three bits as a whole, the lit modes by single
    // bits, so this test comes first.
    if ((flags & 7) == CRenderState::kModeWhite)
    {
        state.SetLighting(0);
        glColor4f(1.0f, 1.0f, 1.0f, kAlpha);
    }
    else if (flags & (CRenderState::kModeReal | CRenderState::kModeSemiReal))
    {
        state.SetLighting(1);
        glMaterialfv(GL_FRONT, GL_SPECULAR, specular);
        // 128 is the largest shininess OpenGL accepts and gives the tightest highlight.
        glMateriali(GL_FRONT, GL_SHININESS, 128);
        glMaterialfv(GL_FRONT, GL_AMBIENT_AND_DIFFUSE, rgba);
    }
    else
    {
        state.SetLighting(0);
        glColor4fv(rgba);
    }
    return 1;
}
