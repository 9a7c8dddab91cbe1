/*
 * Wraps an offscreen context and its surface as one object that Create either builds completely or
 * not at all. Callers pair MakeCurrent with DoneCurrent around their OpenGL work.
 */
#include "app/QtGLContext.h"

#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QSurfaceFormat>

CQtGLContext::CQtGLContext(std::unique_ptr<QOffscreenSurface> surface,
                           std::unique_ptr<QOpenGLContext> context)
    : m_surface(std::move(surface)), m_context(std::move(context))
{
}

CQtGLContext::~CQtGLContext()
{
    // Released only if it is this context that is current, so another one stays untouched.
    if (QOpenGLContext::currentContext() == m_context.get())
        m_context->doneCurrent();
}

std::unique_ptr<CQtGLContext> CQtGLContext::Create()
{
    QOpenGLContext* shared = QOpenGLContext::globalShareContext();
    auto context = std::make_unique<QOpenGLContext>();
    context->setFormat(QSurfaceFormat::defaultFormat());
    // Sharing has to be set before create() to take effect. The global context is null unless the
    // application enabled sharing; then this context shares with none.
    context->setShareContext(shared);
    if (!context->create())
        return nullptr;
    auto surface = std::make_unique<QOffscreenSurface>();
    surface->setFormat(context->format());
    surface->create();
    if (!surface->isValid())
        return nullptr;
    return std::unique_ptr<CQtGLContext>(new CQtGLContext(std::move(surface), std::move(context)));
}

bool CQtGLContext::MakeCurrent()
{
    return m_context->makeCurrent(m_surface.get());
}

void CQtGLContext::DoneCurrent()
{
    m_context->doneCurrent();
}

bool CQtGLContext::IsCurrent() const
{
    QOpenGLContext* current = QOpenGLContext::currentContext();
    return current && (current == m_context.get() || QOpenGLContext::areSharing(current, m_context.get()));
}
