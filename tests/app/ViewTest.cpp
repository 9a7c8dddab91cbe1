/*
 * Tests the 3D view's camera, mouse and wheel handling, drawing, and its ties to the profile and
 * the document. Most tests make a document and put a bare CTolvaneView on it, send it Qt events or
 * call it directly, then read the render state, the camera history or the pixels of a frame; two
 * build a whole main frame for the status panes and the command table, and the fold and trackball
 * arithmetic is also tested without any view. A view is declared after its document so that it is
 * destroyed first. Mouse positions are sent in logical pixels while the camera works in device
 * pixels, so expected values are scaled by the device pixel ratio.
 */
#include "AppTestMain.h"
#include "AppTestSupport.h"

#include "app/AppDocument.h"
#include "app/Camera.h"
#include "app/ChildFrame.h"
#include "app/CommandTable.h"
#include "app/MainFrame.h"
#include "app/TolvaneSplitterWnd.h"
#include "app/TolvaneView.h"
#include "framework/DisplayListRegistry.h"
#include "framework/Geometry.h"
#include "framework/Part.h"
#include "framework/Triplet.h"
#include "model/CoreClasses.h"
#include "model/TolvaneDoc.h"
#include "model/Unit.h"
#include "model/ViewPoint.h"
#include "model/ViewPoints.h"
#include "model/ViewStack.h"
#include "platform/MemoryServices.h"
#include "platform/ProfileTable.h"
#include "resources/CommandIds.h"
#include "tests/support/TestParts.h"

#include <QLabel>
#include <QMouseEvent>
#include <QWheelEvent>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <limits>

// Before its first use as a test column type.
Q_DECLARE_METATYPE(SViewRect)

