/*
 * Draws small pictures of catalogue parts offscreen and puts them into a pixmap list that the
 * caller owns. AttachImageList has to come first, since it fills the list with placeholders and
 * gives catalogue parts their slots. After that OnIdle and RenderThumbnails both go through
 * RenderInto, which calls RenderThumbnail and sets the part's mark in m_rendered so that it is not
 * drawn twice. The pictures share one context and framebuffer, made by SetUpSurface on first use,
 * while the model behind a picture is a scratch one. After InvalidateColours the next idle step
 * compares colour tables, and UpdateColours clears the marks of the parts to draw again.
 */
#include "app/PartThumbnails.h"

#include "framework/DrawErrors.h"
#include "framework/Part.h"
#include "platform/Services.h"

#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFramebufferObject>
#include <QPainter>
#include <QSurfaceFormat>

#include <GL/gl.h>
#include <GL/glu.h>

#include <cmath>

namespace
{

// Puts back the context that was current before a thumbnail, or none.
class CContextRestorer
{
public:
    CContextRestorer() : m_context(QOpenGLContext::currentContext())
    {
        // makeCurrent needs a surface as well as a context, so both are remembered.
        m_surface = m_context ? m_context->surface() : nullptr;
    }
    ~CContextRestorer()
    {
        // With no earlier context to return to, whichever one is current now is released, so the
        // thumbnail context does not stay current after the scope ends.
        if (m_context && m_surface)
            m_context->makeCurrent(m_surface);
        else if (QOpenGLContext* current = QOpenGLContext::currentContext())
            current->doneCurrent();
    }
    CContextRestorer(const CContextRestorer&) = delete;
    CContextRestorer& operator=(const CContextRestorer&) = delete;

private:
    QOpenGLContext* m_context;
    QSurface* m_surface = nullptr;
};

void ShowError(const char16_t* text)
{
    if (IMessages* messages = Services().messages)
        messages->Show(0, text, MessageButtons::ok);
}

} // namespace

CBitmapManager::CBitmapManager(ActiveModel activeModel) : m_activeModel(std::move(activeModel))
{
    // -1 means no slot. AttachImageList overwrites it for catalogue parts, so the other indexes
    // keep it and GetImageIndex needs no separate test for them.
    m_imageIndex.fill(-1);
    m_renderState.m_showBackground = 1;
    m_renderState.m_backgroundColour = int32_t(kBackgroundColour);
}

CBitmapManager::~CBitmapManager()
{
    if (m_glContext && m_frameBuffer)
    {
        // The restorer's scope closes before m_glContext is reset below, so the switch back
        // happens while both contexts still exist.
        CContextRestorer restore;
        // The framebuffer frees its names in its own context.
        m_glContext->makeCurrent(m_surface.get());
        m_frameBuffer.reset();
        m_glContext->doneCurrent();
    }
    m_frameBuffer.reset();
    m_glContext.reset();
    m_surface.reset();
}

QPixmap CBitmapManager::Placeholder()
{
    // Painted once, on the first call, which needs the running QGuiApplication that a QPixmap
    // requires. The figures centre the drawing in 96 pixels: (96 - 48) / 2 = 24 for the square and
    // (96 - 16) / 2 = 40 for the circle, so they have to change along with kThumbnailSize.
    static const QPixmap placeholder = []
    {
        QPixmap pixmap(kThumbnailSize, kThumbnailSize);
        pixmap.fill(QColor(0xEF, 0xEF, 0xEF));
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(QColor(0xB0, 0xB0, 0xB0), 2));
        painter.setBrush(Qt::NoBrush);
        painter.drawRoundedRect(QRectF(24, 24, 48, 48), 6, 6);
        painter.drawEllipse(QRectF(40, 40, 16, 16));
        return pixmap;
    }();
    return placeholder;
}

