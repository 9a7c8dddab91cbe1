// Start-up and opening times of the desktop program, each printed beside the
// bound it should approach, measured in the same run:
// - the main window with an empty document up to its first drawn frame,
//   beside a bare window with one OpenGL widget up to its first frame;
// - opening a saved model of 2,000 parts and drawing it, beside reading the
//   same file into a document without a window and beside drawing the open
//   model again from its display lists.
// Run under a display (Xvfb); the figures are medians of a few runs
// (TOLVANE_BENCH_RUNS, 5 when unset).

#include "AppTestMain.h"

#include "app/AppDocument.h"
#include "app/MainFrame.h"
#include "app/TolvaneApp.h"
#include "app/TolvaneView.h"
#include "framework/CoreClasses.h"
#include "framework/Geometry.h"
#include "framework/Part.h"
#include "model/TolvaneDoc.h"
#include "platform/MemoryServices.h"
#include "tests/support/TestParts.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QMainWindow>
#include <QOpenGLWidget>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace
{

constexpr int kParts = 2000;

int Runs()
{
    bool ok = false;
    const int runs = qEnvironmentVariableIntValue("TOLVANE_BENCH_RUNS", &ok);
    return ok && runs > 0 ? runs : 5;
}

// Waits for the widget's next frame; false after 30 s without one.
bool WaitForFrame(QOpenGLWidget* widget)
{
    QEventLoop loop;
    bool swapped = false;
    QObject::connect(widget, &QOpenGLWidget::frameSwapped, &loop,
                     [&]
                     {
                         swapped = true;
                         loop.quit();
                     });
    QTimer::singleShot(30000, &loop, &QEventLoop::quit);
    loop.exec();
    return swapped;
}

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// Milliseconds of `run`, which answers false when it failed.
double Median(const std::function<bool()>& run)
{
    std::vector<double> times;
    for (int i = 0, runs = Runs(); i < runs; ++i)
    {
        QElapsedTimer timer;
        timer.start();
        if (!run())
        {
            std::printf("run failed\n");
            return -1;
        }
        times.push_back(double(timer.nsecsElapsed()) / 1e6);
        // What the run left behind goes before the next one.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    return Median(times);
}

void Print(const char* what, double ms)
{
    std::printf("%-58s %9.1f ms\n", what, ms);
}

std::vector<uint8_t> ModelFile(int parts)
{
    CTolvaneDoc document;
    document.OnNewDocument();
    CModel& model = *document.GetModel();
    for (int i = 0; i < parts; ++i)
    {
        std::unique_ptr<CPart> part = model.CreatePart(0, false);
        float m[16];
        SetIdentityF(m);
        // A grid of 50 columns, half an inch apart.
        m[12] = 3.0f * float(i % 50) - 75.0f;
        m[13] = 0.75f * float(i / 50) - 15.0f;
        part->SetMatrix(m);
        CPart* raw = part.release();
        raw->AddToModel(&model);
        raw->SetBlock(model.GetCurrentBlock());
    }
    return document.StoreFile();
}

} // namespace

class CViewBench : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        RegisterCoreClasses();
        RegisterTestParts();
    }

    void StartUpToTheFirstFrame()
    {
        const double bare = Median(
            []
            {
                QMainWindow window;
                auto* widget = new QOpenGLWidget(&window);
                window.setCentralWidget(widget);
                window.resize(1024, 768);
                window.show();
                return WaitForFrame(widget);
            });
        const double program = Median(
            []
            {
                CTolvaneApp app(std::make_unique<CMemoryProfile>());
                if (!app.InitInstance({}, [] { return 24; }))
                    return false;
                auto* view = qobject_cast<CTolvaneView*>(app.FindActiveView());
                return view && WaitForFrame(view);
            });
        Print("main window, empty document, to the first frame", program);
        Print("  bound: a bare window with one OpenGL widget", bare);
    }

    void OpenAndDrawASavedModel()
    {
        SMemoryServices services;
        services.Install();
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("parts.mdl"));
        {
            const std::vector<uint8_t> bytes = ModelFile(kParts);
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(reinterpret_cast<const char*>(bytes.data()), qint64(bytes.size()));
        }
        CMainFrame frame;
        QVERIFY(frame.Create([] { return 24; }));
        frame.resize(1024, 768);
        frame.show();
        QVERIFY(QTest::qWaitForWindowExposed(&frame));

        const double read = Median(
            [&]
            {
                CTolvaneDoc document;
                return document.OnOpenDocument(path.toStdU16String());
            });
        const double open = Median(
            [&]
            {
                CAppDocument* document = frame.OpenDocumentFile(path);
                auto* view = qobject_cast<CTolvaneView*>(frame.FindActiveView());
                const bool drawn = document && view && WaitForFrame(view) &&
                                   document->Model()->GetPartCount() == size_t(kParts);
                frame.CloseDocument(document);
                return drawn;
            });
        CAppDocument* document = frame.OpenDocumentFile(path);
        auto* view = qobject_cast<CTolvaneView*>(frame.FindActiveView());
        QVERIFY(document && view && WaitForFrame(view));
        const double redraw = Median(
            [&]
            {
                view->update();
                return WaitForFrame(view);
            });
        Print("open and draw a saved model of 2000 parts", open);
        Print("  bound: read the file into a document, no window", read);
        Print("  bound: draw the open model again from its lists", redraw);
        InstallServices({});
    }
};

TOLVANE_QTEST_MAIN(CViewBench)
#include "ViewBench.moc"