namespace
{

using CMatrix = std::array<double, 16>;

// Returns a copy, so a test can hold on to the projection from before an action and compare it
// with the one after.
CMatrix Projection(CTolvaneView& view)
{
    CMatrix m;
    std::memcpy(m.data(), view.GetRenderState().m_projection, sizeof(double) * 16);
    return m;
}

// A new view's stored projection equals this: it holds the zoom and pan applied so far, and at the
// start there are none.
CMatrix Identity()
{
    CMatrix m;
    SetIdentityD(m.data());
    return m;
}

// The tolerance is absolute, which suits these matrices because their elements are around one in
// size.
bool Near(const CMatrix& a, const CMatrix& b)
{
    for (int i = 0; i < 16; ++i)
        if (std::abs(a[size_t(i)] - b[size_t(i)]) > 1e-9)
            return false;
    return true;
}

// A window point (device pixels, y down) as the stored projection maps it:
// normalised device x and y.
QPointF MapWindowPoint(const CMatrix& p, double x, double y, int width, int height)
{
    // In a window of 400 x 300, the point (100, 75) becomes (-0.5, 0.5): x runs from -1 at the
    // left to 1 at the right, and y is flipped so that the top is 1.
    const double nx = 2 * x / width - 1;
    const double ny = 1 - 2 * y / height;
    // The matrix is column-major, so elements 3, 7 and 15 form the row for w. The point is taken
    // at z = 0, which is why the third column is left out.
    const double w = p[3] * nx + p[7] * ny + p[15];
    return QPointF((p[0] * nx + p[4] * ny + p[12]) / w, (p[1] * nx + p[5] * ny + p[13]) / w);
}

// button is the one that changed and buttons are those held afterwards, so a move passes NoButton
// for the first and a release NoButton for the second. sendEvent delivers at once: when this
// returns, the widget has handled the event and the state can be checked.
void SendMouse(QWidget* widget, QEvent::Type type, QPoint logical, Qt::MouseButton button,
               Qt::MouseButtons buttons)
{
    QMouseEvent event(type, QPointF(logical), widget->mapToGlobal(QPointF(logical)), button, buttons,
                      Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

// A drag long enough not to count as a click.
void Drag(QWidget* widget, QPoint from, QPoint to, Qt::MouseButton button)
{
    SendMouse(widget, QEvent::MouseButtonPress, from, button, button);
    SendMouse(widget, QEvent::MouseMove, to, Qt::NoButton, button);
    // The view tells a drag from a click by how long the button was down, so the release has to
    // come later than the click limit; the extra 40 ms give a margin.
    QTest::qWait(int(CTolvaneView::kClickMilliseconds) + 40);
    SendMouse(widget, QEvent::MouseButtonRelease, to, button, Qt::NoButton);
}

// Sends the turn as an angle delta with no pixel delta, at the middle of the widget. In Qt's units
// 120 is one notch of an ordinary wheel, and a positive value turns away from the user.
void Wheel(QWidget* widget, int delta)
{
    const QPointF centre(widget->width() / 2.0, widget->height() / 2.0);
    QWheelEvent event(centre, widget->mapToGlobal(centre), QPoint(), QPoint(0, delta), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(widget, &event);
}

CPart* AddStrip(CModel& model, float x = 0)
{
    std::unique_ptr<CPart> part = model.CreatePart(0, false);
    float m[16];
    SetIdentityF(m);
    // Element 12 is the x translation of a column-major matrix.
    m[12] = x;
    part->SetMatrix(m);
    // The part is released because the model owns it once it is added; the raw pointer returned is
    // good only as long as the part stays in the model.
    CPart* raw = part.release();
    raw->AddToModel(&model);
    raw->SetBlock(model.GetCurrentBlock());
    return raw;
}

// The pixels of a fresh frame that are not the background.
int DrawnPixels(CTolvaneView& view)
{
    // Grabbing renders a new frame, so calling this also makes the view apply pending camera
    // moves; some tests call it for that alone and ignore the count.
    const QImage frame = view.grabFramebuffer();
    const QColor background = view.palette().color(QPalette::Base);
    int count = 0;
    for (int y = 0; y < frame.height(); ++y)
        for (int x = 0; x < frame.width(); ++x)
            if (frame.pixelColor(x, y) != background)
                ++count;
    return count;
}

} // namespace

// Run once at scale 1 and once with QT_SCALE_FACTOR=2: window points given
// to the camera are device pixels.
class CViewTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        RegisterCoreClasses();
        RegisterTestParts();
    }
    void init() { m_services.Install(); }
    // Runs after the test function has returned, so its local views and documents have already
    // closed while the services were still installed.
    void cleanup() { m_services.Remove(); }

    void NewViewTakesTheProfilesDisplaySettings()
    {
        auto document = CAppDocument::CreateNew(QStringLiteral("Tolvane1"));
        {
            // This view lives in a scope of its own because a closing view writes its settings to
            // the profile. Were it still open below, its closing would come after the values set
            // there.
            CTolvaneView view(document.get());
            const uint32_t flags = view.GetRenderState().m_viewFlags;
            QCOMPARE(view.GetRenderMode(), CRenderState::kModeSemiReal);
            // Of the three mouse modes, exactly one is on in a new view: turning the scene.
            QCOMPARE(flags & (CRenderState::kZoomMode | CRenderState::kCentreMode |
                              CRenderState::kRotateSceneMode),
                     CRenderState::kRotateSceneMode);
            QCOMPARE(flags & (CRenderState::kFastDrawing | CRenderState::kOutlineTransparent), 0u);
            QCOMPARE(view.GetRenderState().m_showEngagements, 0);
        }
        // Each value set here differs from what the first view showed, so the second view can only
        // pass by reading the profile: rendering 2 gives the real mode, wireframe gives fast
        // drawing, and outline gives outlined transparent parts.
        CProfileTable::SetInt(EProfileValue::rendering, 2);
        CProfileTable::SetInt(EProfileValue::wireframe, 1);
        CProfileTable::SetInt(EProfileValue::outline, 1);
        CProfileTable::SetInt(EProfileValue::background, 1);
        CTolvaneView view(document.get());
        const uint32_t flags = view.GetRenderState().m_viewFlags;
        QCOMPARE(view.GetRenderMode(), CRenderState::kModeReal);
        QCOMPARE(flags & (CRenderState::kFastDrawing | CRenderState::kOutlineTransparent),
                 CRenderState::kFastDrawing | CRenderState::kOutlineTransparent);
        QCOMPARE(view.GetRenderState().m_showBackground, 1);
    }

    void TheViewClosedLastDecidesTheStoredSettings()
    {
        auto document = CAppDocument::CreateNew(QStringLiteral("Tolvane1"));
        // The order of the two rounds matters. New views start from the stored settings, and the
        // toggles below must turn both options on. The first round ends with 0 stored for them, so
        // the second starts with them off; the other way round, the toggles would switch them off.
        for (bool whiteLast : {true, false})
        {
            auto white = std::make_unique<CTolvaneView>(document.get());
            auto real = std::make_unique<CTolvaneView>(document.get());
            white->SetRenderMode(CRenderState::kModeWhite);
            real->SetRenderMode(CRenderState::kModeReal);
            real->ToggleFastDrawing();
            real->ToggleOutlinedTransparent();
            // With whiteLast, real closes here and white then stores 1, 0 and 0; the second reset
            // of real finds it empty and does nothing. Otherwise white closes first and real
            // stores 2, 1 and 1.
            if (whiteLast)
                real.reset();
            white.reset();
            real.reset();
            QCOMPARE(CProfileTable::GetInt(EProfileValue::rendering), whiteLast ? 1 : 2);
            QCOMPARE(CProfileTable::GetInt(EProfileValue::wireframe), whiteLast ? 0 : 1);
            QCOMPARE(CProfileTable::GetInt(EProfileValue::outline), whiteLast ? 0 : 1);
        }
    }

    void OpensOnTheDefaultViewpointOrTheInitialCamera()
    {
        auto document = CAppDocument::CreateNew(QStringLiteral("Tolvane1"));
        {
            CTolvaneView view(document.get());
            // Without a "Default" viewpoint: the initial camera, and the
            // history holds the camera from before the reset.
            const CRenderState& state = view.GetRenderState();
            // The starting distance is held as a pending move, read here before a frame has been
            // drawn; the history entry below still shows the earlier camera, at z -40.
            QCOMPARE(state.m_pendingMoveZ, 80.0f);
            QVERIFY(Near(Projection(view), Identity()));
            QCOMPARE(view.GetViewStack().GetCount(), size_t(1));
            QCOMPARE(view.GetViewStack().GetCurrent()->GetModelView()[14], -40.0f);

            // Two values that a fresh camera does not have, one in each matrix, so that the next
            // view can be seen to take both from the stored viewpoint.
            view.GetRenderState().m_modelView[12] = 3;
            view.GetRenderState().m_projection[0] = 2;
            view.OnSetDefaultViewpoint();
            // The default viewpoint is kept in the document, so setting it is a change to save.
            QVERIFY(document->IsModified());
        }
        CTolvaneView view(document.get());
        QCOMPARE(view.GetRenderState().m_modelView[12], 3.0f);
        QCOMPARE(view.GetRenderState().m_projection[0], 2.0);
        // A stored viewpoint is taken as it is, without the initial camera's move on top.
        QCOMPARE(view.GetRenderState().m_pendingMoveZ, 0.0f);
        QCOMPARE(view.GetViewStack().GetCount(), size_t(1));
    }

    // The window is 400 x 300. A band of the window's own size and place has nothing to change,
    // and one without height is ignored. The centred half measures 200 x 150 and doubles the
    // picture, the shifted one keeps the window's size and only pans, and the larger one, 800 x
    // 600, halves the picture.
    void FoldingABandMakesItFillTheWindow_data()
    {
        QTest::addColumn<SViewRect>("band");
        QTest::addColumn<bool>("changes");
        QTest::newRow("zero height") << SViewRect{20, 50, 120, 50} << false;
        QTest::newRow("whole window") << SViewRect{0, 0, 400, 300} << false;
        QTest::newRow("centred half") << SViewRect{100, 75, 300, 225} << true;
        QTest::newRow("shifted") << SViewRect{40, -30, 440, 270} << true;
        QTest::newRow("larger") << SViewRect{-200, -150, 600, 450} << true;
    }
    void FoldingABandMakesItFillTheWindow()
    {
        QFETCH(SViewRect, band);
        QFETCH(bool, changes);
        const int width = 400;
        const int height = 300;
        // Onto a projection that is zoomed already, too: the fold multiplies.
        CMatrix zoomed = Identity();
        // A starting scale of 3 with a shift would expose a fold that overwrote the projection,
        // which the identity alone could not.
        zoomed[0] = zoomed[5] = 3;
        zoomed[12] = 0.5;
        for (const CMatrix& before : {Identity(), zoomed})
        {
            CMatrix after = before;
            FoldBandIntoProjection(after.data(), band, width, height);
            QCOMPARE(!Near(after, before), changes);
        }
        // The corner check below makes sense only for a band that is folded in; one without height
        // cannot be stretched over the window.
        if (!changes)
            return;
        // The band's corners now lie on the window's corners.
        CMatrix after = Identity();
        FoldBandIntoProjection(after.data(), band, width, height);
        // For the centred half, (100, 75) lies at (-0.5, 0.5) before the fold and at (-1, 1) after
        // it, the window's top left corner. The opposite corner, (300, 225), likewise goes to (1,
        // -1).
        const QPointF a = MapWindowPoint(after, band.left, band.top, width, height);
        const QPointF b = MapWindowPoint(after, band.right, band.bottom, width, height);
        QVERIFY(std::abs(a.x() + 1) < 1e-9 && std::abs(a.y() - 1) < 1e-9);
        QVERIFY(std::abs(b.x() - 1) < 1e-9 && std::abs(b.y() + 1) < 1e-9);
    }

    void ZoomRectangleFoldsOnlyWhenItHasAHeight()
    {
        auto document = CAppDocument::CreateNew(QStringLiteral("Tolvane1"));
        CTolvaneView view(document.get());
        view.resize(200, 150);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        const double ratio = view.devicePixelRatioF();

        view.ToggleInteractionMode(CRenderState::kZoomMode);
        // The drag runs level from x 20 to 120, so the band has a width but no height. It zooms
        // nothing and still ends Zoom mode.
        Drag(&view, QPoint(20, 50), QPoint(120, 50), Qt::LeftButton);
        QVERIFY(Near(Projection(view), Identity()));
        // One zoom rectangle, then the scene turns again.
        QVERIFY(view.GetRenderState().m_viewFlags & CRenderState::kRotateSceneMode);
        QVERIFY(!(view.GetRenderState().m_viewFlags & CRenderState::kZoomMode));

        view.ToggleInteractionMode(CRenderState::kZoomMode);
        // Counted after the first drag, so that only the zoom below can account for the added
        // entry.
        const size_t history = view.GetViewStack().GetCount();
        Drag(&view, QPoint(50, 40), QPoint(110, 85), Qt::LeftButton);
        CMatrix expected = Identity();
        // The expected band needs whole device pixels, rounded down as the view does it. At ratio
        // 2 the drag from (50, 40) to (110, 85) becomes the band 100, 80, 220, 170.
        const auto device = [ratio](int v) { return int(std::floor(v * ratio)); };
        FoldBandIntoProjection(expected.data(), SViewRect{device(50), device(40), device(110), device(85)},
                               view.DeviceWidth(), view.DeviceHeight());
        QVERIFY(Near(Projection(view), expected));
        QCOMPARE(view.GetViewStack().GetCount(), history + 1);

        // A quick release is a click: Zoom mode stays and nothing zooms.
        view.ToggleInteractionMode(CRenderState::kZoomMode);
        const CMatrix zoomed = Projection(view);
        // The mouse moves 60 pixels each way, but without a wait between press and release. Time
        // decides here, not distance.
        SendMouse(&view, QEvent::MouseButtonPress, QPoint(30, 30), Qt::LeftButton, Qt::LeftButton);
        SendMouse(&view, QEvent::MouseMove, QPoint(90, 90), Qt::NoButton, Qt::LeftButton);
        SendMouse(&view, QEvent::MouseButtonRelease, QPoint(90, 90), Qt::LeftButton, Qt::NoButton);
        QVERIFY(Near(Projection(view), zoomed));
        QVERIFY(view.GetRenderState().m_viewFlags & CRenderState::kZoomMode);
    }

    void WheelZoomsByNotchesAndEndsZoomMode()
    {
        auto document = CAppDocument::CreateNew(QStringLiteral("Tolvane1"));
        CTolvaneView view(document.get());
        view.resize(200, 150);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));

