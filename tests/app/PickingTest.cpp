#include "AppTestMain.h"
#include "AppTestSupport.h"

#include "app/AppDocument.h"
#include "app/TolvaneView.h"
#include "app/WaitCursor.h"
#include "framework/Geometry.h"
#include "framework/Part.h"
#include "framework/SelectorOwner.h"
#include "framework/Triplet.h"
#include "model/CoreClasses.h"
#include "model/TolvaneDoc.h"
#include "model/ViewStack.h"
#include "platform/MemoryServices.h"
#include "tests/support/TestParts.h"

#include <QElapsedTimer>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QThread>

#include <cmath>
#include <cstring>
#include <vector>

namespace
{

// A view that records the menus the model asks it to show.
class CMenuView : public CTolvaneView
{
public:
    using CTolvaneView::CTolvaneView;

    struct SMenu
    {
        int32_t menuId;
        CPart* part;
    };
    void ShowContextMenu(int32_t menuId, CPart* part, int, int) override
    {
        m_menus.push_back({menuId, part});
    }

    std::vector<SMenu> m_menus;
};

// Strips of five holes (2.5 by 0.5 inches, holes every half inch from the
// middle) in a view of 400 by 240 logical pixels, about 34 pixels to the
// inch, on a clock the test moves.
class CScene
{
public:
    explicit CScene(bool rotateMode = true) : m_document(CAppDocument::CreateNew(QStringLiteral("Tolvane1")))
    {
        m_view = std::make_unique<CMenuView>(m_document.get());
        m_view->SetClock([this] { return m_now; });
        if (!rotateMode)
            m_view->ToggleInteractionMode(CRenderState::kRotateSceneMode);
        m_view->resize(400, 240);
        m_view->show();
    }

    bool Shown() { return QTest::qWaitForWindowExposed(m_view.get()); }

    CPart* AddStrip(float x, float y = 0, float z = 0)
    {
        CModel& model = *m_document->Model();
        std::unique_ptr<CPart> part = model.CreatePart(0, false);
        float m[16];
        SetIdentityF(m);
        m[12] = x;
        m[13] = y;
        m[14] = z;
        part->SetMatrix(m);
        CPart* raw = part.release();
        raw->AddToModel(&model);
        raw->SetBlock(model.GetCurrentBlock());
        m_view->update();
        return raw;
    }

    // Where a model point shows, in the widget's logical pixels.
    QPointF At(double x, double y, double z = 0)
    {
        double wx = 0, wy = 0;
        if (!m_view->ProjectToWindow(CTriplet(x, y, z), wx, wy))
            qFatal("point not projected");
        const double ratio = m_view->devicePixelRatioF();
        return QPointF((wx + 0.5) / ratio, (wy + 0.5) / ratio);
    }

    void Mouse(QEvent::Type type, QPointF at, Qt::MouseButton button, Qt::MouseButtons buttons,
               Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QMouseEvent event(type, at, m_view->mapToGlobal(at), button, buttons, modifiers);
        QApplication::sendEvent(m_view.get(), &event);
    }

    // Press at one point, move to the other and release there `ms` later.
    void Drag(QPointF from, QPointF to, Qt::MouseButton button, int64_t ms,
              Qt::KeyboardModifiers modifiers = Qt::NoModifier, bool move = true)
    {
        Mouse(QEvent::MouseButtonPress, from, button, button, modifiers);
        if (move)
            Mouse(QEvent::MouseMove, to, Qt::NoButton, button, modifiers);
        m_now += ms;
        Mouse(QEvent::MouseButtonRelease, to, button, Qt::NoButton, modifiers);
    }

    void Click(QPointF at, Qt::MouseButton button = Qt::LeftButton,
               Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        Drag(at, at, button, 50, modifiers, false);
    }

    void Key(int key, Qt::KeyboardModifiers modifiers)
    {
        QKeyEvent event(QEvent::KeyPress, key, modifiers);
        QApplication::sendEvent(m_view.get(), &event);
    }

