// Printing, preview and the view's picture as an image: what is printed,
// previewed, copied or saved shows the model as the view does, upright.

#include "AppTestMain.h"
#include "AppTestSupport.h"

#include "app/AppDocument.h"
#include "app/CommandTable.h"
#include "app/ImageExport.h"
#include "app/MainFrame.h"
#include "app/TolvaneApp.h"
#include "app/TolvaneView.h"
#include "framework/Part.h"
#include "generated/PartIndices.h"
#include "model/Model.h"
#include "model/MotionManager.h"
#include "model/TolvaneDoc.h"
#include "parts/RegisterAllParts.h"
#include "platform/MemoryServices.h"
#include "platform/ProfileTable.h"
#include "resources/CommandIds.h"

#include <QClipboard>
#include <QFile>
#include <QImageReader>
#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTimer>

#include <gif_lib.h>

#include <cmath>
#include <memory>

namespace
{

constexpr int kPlate = PartIndex::C073; // 3 by 1 1/2 inches
constexpr int32_t kRed = 0x0000FF;      // 0x00BBGGRR

// Gives null when no view is active or when the active one is of another type, so callers check
// the result before using it.
CTolvaneView* ActiveView(CMainFrame& frame)
{
    return qobject_cast<CTolvaneView*>(frame.FindActiveView());
}

bool IsRed(QColor c)
{
    // The factor of two takes shaded red as well as bright red, and the 10 keeps near-black pixels
    // out: (200, 60, 60) passes since 200 > 130, white fails since 255 < 520, and (10, 0, 0) fails
    // since 10 is not above 10.
    return c.red() > 2 * c.green() + 10 && c.red() > 2 * c.blue() + 10;
}

// Where the red part is in a picture: the mean of its pixels, as fractions
// of the width and height, and how much of the picture it covers.
struct SRedSpot
{
    double x = 0;
    double y = 0;
    double share = 0;
};

// Row 0 of a QImage is the top one, so a y below 0.5 means the upper half of the picture and an x
// below 0.5 the left half.
SRedSpot RedSpot(const QImage& image)
{
    double sx = 0, sy = 0;
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (IsRed(image.pixelColor(x, y)))
            {
                sx += x;
                sy += y;
                ++count;
            }
    // Without this return the mean would divide by zero. The zeros look like a spot in the top
    // left corner, so callers look at the share before they rely on the position.
    if (count == 0)
        return {};
    // With red pixels at (20, 10) and (40, 30) in a picture of 200 by 100, the mean is (30, 20),
    // which gives x 0.15, y 0.2 and a share of 2 / 20000 = 0.0001.
    return {sx / count / image.width(), sy / count / image.height(),
            double(count) / (image.width() * image.height())};
}

// Pixels that differ by more than a small step in any channel.
double DifferingShare(const QImage& a, const QImage& b)
{
    // Pictures of different sizes count as wholly different, so a check for less than 0.01 fails.
    // Two empty pictures give 0 / 0, which is not a number and fails such a check too.
    if (a.size() != b.size())
        return 1;
    int differing = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
        {
            const QColor p = a.pixelColor(x, y), q = b.pixelColor(x, y);
            // A step of 8 in a channel still counts as equal and 9 does not, which leaves room for
            // small rounding differences between two renderings.
            if (std::abs(p.red() - q.red()) > 8 || std::abs(p.green() - q.green()) > 8 ||
                std::abs(p.blue() - q.blue()) > 8)
                ++differing;
        }
    return double(differing) / (a.width() * a.height());
}

// Pages in a PDF that Qt wrote: one page object each.
int PdfPageCount(const QString& path)
{
    // The -1 for a file that cannot be opened never equals an expected page count, so a missing
    // PDF fails the comparison.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray bytes = file.readAll();
    // The character after "Page" is part of each pattern because the page tree node is written as
    // "/Type /Pages" and would otherwise be counted as a page.
    return int(bytes.count("/Type /Page\n") + bytes.count("/Type /Page\r") + bytes.count("/Type /Page "));
}

// The width and height of a GIF read by giflib's decoder.
QSize GifSize(const QString& path)
{
    int error = 0;
    GifFileType* gif = DGifOpenFileName(path.toLocal8Bit().constData(), &error);
    if (!gif)
        return {};
    QSize size;
    // The size is taken only when the whole file decodes and holds exactly one picture. Otherwise
    // it stays the invalid default QSize, which matches no real picture.
    if (DGifSlurp(gif) == GIF_OK && gif->ImageCount == 1)
        size = QSize(gif->SavedImages[0].ImageDesc.Width, gif->SavedImages[0].ImageDesc.Height);
    // Closing frees the saved images along with the handle, so the width and height are copied out
    // before this.
    DGifCloseFile(gif, &error);
    return size;
}

} // namespace

