// Printing, print preview and the view's picture as an image: the scene is
// drawn offscreen into a framebuffer of the page's shape in the document's
// printing or preview context, which shares the views' display lists.

#include "app/AppDocument.h"
#include "app/AppResources.h"
#include "app/DialogStandIn.h"
#include "app/ImageExport.h"
#include "app/QtMessages.h"
#include "app/TolvaneView.h"
#include "model/MotionManager.h"
#include "model/TolvaneDoc.h"
#include "platform/ProfileTable.h"
#include "platform/Services.h"
#include "resources/StringTable.h"

#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QOpenGLContext>
#include <QOpenGLFramebufferObject>
#include <QPainter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>

#include <GL/gl.h>
#include <GL/glext.h>

#include <algorithm>

namespace
{

// A page picture of 4096 pixels on its longer side is 64 MB at 32 bits,
// and already finer than the view's lines need.
constexpr int kMemoryLimitedSide = 4096;

// Builds the message for the codes used below: 4 when the context can't be had, 5 when the printer
// gives no page or refuses the painter, 6 when the size or the framebuffer fails. The code is
// padded to three digits, so 4 appears as (004).
QString PrintError(int code)
{
    const QString advice = code >= 5 ? QStringLiteral("Please try changing printer settings.")
                                     : QStringLiteral("Please try with different printer settings.");
    return QStringLiteral("Printing error: Pixel format not supported by current printer. %1 (%2)")
        .arg(advice)
        .arg(code, 3, 10, QLatin1Char('0'));
}

// Puts back the context that was current before an offscreen picture.
class CCurrentContextKeeper
{
public:
    // Reads the current context on construction, so the object has to exist before another context
    // is made current.
    CCurrentContextKeeper() : m_context(QOpenGLContext::currentContext())
    {
        m_surface = m_context ? m_context->surface() : nullptr;
    }
    ~CCurrentContextKeeper()
    {
        // With no context current at the start there is nothing to put back.
        if (m_context && m_surface)
            m_context->makeCurrent(m_surface);
    }
    // A copy would restore the context a second time, at the end of its own scope.
    CCurrentContextKeeper(const CCurrentContextKeeper&) = delete;
    CCurrentContextKeeper& operator=(const CCurrentContextKeeper&) = delete;

private:
    QOpenGLContext* m_context;
    QSurface* m_surface = nullptr;
};

} // namespace

// Asks the current context, so the caller must have made one current. Values that stay at zero are
// ignored. The smaller viewport dimension counts because the limit is applied to the longer side
// of either a tall or a wide picture: a renderbuffer limit of 2048 gives 2048, while one of 16384
// leaves the 4096 set here.
int CTolvaneView::MaxOutputSide()
{
    GLint renderbuffer = 0;
    GLint viewport[2] = {0, 0};
    glGetIntegerv(GL_MAX_RENDERBUFFER_SIZE, &renderbuffer);
    glGetIntegerv(GL_MAX_VIEWPORT_DIMS, viewport);
    int side = kMemoryLimitedSide;
    if (renderbuffer > 0)
        side = std::min(side, int(renderbuffer));
    if (viewport[0] > 0 && viewport[1] > 0)
        side = std::min(side, int(std::min(viewport[0], viewport[1])));
    return side;
}

// Loads the projection that fits the view's picture into the output without distortion, leaving
// margins where the shapes differ. It works on whichever matrix is current, so the caller selects
// the projection matrix first.
void CTolvaneView::LoadOutputProjection(int width, int height)
{
    // A view not shown yet (printing from the command line) has no shape of
    // its own: the output's is taken.
    const int viewWidth = DeviceWidth() > 0 && DeviceHeight() > 0 ? DeviceWidth() : width;
    const int viewHeight = DeviceWidth() > 0 && DeviceHeight() > 0 ? DeviceHeight() : height;
    const double viewAspect = double(viewWidth) / double(viewHeight);
    const double outputAspect = double(width) / double(std::max(height, 1));
    glLoadIdentity();
    // An output narrower than the view keeps the full width and shrinks the height. A view of 1600
    // by 800 on a square page has aspects 2 and 1, so y is scaled by 0.5 and the picture fills
    // half the height. A wider output shrinks x in the same way.
    if (outputAspect < viewAspect)
        glScaled(1.0, outputAspect / viewAspect, 1.0);
    else
        glScaled(viewAspect / outputAspect, 1.0, 1.0);
    // OpenGL applies the matrix multiplied last to the vertices first, so the fitting scale acts
    // after the frustum and the stored zoom and pan.
    glMultMatrixd(m_renderState.m_projection);
    // The frustum takes the view's shape, not the output's, because the scale above already makes
    // up for the difference.
    SetupFrustum(viewWidth, viewHeight);
}