    bool Selected(const CPart* part) { return m_view->GetRenderState().IsPartSelected(part) != 0; }
    size_t SelectedCount() { return m_view->GetRenderState().m_selected.size(); }
    uint32_t& Flags() { return m_view->GetRenderState().m_viewFlags; }
    CModel& Model() { return *m_document->Model(); }
    CMenuView& View() { return *m_view; }

private:
    std::unique_ptr<CAppDocument> m_document;
    std::unique_ptr<CMenuView> m_view;
    int64_t m_now = 1000;
};

} // namespace

// Run once at scale 1 and once with QT_SCALE_FACTOR=2: the pick works in
// device pixels.
class CPickingTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        RegisterCoreClasses();
        RegisterTestParts();
    }
    void init() { m_services.Install(); }
    void cleanup() { m_services.Remove(); }

    void AClickSelectsThePartUnderItAndEmptySpaceDeselects()
    {
        CScene scene;
        CPart* left = scene.AddStrip(-1.6f);
        CPart* right = scene.AddStrip(1.6f);
        QVERIFY(scene.Shown());

        // Straight after a selection change, before any frame: the pick
        // still sees every part, not only the ones queued for redrawing.
        scene.Model().Select(&scene.View(), left, 1);
        scene.Click(scene.At(1.6 + 0.25, 0));
        QVERIFY(scene.Selected(right));
        QVERIFY(!scene.Selected(left));

        scene.Click(scene.At(-1.6 + 0.25, 0), Qt::LeftButton, Qt::ShiftModifier);
        QVERIFY(scene.Selected(left) && scene.Selected(right));

        scene.Click(scene.At(0, 2));
        QCOMPARE(scene.SelectedCount(), size_t(0));
    }

    void TheNearestPartUnderTheClickIsSelected()
    {
        CScene scene;
        std::vector<CPart*> stack;
        // The camera looks down z: the last strip is the nearest.
        for (int i = 0; i < 4; ++i)
            stack.push_back(scene.AddStrip(0, 0, 0.2f * float(i)));
        QVERIFY(scene.Shown());
        scene.Click(scene.At(0.25, 0, 0.6));
        QCOMPARE(scene.SelectedCount(), size_t(1));
        QVERIFY(scene.Selected(stack.back()));
    }

    void ReleaseTimeDecidesBetweenClickAndDrag_data()
    {
        QTest::addColumn<bool>("moved");
        QTest::addColumn<int>("ms");
        QTest::addColumn<bool>("click");
        QTest::newRow("moved, released at once") << true << 0 << true;
        QTest::newRow("moved, released at 225 ms") << true << 225 << true;
        QTest::newRow("moved, released at 226 ms") << true << 226 << false;
        QTest::newRow("not moved, released after 5 s") << false << 5000 << true;
    }
    void ReleaseTimeDecidesBetweenClickAndDrag()
    {
        QFETCH(bool, moved);
        QFETCH(int, ms);
        QFETCH(bool, click);
        // No interaction mode: a drag selects by rectangle. Pressed on the
        // strip, released above it: a click picks empty space there, a drag's
        // band takes in the strip.
        CScene scene(false);
        CPart* strip = scene.AddStrip(0);
        QVERIFY(scene.Shown());
        scene.Drag(scene.At(0.25, 0), scene.At(0.6, 1.5), Qt::LeftButton, ms, Qt::NoModifier, moved);
        QCOMPARE(scene.Selected(strip), !click);
        QVERIFY(!scene.View().HasMouseCapture());
        QVERIFY(scene.View().GetBandRect().IsEmpty());
    }

    void ABandSelectsWhatIsInsideIt()
    {
        CScene scene(false);
        CPart* left = scene.AddStrip(-3.5f);
        CPart* middle = scene.AddStrip(0);
        CPart* right = scene.AddStrip(3.5f);
        QVERIFY(scene.Shown());

        scene.Drag(scene.At(-0.5, 1), scene.At(4, -1), Qt::LeftButton, 400);
        QVERIFY(!scene.Selected(left));
        QVERIFY(scene.Selected(middle) && scene.Selected(right));

        // With Shift the earlier selection stays.
        scene.Drag(scene.At(-4, 1), scene.At(-3, -1), Qt::LeftButton, 400, Qt::ShiftModifier);
        QCOMPARE(scene.SelectedCount(), size_t(3));

        // In Rotate Scene mode a left drag turns the scene instead.
        scene.View().ToggleInteractionMode(CRenderState::kRotateSceneMode);
        scene.Model().Select(&scene.View(), nullptr, 0);
        scene.Drag(scene.At(-4, 1), scene.At(4, -1), Qt::LeftButton, 400);
        QCOMPARE(scene.SelectedCount(), size_t(0));
    }

    void ARightDragSelectsByBandAndTheMenuOpensAtTheRelease()
    {
        CScene scene; // Rotate Scene mode: the right button still bands
        CPart* left = scene.AddStrip(-1.6f);
        CPart* right = scene.AddStrip(1.6f);
        QVERIFY(scene.Shown());
        std::vector<CMenuView::SMenu>& menus = scene.View().m_menus;

        // The press selects the part under it; the menu waits for the release.
        scene.Mouse(QEvent::MouseButtonPress, scene.At(-1.6 + 0.25, 0), Qt::RightButton, Qt::RightButton);
        QVERIFY(scene.Selected(left));
        QVERIFY(menus.empty());
        scene.Mouse(QEvent::MouseButtonRelease, scene.At(-1.6 + 0.25, 0), Qt::RightButton, Qt::NoButton);
        QCOMPARE(menus.size(), size_t(1));
        QCOMPARE(menus.back().part, left);

        // A band over both: the multiple selection's menu.
        scene.Drag(scene.At(-2, 1), scene.At(2, -1), Qt::RightButton, 100);
        QCOMPARE(scene.SelectedCount(), size_t(2));
        QCOMPARE(menus.size(), size_t(2));
        QCOMPARE(menus.back().menuId, CModel::kMultipleSelectionMenuId);
        QCOMPARE(menus.back().part, nullptr);

        // A Ctrl press picks nothing, but its band still selects.
        scene.Model().Select(&scene.View(), left, 1);
        scene.Mouse(QEvent::MouseButtonPress, scene.At(1.6 + 0.25, 0), Qt::RightButton, Qt::RightButton,
                    Qt::ControlModifier);
        QVERIFY(scene.Selected(left) && !scene.Selected(right));
        scene.Mouse(QEvent::MouseMove, scene.At(2, 1), Qt::NoButton, Qt::RightButton, Qt::ControlModifier);
        scene.Mouse(QEvent::MouseButtonRelease, scene.At(2, 1), Qt::RightButton, Qt::NoButton,
                    Qt::ControlModifier);
        QVERIFY(!scene.Selected(left) && scene.Selected(right));
        QCOMPARE(menus.size(), size_t(3));
        QCOMPARE(menus.back().part, right);

        // Nothing selected: the model's menu.
        scene.Click(scene.At(0, 2), Qt::RightButton);
        QCOMPARE(scene.SelectedCount(), size_t(0));
        QCOMPARE(menus.back().menuId, CModel::kModelMenuId);
    }

    // Every hole under the band pushes a record: a model with more than the
    // buffer holds is drawn again into a larger buffer.
    void APickThatOverflowsTheBufferRetries()
    {
        CScene scene(false);
        std::vector<CPart*> stack;
        for (int i = 0; i < 10; ++i)
            stack.push_back(scene.AddStrip(0, 0, 0.1f * float(i)));
        QVERIFY(scene.Shown());
        // Four words hold one record: a part's or a hole's.
        scene.View().SetPickBufferWords(16);

        scene.Drag(scene.At(-2, 1), scene.At(2, -1), Qt::LeftButton, 400);
        QCOMPARE(scene.SelectedCount(), stack.size());

        // The oldest strip records first; the nearest one must win.
        scene.Click(scene.At(0.25, 0, 0.9));
        QCOMPARE(scene.SelectedCount(), size_t(1));
        QVERIFY(scene.Selected(stack.back()));
    }

    // Work that runs on past the wait cursor's delay sends it to the display
    // from the helper thread while the work still runs; the cursor goes
    // with the work.
    void LongWorkShowsTheWaitCursorWhileItRuns()
    {
        CScene scene;
        QVERIFY(scene.Shown());
        {
            const CWaitCursor wait;
            QCOMPARE(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
            QElapsedTimer timer;
            timer.start();
            while (!wait.WasShown() && timer.elapsed() < 20000)
                QThread::msleep(20);
            QVERIFY(wait.WasShown());
            QVERIFY(timer.elapsed() >= CWaitCursor::kShowAfter.count() - 50);
        }
        QVERIFY(!QApplication::overrideCursor());
        // Off: the cursor stays as it is.
        {
            const CWaitCursor off(false);
            QVERIFY(!QApplication::overrideCursor());
        }
        // A pick restores the cursor it set.
        scene.Click(scene.At(0, 0));
        QVERIFY(!QApplication::overrideCursor());
    }

    void InAnEditModeTheClickedObjectTakesTheClick()
    {
        CScene scene;
        CPart* left = scene.AddStrip(-1.6f);
        CPart* right = scene.AddStrip(1.6f);
        QVERIFY(scene.Shown());
        scene.Model().Select(&scene.View(), right, 1);

        // Edit Bending turns into Add Bend; the selection is the mode's.
        scene.Flags() |= 0x20 | CRenderState::kCopyBendingTarget;
        scene.Click(scene.At(-1.6 + 0.25, 0));
        QCOMPARE(scene.Flags() & (CRenderState::kEditModeMask | CRenderState::kCopyBendingTarget), 0x100u);
        QVERIFY(scene.Selected(right) && !scene.Selected(left));

        // A click on nothing ends the mode and selects as usual.
        scene.Click(scene.At(0, 2));
        QCOMPARE(scene.Flags() & CRenderState::kEditModeMask, 0u);
        QCOMPARE(scene.SelectedCount(), size_t(0));
    }

    // The model sees the press before the camera: a press on an arrow of the
    // selected part grabs it and does not turn the scene.
    void ADoubleClickShowsTheArrowsAndTheirDragIsTheModels()
    {
        CScene scene;
        CPart* strip = scene.AddStrip(0);
        QVERIFY(scene.Shown());
        const QPointF at = scene.At(0.25, 0);
        scene.Click(at);
        QVERIFY(scene.Selected(strip));
        scene.Mouse(QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
        scene.Mouse(QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
        scene.Mouse(QEvent::MouseButtonDblClick, at, Qt::LeftButton, Qt::LeftButton);
        scene.Mouse(QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
        QVERIFY(scene.Selected(strip));

        // The arrow along x, found by its colour in the frame shown.
        scene.View().update();
        const QImage frame = scene.View().grabFramebuffer();
        const uint32_t colour = CSelectorOwner::kArrows[0].colour; // 0x00BBGGRR
        const QColor arrow(int(colour & 0xFF), int((colour >> 8) & 0xFF), int((colour >> 16) & 0xFF));
        QPoint found(-1, -1);
        for (int y = 0; y < frame.height() && found.x() < 0; ++y)
            for (int x = 0; x < frame.width(); ++x)
                if (frame.pixelColor(x, y) == arrow)
                {
                    found = QPoint(x, y);
                    break;
                }
        QVERIFY2(found.x() >= 0, "no arrow shown");
        const double ratio = scene.View().devicePixelRatioF();
        const QPointF press((found.x() + 0.5) / ratio, (found.y() + 0.5) / ratio);

        // The trackball would turn the camera and record it in the history.
        CRenderState& state = scene.View().GetRenderState();
        float camera[16];
        std::memcpy(camera, state.m_modelView, sizeof camera);
        const size_t history = scene.View().GetViewStack().GetCount();
        scene.Drag(press, press + QPointF(30, 0), Qt::LeftButton, 400);
        QCOMPARE(state.m_handleMode, 2); // moving along x
        QCOMPARE(std::memcmp(camera, state.m_modelView, sizeof camera), 0);
        QCOMPARE(scene.View().GetViewStack().GetCount(), history);
        QVERIFY(scene.Selected(strip));
    }

    void KeysByTheirNumbers_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        QTest::addColumn<uint>("number");
        const Qt::KeyboardModifiers pad = Qt::KeypadModifier;
        const Qt::KeyboardModifiers none = Qt::NoModifier;
        QTest::newRow("up") << int(Qt::Key_Up) << none << 0x26u;
        QTest::newRow("page down") << int(Qt::Key_PageDown) << none << 0x22u;
        QTest::newRow("keypad 8, NumLock on") << int(Qt::Key_8) << pad << 0x68u;
        QTest::newRow("keypad 8, NumLock off") << int(Qt::Key_Up) << pad << 0x68u;
        QTest::newRow("keypad 4, NumLock off") << int(Qt::Key_Left) << pad << 0x64u;
        QTest::newRow("keypad 9, NumLock off") << int(Qt::Key_PageUp) << pad << 0x69u;
        QTest::newRow("keypad 0, NumLock off") << int(Qt::Key_Insert) << pad << 0x60u;
        QTest::newRow("keypad +") << int(Qt::Key_Plus) << pad << 0x6Bu;
        QTest::newRow("keypad -") << int(Qt::Key_Minus) << pad << 0x6Du;
        QTest::newRow("digit 8") << int(Qt::Key_8) << none << 0x38u;
        QTest::newRow("plus beside Backspace") << int(Qt::Key_Plus) << none << 0xBBu;
        QTest::newRow("R with Shift") << int(Qt::Key_R) << Qt::KeyboardModifiers(Qt::ShiftModifier) << 0x52u;
        QTest::newRow("F3") << int(Qt::Key_F3) << none << 0x72u;
        QTest::newRow("a key without a number") << int(Qt::Key_VolumeUp) << none << 0u;
    }
    void KeysByTheirNumbers()
    {
        QFETCH(int, key);
        QFETCH(Qt::KeyboardModifiers, modifiers);
        QFETCH(uint, number);
        QCOMPARE(CTolvaneView::VirtualKey(key, modifiers), uint32_t(number));
    }

    void KeypadKeysMoveTheCameraAndCursorKeysTurnIt()
    {
        CScene scene;
        QVERIFY(scene.Shown());
        CRenderState& state = scene.View().GetRenderState();
        struct SCase
        {
            int key;
            Qt::KeyboardModifiers modifiers;
            float rotX, rotY, moveX, moveY;
        };
        const Qt::KeyboardModifiers pad = Qt::KeypadModifier;
        for (const SCase& c : {
                 SCase{Qt::Key_Up, Qt::NoModifier, 10, 0, 0, 0},
                 SCase{Qt::Key_Up, pad, 0, 0, 0, 1},
                 SCase{Qt::Key_8, pad, 0, 0, 0, 1},
                 SCase{Qt::Key_Left, Qt::ShiftModifier, 0, 40, 0, 0},
                 SCase{Qt::Key_Left, pad | Qt::ShiftModifier, 0, 0, -4, 0},
                 SCase{Qt::Key_6, pad | Qt::ControlModifier, 0, 0, 0.125f, 0},
                 SCase{Qt::Key_8, Qt::NoModifier, 0, 0, 0, 0},
             })
        {
            state.m_pendingRotX = state.m_pendingRotY = state.m_pendingMoveX = state.m_pendingMoveY = 0;
            scene.Key(c.key, c.modifiers);
            QCOMPARE(state.m_pendingRotX, c.rotX);
            QCOMPARE(state.m_pendingRotY, c.rotY);
            QCOMPARE(state.m_pendingMoveX, c.moveX);
            QCOMPARE(state.m_pendingMoveY, c.moveY);
        }
        const double before = state.m_projection[0];
        scene.Key(Qt::Key_Plus, pad);
        const double zoomedIn = state.m_projection[0];
        QVERIFY(zoomedIn > before);
        scene.Key(Qt::Key_Minus, pad);
        QVERIFY(state.m_projection[0] < zoomedIn);
        // The plus beside Backspace is no zoom key.
        const double zoomedOut = state.m_projection[0];
        scene.Key(Qt::Key_Plus, Qt::NoModifier);
        QCOMPARE(state.m_projection[0], zoomedOut);
    }

    void AKeyTheModelTakesDoesNotTurnTheCamera()
    {
        CScene scene;
        CPart* strip = scene.AddStrip(0);
        QVERIFY(scene.Shown());
        scene.Model().Select(&scene.View(), strip, 1);
        float before[16];
        strip->GetMatrix(before);
        CRenderState& state = scene.View().GetRenderState();
        state.m_pendingRotY = 0;
        // Alt with an arrow moves the selection.
        scene.Key(Qt::Key_Right, Qt::AltModifier);
        float after[16];
        strip->GetMatrix(after);
        QVERIFY(std::memcmp(before, after, sizeof before) != 0);
        QCOMPARE(state.m_pendingRotY, 0.0f);
    }

    // Reposition moves the model so that the selection's pivot is the
    // origin; the camera and every entry of its history follow, so that the
    // picture stays where it was, now and after Previous Viewpoint.
    void RepositionLeavesThePictureWhereItWas()
    {
        CScene scene;
        // The camera turns about the middle of the model: a second strip
        // keeps the first one off it.
        scene.AddStrip(-1, -1);
        CPart* strip = scene.AddStrip(3, 1);
        QVERIFY(scene.Shown());
        CTolvaneView& view = scene.View();
        auto centre = [&]
        {
            float m[16];
            strip->GetMatrix(m);
            return scene.At(m[12], m[13], m[14]);
        };
        const QPointF first = centre();
        view.PushCamera();
        scene.Key(Qt::Key_Up, Qt::NoModifier);
        scene.Key(Qt::Key_Left, Qt::NoModifier);
        const QPointF turned = centre();
        QVERIFY((turned - first).manhattanLength() > 2);
        view.PushCamera();
        const size_t history = view.GetViewStack().GetCount();
        scene.Model().Select(&view, strip, 1);

        float before[16];
        strip->GetMatrix(before);
        view.OnReposition();
        float after[16];
        strip->GetMatrix(after);
        QVERIFY(std::hypot(after[12] - before[12], after[13] - before[13]) > 1);
        QVERIFY2((centre() - turned).manhattanLength() < 1.5, "the picture jumped");
        QCOMPARE(view.GetViewStack().GetCount(), history);
        view.OnPreviousViewpoint();
        QVERIFY2((centre() - first).manhattanLength() < 1.5, "the camera history went stale");
    }

    // Shift held in a drag lets a sliding screw pass its neighbours' limits
    // for that drag only: the next press starts without it.
    void AShiftDragLastsOneDrag()
    {
        CScene scene(false);
        scene.AddStrip(0);
        QVERIFY(scene.Shown());
        const QPointF from(20, 20);
        scene.Drag(from, from + QPointF(40, 30), Qt::LeftButton, 400, Qt::ShiftModifier);
        QVERIFY(scene.View().GetShiftDrag());
        scene.Mouse(QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
        QVERIFY(!scene.View().GetShiftDrag());
        scene.Mouse(QEvent::MouseButtonRelease, from, Qt::LeftButton, Qt::NoButton);
    }

private:
    CTestServices m_services;
};

TOLVANE_QTEST_MAIN(CPickingTest)
#include "PickingTest.moc"
