#include "tests/support/GLContext.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GL/gl.h>

#include <cstdlib>
#include <cstring>

namespace {

// One display for the process, initialised once and never terminated: ending
// it unloads the driver, and the leak checker then cannot name the driver's
// own allocations to suppress them.
EGLDisplay OpenSurfacelessDisplay()
{
    static EGLDisplay display = [] {
        auto getPlatformDisplay =
            reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(eglGetProcAddress("eglGetPlatformDisplayEXT"));
        if (getPlatformDisplay == nullptr)
            return EGL_NO_DISPLAY;
        EGLDisplay d = getPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
        EGLint major = 0, minor = 0;
        if (d == EGL_NO_DISPLAY || !eglInitialize(d, &major, &minor))
            return EGL_NO_DISPLAY;
        return d;
    }();
    return display;
}

} // namespace

GLContext::GLContext(int width, int height) : m_width(width), m_height(height)
{
    // The software renderer gives the same pixels on every machine.
    setenv("LIBGL_ALWAYS_SOFTWARE", "1", 0);
    setenv("GALLIUM_DRIVER", "llvmpipe", 0);
    // The renderer draws on the calling thread: its worker threads, left
    // running at exit, race the leak checker's stop-the-world (which then
    // crashes), and a test's small window gains nothing from them.
    setenv("LP_NUM_THREADS", "0", 0);

    EGLDisplay display = OpenSurfacelessDisplay();
    if (display == EGL_NO_DISPLAY)
        return;
    m_display = display;
    if (!eglBindAPI(EGL_OPENGL_API))
        return;

    const EGLint configAttribs[] = {EGL_SURFACE_TYPE, EGL_PBUFFER_BIT, EGL_RENDERABLE_TYPE, EGL_OPENGL_BIT,
                                    EGL_RED_SIZE, 8, EGL_GREEN_SIZE, 8, EGL_BLUE_SIZE, 8, EGL_ALPHA_SIZE, 8,
                                    EGL_DEPTH_SIZE, 24, EGL_NONE};
    EGLConfig config = nullptr;
    EGLint count = 0;
    if (!eglChooseConfig(display, configAttribs, &config, 1, &count) || count < 1)
        return;

    const EGLint surfaceAttribs[] = {EGL_WIDTH, width, EGL_HEIGHT, height, EGL_NONE};
    EGLSurface surface = eglCreatePbufferSurface(display, config, surfaceAttribs);
    if (surface == EGL_NO_SURFACE)
        return;
    m_surface = surface;

    // No version asked: Mesa gives a compatibility context with the fixed pipeline.
    EGLContext context = eglCreateContext(display, config, EGL_NO_CONTEXT, nullptr);
    if (context == EGL_NO_CONTEXT)
        return;
    m_context = context;
    m_valid = MakeCurrent();
}

GLContext::~GLContext()
{
    if (m_display == nullptr)
        return;
    eglMakeCurrent(m_display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    if (m_context != nullptr)
        eglDestroyContext(m_display, m_context);
    if (m_surface != nullptr)
        eglDestroySurface(m_display, m_surface);
}

bool GLContext::MakeCurrent()
{
    return m_context != nullptr && eglMakeCurrent(m_display, m_surface, m_surface, m_context) == EGL_TRUE;
}

uint32_t GLContext::ReadPixel(int x, int y) const
{
    uint8_t rgba[4] = {0, 0, 0, 0};
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(x, y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    return uint32_t(rgba[0]) | uint32_t(rgba[1]) << 8 | uint32_t(rgba[2]) << 16 | uint32_t(rgba[3]) << 24;
}

std::vector<uint8_t> GLContext::ReadPixels() const
{
    std::vector<uint8_t> pixels(size_t(m_width) * size_t(m_height) * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, m_width, m_height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    return pixels;
}

void GLTest::SetUp()
{
    m_gl = std::make_unique<GLContext>(kWidth, kHeight);
    ASSERT_TRUE(m_gl->IsValid()) << "no offscreen OpenGL context from Mesa (EGL surfaceless)";
    glViewport(0, 0, kWidth, kHeight);
}

void GLTest::TearDown() { m_gl.reset(); }