// Draws the scene offscreen and returns it, or returns a null image and puts the reason into error
// if the caller gave one. The contextKind chooses both the context and the output flags.
QImage CTolvaneView::RenderForOutput(int width, int height, int contextKind, QString* error, bool shrinkToFit)
{
    auto fail = [error](const QString& reason)
    {
        if (error)
            *error = reason;
        return QImage();
    };
    CTolvaneDoc* document = Document();
    if (!document || !GetModel() || width <= 0 || height <= 0)
        return fail(QStringLiteral("There is no picture to print."));
    // Declared before the switch of context, so that its destructor puts the old one back on each
    // return below.
    CCurrentContextKeeper keep;
    IGLContext* context = document->CreateGLContext(contextKind, nullptr);
    if (!context || !context->MakeCurrent())
        return fail(PrintError(4));
    // The limits belong to the context that will do the drawing, so they are read after
    // MakeCurrent.
    const int limit = MaxOutputSide();
    if (std::max(width, height) > limit)
    {
        if (!shrinkToFit)
            return fail(PrintError(6));
        // One factor for both sides keeps the page's shape: 8192 by 6144 with a limit of 4096
        // becomes 4096 by 3072. The lower bound of 1 keeps a very thin page from rounding down to
        // an empty side.
        const double scale = double(limit) / double(std::max(width, height));
        width = std::max(1, int(width * scale));
        height = std::max(1, int(height * scale));
    }
    QOpenGLFramebufferObjectFormat format;
    // A Qt framebuffer object has no depth buffer by default, and the scene needs one to hide what
    // lies behind.
    format.setAttachment(QOpenGLFramebufferObject::CombinedDepthStencil);
    QImage picture;
    {
        // The scope ends before the DoneCurrent that follows it, so a finished framebuffer is
        // released while its context is still current.
        QOpenGLFramebufferObject frame(width, height, format);
        if (!frame.isValid() || !frame.bind())
        {
            context->DoneCurrent();
            return fail(PrintError(6));
        }
        // A fresh context starts as the views' own do.
        glClearDepth(1.0);
        glEnable(GL_CULL_FACE);
        glDisable(GL_DITHER);
        // A preview carries the printing flag too, so code that tests for printing treats both
        // alike.
        const uint32_t output = contextKind == IDocumentHost::kPreviewContext
                                    ? CRenderState::kPrinting | CRenderState::kPrintPreview
                                    : CRenderState::kPrinting;
        // The size and flags are set just for this one drawing and then cleared, so that later
        // painting on the screen doesn't take them for its own.
        m_output = {width, height, output};
        RenderScene();
        m_output = {};
        glFlush();
        // OpenGL stores rows from the bottom up, so the image is flipped to have its top row
        // first. It has to be read while the framebuffer's context is current.
        picture = frame.toImage(true);
        frame.release();
    }
    context->DoneCurrent();
    if (picture.isNull())
        return fail(PrintError(6));
    // A format without alpha makes each pixel opaque on paper.
    return picture.convertToFormat(QImage::Format_RGB32);
}

void CTolvaneView::PaintPage(QPainter& painter, const QRect& page, const QImage& picture)
{
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(page, picture);
}

// Draws the picture before opening the painter, so a failed rendering starts no print job. It
// serves both printing and the preview, which differ in contextKind.
bool CTolvaneView::PrintPage(QPrinter& printer, int contextKind)
{
    // The printable area within the margins, in pixels at the printer's resolution.
    const QRect page = printer.pageLayout().paintRectPixels(printer.resolution());
    if (page.isEmpty())
    {
        ShowErrorText(PrintError(5));
        return false;
    }
    // The page's shape at the largest size the framebuffer takes.
    QString error;
    // Shrinking is allowed because pages are often larger than the limit: A4 at 600 dpi is about
    // 4960 by 7016 pixels. PaintPage then stretches the smaller picture over the whole area.
    const QImage picture = RenderForOutput(page.width(), page.height(), contextKind, &error, true);
    if (picture.isNull())
    {
        ShowErrorText(error);
        return false;
    }
    QPainter painter;
    if (!painter.begin(&printer))
    {
        ShowErrorText(PrintError(5));
        return false;
    }
    // The painter's origin is the printable area's corner.
    PaintPage(painter, QRect(QPoint(0, 0), page.size()), picture);
    painter.end();
    return true;
}