void CBitmapManager::AttachImageList(CImageList* images)
{
    m_imageList = images;
    if (!images)
        return;
    images->clear();
    const QPixmap placeholder = Placeholder();
    for (int i = 0; i < kCatalogueSize; ++i)
        if (CModel::IsCataloguePart(i))
        {
            // The slot is the list's size before the push, which keeps slots dense while catalogue
            // indexes may have gaps: if 0, 2 and 3 were the first parts, they would get slots 0, 1
            // and 2.
            m_imageIndex[size_t(i)] = int32_t(images->size());
            images->push_back(placeholder);
        }
}

int CBitmapManager::GetImageIndex(int index) const
{
    return index >= 0 && index < kCatalogueSize ? m_imageIndex[size_t(index)] : -1;
}

bool CBitmapManager::IsRendered(int index) const
{
    return index >= 0 && index < kCatalogueSize && m_rendered[size_t(index)];
}

bool CBitmapManager::HasPendingWork() const
{
    if (m_surfaceFailed || !m_imageList)
        return false;
    // A pending colour comparison needs a model to read from. Without one the answer is false, or
    // the caller would keep running idle steps that achieve nothing.
    if (m_coloursChanged)
        return m_activeModel && m_activeModel();
    for (int i = 0; i < kCatalogueSize; ++i)
        if (!m_rendered[size_t(i)] && CModel::IsCataloguePart(i))
            return true;
    return false;
}

bool CBitmapManager::OnIdle()
{
    // The comparison takes a pass of its own and returns false although parts may now be due;
    // HasPendingWork is what tells the caller to go on. Without a model the flag stays set, and no
    // part is drawn by idle steps until one is there.
    if (m_coloursChanged)
    {
        if (CModel* model = m_activeModel ? m_activeModel() : nullptr)
            UpdateColours(model->GetColours());
        return false;
    }
    if (!m_imageList || m_surfaceFailed)
        return false;
    int done = 0;
    // The scan restarts at 0 in each pass and skips marked parts, so lower indexes come first and
    // parts the pane already asked for cost no drawing.
    for (int i = 0; i < kCatalogueSize && done < kPerIdlePass; ++i)
        if (!m_rendered[size_t(i)] && CModel::IsCataloguePart(i))
        {
            RenderInto(i);
            ++done;
        }
    return done > 0;
}

bool CBitmapManager::RenderThumbnails(const std::vector<int>& indexes)
{
    if (!m_imageList || m_surfaceFailed)
        return false;
    bool any = false;
    // RenderInto marks the part at once, so an index listed twice is drawn the first time and
    // passed over the second.
    for (int index : indexes)
        if (index >= 0 && index < kCatalogueSize && CModel::IsCataloguePart(index) &&
            !m_rendered[size_t(index)])
        {
            RenderInto(index);
            any = true;
        }
    return any;
}

void CBitmapManager::RenderInto(int index)
{
    QPixmap picture;
    if (RenderThumbnail(index, picture))
    {
        const int slot = m_imageIndex[size_t(index)];
        if (slot >= 0 && size_t(slot) < m_imageList->size())
            (*m_imageList)[size_t(slot)] = picture;
    }
    // A part that could not be drawn keeps its placeholder until its colours change.
    m_rendered[size_t(index)] = true;
    // Called after the mark is set, so a listener that asks IsRendered gets true. It is also
    // called when drawing failed and the slot still holds its old image.
    if (m_renderedListener)
        m_renderedListener(index);
}

void CBitmapManager::UpdateColours(const CModel::CIndexTable& colours)
{
    // Walking upwards, lastPart is the nearest catalogue part at or below i, the one that a
    // component's colour belongs to. If 10 is a part and 11 is not, a new colour at 11 clears the
    // mark of 10.
    int lastPart = 0;
    for (int i = 0; i < kCatalogueSize; ++i)
    {
        if (CModel::IsCataloguePart(i))
            lastPart = i;
        if (colours[size_t(i)] != m_colours[size_t(i)])
        {
            m_colours[size_t(i)] = colours[size_t(i)];
            m_rendered[size_t(lastPart)] = false;
        }
    }
    m_coloursChanged = false;
}

