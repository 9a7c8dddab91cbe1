#pragma once

#include "model/DocumentHost.h"

#include <memory>

class QOffscreenSurface;
class QOpenGLContext;

// A document's screen context: an offscreen context in the share group of
// every view, so that the display lists the views compile can be freed while
// no view paints.
class CQtGLContext : public IGLContext
{
public:
    // Null when no context can be made.
    static std::unique_ptr<CQtGLContext> Create();
    ~CQtGLContext() override;

    bool MakeCurrent() override;
    void DoneCurrent() override;
    // Any context of the share group counts: the lists are the same there.
    bool IsCurrent() const override;

private:
    CQtGLContext(std::unique_ptr<QOffscreenSurface> surface, std::unique_ptr<QOpenGLContext> context);

    std::unique_ptr<QOffscreenSurface> m_surface;
    std::unique_ptr<QOpenGLContext> m_context;
};