        // Half a notch: no zoom, but the camera history still gets an entry.
        size_t history = view.GetViewStack().GetCount();
        Wheel(&view, 60);
        QVERIFY(Near(Projection(view), Identity()));
        QCOMPARE(view.GetViewStack().GetCount(), history + 1);

        view.ToggleInteractionMode(CRenderState::kZoomMode);
        Wheel(&view, 120);
        // Only the direction of the zoom is checked, here and for the turn back, so the amount per
        // notch can change without breaking the test.
        QVERIFY(Projection(view)[0] > 1.0);
        QVERIFY(!(view.GetRenderState().m_viewFlags & CRenderState::kZoomMode));
        const double zoomedIn = Projection(view)[0];
        Wheel(&view, -120);
        QVERIFY(Projection(view)[0] < zoomedIn);
    }

    // However far a slider or wheel asks, the zoom's band is computed
    // without wrapping round, and the camera stays finite.
    void ZoomOfAnyPercentStaysFinite()
    {
        auto document = CAppDocument::CreateNew(QStringLiteral("Tolvane1"));
        CTolvaneView view(document.get());
        view.resize(200, 150);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        // Out, far: the picture shrinks, it does not turn over.
        view.ZoomByPercent(16777216, false);
        QVERIFY(Projection(view)[0] > 0.0 && Projection(view)[0] < 1e-3);
        // The calls pile up on one view, each folding into the projection the last one left, so
        // the matrix has to stay finite through the whole sequence and not just for one extreme
        // value. Both ends of the int range are included because integer arithmetic on them would
        // overflow.
        for (int percent : {std::numeric_limits<int>::max(), -16777216, std::numeric_limits<int>::min()})
        {
            view.ZoomByPercent(percent, false);
            const CMatrix projection = Projection(view);
            QVERIFY(
                std::all_of(projection.begin(), projection.end(), [](double v) { return std::isfinite(v); }));
        }
    }

    // How a drag turns the scene depends on how far from the pivot it takes place. At the pivot it
    // tilts about x and y, in the window's corner, 250 pixels away, it only rolls about z, and at
    // about 112 pixels it does some of both. A drag that goes nowhere turns nothing, wherever it
    // is.
    void TrackballTurns_data()
    {
        QTest::addColumn<QPoint>("pivot");
        QTest::addColumn<QPoint>("last");
        QTest::addColumn<QPoint>("to");
        QTest::addColumn<bool>("turnsAboutXY");
        QTest::addColumn<bool>("rolls");
        // Window 400 x 300.
        QTest::newRow("across the pivot")
            << QPoint(200, 150) << QPoint(200, 150) << QPoint(230, 170) << true << false;
        QTest::newRow("far from the pivot")
            << QPoint(200, 150) << QPoint(400, 0) << QPoint(400, 30) << false << true;
        QTest::newRow("half way") << QPoint(200, 150) << QPoint(300, 100) << QPoint(320, 120) << true << true;
        QTest::newRow("no move") << QPoint(200, 150) << QPoint(10, 10) << QPoint(10, 10) << false << false;
    }
    void TrackballTurns()
    {
        QFETCH(QPoint, pivot);
        QFETCH(QPoint, last);
        QFETCH(QPoint, to);
        QFETCH(bool, turnsAboutXY);
        QFETCH(bool, rolls);
        const STrackballTurn turn =
            ComputeTrackballTurn(pivot.x(), pivot.y(), last.x(), last.y(), to.x(), to.y(), 400, 300);
        // Only whether each kind of turn occurs is compared, not its amount or sign.
        QCOMPARE(turn.rotX != 0 || turn.rotY != 0, turnsAboutXY);
        QCOMPARE(turn.rotZ != 0, rolls);
        if (last == pivot)
        {
            // At the pivot the tilt is not weakened by distance, so the angles can be given
            // exactly. A move over the full window height means 180 degrees: 20 pixels down give
            // 12 degrees about x and 30 across give 18 about y. The height divides both, so equal
            // moves turn equally far in either direction.
            QCOMPARE(turn.rotX, 20.0 / 300 * 180);
            QCOMPARE(turn.rotY, 30.0 / 300 * 180);
        }
    }

    void TrackballWithThePivotUnderTheMouseTurnsOnlyAboutXAndY()
    {
        auto document = CAppDocument::CreateNew(QStringLiteral("Tolvane1"));
        CTolvaneView view(document.get());
        view.resize(200, 150);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        // An empty model turns about the origin, in the middle of the window.
        const QPoint centre(100, 75);
        SendMouse(&view, QEvent::MouseButtonPress, centre, Qt::LeftButton, Qt::LeftButton);
        // The press takes the mouse, so that a drag can go on outside the window; the release has
        // to give it back, as checked at the end.
        QVERIFY(view.HasMouseCapture());
        SendMouse(&view, QEvent::MouseMove, centre + QPoint(10, 5), Qt::NoButton, Qt::LeftButton);
        const CRenderState& state = view.GetRenderState();
        const double ratio = view.devicePixelRatioF();
        QCOMPARE(state.m_pendingRotZ, 0.0f);
        // At scale 1 the window is 150 pixels high, so 10 pixels across make 12 degrees and 5 down
        // make 6. At scale 2 the move and the height both double and the angles stay the same.
        QCOMPARE(state.m_pendingRotY, float(10 * ratio / view.DeviceHeight() * 180));
        QCOMPARE(state.m_pendingRotX, float(5 * ratio / view.DeviceHeight() * 180));
        // Taken after the move, so the one new entry comes from ending the drag.
        const size_t history = view.GetViewStack().GetCount();
        // A shorter press would count as a click.
        QTest::qWait(int(CTolvaneView::kClickMilliseconds) + 40);
        SendMouse(&view, QEvent::MouseButtonRelease, centre + QPoint(10, 5), Qt::LeftButton, Qt::NoButton);
        QVERIFY(!view.HasMouseCapture());
        QCOMPARE(view.GetViewStack().GetCount(), history + 1);
    }

    void MiddleDragPansByTheMouseMove()
    {
        auto document = CAppDocument::CreateNew(QStringLiteral("Tolvane1"));
        CTolvaneView view(document.get());
        view.resize(200, 150);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        const int width = view.DeviceWidth();
        const int height = view.DeviceHeight();
        const double ratio = view.devicePixelRatioF();
        SendMouse(&view, QEvent::MouseButtonPress, QPoint(50, 50), Qt::MiddleButton, Qt::MiddleButton);
        // Two moves in different directions, (20, -10) and then (10, 20), add up to (30, 10). A
        // pan that measured each move from the press point instead of the last position would end
        // up elsewhere.
        SendMouse(&view, QEvent::MouseMove, QPoint(70, 40), Qt::NoButton, Qt::MiddleButton);
        SendMouse(&view, QEvent::MouseMove, QPoint(80, 60), Qt::NoButton, Qt::MiddleButton);
        SendMouse(&view, QEvent::MouseButtonRelease, QPoint(80, 60), Qt::MiddleButton, Qt::NoButton);
        // What was under the press point is under the release point.
        const QPointF moved = MapWindowPoint(Projection(view), 50 * ratio, 50 * ratio, width, height);
        const QPointF expected = MapWindowPoint(Identity(), 80 * ratio, 60 * ratio, width, height);
        QVERIFY2(std::abs(moved.x() - expected.x()) < 1e-9 && std::abs(moved.y() - expected.y()) < 1e-9,
                 qPrintable(QStringLiteral("%1 %2").arg(moved.x()).arg(moved.y())));
    }

    void OneSelectedNutShowsInThePartPane()
    {
        CMainFrame frame;
        QVERIFY(frame.Create([] { return 24; }));
        CAppDocument* document = frame.NewDocument();
        auto* view = qobject_cast<CTolvaneView*>(frame.FindActiveView());
        QVERIFY(view);
        CModel* model = document->Model();
        QVERIFY(model->AddPart(view, CModel::kNut));
        QCOMPARE(model->GetPartCount(), size_t(1));
        CPart* nut = model->GetParts().front().get();
        model->Select(view, nut, 1);
        // The panes get their text in the idle update, which the test calls by hand after each
        // change of selection.
        frame.OnIdleUpdate();
        QCOMPARE(frame.PartPane()->text(), QStringLiteral("37a - Nut"));
        QCOMPARE(frame.BlockPane()->text(), QStringLiteral("Default"));
        QCOMPARE(frame.PartsDrawnPane()->text(), QStringLiteral("1"));
        model->Select(view, nullptr, 0);
        frame.OnIdleUpdate();
        QCOMPARE(frame.PartPane()->text(), QString());
        QCOMPARE(frame.BlockPane()->text(), QString());
    }

    // Display lists are kept per document, not per view: the first view to draw a part compiles
    // them and a later one finds them ready.
    void ViewsOfADocumentDrawWithTheSameLists()
    {
        auto document = CAppDocument::CreateNew(QStringLiteral("Tolvane1"));
        AddStrip(*document->Model());
        CDisplayListRegistry& lists = document->Doc().GetDisplayListRegistry();
        CTolvaneView first(document.get());
        first.resize(200, 150);
        first.show();
        QVERIFY(QTest::qWaitForWindowExposed(&first));
        const int drawn = DrawnPixels(first);
        // Without this, two blank frames would pass the comparison below.
        QVERIFY(drawn > 100);
        const size_t compiled = lists.GetCount();
        QVERIFY(compiled > 0);

        CTolvaneView second(document.get());
        second.resize(200, 150);
        second.show();
        QVERIFY(QTest::qWaitForWindowExposed(&second));
        // The same window size and the same starting camera make the pixel counts comparable.
        QCOMPARE(DrawnPixels(second), drawn);
        // An unchanged count shows that drawing in the second view compiled nothing new.
        QCOMPARE(lists.GetCount(), compiled);
    }

    // What the handles' hit tests use: window points and pixel colours of
    // the frame shown, in device pixels.
    void PointsAndPixelsOfTheFrameShown()
    {
        // The profile has to be set before the view is made, since the view takes its display
        // settings from it when constructed.
        CProfileTable::SetInt(EProfileValue::background, 1);
        // The three bytes differ, so a colour read back with its channels swapped would not match.
        CProfileTable::SetInt(EProfileValue::backgroundColour, 0x204080);
        auto document = CAppDocument::CreateNew(QStringLiteral("Tolvane1"));
        AddStrip(*document->Model());
        CTolvaneView view(document.get());
        view.resize(200, 150);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        // A frame must be drawn first, as the points and pixels below are those of the frame
        // shown.
        QVERIFY(DrawnPixels(view) > 0);

        double x = 0, y = 0;
        QVERIFY(view.ProjectToWindow(CTriplet(0, 0, 0), x, y));
        QCOMPARE(int(x), view.DeviceWidth() / 2);
        QCOMPARE(int(y), view.DeviceHeight() / 2);
        // Between two holes of the strip, and beside it.
        QVERIFY(view.ProjectToWindow(CTriplet(0.25, 0, 0), x, y));
        QVERIFY(view.ReadPixelColour(int(x), int(y)) != 0x204080u);
        QCOMPARE(view.ReadPixelColour(1, 1), 0x204080u);
        // The last valid pixel is one less than the size in each direction.
        QCOMPARE(view.ReadPixelColour(view.DeviceWidth() - 1, view.DeviceHeight() - 1), 0x204080u);

        CTriplet back;
        // The way back: the middle of the window leads to the model's x and y of zero. The depth
        // found there is not checked.
        QVERIFY(view.WindowToModel(view.DeviceWidth() / 2, view.DeviceHeight() / 2, back));
        QVERIFY(std::abs(back.x) < 1e-3 && std::abs(back.y) < 1e-3);
    }

    // A part placed by a number that is not finite (one made in memory; a
    // file that holds one is refused) does not turn the camera into NaN: the
    // view keeps a finite camera, and once the part is gone good parts show.
    void ACameraThatIsNotFiniteIsNeverKept()
    {
        auto document = CAppDocument::CreateNew(QStringLiteral("Tolvane1"));
        CModel* model = document->Model();
        // The value becomes the x translation in the part's matrix, so anything computed from the
        // part's position is NaN as well.
        CPart* bad = AddStrip(*model, std::numeric_limits<float>::quiet_NaN());
        CTolvaneView view(document.get());
        view.resize(200, 150);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        // Looks the camera up afresh on each call and tests all 16 elements, since a single NaN
        // spreads to the others with the next multiplication.
        const auto cameraIsFinite = [&view]
        {
            const float* camera = view.GetRenderState().m_modelView;
            return std::all_of(camera, camera + 16, [](float v) { return std::isfinite(v); });
        };
        // Called to make the view draw and so work out its camera; how the bad part itself is
        // drawn does not matter.
        DrawnPixels(view);
        QVERIFY(cameraIsFinite());
        // A pending turn makes the next frame compute a new camera while the bad part is still
        // there, a second way for NaN to get in.
        view.GetRenderState().m_pendingRotY = 30;
        DrawnPixels(view);
        QVERIFY(cameraIsFinite());
        // Selected directly in the render state, which is what DeleteSelected goes by for the view
        // it is given. The pointer is not used after that.
        view.GetRenderState().SetPartSelected(bad, 1);
        QVERIFY(model->DeleteSelected(&view));
        AddStrip(*model);
        QVERIFY(DrawnPixels(view) > 0);
        QVERIFY(cameraIsFinite());
    }

    void RemovedPartsAndDeletedUnitsLeaveEveryView()
    {
        auto document = CAppDocument::CreateNew(QStringLiteral("Tolvane1"));
        CModel* model = document->Model();
        CPart* strip = AddStrip(*model);
        CTolvaneView first(document.get());
        CTolvaneView second(document.get());
        // Both views hold the strip in their selected and hidden sets, but the deletion goes
        // through the first alone. The second has to drop it too, since its sets would otherwise
        // keep a pointer to a part no longer in the model.
        for (CTolvaneView* view : {&first, &second})
        {
            view->GetRenderState().SetPartSelected(strip, 1);
            view->GetRenderState().SetHiddenPart(strip, 1);
        }
        QVERIFY(model->DeleteSelected(&first));
        QCOMPARE(model->GetPartCount(), size_t(0));
        for (CTolvaneView* view : {&first, &second})
        {
            QVERIFY(view->GetRenderState().m_selected.empty());
            QVERIFY(view->GetRenderState().m_hidden.empty());
        }

        CUnit* unit = model->NewUnit(u"Crane");
        second.SetCurrentUnit(unit);
        QCOMPARE(second.CurrentUnitName(), QStringLiteral("Crane"));
        // DeleteUnit hands the unit back to its caller, and reset destroys it at once. By then no
        // view may still have it as its current unit.
        model->DeleteUnit(unit).reset();
        QCOMPARE(second.GetCurrentUnit(), nullptr);
        QCOMPARE(second.CurrentUnitName(), QString());
    }

    void UndoKeepsTheFlagsOfTheMoment()
    {
        auto document = CAppDocument::CreateNew(QStringLiteral("Tolvane1"));
        CTolvaneView view(document.get());
        // The reference is used across undo and redo: the flags are restored in place, not in a
        // new render state.
        uint32_t& flags = view.GetRenderState().m_viewFlags;
        view.SetRenderMode(CRenderState::kModeWhite);
        // The step records the view in white mode with the dialog flag off. All that follows, up
        // to the undo, happens after that snapshot.
        document->Doc().BeginUndoStep(257);
        AddStrip(*document->Model());
        view.SetRenderMode(CRenderState::kModeReal);
        flags |= CRenderState::kUnitDialogOpen;
        QVERIFY(document->Undo());
        QCOMPARE(document->Model()->GetPartCount(), size_t(0));
        // The snapshot's render mode comes back; the open dialog stays open.
        QCOMPARE(view.GetRenderMode(), CRenderState::kModeWhite);
        QVERIFY(flags & CRenderState::kUnitDialogOpen);
        // The flag was on when the undo was made, so a redo that simply restored the flags of that
        // time would set it again. It must stay as it is now: off.
        flags &= ~CRenderState::kUnitDialogOpen;
        QVERIFY(document->Redo());
        QCOMPARE(document->Model()->GetPartCount(), size_t(1));
        QVERIFY(!(flags & CRenderState::kUnitDialogOpen));
    }

    void ViewCommandsActOnTheActiveView()
    {
        CMainFrame frame;
        QVERIFY(frame.Create([] { return 24; }));
        frame.show();
        frame.NewDocument();
        auto* view = qobject_cast<CTolvaneView*>(frame.FindActiveView());
        QVERIFY(view);
        QVERIFY(QTest::qWaitForWindowExposed(view));
        CCommandTable& commands = frame.Commands();
        const uint32_t& flags = view->GetRenderState().m_viewFlags;
        const uint32_t modes =
            CRenderState::kZoomMode | CRenderState::kCentreMode | CRenderState::kRotateSceneMode;

        // Fast drawing is independent of the rendering mode, and of the two modes chosen the later
        // one wins.
        commands.Trigger(Cmd::fastDrawing);
        commands.Trigger(Cmd::whiteRendering);
        commands.Trigger(Cmd::realRendering);
        QCOMPARE(view->GetRenderMode(), CRenderState::kModeReal);
        QVERIFY(flags & CRenderState::kFastDrawing);
        commands.Update(commands.Action(Cmd::realRendering));
        QVERIFY(commands.Action(Cmd::realRendering)->isChecked());

        // A command and the exact mouse mode bits expected once it has run.
        struct SStep
        {
            int32_t command;
            uint32_t modes;
        };
        // The steps run in this order on the same view, each starting from the modes the last one
        // left. Centre mode replaces Zoom mode, choosing it a second time leaves no mode at all,
        // and rotating the scene then starts from none.
        for (const SStep& step :
             {SStep{Cmd::zoomMode, CRenderState::kZoomMode},
              SStep{Cmd::centreMode, CRenderState::kCentreMode}, SStep{Cmd::centreMode, 0u},
              SStep{Cmd::rotateSceneMode, CRenderState::kRotateSceneMode}})
        {
            commands.Trigger(step.command);
            QCOMPARE(flags & modes, step.modes);
        }

        commands.Trigger(Cmd::zoomIn);
        QVERIFY(Projection(*view)[0] > 1.0);
        // The zoom added an entry to the camera history, so there is one to go back to. Going back
        // restores the unzoomed projection and makes the next viewpoint available.
        QVERIFY(commands.IsEnabled(Cmd::previousViewpoint));
        commands.Trigger(Cmd::previousViewpoint);
        QVERIFY(Near(Projection(*view), Identity()));
        QVERIFY(commands.IsEnabled(Cmd::nextViewpoint));
        commands.Trigger(Cmd::initialViewpoint);
        // The same pending move as in a newly opened view without a default viewpoint.
        QCOMPARE(view->GetRenderState().m_pendingMoveZ, 80.0f);
    }

private:
    CTestServices m_services;
};

TOLVANE_QTEST_MAIN(CViewTest)
#include "ViewTest.moc"
