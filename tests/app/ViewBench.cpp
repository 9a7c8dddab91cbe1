// Start-up and opening times of the desktop program, each printed beside the
// bound it should approach, measured in the same run:
// - the main window with an empty document up to its first drawn frame,
//   beside a bare window with one OpenGL widget up to its first frame;
// - opening a saved model of 2,000 catalogue parts (plates with strips bolted
//   on by bolts and nuts, rods through the strips with washers) and drawing
//   its first frame, which compiles the display lists; beside reading the
//   same file into a document without a window and beside drawing the open
//   model again from its lists.
// Run under a display (Xvfb); the figures are medians of a few runs
// (TOLVANE_BENCH_RUNS, 5 when unset). TOLVANE_BENCH_KEEP_MODEL names a path
// where a copy of the model file is left, to look at in the program.

#include "AppTestMain.h"

#include "app/AppDocument.h"
#include "app/MainFrame.h"
#include "app/TolvaneApp.h"
#include "app/TolvaneView.h"
#include "framework/Hole.h"
#include "framework/Part.h"
#include "generated/PartIndices.h"
#include "model/Model.h"
#include "model/TolvaneDoc.h"
#include "model/Unit.h"
#include "parts/RegisterAllParts.h"
#include "platform/MemoryServices.h"
#include "tests/support/FakeView.h"
#include "tests/support/JoinView.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QMainWindow>
#include <QOpenGLWidget>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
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

// Times the first paint of a program's view: the view draws its first frame
// inside the window's showing, before opening returns, so that frame is
// timed apart from the rest of the opening.
class CFirstPaintTimer : public QObject
{
public:
    CFirstPaintTimer() { QCoreApplication::instance()->installEventFilter(this); }
    ~CFirstPaintTimer() override { QCoreApplication::instance()->removeEventFilter(this); }
    // Milliseconds; negative until the view has painted.
    double Milliseconds() const { return m_ms; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (m_painting || m_ms >= 0 || event->type() != QEvent::Paint ||
            !qobject_cast<CTolvaneView*>(watched))
            return false;
        m_painting = true;
        QElapsedTimer timer;
        timer.start();
        QCoreApplication::sendEvent(watched, event);
        m_ms = double(timer.nsecsElapsed()) / 1e6;
        m_painting = false;
        return true;
    }

private:
    bool m_painting = false;
    double m_ms = -1;
};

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

constexpr int kStrip = PartIndex::C002; // 5 1/2 inches, 11 holes
constexpr int kPlate = PartIndex::C073; // 3 by 1 1/2 inches
constexpr int kRod = PartIndex::C015;
// Plate, two bolted strips with their bolts and nuts, a rod and two washers.
constexpr int kPartsPerGroup = 10;
constexpr int kColumns = 20;
constexpr double kSpacing = 9.0; // inches between the groups

// A view without a window that owns the temporary unit a hole click leaves,
// as the program's view does; its document only records, so that building
// the model keeps no undo snapshots.
using CBuildView = CJoinView;

// A click into the hole adds the chosen part (a bolt when none is chosen)
// and leaves it selected.
bool PickHole(CBuildView& view, CModel& model, CPart* part, int hole, int chosenKind)
{
    view.m_chosenPartKind = chosenKind;
    model.Select(&view, nullptr, 0);
    CHole* target = part->GetHole(hole);
    return target && target->OnPick(&view, &model, 0, 1) == 1;
}

