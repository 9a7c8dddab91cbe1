/*
 * Checks the OpenGL view in a shown window: the context it gets, the colour it clears to, its
 * conversion to device pixels, and when a message raised during painting appears. The tests size
 * and show a view, wait until it is exposed, then grab the framebuffer, which forces a paint.
 * Settings go through the services installed for each test, and are written before the view is
 * created.
 */
#include "AppTestMain.h"
#include "AppTestSupport.h"

#include "app/GLView.h"
#include "app/QtMessages.h"
#include "platform/MemoryServices.h"
#include "platform/ProfileTable.h"

#include <QImage>
#include <QOpenGLContext>

namespace
{

// A view that asks for a message box while it paints, as a drawing error
// would.
class CComplainingView : public CGLView
{
public:
    using CGLView::CGLView;
    // Set before show(), since each paint goes through it.
    CQtMessages* m_messages = nullptr;

protected:
    void RenderScene() override
    {
        CGLView::RenderScene();
        m_messages->Show(0, u"drawing failed", MessageButtons::ok);
    }
};

QColor CentrePixel(const QImage& image)
{
    return image.pixelColor(image.width() / 2, image.height() / 2);
}

} // namespace

// Run once at scale 1 and once with QT_SCALE_FACTOR=2.
class CGLViewTest : public QObject
{
    Q_OBJECT

private slots:
    void init() { m_services.Install(); }
    void cleanup() { m_services.Remove(); }

    void ContextHasTheProgramsFormat()
    {
        CGLView view;
        view.resize(64, 48);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        view.grabFramebuffer();
        QVERIFY(view.context() && view.context()->isValid());
        const QSurfaceFormat format = view.context()->format();
        QVERIFY(format.depthBufferSize() >= 24);
        // Qt reports -1 when no sample count is set, so both -1 and 0 mean no multisampling.
        QVERIFY(format.samples() <= 0);
        QVERIFY(format.profile() != QSurfaceFormat::CoreProfile);
        QVERIFY(QCoreApplication::testAttribute(Qt::AA_ShareOpenGLContexts));
    }

    void ClearsToTheBackgroundColourInDevicePixels()
    {
        CProfileTable::SetInt(EProfileValue::background, 1);
        CProfileTable::SetInt(EProfileValue::backgroundColour, 0x204080); // blue 0x20, green 0x40, red 0x80
        CGLView view;
        view.resize(64, 48);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        const qreal ratio = view.devicePixelRatioF();
        if (qEnvironmentVariableIsSet("QT_SCALE_FACTOR"))
            QCOMPARE(ratio, qEnvironmentVariable("QT_SCALE_FACTOR").toDouble());
        QCOMPARE(view.DeviceWidth(), qRound(64 * ratio));
        QCOMPARE(view.DeviceHeight(), qRound(48 * ratio));
        // Fractions are cut off, not rounded: at scale 1 the point becomes 10, 20, and at scale 2
        // it becomes 21, 40.
        QCOMPARE(view.ToDevice(QPointF(10.5, 20)), QPoint(int(10.5 * ratio), int(20 * ratio)));
        const QImage picture = view.grabFramebuffer();
        QCOMPARE(picture.size(), QSize(view.DeviceWidth(), view.DeviceHeight()));
        QCOMPARE(CentrePixel(picture), QColor(0x80, 0x40, 0x20));
        // At scale 2 the picture is 128 by 96, so this is pixel 127, 95, which a fill of only the
        // logical 64 by 48 would miss.
        QCOMPARE(picture.pixelColor(picture.width() - 1, picture.height() - 1), QColor(0x80, 0x40, 0x20));
    }

    void WithoutBackgroundClearsToTheWindowColour()
    {
        CGLView view;
        view.resize(32, 32);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        QVERIFY(!view.ShowsBackground());
        QCOMPARE(CentrePixel(view.grabFramebuffer()), view.palette().color(QPalette::Base));
    }

    void MessageAskedWhilePaintingShowsAfterThePaint()
    {
        CQtMessages messages;
        int shown = 0;
        bool whilePainting = false;
        messages.SetPresenter(
            [&](const CQtMessages::SRequest&)
            {
                // Keeps an earlier true, so a single call during a paint fails the test even if
                // later calls come outside one.
                whilePainting = whilePainting || CQtMessages::IsPainting();
                ++shown;
                return MessageAnswer::ok;
            });
        // Declared after messages, so the view is destroyed first and its pointer stays valid
        // throughout its life.
        CComplainingView view;
        view.m_messages = &messages;
        view.resize(32, 32);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        view.grabFramebuffer();
        // The held message needs the event loop to run before it reaches the presenter, hence the
        // polling.
        QTRY_VERIFY(shown > 0);
        QVERIFY(!whilePainting);
    }

private:
    CTestServices m_services;
};

TOLVANE_QTEST_MAIN(CGLViewTest)
#include "GLViewTest.moc"