std::unique_ptr<CModel> CBitmapManager::MakeScratchModel() const
{
    // Until a document's colours were taken, the default scheme stands;
    // after, the profile's scheme is not read again for every picture.
    return m_coloursChanged ? std::make_unique<CModel>() : std::make_unique<CModel>(m_colours);
}

bool CBitmapManager::SetUpSurface()
{
    // The first outcome is final: later calls return it without building anything or showing the
    // message again.
    if (m_surfaceTried)
        return !m_surfaceFailed;
    m_surfaceTried = true;
    QSurfaceFormat format = QSurfaceFormat::defaultFormat();
    format.setRenderableType(QSurfaceFormat::OpenGL);
    format.setProfile(QSurfaceFormat::CompatibilityProfile);
    format.setSamples(0);
    auto context = std::make_unique<QOpenGLContext>();
    context->setFormat(format);
    auto surface = std::make_unique<QOffscreenSurface>();
    bool ok = context->create();
    if (ok)
    {
        // The surface takes the format the context really got, which may differ from the one
        // requested, because the two must be compatible for makeCurrent.
        surface->setFormat(context->format());
        surface->create();
        ok = surface->isValid();
    }
    if (ok)
    {
        CContextRestorer restore;
        ok = context->makeCurrent(surface.get());
        if (ok)
        {
            // A framebuffer object can only be made while its context is current. It gets a depth
            // attachment because the depth test in SetUpLights has no effect without one.
            QOpenGLFramebufferObjectFormat bufferFormat;
            bufferFormat.setAttachment(QOpenGLFramebufferObject::Depth);
            bufferFormat.setSamples(0);
            auto buffer =
                std::make_unique<QOpenGLFramebufferObject>(kThumbnailSize, kThumbnailSize, bufferFormat);
            ok = buffer->isValid();
            if (ok)
                m_frameBuffer = std::move(buffer);
            context->doneCurrent();
        }
    }
    if (!ok)
    {
        // One message, then no more attempts: every later thumbnail would fail alike.
        m_surfaceFailed = true;
        ShowError(u"Printing error: Pixel format not supported by current bitmap. (001)");
        return false;
    }
    // Stored only after the whole set-up succeeded, so a failed attempt leaves the members null.
    m_glContext = std::move(context);
    m_surface = std::move(surface);
    return true;
}

void CBitmapManager::SetUpLights()
{
    const CRenderState& s = m_renderState;
    glEnable(GL_LIGHTING);
    glDisable(GL_LIGHT0);
    glEnable(GL_LIGHT1);
    // The fourth component 1 makes this a positional light; with 0 it would be directional and the
    // spot cutoff would not apply.
    const float position[4] = {s.m_lightX[0], s.m_lightY[0], s.m_lightZ[0], 1.0f};
    const float length =
        std::sqrt(position[0] * position[0] + position[1] * position[1] + position[2] * position[2]);
    // The negated unit vector aims the spot from its position back at the origin: a light at (0,
    // 0, 5) has length 5 and direction (0, 0, -1).
    const float direction[3] = {-position[0] / length, -position[1] / length, -position[2] / length};
    glLightf(GL_LIGHT1, GL_SPOT_CUTOFF, s.m_spotCutoff);
    glLightf(GL_LIGHT1, GL_SPOT_EXPONENT, float(s.m_spotExponent));
    glLightfv(GL_LIGHT1, GL_SPOT_DIRECTION, direction);
    const auto grey = [](float value, float out[4])
    {
        out[0] = out[1] = out[2] = value;
        out[3] = 1.0f;
    };
    float colour[4];
    grey(s.m_modelAmbient[0], colour);
    glLightModelfv(GL_LIGHT_MODEL_AMBIENT, colour);
    grey(s.m_lightDiffuse[0], colour);
    glLightfv(GL_LIGHT1, GL_DIFFUSE, colour);
    grey(s.m_lightAmbient[0], colour);
    glLightfv(GL_LIGHT1, GL_AMBIENT, colour);
    grey(s.m_lightSpecular[0], colour);
    glLightfv(GL_LIGHT1, GL_SPECULAR, colour);
    glLightfv(GL_LIGHT1, GL_POSITION, position);

    glLightModeli(GL_LIGHT_MODEL_LOCAL_VIEWER, GL_TRUE);
    glClearDepth(1.0);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glPolygonMode(GL_FRONT, GL_FILL);
    // Red is in the lowest byte, then green, then blue. For 0xEFEFEF each is 239, and 239 / 255
    // gives about 0.94.
    const uint32_t background = uint32_t(s.m_backgroundColour);
    glClearColor(float(background & 0xFF) / 255.0f, float((background >> 8) & 0xFF) / 255.0f,
                 float((background >> 16) & 0xFF) / 255.0f, 1.0f);
}