// The model as a user builds it: per group a plate put in its place, two
// strips bolted to its corner holes with nuts, and a rod through the far end
// of the first strip carrying two washers. Empty when a step fails.
std::vector<uint8_t> ModelFile(int parts)
{
    CTolvaneDoc document;
    document.OnNewDocument();
    CModel& model = *document.GetModel();
    CFakeDocument recorder;
    CBuildView view(&model, &recorder);
    for (int group = 0; group * kPartsPerGroup < parts; ++group)
    {
        model.Select(&view, nullptr, 0);
        if (!model.InsertPart(&view, model.CreatePart(kPlate, false).release()))
            return {};
        CPart* plate = model.GetFirstSelected(&view);
        if (!plate || plate->GetCatalogueIndex() != kPlate)
            plate = model.GetParts().front().get();
        model.Select(&view, plate, 1);
        model.TranslateSelected(&view, 0, kSpacing * (group % kColumns));
        model.TranslateSelected(&view, 1, kSpacing * (group / kColumns));
        model.BuildHoles();
        const int corners[2] = {0, int(plate->GetHoles().size()) - 1};
        CPart* firstStrip = nullptr;
        for (int corner : corners)
        {
            if (!PickHole(view, model, plate, corner, -1) || !model.AddPart(&view, kStrip) ||
                !model.AddNut(&view))
                return {};
            if (!firstStrip)
                for (const auto& part : model.GetParts())
                    if (part->GetCatalogueIndex() == kStrip)
                    {
                        firstStrip = part.get();
                        break;
                    }
        }
        model.BuildHoles();
        if (!firstStrip || !PickHole(view, model, firstStrip, int(firstStrip->GetHoles().size()) - 1, kRod) ||
            !model.AddWasher(&view) || !model.AddWasher(&view))
            return {};
        view.DeleteTemporaryUnit();
    }
    model.Select(&view, nullptr, 0);
    if (model.GetPartCount() != size_t(parts))
        return {};
    return document.StoreFile();
}

} // namespace

class CViewBench : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { RegisterAllParts(); }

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
            QVERIFY2(!bytes.empty(), "the model could not be built");
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(reinterpret_cast<const char*>(bytes.data()), qint64(bytes.size()));
        }
        if (const QString keep = qEnvironmentVariable("TOLVANE_BENCH_KEEP_MODEL"); !keep.isEmpty())
        {
            QFile::remove(keep);
            QFile::copy(path, keep);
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
        // Opening and the first frame in one run, timed apart.
        std::vector<double> wholeTimes, openTimes, drawTimes;
        for (int i = 0, runs = Runs(); i < runs; ++i)
        {
            CFirstPaintTimer paint;
            QElapsedTimer timer;
            timer.start();
            CAppDocument* document = frame.OpenDocumentFile(path);
            auto* view = qobject_cast<CTolvaneView*>(frame.FindActiveView());
            QVERIFY(document && view && document->Model()->GetPartCount() == size_t(kParts));
            QVERIFY(WaitForFrame(view));
            const double whole = double(timer.nsecsElapsed()) / 1e6;
            QVERIFY(paint.Milliseconds() >= 0);
            wholeTimes.push_back(whole);
            openTimes.push_back(whole - paint.Milliseconds());
            drawTimes.push_back(paint.Milliseconds());
            frame.CloseDocument(document);
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        CAppDocument* document = frame.OpenDocumentFile(path);
        auto* view = qobject_cast<CTolvaneView*>(frame.FindActiveView());
        QVERIFY(document && view && WaitForFrame(view));
        const double redraw = Median(
            [&]
            {
                view->update();
                return WaitForFrame(view);
            });
        Print("open a saved model of 2000 parts and show its first frame", Median(wholeTimes));
        Print("  of which opening, the window and the frame's swap", Median(openTimes));
        Print("    bound: read the file into a document, no window", read);
        Print("  of which the first draw, compiling the display lists", Median(drawTimes));
        Print("  bound: draw the open model again from its lists", redraw);

        // A print picture of the page's shape at the capped size, its
        // output's lists compiled on the first one, beside a warm frame.
        QPrinter printer(QPrinter::HighResolution);
        printer.setPageSize(QPageSize(QPageSize::A4));
        const QRect page = printer.pageLayout().paintRectPixels(printer.resolution());
        const int side = CTolvaneView::MaxOutputSide();
        const double scale = std::min(1.0, double(side) / std::max(page.width(), page.height()));
        const int width = int(page.width() * scale), height = int(page.height() * scale);
        QElapsedTimer first;
        first.start();
        QVERIFY(!view->RenderForOutput(width, height, IDocumentHost::kPrintContext).isNull());
        const double firstPrint = double(first.nsecsElapsed()) / 1e6;
        const double print = Median(
            [&] { return !view->RenderForOutput(width, height, IDocumentHost::kPrintContext).isNull(); });
        const double pixels = double(width) * height / (double(view->DeviceWidth()) * view->DeviceHeight());
        std::printf("print picture %dx%d, %.1f times the view's pixels\n", width, height, pixels);
        Print("print picture of 2000 parts, first (compiling its lists)", firstPrint);
        Print("print picture of 2000 parts, from its lists", print);
        Print("  bound: one warm frame at the view's size", redraw);
        InstallServices({});
    }
};

TOLVANE_QTEST_MAIN(CViewBench)
#include "ViewBench.moc"
