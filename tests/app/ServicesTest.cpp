/*
 * Exercises the application's message boxes, clipboard wrapper and version text through Qt Test.
 * Message tests mostly install a presenter, a callback that receives each request and supplies the
 * answer, so no dialog opens and the request itself can be inspected; one test leaves it out and
 * drives a real box. Requests made while a paint scope is alive reach the presenter later, from
 * the event loop, so those tests must let events run before judging the result.
 */
#include "AppTestMain.h"

#include "app/AboutDlg.h"
#include "app/QtClipboard.h"
#include "app/QtMessages.h"
#include "app/TolvaneApp.h"
#include "resources/StringTable.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QTimer>

// Qt Test runs each private slot as a test, so a helper placed there would run as one too. The
// slots share no fields, but the clipboard test does replace the contents of the process-wide
// clipboard.
class CServicesTest : public QObject
{
    Q_OBJECT

private slots:
    void MessagesTakeTheirTextFromTheStringTable()
    {
        CQtMessages messages;
        std::vector<CQtMessages::SRequest> shown;
        messages.SetPresenter(
            [&](const CQtMessages::SRequest& request)
            {
                shown.push_back(request);
                return MessageAnswer::retry;
            });
        // Retry is not among the buttons requested here, so getting it back shows that the
        // presenter's answer is returned unaltered.
        QCOMPARE(messages.Show(Str::tooFewColours, {}, MessageButtons::ok), MessageAnswer::retry);
        messages.Show(Str::lowColourWarning, {}, MessageButtons::abortRetryIgnore);
        // A non-empty second argument replaces the table's text: the request carries "Formatted
        // 3", whereas the empty one above falls back to LoadString.
        messages.Show(Str::defaultViewpointName, u"Formatted 3", MessageButtons::yesNo);
        QCOMPARE(shown.size(), size_t(3));
        QCOMPARE(shown[0].text, ToQString(LoadString(Str::tooFewColours)));
        QCOMPARE(shown[0].icon, QMessageBox::Critical);
        QCOMPARE(shown[1].icon, QMessageBox::Information);
        QCOMPARE(shown[1].buttons, MessageButtons::abortRetryIgnore);
        QCOMPARE(shown[2].text, QStringLiteral("Formatted 3"));
        QCOMPARE(shown[2].icon, QMessageBox::Question);
        QCOMPARE(shown[2].defaultButton, QMessageBox::NoButton);

        // A refused part and a wrong hole inform; a big move warns, and
        // Enter keeps the model where it is.
        messages.Show(Str::incompatiblePart, {}, MessageButtons::ok);
        messages.Show(Str::incompatibleHole, {}, MessageButtons::ok);
        messages.Show(Str::bigMove, {}, MessageButtons::okCancel);
        QCOMPARE(shown.size(), size_t(6));
        QVERIFY(shown[3].text.startsWith(QStringLiteral("You can only add a part that is compatible")));
        QCOMPARE(shown[3].icon, QMessageBox::Information);
        QVERIFY(shown[4].text.startsWith(QStringLiteral("You should click in a hole compatible")));
        QCOMPARE(shown[4].icon, QMessageBox::Information);
        QVERIFY(shown[5].text.startsWith(QStringLiteral("Warning. This will cause the repositioning")));
        QCOMPARE(shown[5].icon, QMessageBox::Warning);
        QCOMPARE(shown[5].defaultButton, QMessageBox::Cancel);
    }

    // Enter on the big-move question keeps the model where it is.
    void EnterOnTheBigMoveQuestionCancels()
    {
        CQtMessages messages;
        bool sawBox = false;
        QTimer press;
        press.setInterval(10);
        // Show blocks in the box's own event loop, so the key press must come from a timer started
        // beforehand. It polls every 10 ms until the box is the active modal widget, then presses
        // Return once only.
        QObject::connect(&press, &QTimer::timeout,
                         [&]
                         {
                             auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                             if (!box || sawBox)
                                 return;
                             sawBox = true;
                             QTest::keyClick(box, Qt::Key_Return);
                         });
        press.start();
        QCOMPARE(messages.Show(Str::bigMove, {}, MessageButtons::okCancel), MessageAnswer::cancel);
        QVERIFY(sawBox);
    }