// Qt Test runs init() before and cleanup() after each test function and each data row, so every
// case starts with a new window, a new document with one plate, and an empty folder.
class CPrintingTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { RegisterAllParts(); }
    void init()
    {
        // The services are installed before the frame is made, and cleanup() removes them only
        // after the frame is gone, so that the frame does not outlive them.
        m_services.Install();
        m_dir = std::make_unique<QTemporaryDir>();
        m_frame = std::make_unique<CMainFrame>();
        QVERIFY(m_frame->Create([] { return 24; }));
        m_frame->resize(900, 700);
        m_frame->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_frame.get()));
        QVERIFY(m_frame->NewDocument());
        m_view = ActiveView(*m_frame);
        QVERIFY(m_view);
        // One red plate, off the middle towards the upper left: a picture
        // turned over or mirrored puts it elsewhere.
        CModel* model = m_view->GetModel();
        QVERIFY(model->AddPart(m_view, kPlate));
        CPart* plate = model->GetParts().front().get();
        plate->SetColour(kRed);
        float matrix[16];
        plate->GetMatrix(matrix);
        // Entries 12 and 13 are the x and y of the translation. The matrix is read, changed and
        // written back whole, so the plate keeps its rotation and its z.
        matrix[12] -= 1.5f;
        matrix[13] += 1.0f;
        plate->SetMatrix(matrix);
        model->Select(m_view, nullptr, 0);
        m_view->update();
        // update() only asks for a repaint; the wait lets the event loop carry it out before a
        // test captures the picture.
        QTest::qWait(50);
    }
    void cleanup()
    {
        // The chooser is static and outlives a test, while the tests' lambdas capture local
        // variables by reference. Left in place, it would refer to dead variables in the next
        // test.
        CTolvaneView::SetImagePathChooser({});
        // The view is still null when init() stopped before it found one, so both the view and its
        // document are checked.
        for (CAppDocument* document : {m_view ? m_view->AppDocument() : nullptr})
            if (document)
                document->SetModified(false);
        // The view pointer is cleared with the frame because it does not own the view. The folder
        // goes last, after everything that may have files in it.
        m_frame.reset();
        m_view = nullptr;
        m_services.Remove();
        m_dir.reset();
    }

    void PrintPictureShowsTheModelAsTheViewDoes()
    {
        const QImage shown = m_view->CaptureImage();
        const SRedSpot onScreen = RedSpot(shown);
        // This makes sure that the plate is visible at all. Without red pixels the spot would be
        // (0, 0) and the next check would pass for an empty picture.
        QVERIFY(onScreen.share > 0.005);
        QVERIFY(onScreen.x < 0.5 && onScreen.y < 0.5);
        for (int kind : {IDocumentHost::kPrintContext, IDocumentHost::kPreviewContext})
        {
            QString error;
            // Rendering at the view's own size lets the two pictures be compared pixel by pixel,
            // without any scaling between them.
            const QImage printed = m_view->RenderForOutput(shown.width(), shown.height(), kind, &error);
            QVERIFY2(!printed.isNull(), qPrintable(error));
            QCOMPARE(printed.size(), shown.size());
            // Lists of another output, the same picture.
            QVERIFY2(DifferingShare(printed, shown) < 0.01,
                     qPrintable(QString::number(DifferingShare(printed, shown))));
        }
        // The screen's picture is untouched by the offscreen ones.
        QVERIFY(DifferingShare(m_view->CaptureImage(), shown) < 0.01);
    }

    void PrintingToPdfGivesOnePageOfThePicture()
    {
        const QString pdf = m_dir->filePath(QStringLiteral("page.pdf"));
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        QVERIFY(m_view->PrintPage(printer, IDocumentHost::kPrintContext));
        QCOMPARE(PdfPageCount(pdf), 1);
        QVERIFY(m_services->messages.m_shown.empty());

        // The page as drawn: the picture at the page's shape, scaled onto
        // the printable area, with the plate where the view shows it.
        const QRect page = printer.pageLayout().paintRectPixels(printer.resolution());
        const int limit = 1024;
        // The longer side becomes 1024 pixels and the shape is kept: a printable area of 8000 by
        // 12800 gives a scale of 0.08 and a picture of 640 by 1024.
        const double scale = double(limit) / std::max(page.width(), page.height());
        const QImage picture = m_view->RenderForOutput(int(page.width() * scale), int(page.height() * scale),
                                                       IDocumentHost::kPrintContext);
        QVERIFY(!picture.isNull());
        // An eighth of the page each way is enough because RedSpot() works in fractions; 8000 by
        // 12800 becomes 1000 by 1600, far fewer pixels to visit.
        QImage sheet(page.size() / 8, QImage::Format_RGB32);
        sheet.fill(Qt::white);
        QPainter painter(&sheet);
        CTolvaneView::PaintPage(painter, sheet.rect(), picture);
        // Painting is ended before the sheet is read, so that everything drawn is in the image.
        painter.end();
        const SRedSpot onPage = RedSpot(sheet);
        const QImage shown = m_view->CaptureImage();
        const SRedSpot onScreen = RedSpot(shown);
        QVERIFY(onPage.share > 0);
        // The view's whole picture across the tall page, with more of the
        // scene above and below it.
        const double pageAspect = double(sheet.width()) / sheet.height();
        const double viewAspect = double(shown.width()) / shown.height();
        // The formula for expectedY holds only for a page that is narrower in shape than the view,
        // so this is checked first.
        QVERIFY(pageAspect < viewAspect);
        QVERIFY2(std::abs(onPage.x - onScreen.x) < 0.02, qPrintable(QString::number(onPage.x)));
        // Both pictures span the same width of the scene, so x carries over unchanged, while a
        // distance from the middle is a smaller fraction of the taller page. With a page aspect of
        // 0.7, a view aspect of 1.4 and y 0.4 on screen, the plate is expected at 0.5 - 0.1 * 0.5
        // = 0.45.
        const double expectedY = 0.5 + (onScreen.y - 0.5) * pageAspect / viewAspect;
        QVERIFY2(std::abs(onPage.y - expectedY) < 0.02, qPrintable(QString::number(onPage.y)));
    }

    void LargePagesAreCappedAtTheFramebufferLimit()
    {
        const QString pdf = m_dir->filePath(QStringLiteral("large.pdf"));
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        // A3 at 2400 dots per inch is about 28000 by 39700 pixels, more than a framebuffer
        // commonly holds. Printing must still succeed, with one page and no message.
        printer.setResolution(2400);
        printer.setPageSize(QPageSize(QPageSize::A3));
        QVERIFY(m_view->PrintPage(printer, IDocumentHost::kPrintContext));
        QCOMPARE(PdfPageCount(pdf), 1);
        QVERIFY(m_services->messages.m_shown.empty());
    }

    void PrintOnTheCommandLinePrintsTheFileAndEnds()
    {
        const QString saved = m_dir->filePath(QStringLiteral("printed.mdl"));
        const QString pdf = m_dir->filePath(QStringLiteral("printed.pdf"));
        QVERIFY(m_view->Document()->OnSaveDocument(saved.toStdU16String()));
        // The hook is static and sends the application's printer to a PDF file, so no real printer
        // is needed. It holds its own copy of the path and is cleared once the application has
        // run.
        CTolvaneApp::SetPrinterSetUp(
            [pdf](QPrinter& printer)
            {
                printer.setOutputFormat(QPrinter::PdfFormat);
                printer.setOutputFileName(pdf);
            });
        {
            CTolvaneApp app(std::make_unique<CMemoryProfile>());
            // A false result means that there is no event loop to run, as the printing is already
            // done; the exit code then tells whether it succeeded.
            QVERIFY(!app.InitInstance({QStringLiteral("--print"), saved}, [] { return 24; }));
            QCOMPARE(app.ExitCode(), 0);
        }
        CTolvaneApp::SetPrinterSetUp({});
        // The application ran with a profile of its own, so the fixture's services are installed
        // again for cleanup(), after the application has been destroyed.
        m_services->Install();
        QCOMPARE(PdfPageCount(pdf), 1);
    }

    void PreviewPausesARunningMotion()
    {
        CModel* model = m_view->GetModel();
        model->GetMotions().SetPaused(0);
        // The preview is modal and the call below does not return while it is open. The timer is
        // therefore started first and fires inside the dialog's own event loop, where it closes
        // the dialog.
        QTimer::singleShot(200,
                           []
                           {
                               for (QWidget* window : QApplication::topLevelWidgets())
                                   if (auto* preview = qobject_cast<QPrintPreviewDialog*>(window))
                                       preview->reject();
                           });
        m_view->OnFilePrintPreview(m_frame->Printer());
        // The motion was set running above and the dialog is closed by now, so this also shows
        // that the pause stays after the preview.
        QVERIFY(model->GetMotions().IsPaused());
        QVERIFY(m_services->messages.m_shown.empty());
    }

    void CopyImagePutsTheViewsPictureOnTheClipboard()
    {
        // Emptying the clipboard first makes sure that a picture left by someone else cannot pass
        // for the copied one.
        QGuiApplication::clipboard()->clear();
        m_view->OnCopyImage();
        const QImage copied = QGuiApplication::clipboard()->image();
        QCOMPARE(copied.size(), m_view->CaptureImage().size());
        QVERIFY(DifferingShare(copied.convertToFormat(QImage::Format_RGB32), m_view->CaptureImage()) < 0.01);
    }

    void SaveImageAsWritesEveryFormat_data()
    {
        // The columns are the name the user picks, the filter the chooser returns, the file
        // expected on disk and the format its reader must report.
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("filter");
        QTest::addColumn<QString>("written");
        QTest::addColumn<QByteArray>("format");
        QTest::newRow("bmp") << "view.bmp" << 1 << "view.bmp" << QByteArray("bmp");
        QTest::newRow("gif") << "view.gif" << 2 << "view.gif" << QByteArray("gif");
        QTest::newRow("jpeg") << "view.jpg" << 3 << "view.jpg" << QByteArray("jpeg");
        QTest::newRow("png") << "view.png" << 4 << "view.png" << QByteArray("png");
        QTest::newRow("tiff") << "view.tif" << 5 << "view.tif" << QByteArray("tiff");
        // The name's extension decides, whatever filter is chosen.
        QTest::newRow("PNG under the BMP filter") << "x.PNG" << 1 << "x.PNG" << QByteArray("png");
        // A name without a known extension gets the filter's.
        QTest::newRow("no extension") << "plain" << 4 << "plain.png" << QByteArray("png");
        QTest::newRow("unknown extension") << "shot.view" << 2 << "shot.view.gif" << QByteArray("gif");
    }
    void SaveImageAsWritesEveryFormat()
    {
        QFETCH(QString, name);
        QFETCH(int, filter);
        QFETCH(QString, written);
        QFETCH(QByteArray, format);
        const QString path = m_dir->filePath(name);
        int offered = 0;
        // The filter index goes both ways: the view passes in the stored one, and the chooser
        // overwrites it with the user's choice.
        CTolvaneView::SetImagePathChooser(
            [&](const QString&, int& filterIndex)
            {
                offered = filterIndex;
                filterIndex = filter;
                return std::optional<QString>(path);
            });
        // The stored 3 must reach the chooser, and the chosen filter must replace it, even where
        // the extension decides the format: "x.PNG" under filter 1 writes a PNG but stores 1.
        CProfileTable::SetInt(EProfileValue::imageFormat, 3);
        m_view->OnSaveImageAs();
        QCOMPARE(offered, 3);
        QCOMPARE(CProfileTable::GetInt(EProfileValue::imageFormat), filter);
        QVERIFY(m_services->messages.m_shown.empty());
        const QString file = m_dir->filePath(written);
        const QSize size = m_view->CaptureImage().size();
        QImageReader reader(file);
        QCOMPARE(reader.format(), format);
        const QImage read = reader.read();
        QCOMPARE(read.size(), size);
        if (format == "gif")
            QCOMPARE(GifSize(file), size);
        // The plate is where the view shows it (JPEG and GIF are near).
        const SRedSpot spot = RedSpot(read.convertToFormat(QImage::Format_RGB32));
        const SRedSpot shown = RedSpot(m_view->CaptureImage());
        QVERIFY(std::abs(spot.x - shown.x) < 0.02 && std::abs(spot.y - shown.y) < 0.02);
    }

    void AFailedWriteIsReportedAndLeavesTheOldFile()
    {
        // The name holds a full file path, not a folder. Its parent folder does not exist, so the
        // file cannot be created; one message must appear and nothing may be written.
        const QString folder = m_dir->filePath(QStringLiteral("missing/view.png"));
        CTolvaneView::SetImagePathChooser([&](const QString&, int&)
                                          { return std::optional<QString>(folder); });
        m_view->OnSaveImageAs();
        QCOMPARE(m_services->messages.m_shown.size(), size_t(1));
        QVERIFY(!QFile::exists(folder));
    }

    void TheProposedNameIsTheDocumentsWithoutExtension()
    {
        // A document that was never saved has no path, so its title is proposed; one opened from a
        // file gets its full path without ".mdl".
        QCOMPARE(m_view->ProposedImageName(), m_view->AppDocument()->Title());
        const QString saved = m_dir->filePath(QStringLiteral("plated.mdl"));
        QVERIFY(m_view->Document()->OnSaveDocument(saved.toStdU16String()));
        CAppDocument* opened = m_frame->OpenDocumentFile(saved);
        QVERIFY(opened);
        // The active view is looked up again because m_view belongs to the document made in
        // init(), and the check ties the new view to the opened file.
        auto* view = ActiveView(*m_frame);
        QVERIFY(view && view->AppDocument() == opened);
        QCOMPARE(view->ProposedImageName(), m_dir->filePath(QStringLiteral("plated")));
    }

private:
    // Declared first and so destroyed last, after the frame and the folder.
    CTestServices m_services;
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<CMainFrame> m_frame;
    CTolvaneView* m_view = nullptr;
};

TOLVANE_QTEST_MAIN(CPrintingTest)
#include "PrintingTest.moc"
