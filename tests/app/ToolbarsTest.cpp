/*
 * Drives the zoom, player and model toolbars against a fake view that records what they ask of it.
 * Each toolbar reaches its view through the callback from ViewSource, which looks at m_hasView at
 * every call, so a test can take the active view away halfway while the fake stays alive and
 * readable. Input comes in through OnZoomScrolled, real QSlider widgets or combo signals; the
 * tests then compare the recorded lists. A recorded zoom is a pair: the amount, and a flag that is
 * true during a drag.
 */
#include "AppTestMain.h"
#include "FakeView.h"

#include "app/ModelBar.h"
#include "app/PlayerBar.h"
#include "app/TolvaneToolBar.h"
#include "platform/MemoryServices.h"
#include "resources/CommandIds.h"

#include <QComboBox>
#include <QMainWindow>
#include <QSlider>
#include <QSpinBox>

using EScroll = CSliderButton::EScroll;
using Zooms = std::vector<std::pair<int, bool>>;

class CToolbarsTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { m_services.Install(); }

    void init()
    {
        m_view = std::make_unique<CFakeView>();
        // The test object is shared by all the tests, and some end with this flag down, so it is
        // raised again with each new fake.
        m_hasView = true;
    }
    void cleanup() { m_view.reset(); }

    // A drag records no camera until the release, which records one.
    void ZoomDragZoomsInStepsAndRecordsOnRelease()
    {
        CTolvaneToolBar bar(QStringLiteral("Standard"), ViewSource());
        bar.OnZoomScrolled(EScroll::thumbTrack, 10);
        bar.OnZoomScrolled(EScroll::thumbTrack, 30);
        bar.OnZoomScrolled(EScroll::endTrack, 30);
        // Each amount is the old thumb position minus the new one: 0 - 10 = -10, then 10 - 30 =
        // -20. The release at 30 moves nothing and adds only the closing record.
        QCOMPARE(m_view->m_zooms, (Zooms{{-10, true}, {-20, true}, {0, false}}));
        QCOMPARE(bar.ZoomPos(), 30);

        m_view->m_zooms.clear();
        bar.OnZoomScrolled(EScroll::thumbTrack, 10);
        bar.OnZoomScrolled(EScroll::endTrack, 10);
        // The second drag starts from the 30 the first one left, so going to 10 gives 30 - 10 =
        // 20.
        QCOMPARE(m_view->m_zooms, (Zooms{{20, true}, {0, false}}));
    }

    // Released at an end, the thumb springs back to the middle.
    void ZoomThumbReturnsFromTheEnds_data()
    {
        QTest::addColumn<int>("end");
        QTest::newRow("right end") << CTolvaneToolBar::kZoomRange;
        QTest::newRow("left end") << -CTolvaneToolBar::kZoomRange;
    }
    void ZoomThumbReturnsFromTheEnds()
    {
        QFETCH(int, end);
        // The window comes before the toolbar here and in the other tests: addToolBar makes the
        // window its parent, so the toolbar on the stack must be destroyed first, or the window
        // would delete it too.
        QMainWindow window;
        CTolvaneToolBar bar(QStringLiteral("Standard"), ViewSource());
        window.addToolBar(&bar);
        // Putting the action on a toolbar is what gives it a slider widget; Sliders().front()
        // below needs one.
        bar.addAction(bar.ZoomSlider());
        bar.OnZoomScrolled(EScroll::thumbTrack, end);
        bar.OnZoomScrolled(EScroll::endTrack, end);
        QCOMPARE(m_view->m_zooms, (Zooms{{-end, true}, {0, false}}));
        // The position is held by the toolbar, the slider action and the widget, and all three
        // must return to 0.
        QCOMPARE(bar.ZoomPos(), 0);
        QCOMPARE(bar.ZoomSlider()->Value(), 0);
        QCOMPARE(bar.ZoomSlider()->Sliders().front()->value(), 0);
        m_view->m_zooms.clear();
        bar.OnZoomScrolled(EScroll::thumbTrack, 5);
        // Counted from the middle, 0 - 5 = -5. Had the toolbar kept the old end as its last
        // position, the amount would be end - 5.
        QCOMPARE(m_view->m_zooms, (Zooms{{-5, true}}));
    }

    // A key or a click beside the thumb zooms and records at once.
    void ZoomStepsRecordTheCamera()
    {
        QMainWindow window;
        CTolvaneToolBar bar(QStringLiteral("Standard"), ViewSource());
        window.addToolBar(&bar);
        bar.addAction(bar.ZoomSlider());
        QSlider* slider = bar.ZoomSlider()->Sliders().front();
        slider->triggerAction(QAbstractSlider::SliderSingleStepAdd);
        // The step from 0 to 1 gives -1 with the flag already false, unlike a drag, and the
        // closing record follows at once.
        QCOMPARE(m_view->m_zooms, (Zooms{{-1, false}, {0, false}}));
        QCOMPARE(bar.ZoomPos(), 1);
    }

    void ZoomSliderFollowsTheActiveView()
    {
        CTolvaneToolBar bar(QStringLiteral("Standard"), ViewSource());
        bar.UpdateZoomSlider();
        QVERIFY(bar.ZoomSlider()->isEnabled());
        m_hasView = false;
        bar.UpdateZoomSlider();
        QVERIFY(!bar.ZoomSlider()->isEnabled());
        // With no active view both events must pass without effect. The fake still exists, so its
        // empty list can be checked.
        bar.OnZoomScrolled(EScroll::thumbTrack, 20);
        bar.OnZoomScrolled(EScroll::endTrack, 20);
        QVERIFY(m_view->m_zooms.empty());
    }

    // The same slider button on two toolbars shows one position.
    void SliderCopiesMoveTogether()
    {
        QMainWindow window;
        CTolvaneToolBar first(QStringLiteral("Standard"), ViewSource());
        QToolBar second(QStringLiteral("Mine"));
        window.addToolBar(&first);
        window.addToolBar(&second);
        first.addAction(first.ZoomSlider());
        second.addAction(first.ZoomSlider());
        std::vector<QSlider*> sliders = first.ZoomSlider()->Sliders();
        QCOMPARE(sliders.size(), size_t(2));
        // Pressing, moving and releasing the second copy goes through the slider's own signals, as
        // a mouse drag would; the first copy must follow without being touched.
        sliders[1]->setSliderDown(true);
        sliders[1]->setSliderPosition(-12);
        sliders[1]->setSliderDown(false);
        QCOMPARE(sliders[0]->value(), -12);
        QCOMPARE(sliders[1]->value(), -12);
        QCOMPARE(first.ZoomPos(), -12);
        first.ZoomSlider()->SetRange(-20, 20);
        QCOMPARE(sliders[1]->minimum(), -20);
    }

    void SliderTurnsWithItsToolbar()
    {
        QMainWindow window;
        CTolvaneToolBar bar(QStringLiteral("Standard"), ViewSource());
        window.addToolBar(Qt::LeftToolBarArea, &bar);
        bar.addAction(bar.ZoomSlider());
        QSlider* slider = bar.ZoomSlider()->Sliders().front();
        QCOMPARE(slider->orientation(), Qt::Vertical);
        QCOMPARE(slider->size(), QSize(20, 150));
        // The same slider pointer is used after the move, so the widget is turned in place: length
        // 150 and thickness 20 change sides.
        window.addToolBar(Qt::TopToolBarArea, &bar);
        QCOMPARE(slider->orientation(), Qt::Horizontal);
        QCOMPARE(slider->size(), QSize(150, 20));
    }

    void PlayerSliderShowsTheActiveViewsStep()
    {
        QMainWindow window;
        CPlayerBar bar(QStringLiteral("Player"), ViewSource());
        window.addToolBar(&bar);
        bar.addAction(bar.PlayerSlider());
        m_view->m_count = 7;
        bar.UpdateSlider();
        QCOMPARE(bar.PlayerSlider()->Maximum(), 7);
        QCOMPARE(bar.PlayerSlider()->Value(), 7); // the whole model: the right end
        QVERIFY(bar.PlayerSlider()->isEnabled());
        m_view->m_step = 3;
        bar.UpdateSlider();
        QCOMPARE(bar.PlayerSlider()->Sliders().front()->value(), 3);
        QVERIFY(m_view->m_playerCommands.empty()); // refreshing is no command

        QSlider* slider = bar.PlayerSlider()->Sliders().front();
        slider->setSliderDown(true);
        // The command goes out while the slider is still held down, with the new position as its
        // value; there is no wait for the release.
        slider->setSliderPosition(5);
        QCOMPARE(m_view->m_playerCommands, (std::vector<std::pair<int32_t, int>>{{Cmd::playerSlider, 5}}));

        m_hasView = false;
        bar.UpdateSlider();
        // Without a view the slider falls back to 0, although the fake still holds 7 and step 3.
        QCOMPARE(bar.PlayerSlider()->Value(), 0);
        QVERIFY(!bar.PlayerSlider()->isEnabled());
    }

    void ModelBarCombosFollowTheActiveView()
    {
        CModelBar bar(QStringLiteral("Model"), ViewSource());
        m_view->m_blocks = {QStringLiteral("Base"), QStringLiteral("Crane")};
        m_view->m_currentBlock = QStringLiteral("Crane");
        m_view->m_units = {QStringLiteral("Jib"), QStringLiteral("Hook")};
        m_view->m_currentUnit = QStringLiteral("Hook");
        bar.UpdateCombos();
        QCOMPARE(bar.BlockCombo()->count(), 2);
        QCOMPARE(bar.BlockCombo()->currentText(), QStringLiteral("Crane"));
        QCOMPARE(bar.UnitCombo()->currentText(), QStringLiteral("Hook"));
        QVERIFY(m_view->m_shownBlocks.isEmpty()); // refilling selects nothing in the view

        bar.BlockCombo()->setCurrentIndex(0);
        // Qt sends activated only for a user's choice, not for setCurrentIndex, so the test sends
        // it by hand after the index is set.
        emit bar.BlockCombo()->activated(0);
        QCOMPARE(m_view->m_shownBlocks, QStringList{QStringLiteral("Base")});
        bar.UnitCombo()->setCurrentIndex(0);
        emit bar.UnitCombo()->activated(0);
        QCOMPARE(m_view->m_unitsSet, QStringList{QStringLiteral("Jib")});

        m_hasView = false;
        bar.UpdateCombos();
        QCOMPARE(bar.BlockCombo()->count(), 0);
        QCOMPARE(bar.UnitCombo()->count(), 0);
        QVERIFY(bar.BlockCombo()->isEnabled());
        // The combos stay enabled when empty, unlike the sliders, so an activation can still
        // arrive; it must add nothing to the one block shown earlier.
        emit bar.BlockCombo()->activated(0);
        QCOMPARE(m_view->m_shownBlocks.size(), 1);
    }

private:
    std::function<CGLView*()> ViewSource()
    {
        return [this]() -> CGLView* { return m_hasView ? m_view.get() : nullptr; };
    }

    SMemoryServices m_services;
    std::unique_ptr<CFakeView> m_view;
    bool m_hasView = true;
};

TOLVANE_QTEST_MAIN(CToolbarsTest)
#include "ToolbarsTest.moc"
