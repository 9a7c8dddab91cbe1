// Rendering every catalogue thumbnail offscreen, printed beside the bounds it
// should approach, measured in the same run:
// - building the same parts in a model without drawing them;
// - as many empty pictures cleared and read back from an offscreen
//   framebuffer of the thumbnails' size.
// Indexes whose family is not registered yet are passed over quickly; the
// figure per thumbnail counts only those drawn. Run under a display (Xvfb);
// the figures are medians of a few runs (TOLVANE_BENCH_RUNS, 5 when unset).

#include "AppTestMain.h"

#include "app/PartThumbnails.h"
#include "framework/Part.h"
#include "model/Model.h"
#include "parts/RegisterAllParts.h"
#include "platform/MemoryServices.h"

#include <QElapsedTimer>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFramebufferObject>

#include <GL/gl.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace
{

int Runs()
{
    bool ok = false;
    const int runs = qEnvironmentVariableIntValue("TOLVANE_BENCH_RUNS", &ok);
    return ok && runs > 0 ? runs : 5;
}

double Median(const std::function<void()>& run)
{
    std::vector<double> times;
    for (int i = 0, runs = Runs(); i < runs; ++i)
    {
        QElapsedTimer timer;
        timer.start();
        run();
        times.push_back(double(timer.nsecsElapsed()) / 1e6);
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

std::vector<int> CatalogueParts()
{
    std::vector<int> indexes;
    for (int i = 0; i < kCatalogueSize; ++i)
        if (CModel::IsCataloguePart(i))
            indexes.push_back(i);
    return indexes;
}

void Print(const char* what, double ms)
{
    std::printf("%-58s %9.1f ms\n", what, ms);
}

} // namespace

class CThumbnailBench : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        m_services.Install();
        RegisterAllParts();
    }
    void cleanupTestCase() { InstallServices({}); }

    void RenderEveryThumbnail()
    {
        const std::vector<int> parts = CatalogueParts();
        CModel model;
        int drawn = 0;
        const double all = Median(
            [&]
            {
                CBitmapManager thumbnails([&model] { return &model; });
                CBitmapManager::CImageList images;
                thumbnails.AttachImageList(&images);
                thumbnails.UpdateColours(model.GetColours());
                thumbnails.RenderThumbnails(parts);
                drawn = thumbnails.GetRenderCount();
            });
        QVERIFY(drawn >= 0);

        const double build = Median(
            [&]
            {
                for (int index : parts)
                {
                    CModel scratch;
                    std::unique_ptr<CPart> part = scratch.CreatePart(index, false);
                }
            });

        double empty = -1;
        {
            QOpenGLContext context;
            QOffscreenSurface surface;
            QVERIFY(context.create());
            surface.setFormat(context.format());
            surface.create();
            QVERIFY(context.makeCurrent(&surface));
            QOpenGLFramebufferObject buffer(CBitmapManager::kThumbnailSize, CBitmapManager::kThumbnailSize,
                                            QOpenGLFramebufferObject::Depth);
            QVERIFY(buffer.bind());
            const int pictures = std::max(drawn, 1);
            empty = Median(
                [&]
                {
                    for (int i = 0; i < pictures; ++i)
                    {
                        glClearColor(0.94f, 0.94f, 0.94f, 1.0f);
                        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
                        QImage image = buffer.toImage();
                        Q_UNUSED(image);
                    }
                });
            buffer.release();
            context.doneCurrent();
        }

        std::printf("catalogue parts: %zu, thumbnails drawn: %d (the others have no class yet)\n",
                    parts.size(), drawn);
        Print("render every catalogue thumbnail offscreen", all);
        if (drawn > 0)
            Print("  per thumbnail drawn", all / drawn);
        Print("  bound: build the same parts without drawing", build);
        Print("  bound: clear and read back as many empty pictures", empty);
    }

private:
    SMemoryServices m_services;
};

TOLVANE_QTEST_MAIN(CThumbnailBench)
#include "ThumbnailBench.moc"