void CTolvaneView::OnFilePrint(QPrinter& printer)
{
    // The view prints as one page, so both the chosen range and the permitted one are fixed to
    // page 1.
    printer.setFromTo(1, 1);
    QPrintDialog dialog(&printer, this);
    dialog.setMinMax(1, 1);
    if (dialog.exec() != QDialog::Accepted)
        return;
    PrintPage(printer, IDocumentHost::kPrintContext);
}

void CTolvaneView::OnFilePrintPreview(QPrinter& printer)
{
    // The preview runs an event loop in which timers still fire, so the motions are paused before
    // it opens.
    if (CModel* model = GetModel())
        model->GetMotions().SetPaused(1);
    QPrintPreviewDialog preview(&printer, this);
    // The preview asks for the page whenever it needs it, for example after a change of paper, and
    // the scene is then rendered anew for the new shape.
    connect(&preview, &QPrintPreviewDialog::paintRequested, this,
            [this](QPrinter* target) { PrintPage(*target, IDocumentHost::kPreviewContext); });
    preview.exec();
}

QImage CTolvaneView::CaptureImage()
{
    // The widget draws into its own framebuffer: a window over it does not
    // cover the picture, and the picture is always 32 bits.
    return grabFramebuffer().convertToFormat(QImage::Format_RGB32);
}

void CTolvaneView::OnCopyImage()
{
    const QImage picture = CaptureImage();
    if (picture.isNull())
        return;
    QGuiApplication::clipboard()->setImage(picture);
}

QString CTolvaneView::ProposedImageName() const
{
    if (!m_document)
        return {};
    const QString path = m_document->Path();
    if (path.isEmpty())
        return m_document->Title();
    const QFileInfo info(path);
    // Only the last suffix is dropped and the folder is kept, so a document named frame.v2.abc
    // proposes frame.v2 beside it.
    return info.dir().filePath(info.completeBaseName());
}

void CTolvaneView::SetImagePathChooser(ImagePathChooser chooser)
{
    // The stored chooser belongs to the class, not to one view. While it is set, OnSaveImageAs
    // calls it instead of showing the file dialog.
    DialogStandIn<CTolvaneView, ImagePathChooser>() = std::move(chooser);
}

void CTolvaneView::OnSaveImageAs()
{
    const auto& filters = ImageExport::Filters();
    int filterIndex = CProfileTable::GetInt(EProfileValue::imageFormat);
    // The stored index counts from 1, so 0 or a number beyond the list falls back to the first
    // format.
    if (filterIndex < 1 || size_t(filterIndex) > filters.size())
        filterIndex = 1;
    std::optional<QString> chosen;
    if (const ImagePathChooser& chooser = DialogStandIn<CTolvaneView, ImagePathChooser>())
        chosen = chooser(ProposedImageName(), filterIndex);
    else
    {
        QString selected = filters.empty() ? QString() : filters[size_t(filterIndex - 1)].description;
        QFileDialog dialog(this);
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setNameFilter(ImageExport::DialogFilter());
        dialog.selectNameFilter(selected);
        dialog.selectFile(ProposedImageName());
        if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty())
        {
            chosen = dialog.selectedFiles().first();
            // The dialog returns the filter as text, which is turned back into an index from 1.
            // Without a match the earlier index stays.
            const QString filter = dialog.selectedNameFilter();
            for (size_t i = 0; i < filters.size(); ++i)
                if (filters[i].description == filter)
                    filterIndex = int(i + 1);
        }
    }
    if (!chosen || chosen->isEmpty())
        return;
    // Reached only with a path chosen, so cancelling leaves the remembered format alone. It is
    // stored before writing and is kept even if the write fails.
    CProfileTable::SetInt(EProfileValue::imageFormat, filterIndex);
    const QImage picture = CaptureImage();
    const QString path = ImageExport::NameForFilter(*chosen, filterIndex);
    // An empty string means success; otherwise it holds the reason shown to the user.
    const QString error = ImageExport::Write(picture, path);
    if (!error.isEmpty())
        ShowErrorText(QStringLiteral("The picture could not be saved as %1.\n\n%2")
                          .arg(QDir::toNativeSeparators(path), error));
}
