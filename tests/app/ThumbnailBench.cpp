// Rendering every catalogue thumbnail offscreen, printed beside the bounds it
// should approach, measured in the same run:
// - building the same parts in a model without drawing them;
// - as many empty pictures cleared and read back from an offscreen
//   framebuffer of the thumbnails' size.
// Indexes whose family is not registered yet are passed over quickly; the
// figure per thumbnail counts only those drawn (medians of TOLVANE_BENCH_RUNS
// passes, 5 when unset). Then each part's thumbnail beside one draw of the
// same part already built (its display lists made and called once, as the
// thumbnail draws it), the two run by turns and each taken as the median of
// its runs; per catalogue category their ratio, the worst class's, and how
// many classes pass two and three times one draw (the bound: none over
// three; a class over two is measured again with more runs). A part's first thumbnail, which pays its class's
// once-only costs, is reported apart. Run under a display (Xvfb).

#include "AppTestMain.h"

#include "app/PartThumbnails.h"
#include "framework/Catalogue.h"
#include "framework/CompositePart.h"
#include "framework/Part.h"
#include "model/Model.h"
#include "parts/RegisterAllParts.h"
#include "platform/MemoryServices.h"

#include <QElapsedTimer>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFramebufferObject>

#include <GL/gl.h>
#include <GL/glu.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace
{

int Runs()
{
    bool ok = false;
    const int runs = qEnvironmentVariableIntValue("TOLVANE_BENCH_RUNS", &ok);
    return ok && runs > 0 ? runs : 5;
}

// Runs of each part in the comparison with one draw (TOLVANE_BENCH_REPEATS,
// 5 when unset).
int Repeats()
{
    bool ok = false;
    const int repeats = qEnvironmentVariableIntValue("TOLVANE_BENCH_REPEATS", &ok);
    return ok && repeats > 0 ? repeats : 5;
}

double MedianOf(std::vector<double> times)
{
    std::sort(times.begin(), times.end());
    const size_t n = times.size();
    return n % 2 ? times[n / 2] : (times[n / 2 - 1] + times[n / 2]) / 2;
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
    return MedianOf(times);
}

// Every catalogue part, or those whose part numbers TOLVANE_BENCH_PARTS
// lists (separated by commas), to look at a few classes closely.
std::vector<int> CatalogueParts()
{
    const QStringList only = qEnvironmentVariable("TOLVANE_BENCH_PARTS").split(u',', Qt::SkipEmptyParts);
    std::vector<int> indexes;
    for (int i = 0; i < kCatalogueSize; ++i)
        if (CModel::IsCataloguePart(i) &&
            (only.isEmpty() || only.contains(QString::fromStdU16String(GetCatalogueText(i, 1)))))
            indexes.push_back(i);
    return indexes;
}

// Frees the part's lists and its pieces', so that its next draw makes them again.
void InvalidateAll(CPart& part)
{
    part.Invalidate();
    if (auto* composite = dynamic_cast<CCompositePart*>(&part))
        for (const auto& piece : composite->GetSubParts())
            InvalidateAll(*piece);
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

    void CompareEachThumbnailWithOneDraw()
    {
        const std::vector<int> parts = CatalogueParts();
        CModel model;
        CBitmapManager thumbnails([&model] { return &model; });
        CBitmapManager::CImageList images;
        thumbnails.AttachImageList(&images);
        thumbnails.UpdateColours(model.GetColours());

        QOpenGLContext context;
        QOffscreenSurface surface;
        QVERIFY(context.create());
        surface.setFormat(context.format());
        surface.create();

        struct SFamily
        {
            int classes = 0;
            double thumbnails = 0, draws = 0, builds = 0, firsts = 0;
            double worst = 0;
            int worstIndex = -1;
            int overTwo = 0, overThree = 0;
        };
        std::map<int, SFamily> families;
        SFamily all;
        constexpr double kBound = 3.0;
        const int repeats = Repeats();
        for (int index : parts)
        {
            // The first thumbnail of a class pays what its class does once
            // in the program (a mesh's edge flags, tables made on first
            // use): reported apart, not set against the bound.
            QPixmap picture;
            QElapsedTimer firstTimer;
            firstTimer.start();
            if (!thumbnails.RenderThumbnail(index, picture))
                continue;
            const double first = double(firstTimer.nsecsElapsed()) / 1e6;

            QVERIFY(context.makeCurrent(&surface));
            QOpenGLFramebufferObject buffer(CBitmapManager::kThumbnailSize, CBitmapManager::kThumbnailSize,
                                            QOpenGLFramebufferObject::Depth);
            CModel scratch;
            std::unique_ptr<CPart> part = scratch.CreatePart(index, false);
            QVERIFY(part != nullptr);
            CRenderState state;
            bool ok = true;
            auto draw = [&]
            {
                // Made current untimed: the thumbnail's own switch to its
                // context and back is part of the thumbnail.
                ok = context.makeCurrent(&surface) && buffer.bind() && ok;
                glViewport(0, 0, CBitmapManager::kThumbnailSize, CBitmapManager::kThumbnailSize);
                glMatrixMode(GL_PROJECTION);
                glLoadIdentity();
                gluPerspective(10.0, 1.0, 0.1, 400.0);
                glMatrixMode(GL_MODELVIEW);
                glLoadIdentity();
                part->PlaceForThumbnail();
                glRotatef(40.0f, 1.0f, 0.0f, 0.0f);
                glRotatef(40.0f, 0.0f, 1.0f, 0.0f);
                glEnable(GL_DEPTH_TEST);
                InvalidateAll(*part);
                scratch.FlushDisplayLists();
                QElapsedTimer timer;
                timer.start();
                glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
                part->DrawCached(state);
                glFinish();
                return double(timer.nsecsElapsed()) / 1e6;
            };
            auto thumbnail = [&]
            {
                QElapsedTimer timer;
                timer.start();
                const bool drawn = thumbnails.RenderThumbnail(index, picture);
                const double ms = double(timer.nsecsElapsed()) / 1e6;
                ok = drawn && ok;
                return ms;
            };
            auto build = [&]
            {
                QElapsedTimer timer;
                timer.start();
                CModel other;
                std::unique_ptr<CPart> built = other.CreatePart(index, false);
                return double(timer.nsecsElapsed()) / 1e6;
            };
            // Interleaved, so that a busy spell of the machine falls on both
            // sides alike; medians, so that a single spell does not count.
            // A class over twice one draw is looked at again with more
            // runs: one run of each is only a first look.
            std::vector<double> thumbnailTimes, drawTimes, buildTimes;
            auto measure = [&](int runs)
            {
                for (int r = 0; r < runs; ++r)
                {
                    thumbnailTimes.push_back(thumbnail());
                    drawTimes.push_back(draw());
                    buildTimes.push_back(build());
                }
                return MedianOf(thumbnailTimes) / std::max(MedianOf(drawTimes), 1e-6);
            };
            double ratio = measure(repeats);
            if (ratio > 2)
                ratio = measure(2 * repeats);
            QVERIFY(ok);
            const double thumbnailTime = MedianOf(thumbnailTimes), drawTime = MedianOf(drawTimes),
                         buildTime = MedianOf(buildTimes);

            QVERIFY(context.makeCurrent(&surface));
            InvalidateAll(*part);
            scratch.FlushDisplayLists();
            part.reset();
            buffer.release();
            context.doneCurrent();

            for (SFamily* family : {&families[GetCatalogueCategory(index)], &all})
            {
                ++family->classes;
                family->thumbnails += thumbnailTime;
                family->draws += drawTime;
                family->builds += buildTime;
                family->firsts += first;
                if (ratio > family->worst)
                {
                    family->worst = ratio;
                    family->worstIndex = index;
                }
                if (ratio > 2)
                    ++family->overTwo;
                if (ratio > kBound)
                    ++family->overThree;
            }
            if (ratio > 2)
                std::printf("  %.2f times: %s, thumbnail %.3f ms, one draw %.3f ms, building it %.3f ms, "
                            "first thumbnail %.3f ms\n",
                            ratio, QString::fromStdU16String(GetCatalogueText(index, 1)).toUtf8().constData(),
                            thumbnailTime, drawTime, buildTime, first);
        }
        std::printf("medians of %d or %d interleaved runs of each part's thumbnail and one draw\n", repeats,
                    3 * repeats);
        auto print = [&](const char* what, int category, const SFamily& f)
        {
            std::printf("%-10s %3d: %4d classes, thumbnails %8.1f ms, one draw each %8.1f ms, ratio %5.2f "
                        "(building the parts %7.1f ms, first thumbnails %8.1f ms); worst %6.2f (%s), "
                        "over twice: %d, over %.0f times: %d (bound 0)\n",
                        what, category, f.classes, f.thumbnails, f.draws,
                        f.thumbnails / std::max(f.draws, 1e-6), f.builds, f.firsts, f.worst,
                        QString::fromStdU16String(GetCatalogueText(f.worstIndex, 1)).toUtf8().constData(),
                        f.overTwo, kBound, f.overThree);
        };
        for (const auto& [category, family] : families)
            print("category", category, family);
        print("catalogue", 0, all);
        QVERIFY(all.classes > 0);
    }

private:
    SMemoryServices m_services;
};

TOLVANE_QTEST_MAIN(CThumbnailBench)
#include "ThumbnailBench.moc"
