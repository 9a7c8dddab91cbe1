/*
 * Provides the OpenGL widget under the 3D view: context state, device pixel conversion, background
 * clearing and the paint cycle. Qt calls initializeGL first, then paintGL, which hands the drawing
 * to the virtual RenderScene; a derived view overrides that to draw its model. A few flags steer
 * the cycle: a failed context stops painting for good, and a resize while hidden only clears and
 * asks for another paint. Focus reaching the view is announced through Activated.
 */
#include "app/GLView.h"

#include "app/ChildFrame.h"
#include "app/GLSurfaceFormat.h"
#include "app/QtMessages.h"
#include "platform/ProfileTable.h"
#include "platform/Services.h"
#include "resources/StringTable.h"

#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QSurfaceFormat>

#include <chrono>
#include <cmath>

CGLView::CGLView(QWidget* parent) : QOpenGLWidget(parent)
{
    setMinimumSize(10, 10);
    setFocusPolicy(Qt::StrongFocus);
    m_showBackground = CProfileTable::GetInt(EProfileValue::background) != 0;
    m_backgroundColour = uint32_t(CProfileTable::GetInt(EProfileValue::backgroundColour)) & 0xFFFFFFu;
    // frameSwapped comes after every frame; the flag lets only the first one through as
    // FirstFrameShown.
    connect(this, &QOpenGLWidget::frameSwapped, this,
            [this]
            {
                if (m_shownFrame)
                    return;
                m_shownFrame = true;
                emit FirstFrameShown();
            });
}

CGLView::~CGLView() = default;

void CGLView::SetDefaultFormat()
{
    QSurfaceFormat::setDefaultFormat(ViewSurfaceFormat());
    // All views of a document draw with the same display lists.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
}

int CGLView::DeviceWidth() const
{
    // Rounds to the nearest pixel: a width of 101 at a ratio of 1.25 gives 126.25, so 126.
    return int(std::lround(width() * devicePixelRatioF()));
}

int CGLView::DeviceHeight() const
{
    return int(std::lround(height() * devicePixelRatioF()));
}

QPoint CGLView::ToDevice(const QPointF& point) const
{
    const qreal ratio = devicePixelRatioF();
    // floor picks the pixel that contains the point, also left of or above the widget: at ratio 1,
    // -0.5 becomes -1, where a plain cast would give 0, a pixel inside the view.
    return QPoint(int(std::floor(point.x() * ratio)), int(std::floor(point.y() * ratio)));
}

QColor CGLView::ClearColour() const
{
    if (!m_showBackground)
        return palette().color(QPalette::Base);
    // Red is the low byte: 0xFFFFD9 gives red 217, green 255 and blue 255.
    return QColor(int(m_backgroundColour & 0xFF), int((m_backgroundColour >> 8) & 0xFF),
                  int((m_backgroundColour >> 16) & 0xFF));
}

CChildFrame* CGLView::Frame() const
{
    // The frame need not be the direct parent, so the whole parent chain is searched; the result
    // is null for a view outside any child frame.
    for (QWidget* w = parentWidget(); w; w = w->parentWidget())
        if (auto* frame = qobject_cast<CChildFrame*>(w))
            return frame;
    return nullptr;
}

void CGLView::ZoomByPercent(int, bool) {}

void CGLView::PlayerCommand(int32_t, int) {}

QString CGLView::FormatPartsDrawn() const
{
    // At step 3 of 12 parts this gives "3/12"; for the whole model it gives just "12".
    const int step = PlayerStep();
    return step == -1 ? QString::number(PartCount()) : QStringLiteral("%1/%2").arg(step).arg(PartCount());
}

int32_t CGLView::StatusMessageId() const
{
    return Str::ready;
}

void CGLView::FillBlockCombo(QComboBox& combo)
{
    combo.clear();
}

void CGLView::FillUnitCombo(QComboBox& combo)
{
    combo.clear();
}

void CGLView::ShowBlockByName(const QString&) {}

void CGLView::SetCurrentUnitByName(const QString&) {}

void CGLView::initializeGL()
{
    CQtMessages::CPaintScope painting;
    QOpenGLContext* ctx = context();
    if (!ctx || !ctx->isValid())
    {
        // Set before the message is shown, so that a paint arriving meanwhile already returns
        // early in paintGL.
        m_contextFailed = true;
        Services().messages->Show(0, u"The OpenGL context of the view could not be created.",
                                  MessageButtons::ok);
        return;
    }
    QOpenGLFunctions* gl = ctx->functions();
    gl->glClearDepthf(1.0f);
    gl->glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    gl->glEnable(GL_DEPTH_TEST);
    gl->glEnable(GL_CULL_FACE);
}

void CGLView::resizeGL(int, int)
{
    // The widget has set the viewport to the framebuffer's device pixels.
}

void CGLView::resizeEvent(QResizeEvent* event)
{
    // The widget paints as it is resized, also just before it is first shown,
    // and paints again once shown: a picture nobody sees, and with a big
    // model a whole frame more before the first one.
    m_resizingHidden = !isVisible();
    // The base class paints from within this call, so the flag holds just for its duration.
    QOpenGLWidget::resizeEvent(event);
    m_resizingHidden = false;
}

void CGLView::paintGL()
{
    CQtMessages::CPaintScope painting;
    if (m_contextFailed)
        return;
    if (m_resizingHidden)
    {
        // The qualified call skips a derived view's RenderScene, so only the background is cleared
        // and the model is not drawn. The paint asked for below then supplies the owed picture.
        CGLView::RenderScene();
        m_pictureOwed = true;
        update();
        return;
    }
    m_pictureOwed = false;
    if (m_timePaints)
    {
        const auto start = std::chrono::steady_clock::now();
        RenderScene();
        // OpenGL may queue commands; without waiting for them the time would cover little more
        // than issuing them.
        context()->functions()->glFinish();
        m_lastPaintMs =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    }
    else
        RenderScene();
    ++m_fullPaints;
}

void CGLView::ClearBuffers()
{
    context()->functions()->glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void CGLView::RenderScene()
{
    QColor colour = ClearColour();
    // The clear colour has to be set before ClearBuffers, which uses it.
    context()->functions()->glClearColor(float(colour.redF()), float(colour.greenF()), float(colour.blueF()),
                                         1.0f);
    ClearBuffers();
}

void CGLView::focusInEvent(QFocusEvent* event)
{
    QOpenGLWidget::focusInEvent(event);
    emit Activated(this);
}

void CGLView::mousePressEvent(QMouseEvent* event)
{
    // Taking the focus first lets focusInEvent emit Activated before the press is passed on.
    setFocus(Qt::MouseFocusReason);
    QOpenGLWidget::mousePressEvent(event);
}
