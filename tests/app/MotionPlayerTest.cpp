/*
 * Builds a complete main frame with one new document for each test, acts on it as a user would,
 * and then compares the model, the view and the panel. Commands go through the frame's command
 * table or straight to the handlers, and their results are read back from the model reached
 * through the document. Modal dialogs are handled by queueing a callback with WhenOpen before the
 * command that opens the dialog, because that command returns only once the dialog has closed.
 * Changes the tests make directly on the model reach the motion panel after g_motionBarDirty is
 * set and UpdateBars has run. The frame, document, view and model pointers are shared by the tests
 * and set again before each one.
 */
#include "AppTestMain.h"
#include "AppTestParts.h"
#include "AppTestSupport.h"

#include "app/AppDocument.h"
#include "app/BarFlags.h"
#include "app/CommandTable.h"
#include "app/EngagementDlg.h"
#include "app/LinkDlg.h"
#include "app/MainFrame.h"
#include "app/MotionDlgBar.h"
#include "app/TolvaneView.h"
#include "framework/Geometry.h"
#include "framework/Hole.h"
#include "framework/Part.h"
#include "model/CoreClasses.h"
#include "model/Engagement.h"
#include "model/MotionManager.h"
#include "model/TolvaneDoc.h"
#include "model/Unit.h"
#include "model/Units.h"
#include "platform/MemoryServices.h"
#include "resources/CommandIds.h"
#include "tests/support/TestParts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QDockWidget>
#include <QFile>
#include <QLineEdit>
#include <QSlider>
#include <QTimer>
#include <QToolButton>

#include <cmath>
#include <functional>

namespace
{

// Gives the angle in degrees of the part's own x axis in the x-y plane, from the first two matrix
// entries: m[0] = 0 and m[1] = 1 gives 90. The result lies between -180 and 180, so a part that
// keeps turning jumps from one end to the other. The tests therefore compare the size of a
// difference with a threshold and not an exact angle.
double TurnOf(CPart* part)
{
    float m[16];
    part->GetMatrix(m);
    return std::atan2(double(m[1]), double(m[0])) * 180.0 / 3.141592653589793;
}

// Runs `act` on the modal dialog of class T once it is open.
template <class T> void WhenOpen(std::function<void(T&)> act)
{
    // The zero timer fires in the next event loop to run, which is the dialog's own loop, so this
    // must be called before the command that opens the dialog. The action has to close the dialog
    // itself, or the command never returns.
    QTimer::singleShot(0,
                       [act]
                       {
                           // When the active modal widget is of another class, or there is none,
                           // the cast gives null and the action is skipped.
                           if (auto* dialog = qobject_cast<T*>(QApplication::activeModalWidget()))
                               act(*dialog);
                       });
}

} // namespace

