// The view's selection pass on a model of 2,000 parts, each printed beside
// the bound it should approach, measured in the same run: one frame of the
// same model drawn from its display lists.
// - a click pick (the model drawn once in selection mode around one point);
// - a band over the whole model (every part and hole records a hit).
// Run under a display (Xvfb); the figures are medians of a few runs
// (TOLVANE_BENCH_RUNS, 21 when unset).

#include "AppTestMain.h"

#include "app/AppDocument.h"
#include "app/TolvaneView.h"
#include "framework/CoreClasses.h"
#include "framework/Geometry.h"
#include "framework/Part.h"
#include "framework/Triplet.h"
#include "platform/MemoryServices.h"
#include "tests/support/TestParts.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QMouseEvent>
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

// Milliseconds of `run`, the median of the runs; -1 when a run failed.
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
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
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
        RegisterTestParts();
    }

    void PickBesideOneFrame()
    {
        SMemoryServices services;
        services.Install();
        auto document = CAppDocument::CreateNew(QStringLiteral("Tolvane1"));
        CModel& model = *document->Model();
        for (int i = 0; i < kParts; ++i)
        {
            std::unique_ptr<CPart> part = model.CreatePart(0, false);
            float m[16];
            SetIdentityF(m);
            // A grid of 50 columns, as the opening benchmark's model.
            m[12] = 3.0f * float(i % 50) - 75.0f;
            m[13] = 0.75f * float(i / 50) - 15.0f;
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
            // The whole grid in the window: about 160 inches across.
            view.ZoomByPercent(900, true);
            view.update();
            QVERIFY(WaitForFrame(&view));

            // A strip near the middle of the grid, between two holes.
            double x = 0, y = 0;
            QVERIFY(view.ProjectToWindow(CTriplet(0.25, 0, 0), x, y));
            const QPoint point{int(x), int(y)};
            QVERIFY(view.Pick(&point, 0));
            QCOMPARE(model.CountSelected(&view), 1);

            const double frame = Median(
                [&]
                {
                    view.update();
                    return WaitForFrame(&view);
                });
            const double click = Median([&] { return view.Pick(&point, 0); });
            // A left drag over the whole window with no interaction mode:
            // the band selects every part. The clock makes each release late
            // enough to count as a drag.
            view.ToggleInteractionMode(CRenderState::kRotateSceneMode);
            int64_t now = 0;
            view.SetClock([&now] { return now += 1000; });
            const QPointF from(1, 1);
            const QPointF to(view.width() - 2, view.height() - 2);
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
                    return model.CountSelected(&view) == kParts;
                });
            Print("click pick on a model of 2000 parts", click);
            Print("band pick over all 2000 parts (with their selection)", band);
            Print("  bound: one frame of the same model", frame);
        }
        InstallServices({});
    }
};

TOLVANE_QTEST_MAIN(CPickBench)
#include "PickBench.moc"
