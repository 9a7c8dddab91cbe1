// The view's selection pass on models of 2,000 and 10,000 parts, each
// printed beside the bound it should approach, measured in the same run: one
// frame of the same model drawn from its display lists.
// - a click pick (a selection pass round one point: the parts the point
//   cannot reach are left out);
// - a band over a tenth of the window (every part and hole in it records a
//   hit).
// Run under a display (Xvfb); the figures are medians of a few runs
// (TOLVANE_BENCH_RUNS, 21 when unset).

#include "AppTestMain.h"

#include "app/AppDocument.h"
#include "app/TolvaneView.h"
#include "framework/Geometry.h"
#include "framework/Hole.h"
#include "framework/Part.h"
#include "framework/Triplet.h"
#include "model/CoreClasses.h"
#include "parts/RegisterAllParts.h"
#include "platform/MemoryServices.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QMouseEvent>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

namespace
{

constexpr int kStrip = 10; // 5 1/2 inch strip

int Runs()
{
    bool ok = false;
    const int runs = qEnvironmentVariableIntValue("TOLVANE_BENCH_RUNS", &ok);
    return ok && runs > 0 ? runs : 21;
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

double MedianOf(std::vector<double> times)
{
    std::sort(times.begin(), times.end());
    return times.empty() ? -1 : times[times.size() / 2];
}

// Milliseconds of `run`, the median of the runs (by default
// TOLVANE_BENCH_RUNS); -1 when a run failed.
double Median(const std::function<bool()>& run, int runs = Runs())
{
    std::vector<double> times;
    for (int i = 0; i < runs; ++i)
    {
        QElapsedTimer timer;
        timer.start();
        if (!run())
        {
            std::printf("run failed\n");
            return -1;
        }
        times.push_back(double(timer.nsecsElapsed()) / 1e6);
    }
    return MedianOf(times);
}

void Print(const char* what, double ms)
{
    std::printf("%-58s %9.2f ms\n", what, ms);
}

} // namespace

class CPickBench : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        RegisterCoreClasses();
        RegisterAllParts();
    }

    void PickBesideOneFrame_data()
    {
        QTest::addColumn<int>("parts");
        QTest::addColumn<int>("columns");
        QTest::addColumn<int>("zoomOut");
        // Grids of 5 1/2 inch strips, each zoomed out to fill the window.
        QTest::newRow("2000") << 2000 << 25 << 900;
        // Not in the single run under CTest: the sanitizers make it slow.
        if (Runs() > 1)
            QTest::newRow("10000") << 10000 << 50 << 1900;
    }

    void PickBesideOneFrame()
    {
        QFETCH(int, parts);
        QFETCH(int, columns);
        QFETCH(int, zoomOut);
        SMemoryServices services;
        services.Install();
        auto document = CAppDocument::CreateNew(QStringLiteral("Tolvane1"));
        CModel& model = *document->Model();
        for (int i = 0; i < parts; ++i)
        {
            std::unique_ptr<CPart> part = model.CreatePart(kStrip, false);
            float m[16];
            SetIdentityF(m);
            m[12] = 6.0f * float(i % columns - columns / 2);
            m[13] = 0.75f * float(i / columns - parts / columns / 2);
            part->SetMatrix(m);
            CPart* raw = part.release();
            raw->AddToModel(&model);
            raw->SetBlock(model.GetCurrentBlock());
        }
        {
            CTolvaneView view(document.get());
            view.resize(1024, 768);
            view.show();
            QVERIFY(QTest::qWaitForWindowExposed(&view));
            view.ZoomByPercent(zoomOut, true);
            view.update();
            QVERIFY(WaitForFrame(&view));

            // The strip at the middle of the grid, between its first two
            // holes (in the part's own frame: the strip lies at the origin).
            CPart* middle = nullptr;
            for (const auto& part : model.GetParts())
            {
                float m[16];
                part->GetMatrix(m);
                if (m[12] == 0 && m[13] == 0)
                    middle = part.get();
            }
            QVERIFY(middle && middle->GetHoles().size() > 1);
            const CTriplet a = middle->GetHole(0)->GetPosition();
            const CTriplet b = middle->GetHole(1)->GetPosition();
            double x = 0, y = 0;
            QVERIFY(view.ProjectToWindow(CTriplet((a.x + b.x) / 2, (a.y + b.y) / 2, (a.z + b.z) / 2), x, y));
            const QPoint point{int(x), int(y)};
            QVERIFY(view.Pick(&point, 0));
            QCOMPARE(model.CountSelected(&view), 1);

            // In turns, so that the machine's load weighs on both alike.
            std::vector<double> clicks, frames;
            for (int i = 0, runs = Runs(); i < runs; ++i)
            {
                clicks.push_back(Median([&] { return view.Pick(&point, 0); }, 1));
                frames.push_back(Median(
                    [&]
                    {
                        view.update();
                        return WaitForFrame(&view);
                    },
                    1));
            }
            const double click = MedianOf(clicks);
            const double frame = MedianOf(frames);
            // A left drag over a tenth of the window with no interaction
            // mode: the band selects the parts in it. The clock makes each
            // release late enough to count as a drag.
            view.ToggleInteractionMode(CRenderState::kRotateSceneMode);
            int64_t now = 0;
            view.SetClock([&now] { return now += 1000; });
            const double side = std::sqrt(0.1);
            const QPointF from(view.width() * (1 - side) / 2, view.height() * (1 - side) / 2);
            const QPointF to(view.width() * (1 + side) / 2, view.height() * (1 + side) / 2);
            const double band = Median(
                [&]
                {
                    QMouseEvent press(QEvent::MouseButtonPress, from, view.mapToGlobal(from), Qt::LeftButton,
                                      Qt::LeftButton, Qt::NoModifier);
                    QApplication::sendEvent(&view, &press);
                    QMouseEvent move(QEvent::MouseMove, to, view.mapToGlobal(to), Qt::NoButton,
                                     Qt::LeftButton, Qt::NoModifier);
                    QApplication::sendEvent(&view, &move);
                    QMouseEvent release(QEvent::MouseButtonRelease, to, view.mapToGlobal(to), Qt::LeftButton,
                                        Qt::NoButton, Qt::NoModifier);
                    QApplication::sendEvent(&view, &release);
                    const int selected = model.CountSelected(&view);
                    return selected > 0 && selected < parts;
                });
            const std::string size = std::to_string(parts);
            Print(("click pick on a model of " + size + " parts").c_str(), click);
            Print(("band pick over a tenth of the window (with its selection)"), band);
            Print("  bound: one frame of the same model", frame);
            std::printf("%-58s %9.3f (goal 0.05)\n", "  click / frame", click / frame);
            std::printf("%-58s %9.3f (goal 0.2)\n", "  band / frame", band / frame);
        }
        InstallServices({});
    }
};

TOLVANE_QTEST_MAIN(CPickBench)
#include "PickBench.moc"