// The motion panel driving the active model's units, the step player of the
// view, and the Link and Engage dialogs on two selected parts.
class CMotionPlayerTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        RegisterCoreClasses();
        RegisterTestParts();
    }
    // Qt Test calls this before each test function, so no test sees the parts, units or player
    // state of another. The services go in before the frame is made, and cleanup takes them away
    // in the reverse order.
    void init()
    {
        m_services.Install();
        m_frame = std::make_unique<CMainFrame>();
        QVERIFY(m_frame->Create([] { return 24; }));
        m_document = m_frame->NewDocument();
        m_view = qobject_cast<CTolvaneView*>(m_frame->FindActiveView());
        QVERIFY(m_view);
        m_model = m_document->Model();
        m_frame->show();
        // Later steps grab the view's picture and send it keys, so the window has to be on screen
        // first.
        QVERIFY(QTest::qWaitForWindowExposed(m_frame.get()));
    }
    // Destroys the frame while the services are still installed. The document, view and model
    // pointers own nothing and are stale from here until init sets them again.
    void cleanup()
    {
        m_frame.reset();
        m_services.Remove();
    }

    // Follows one motion through its whole life in row 0: chosen, given a speed, run, paused and
    // removed. A later step relies on the state the earlier ones left, such as the position of
    // "<None>" in the list.
    void ThePanelDrivesAUnitFromItsRowsAndStartsTheTimer()
    {
        CPart* strip = AddCataloguePart(*m_model, 0);
        CUnit* unit = m_model->NewUnit(u"Crank");
        unit->AddMaster(strip);
        unit->SetPivot(strip);
        m_model->NewUnit(u"Arm");
        m_frame->MotionBar()->show();
        // The units were made on the model directly, so the flag is raised by hand for UpdateBars
        // to refill the rows.
        g_motionBarDirty = true;
        m_frame->UpdateBars();
        CMotionDlgBar* panel = m_frame->MotionPane();
        QVERIFY(panel->isEnabled());

        // No motion yet: row 0 alone, its units sorted, no "<None>".
        QVERIFY(panel->Row(0).unit->isVisibleTo(panel));
        QVERIFY(!panel->Row(1).unit->isVisibleTo(panel));
        QCOMPARE(panel->Row(0).unit->count(), 2);
        QCOMPARE(panel->Row(0).unit->itemText(0), QStringLiteral("Arm"));
        QCOMPARE(panel->Row(0).unit->currentIndex(), -1);

        // Index 1 is "Crank", since "Arm" sorts first although it was made second. Setting the
        // index in code does not emit the combo box's activated signal, and the handler is called
        // directly.
        panel->Row(0).unit->setCurrentIndex(1);
        panel->OnUnitSelected(0);
        CMotionManager& motions = m_model->GetMotions();
        QCOMPARE(motions.GetMotionUnit(0), unit);
        // With row 0 in use, the next row appears as a free one. The used row gains "<None>" at
        // index 0, which moves "Crank" from index 1 to 2.
        QVERIFY(panel->Row(1).unit->isVisibleTo(panel));
        QCOMPARE(panel->Row(0).unit->itemText(0), QStringLiteral("<None>"));
        QCOMPARE(panel->Row(0).unit->currentText(), QStringLiteral("Crank"));
        QVERIFY(m_document->IsModified());

        // Row sliders give the square of their position; the global one itself.
        panel->Row(0).speed->setValue(12);
        QCOMPARE(motions.GetMotionSpeed(0), 144.0f);
        // 150 is not a square: its root is about 12.2, and the slider shows the whole number 12.
        motions.SetMotionSpeed(0, 150.0f);
        g_motionBarDirty = true;
        m_frame->UpdateBars();
        QCOMPARE(panel->Row(0).speed->value(), 12);
        panel->GlobalSpeed()->setValue(7);
        QCOMPARE(motions.GetSpeed(), 7.0f);
        // Puts the global speed back from 7 to 1 and the row at 100. At the scale noted in the
        // mechanism test, 900 for 9 degrees a tick, that is about 1 degree a tick.
        motions.SetSpeed(1.0f);
        motions.SetMotionSpeed(0, 100.0f);

        // Releasing the row's pause and then the global one runs the timer;
        // starting and stopping alone changes no document.
        panel->Row(0).pause->click();
        QCOMPARE(motions.IsMotionPaused(0), 0);
        // Choosing the unit has already marked the document as modified, so the flag is cleared
        // for the check after the global pause is released.
        m_document->Doc().SetModifiedFlag(false);
        QVERIFY(panel->GlobalPause()->isChecked());
        panel->GlobalPause()->click();
        QVERIFY(m_view->IsMotionRunning());
        QCOMPARE(motions.IsPaused(), 0);
        // No event loop has run since the click, so no timer tick can have turned the strip yet.
        // Moving this check below the wait would make it fail, because the turning itself marks
        // the document.
        QVERIFY(!m_document->IsModified());
        const double before = TurnOf(strip);
        // The waiting macro keeps the event loop going, which lets the timer tick. It ends as soon
        // as the strip has turned more than 2.5 degrees and gives up after 30 seconds.
        QTRY_VERIFY_WITH_TIMEOUT(std::abs(TurnOf(strip) - before) > 2.5, 30000);
        QVERIFY2(m_document->IsModified(), "the turned part is the model's state");
        panel->GlobalPause()->click();
        QVERIFY(!m_view->IsMotionRunning());
        const double stopped = TurnOf(strip);
        // Gives a timer that was still alive the time to tick, so that equal angles show the
        // motion has really stopped.
        QTest::qWait(120);
        QCOMPARE(TurnOf(strip), stopped);

        // "<None>" in the last row in use removes it.
        panel->Row(0).unit->setCurrentIndex(0);
        panel->OnUnitSelected(0);
        QCOMPARE(motions.GetRowCount(), size_t(0));
        QVERIFY(!panel->Row(1).unit->isVisibleTo(panel));
    }

    // A player step is the number of parts drawn, and -1 stands for the whole model. Play
    // direction 0 means stopped. Ticks are made by calling OnPlayerTick directly, so the steps do
    // not depend on the timer's pace.
    void ThePlayerStepsThroughTheBuildingOrder()
    {
        std::vector<CPart*> parts;
        for (int i = 0; i < 5; ++i)
            parts.push_back(AddCataloguePart(*m_model, 0, float(i)));
        CCommandTable& commands = m_frame->Commands();
        for (int id : {Cmd::playerPlayForward, Cmd::playerStepBackward, Cmd::playerPause, Cmd::playerGoToEnd})
            QVERIFY2(commands.IsEnabled(id), qPrintable(QString::number(id)));

        // Pause before any Play does nothing.
        commands.Trigger(Cmd::playerPause);
        QVERIFY(!m_view->IsPlayerPaused());

        // Play forward from the whole model: 0, then a part more each tick,
        // ending on the whole model, stopped.
        commands.Trigger(Cmd::playerPlayForward);
        QVERIFY(m_view->HasPlayerTimer());
        QAction* forward = commands.Action(Cmd::playerPlayForward);
        QVERIFY(forward);
        // The check mark is read after Update has brought the action in line with the view.
        commands.Update(forward);
        QVERIFY(forward->isChecked());
        QCOMPARE(m_view->PlayerStep(), 0);
        for (int expected = 1; expected <= 4; ++expected)
        {
            m_view->OnPlayerTick();
            QCOMPARE(m_view->PlayerStep(), expected);
        }
        // Pause freezes it; a second pause goes on.
        commands.Trigger(Cmd::playerPause);
        m_view->OnPlayerTick();
        QCOMPARE(m_view->PlayerStep(), 4);
        commands.Trigger(Cmd::playerPause);
        m_view->OnPlayerTick();
        // The fifth tick would draw 5 of 5 parts, which is kept as -1 and not as 5; the text then
        // shows the plain total without a fraction.
        QCOMPARE(m_view->PlayerStep(), -1);
        QCOMPARE(m_view->PlayDirection(), 0);
        QCOMPARE(m_view->FormatPartsDrawn(), QStringLiteral("5"));

        // By hand from the whole model, with the timer there: no selection.
        commands.Trigger(Cmd::playerStepBackward);
        QCOMPARE(m_view->FormatPartsDrawn(), QStringLiteral("4/5"));

        // Backwards at speed 2 from 3: 1, then 0, stopped.
        commands.Trigger(Cmd::playerStepBackward);
        QCOMPARE(m_view->PlayerStep(), 3);
        commands.Trigger(Cmd::playerPlayBackward);
        // P raises the speed by one, here from 1 to 2, so the next tick goes from 3 to 1. The one
        // after it would reach -1, which means the whole model, but it is held at 0 and stops the
        // player.
        QTest::keyClick(m_view, Qt::Key_P);
        QCOMPARE(m_view->PlayerSpeed(), 2);
        m_view->OnPlayerTick();
        QCOMPARE(m_view->PlayerStep(), 1);
        m_view->OnPlayerTick();
        QCOMPARE(m_view->PlayerStep(), 0);
        QCOMPARE(m_view->PlayDirection(), 0);
        QCOMPARE(m_view->PlayerSpeed(), 1); // Stop sets the speed back
        // Twelve presses from speed 1 go past the top speed, which checks that the value stays at
        // its limit.
        for (int i = 0; i < 12; ++i)
            QTest::keyClick(m_view, Qt::Key_P);
        QCOMPARE(m_view->PlayerSpeed(), CTolvaneView::kMaxPlayerSpeed);
        QTest::keyClick(m_view, Qt::Key_P, Qt::ShiftModifier);
        QCOMPARE(m_view->PlayerSpeed(), CTolvaneView::kMaxPlayerSpeed - 1);

        // Saved point, slider and the ends.
        commands.Trigger(Cmd::playerSavePoint);
        commands.Trigger(Cmd::playerGoToEnd);
        QCOMPARE(m_view->PlayerStep(), -1);
        commands.Trigger(Cmd::playerGoToSavedPoint);
        QCOMPARE(m_view->PlayerStep(), 0);
        // For the slider command the second argument is the step to go to.
        m_view->PlayerCommand(Cmd::playerSlider, 2);
        QCOMPARE(m_view->FormatPartsDrawn(), QStringLiteral("2/5"));
        commands.Trigger(Cmd::playerGoToBeginning);
        QCOMPARE(m_view->PlayerStep(), 0);
    }

    void SteppingByHandSelectsTheStepsPart()
    {
        std::vector<CPart*> parts;
        for (int i = 0; i < 5; ++i)
            parts.push_back(AddCataloguePart(*m_model, 0, float(i)));
        // No Play yet in this view: a step by hand selects its part.
        m_view->PlayerCommand(Cmd::playerStepBackward, 1);
        QCOMPARE(m_view->FormatPartsDrawn(), QStringLiteral("4/5"));
        m_view->grabFramebuffer();
        // With 4 of the 5 parts drawn, the step's part is the last one drawn, which has index 3.
        QCOMPARE(m_model->GetFirstSelected(m_view), parts[3]);
        QCOMPARE(m_model->CountSelected(m_view), 1);
        // Forward from the whole model does nothing.
        m_view->PlayerCommand(Cmd::playerGoToEnd, 1);
        m_view->PlayerCommand(Cmd::playerStepForward, 1);
        QCOMPARE(m_view->PlayerStep(), -1);
    }

    // Links two parts and unlinks them again through the same dialog, with the selection kept
    // between the two openings.
    void LinkAsksWhichPartFollowsWhich()
    {
        CPart* strip = AddCataloguePart(*m_model, 0);
        CPart* bolt = AddCataloguePart(*m_model, 239, 2);
        CCommandTable& commands = m_frame->Commands();
        m_model->Select(m_view, strip, 1);
        // One selected part is not enough: linking needs a pair, and the command is enabled once
        // the second part joins the selection.
        QVERIFY(!commands.IsEnabled(Cmd::link));
        m_model->Select(m_view, bolt, 2);
        QVERIFY(commands.IsEnabled(Cmd::link));
        QVERIFY(commands.IsEnabled(Cmd::engage));
        // The first selected is the newest part: the bolt.
        CPart* first = m_model->GetFirstSelected(m_view);
        CPart* second = m_model->GetFirstSelected(m_view, true);
        QVERIFY(first == bolt || first == strip);

        QString text1108, text1109;
        WhenOpen<CLinkDlg>(
            [&](CLinkDlg& dialog)
            {
                text1108 = dialog.Box(CLinkDlg::kFirstFollowsBox)->text();
                text1109 = dialog.Box(CLinkDlg::kSecondFollowsBox)->text();
                dialog.Box(CLinkDlg::kFirstFollowsBox)->setChecked(true);
                dialog.accept();
            });
        // Cleared so that the modified flag checked below can come only from the link.
        m_document->Doc().SetModifiedFlag(false);
        commands.Trigger(Cmd::link);
        const QString d1 = ToQString(first->GetDescription());
        const QString d2 = ToQString(second->GetDescription());
        QCOMPARE(text1108, QStringLiteral("Part %1 will follow movements of part %2").arg(d2, d1));
        QCOMPARE(text1109, QStringLiteral("Part %1 will follow movements of part %2").arg(d1, d2));
        QVERIFY(text1108 == QStringLiteral("Part 37b will follow movements of part 1") ||
                text1109 == QStringLiteral("Part 37b will follow movements of part 1"));
        // IsLinked is asked of the part that leads, with the follower as its argument. The ticked
        // box said that the second part follows the first, so the opposite question must give no.
        QVERIFY(first->IsLinked(second));
        QVERIFY(!second->IsLinked(first));
        QVERIFY(m_document->IsModified());

        // Open again: the box shows the link; clearing it unlinks.
        bool shownChecked = false;
        WhenOpen<CLinkDlg>(
            [&](CLinkDlg& dialog)
            {
                shownChecked = dialog.Box(CLinkDlg::kFirstFollowsBox)->isChecked();
                dialog.Box(CLinkDlg::kFirstFollowsBox)->setChecked(false);
                dialog.accept();
            });
        commands.Trigger(Cmd::link);
        QVERIFY(shownChecked);
        QVERIFY(!first->IsLinked(second));
    }

    void EngageEditsAndDeletesTheEngagement()
    {
        CPart* a = AddCataloguePart(*m_model, 0);
        CPart* b = AddCataloguePart(*m_model, 0, 3);
        m_model->Select(m_view, a, 1);
        m_model->Select(m_view, b, 2);
        CCommandTable& commands = m_frame->Commands();

        // A size out of range keeps the dialog open; then OK stores it.
        bool deleteEnabled = true;
        bool stayedOpen = false;
        WhenOpen<CEngagementDlg>(
            [&](CEngagementDlg& dialog)
            {
                deleteEnabled = dialog.Control(1003)->isEnabled();
                auto* size1 = static_cast<QLineEdit*>(dialog.Control(1157));
                size1->setText(QStringLiteral("20000"));
                // The refused size brings up a message box inside accept, which blocks until the
                // box is closed. The timer that closes it must therefore be queued before accept
                // is called.
                QTimer::singleShot(0,
                                   []
                                   {
                                       if (QWidget* box = QApplication::activeModalWidget())
                                           box->close();
                                   });
                dialog.accept();
                stayedOpen = dialog.isVisible();
                size1->setText(QStringLiteral("20"));
                static_cast<QLineEdit*>(dialog.Control(1158))->setText(QStringLiteral("40"));
                static_cast<QCheckBox*>(dialog.Control(1159))->setChecked(true);
                // With 20 and 40 the values are accepted and the dialog closes, which lets the
                // Trigger call below return.
                dialog.accept();
            });
        commands.Trigger(Cmd::engage);
        QVERIFY(!deleteEnabled);
        QVERIFY(stayedOpen);
        CEngagementManager& engagements = m_model->GetEngagements();
        QCOMPARE(engagements.GetCount(), size_t(1));
        QCOMPARE(engagements.GetAt(0)->GetSize1(), 20.0);
        QCOMPARE(engagements.GetAt(0)->GetSize2(), 40.0);
        // The box ticked in the dialog is stored as the sign -1.
        QCOMPARE(engagements.GetAt(0)->GetSign(), -1);

        // Delete asks first (message 179); No keeps it, Yes removes it.
        for (MessageAnswer answer : {MessageAnswer::no, MessageAnswer::yes})
        {
            m_services->messages.m_answer = answer;
            WhenOpen<CEngagementDlg>(
                [](CEngagementDlg& dialog)
                {
                    dialog.OnDelete();
                    // A dialog still open after the answer has to be closed here, or Trigger would
                    // not return and the loop could not go on to the next answer.
                    if (dialog.isVisible())
                        dialog.reject();
                });
            commands.Trigger(Cmd::engage);
            QCOMPARE(m_services->messages.m_shown.back().stringId, 179);
        }
        QCOMPARE(engagements.GetCount(), size_t(0));
    }

    // Two strips joined by a rod, the second made a unit turning about the
    // rod, linked, set going in the motion panel: it turns on screen, stops
    // when paused, and is saved and opened again paused.
    void AMechanismTurnsOnScreenAndReopensPaused()
    {
        CPart* first = AddModelPart(*m_model, new CTestStrip(m_model, 5));
        CPart* rod = AddModelPart(*m_model, new CTestBolt(m_model, 2.0, 1));
        QCOMPARE(first->GetHole(4)->InsertOccupant(rod, 0, 0), 1);
        CPart* second = AddModelPart(*m_model, new CTestStrip(m_model, 5), 4);
        QCOMPARE(second->PlaceOnRod(rod), 1);
        // What the unit dialog would make: the second strip turning about the rod.
        CUnit* crank = m_model->NewUnit(u"Crank");
        crank->AddMaster(second);
        crank->SetPivot(rod);
        crank->AddStop(rod, false);

        // Linked through the Link dialog.
        m_model->Select(m_view, first, 1);
        m_model->Select(m_view, second, 2);
        // The second strip follows the first: box 1108 when the first is part 1.
        WhenOpen<CLinkDlg>(
            [first](CLinkDlg& dialog)
            {
                dialog
                    .Box(dialog.m_part1 == first ? CLinkDlg::kFirstFollowsBox : CLinkDlg::kSecondFollowsBox)
                    ->setChecked(true);
                dialog.accept();
            });
        m_frame->Commands().Trigger(Cmd::link);
        QVERIFY(first->IsLinked(second));
        QVERIFY(!second->IsLinked(first));
        // The selection is emptied before the still picture is taken, so that losing a highlight
        // cannot be what makes the later picture differ.
        m_model->Select(m_view, nullptr, 0);

        // The motion panel: the unit in row 0, its pause and the global one released.
        m_frame->Commands().Trigger(Cmd::viewMotionBar);
        QVERIFY(m_frame->MotionBar()->isVisible());
        m_frame->UpdateBars();
        CMotionDlgBar* panel = m_frame->MotionPane();
        const int crankIndex = panel->Row(0).unit->findText(QStringLiteral("Crank"));
        QVERIFY(crankIndex >= 0);
        panel->Row(0).unit->setCurrentIndex(crankIndex);
        panel->OnUnitSelected(0);
        panel->Row(0).speed->setValue(30); // 900: 9 degrees a tick
        panel->Row(0).pause->click();
        // The row's pause is already released but the global one still holds, so nothing moves
        // while the picture and the starting angle are taken.
        const QImage still = m_view->grabFramebuffer();
        const double before = TurnOf(second);
        panel->GlobalPause()->click();
        QVERIFY(m_view->IsMotionRunning());
        // At 9 degrees a tick the third tick passes the threshold, with 27 degrees.
        QTRY_VERIFY_WITH_TIMEOUT(std::abs(TurnOf(second) - before) > 20, 30000);
        QVERIFY(m_view->grabFramebuffer() != still);
        // The link goes one way: the second strip follows the first, so turning the second leaves
        // the first at angle 0.
        QVERIFY2(std::abs(TurnOf(first)) < 1e-6, "the first strip stands");

        panel->GlobalPause()->click();
        QVERIFY(!m_view->IsMotionRunning());
        const double paused = TurnOf(second);
        QTest::qWait(150);
        QCOMPARE(TurnOf(second), paused);

        // The process id in the name keeps test programs running at the same time from writing to
        // the same file.
        const QString path = QDir::temp().filePath(
            QStringLiteral("tolvane-motion-%1.mdl").arg(QCoreApplication::applicationPid()));
        QVERIFY(m_document->Doc().OnSaveDocument(path.toStdString()));
        // From here the document, view and model members point to closed objects, and the rest of
        // the test works through the reopened document.
        m_frame->CloseDocument(m_document);
        CAppDocument* reopened = m_frame->OpenDocumentFile(path);
        QVERIFY(reopened);
        // The file has been read by now and is removed before the checks below, so a failing one
        // does not leave it behind.
        QFile::remove(path);
        CModel* model = reopened->Model();
        QCOMPARE(model->GetMotions().IsPaused(), 1);
        // The row's own pause is saved apart from the global one: it was released before saving
        // and comes back released, with the speed 30 * 30 = 900.
        QCOMPARE(model->GetMotions().IsMotionPaused(0), 0);
        QCOMPARE(model->GetMotions().GetMotionSpeed(0), 900.0f);
        g_motionBarDirty = true;
        m_frame->UpdateBars();
        // The panel belongs to the frame, which outlives the closed document, so the earlier
        // pointer still serves for the reopened one.
        QVERIFY(panel->GlobalPause()->isChecked());
        QCOMPARE(panel->Row(0).unit->currentText(), QStringLiteral("Crank"));
        auto* view = qobject_cast<CTolvaneView*>(m_frame->FindActiveView());
        QVERIFY(view && !view->IsMotionRunning());
        // The reopened strip stands where it was saved.
        CPart* turned = nullptr;
        // The old part pointers are of no use in the reopened model, so the turned strip is found
        // again as the master of the first unit.
        for (const auto& part : model->GetParts())
            if (model->GetUnits()->GetAt(0)->IsMaster(part.get()))
                turned = part.get();
        QVERIFY(turned);
        // The angle has been through a file, so a difference below a thousandth of a degree is
        // accepted.
        QVERIFY(std::abs(TurnOf(turned) - paused) < 1e-3);
        m_document = nullptr;
    }

private:
    // Declared before the frame so that it is destroyed after it, the same order that cleanup
    // keeps.
    CTestServices m_services;
    std::unique_ptr<CMainFrame> m_frame;
    // Owned by the frame and not deleted here, as are the view and the model reached through it.
    CAppDocument* m_document = nullptr;
    CTolvaneView* m_view = nullptr;
    CModel* m_model = nullptr;
};

// The test class with Q_OBJECT is defined in a source file, so the generated moc code is included
// at the end, where the class is complete.
TOLVANE_QTEST_MAIN(CMotionPlayerTest)
#include "MotionPlayerTest.moc"