    // A box asked for during painting waits until the paint is over; the
    // caller gets the answer that changes nothing.
    void MessagesWaitUntilPaintingEnds()
    {
        CQtMessages messages;
        int shown = 0;
        bool shownWhilePainting = false;
        messages.SetPresenter(
            [&](const CQtMessages::SRequest&)
            {
                shownWhilePainting = shownWhilePainting || CQtMessages::IsPainting();
                ++shown;
                return MessageAnswer::yes;
            });
        {
            // Painting lasts as long as this object, so the inner braces decide when it ends. The
            // presenter would answer yes, so ok, no and ignore below cannot have come from it.
            CQtMessages::CPaintScope painting;
            QCOMPARE(messages.Show(0, u"one", MessageButtons::ok), MessageAnswer::ok);
            QCOMPARE(messages.Show(0, u"two", MessageButtons::yesNo), MessageAnswer::no);
            QCOMPARE(messages.Show(0, u"three", MessageButtons::abortRetryIgnore), MessageAnswer::ignore);
            QCOMPARE(shown, 0);
        }
        // Closing the scope does not deliver the messages by itself. They arrive once QTRY_COMPARE
        // runs the event loop, which it does repeatedly until the count is 3 or its timeout
        // expires.
        QCOMPARE(shown, 0);
        QTRY_COMPARE(shown, 3);
        QVERIFY(!shownWhilePainting);
    }

    void DeferredMessagesOfAGoneServiceAreDropped()
    {
        // Held by pointer so that the service can be destroyed after the message is queued but
        // before any event is handled.
        auto messages = std::make_unique<CQtMessages>();
        int shown = 0;
        messages->SetPresenter(
            [&](const CQtMessages::SRequest&)
            {
                ++shown;
                return MessageAnswer::ok;
            });
        {
            CQtMessages::CPaintScope painting;
            messages->Show(0, u"late", MessageButtons::ok);
        }
        messages.reset();
        // Gives a queued delivery the chance to run; without this wait the count would be 0 even
        // if the message were still pending.
        QTest::qWait(20);
        QCOMPARE(shown, 0);
    }

    void ClipboardKeepsModelBytesUnderItsOwnType()
    {
        CQtClipboard clipboard;
        // The zeros at the start and in the middle, and the 0xFF, would expose any handling of the
        // bytes as terminated or encoded text.
        std::vector<uint8_t> bytes = {0, 1, 2, 0xFF, 0, 7};
        clipboard.SetModelBytes(bytes);
        QVERIFY(clipboard.HasModelBytes());
        QCOMPARE(clipboard.GetModelBytes().value(), bytes);
        QVERIFY(QGuiApplication::clipboard()->mimeData()->hasFormat(
            QStringLiteral("application/x-tolvane-model")));

        // Setting text replaces everything on the clipboard, so the same wrapper object must now
        // report no model bytes, although it stored some itself.
        QGuiApplication::clipboard()->setText(QStringLiteral("some text"));
        QVERIFY(!clipboard.HasModelBytes());
        QVERIFY(!clipboard.GetModelBytes().has_value());
    }

    // Qt Test pairs this with the test of the same name without "_data" and runs that once per
    // row. Values in a row must follow the order and types of the columns, and QFETCH looks them
    // up by column name.
    void VersionIsShownWithoutRevision_data()
    {
        QTest::addColumn<int>("major");
        QTest::addColumn<int>("minor");
        QTest::addColumn<int>("build");
        QTest::addColumn<int>("revision");
        QTest::addColumn<bool>("shortForm");
        QTest::addColumn<QString>("text");
        QTest::newRow("with build") << 2 << 1 << 4 << 0 << false << "2.1.4";
        // A zero build is left out and the revision does not take its place: 2, 1, 0, 7 gives
        // "2.1".
        QTest::newRow("build 0") << 2 << 1 << 0 << 7 << false << "2.1";
        QTest::newRow("revision only") << 3 << 0 << 0 << 1 << false << "3.0";
        // The short form drops even a non-zero build, here 4.
        QTest::newRow("short form") << 2 << 1 << 4 << 0 << true << "2.1";
    }
    void VersionIsShownWithoutRevision()
    {
        QFETCH(int, major);
        QFETCH(int, minor);
        QFETCH(int, build);
        QFETCH(int, revision);
        QFETCH(bool, shortForm);
        QFETCH(QString, text);
        QCOMPARE(CTolvaneApp::FormatVersion({major, minor, build, revision}, shortForm), text);
    }

    void AboutBoxShowsTheProgramsVersion()
    {
        // Revision starts at -1 because 0 is the expected result; starting at 0 would hide a call
        // that never wrote it.
        int major = 0, minor = 0, build = 0, revision = -1;
        QCOMPARE(CTolvaneApp::GetVersionString(major, minor, build, revision, false),
                 QStringLiteral("2.1.4"));
        QCOMPARE(std::vector<int>({major, minor, build, revision}), std::vector<int>({2, 1, 4, 0}));
        CAboutDlg about;
        QVERIFY(about.VersionText().contains(QStringLiteral("2.1.4")));
    }
};

// Q_OBJECT is used in a .cpp file, so the moc output has to be included here, after the class is
// complete.
TOLVANE_QTEST_MAIN(CServicesTest)
#include "ServicesTest.moc"