void CBitmapManager::PlaceCamera(CPart& part)
{
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    part.PlaceForThumbnail();
    // OpenGL applies the transform issued last to the vertices first: the part turns 40 degrees
    // about y, then 40 about x, and only then goes through what the matrix held before. Swapping
    // the calls would change the view.
    glRotatef(40.0f, 1.0f, 0.0f, 0.0f);
    glRotatef(40.0f, 0.0f, 1.0f, 0.0f);
}

bool CBitmapManager::RenderThumbnail(int index, QPixmap& out)
{
    if (index < 0 || index >= kCatalogueSize)
        return false;
    // A private model: building a nut or bolt here must not change the
    // document's default kinds, and the part's ids and lists stay out of it.
    const std::unique_ptr<CModel> model = MakeScratchModel();
    CModel& scratch = *model;
    if (!SetUpSurface())
        return false;

    // Declared after the model and so destroyed before it: by the time the scratch model goes, the
    // earlier context is back. That is why its display lists have to be flushed further down.
    CContextRestorer restore;
    if (!m_glContext->makeCurrent(m_surface.get()))
        return false;
    m_frameBuffer->bind();
    // Remembered so that the clearing at the end happens only if the list was empty before; errors
    // that were already waiting to be reported survive.
    const bool hadErrors = CDrawErrors::Instance().HasErrors();

    bool drawn = false;
    {
        std::unique_ptr<CPart> part = scratch.CreatePart(index, false);
        if (part)
        {
            glViewport(0, 0, kThumbnailSize, kThumbnailSize);
            glMatrixMode(GL_PROJECTION);
            glLoadIdentity();
            // The aspect of 1 fits the square viewport. With 10 degrees of view the visible height
            // is 2 * d * tan(5°), about 17.5 units at a distance of 100.
            gluPerspective(10.0, 1.0, 0.1, 400.0);
            glMatrixMode(GL_MODELVIEW);
            m_renderState.m_showBackground = 1;
            m_renderState.m_backgroundColour = int32_t(kBackgroundColour);
            // Has to precede glClear, because it sets the clear colour and depth that the clear
            // uses.
            SetUpLights();
            glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
            glLoadIdentity();
            PlaceCamera(*part);
            part->DrawCached(m_renderState);
            glFlush();
            // Read back while the framebuffer is still bound and its context current. The 32-bit
            // RGB format drops alpha, so the pixmap is opaque.
            out = QPixmap::fromImage(m_frameBuffer->toImage().convertToFormat(QImage::Format_RGB32));
            ++m_renderCount;
            drawn = true;
            // The part's lists live in this context: freed here, before it goes.
            part->Invalidate();
            scratch.FlushDisplayLists();
        }
    }
    // Faults of a thumbnail are not the view's to report.
    if (!hadErrors)
        CDrawErrors::Instance().Clear();
    m_frameBuffer->release();
    return drawn;
}
