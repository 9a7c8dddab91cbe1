// Help > Check for Updates against a server on the loopback address: the
// first line of the reply decides, anything else is an error, and a server
// that never answers gives an error in time while the window goes on.

#include "AppTestMain.h"
#include "AppTestSupport.h"

#include "app/TolvaneApp.h"
#include "app/UpdateCheck.h"
#include "platform/MemoryServices.h"
#include "platform/ProfileTable.h"
#include "resources/StringTable.h"

#include <QElapsedTimer>
#include <QNetworkReply>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QUrlQuery>

#include <memory>

namespace
{

// Answers every GET with one body, or (silent) reads and never answers.
class CCheckServer : public QObject
{
public:
    CCheckServer(QByteArray body, bool silent) : m_body(std::move(body)), m_silent(silent)
    {
        QObject::connect(&m_server, &QTcpServer::newConnection, this, &CCheckServer::Accept);
        // No port is given, so the system picks a free one, and Base() reads it back. The address
        // is therefore valid only after this call.
        m_server.listen(QHostAddress::LocalHost);
    }
    QString Base() const { return QStringLiteral("http://127.0.0.1:%1/tolvane").arg(m_server.serverPort()); }
    const QByteArray& Request() const { return m_request; }

private:
    void Accept()
    {
        // One newConnection signal can stand for several waiting connections, so the loop takes
        // them until none is left.
        while (QTcpSocket* socket = m_server.nextPendingConnection())
            QObject::connect(socket, &QTcpSocket::readyRead, this,
                             [this, socket]
                             {
                                 // A request may arrive in pieces, so they are gathered until the
                                 // blank line that ends the headers. The text is kept before the
                                 // silent test, so a silent server still records what it was sent.
                                 m_request += socket->readAll();
                                 if (m_silent || !m_request.contains("\r\n\r\n"))
                                     return;
                                 // The length is always stated, so an empty body is still a
                                 // complete, valid reply with Content-Length: 0, and the check has
                                 // to reject it for its content.
                                 socket->write(
                                     "HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\nContent-Length: " +
                                     QByteArray::number(m_body.size()) + "\r\nConnection: close\r\n\r\n" +
                                     m_body);
                                 // The socket closes only after the bytes still waiting have been
                                 // written, so the reply is not cut short.
                                 socket->disconnectFromHost();
                             });
    }

    QTcpServer m_server;
    QByteArray m_body;
    bool m_silent;
    QByteArray m_request;
};

// What a check reported. When finished is false the other two fields are only their starting
// values, so the tests look at finished first.
struct SOutcome
{
    CUpdateCheck::EResult result = CUpdateCheck::EResult::failed;
    QString error;
    bool finished = false;
};

// Long enough for a loaded machine: the wait ends as soon as the check does.
constexpr int kGenerousWaitMs = 60000;

// Starts a check and waits for its result, at most about waitMs. The signal is connected before
// Start, so a result sent at once is not missed. If Start refuses, the outcome comes back
// unfinished without any waiting.
SOutcome RunCheck(CUpdateCheck& check, const QString& version, int waitMs)
{
    SOutcome outcome;
    QObject::connect(&check, &CUpdateCheck::Finished, &check,
                     [&outcome](CUpdateCheck::EResult result, const QString& error)
                     {
                         outcome.result = result;
                         outcome.error = error;
                         outcome.finished = true;
                     });
    if (!check.Start(version))
        return outcome;
    QElapsedTimer clock;
    clock.start();
    // The server and the check live on this same thread, so the wait must keep the event loop
    // running; a plain sleep would stop both.
    while (!outcome.finished && clock.elapsed() < waitMs)
        QTest::qWait(10);
    return outcome;
}

} // namespace

class CUpdateCheckTest : public QObject
{
    Q_OBJECT

private slots:
    // The services are set up and removed around every data row. The second row of
    // TheVersionGoesInTheQuery relies on this: it expects the program's own address again,
    // although the first row put another in the profile.
    void init() { m_services.Install(); }
    void cleanup() { m_services.Remove(); }

    void TheVersionGoesInTheQuery_data()
    {
        QTest::addColumn<int>("major");
        QTest::addColumn<int>("minor");
        QTest::addColumn<int>("build");
        QTest::addColumn<int>("revision");
        QTest::addColumn<QString>("sent");
        // The build is 4, so it is sent as the third number; the revision is dropped.
        QTest::newRow("2.1.4.0") << 2 << 1 << 4 << 0 << "2.1.4";
        // The build is 0: major.minor only, and the revision is never sent.
        QTest::newRow("3.0.0.1") << 3 << 0 << 0 << 1 << "3.0";
    }
    void TheVersionGoesInTheQuery()
    {
        QFETCH(int, major);
        QFETCH(int, minor);
        QFETCH(int, build);
        QFETCH(int, revision);
        QFETCH(QString, sent);
        const QString version = CTolvaneApp::FormatVersion({major, minor, build, revision}, false);
        // The program's own address, and one the profile names.
        const QUrl own = CUpdateCheck::QueryAddress(version);
        QCOMPARE(own.scheme(), QStringLiteral("https"));
        QVERIFY(own.path().endsWith(QStringLiteral("/check.aspx")));
        QCOMPARE(QUrlQuery(own).queryItemValue(QStringLiteral("v")), sent);
        // The profile holds only the base: /check.aspx and the query are added to it, so /site
        // becomes /site/check.aspx?v=2.1.4 for the first row. This must come after the checks of
        // the program's own address, which it replaces.
        CProfileTable::SetText(EProfileValue::updateAddress, u"http://127.0.0.1:8080/site");
        QCOMPARE(CUpdateCheck::QueryAddress(version).toString(),
                 QStringLiteral("http://127.0.0.1:8080/site/check.aspx?v=") + sent);
    }

    void TheFirstLineOfTheReplyDecides_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<int>("result");
        QTest::newRow("0") << QByteArray("0") << int(CUpdateCheck::EResult::upToDate);
        QTest::newRow("1 and more lines")
            << QByteArray("1\r\nnews\n") << int(CUpdateCheck::EResult::newerVersion);
        QTest::newRow("empty") << QByteArray() << int(CUpdateCheck::EResult::failed);
        QTest::newRow("yes") << QByteArray("yes") << int(CUpdateCheck::EResult::failed);
        // The line is not trimmed: a space before the 0 is enough to make it an error.
        QTest::newRow(" 0") << QByteArray(" 0") << int(CUpdateCheck::EResult::failed);
        // Beginning with a 0 is not enough either; 4096 of them are an error, not an answer of up
        // to date.
        QTest::newRow("too long") << QByteArray(4096, '0') << int(CUpdateCheck::EResult::failed);
    }
    void TheFirstLineOfTheReplyDecides()
    {
        QFETCH(QByteArray, body);
        QFETCH(int, result);
        CCheckServer server(body, false);
        CProfileTable::SetText(EProfileValue::updateAddress, ToU16(server.Base()));
        CUpdateCheck check;
        // A loaded machine may answer slowly even on the loopback address.
        check.SetTimeout(kGenerousWaitMs);
        const SOutcome outcome = RunCheck(check, QStringLiteral("2.1.4"), kGenerousWaitMs);
        // The result starts out as failed, so without this check the rows that expect a failure
        // would also pass when the check never ended.
        QVERIFY(outcome.finished);
        QCOMPARE(int(outcome.result), result);
        // The error text and the result must agree both ways: there is a text for a failure and
        // none for either valid answer.
        QCOMPARE(outcome.error.isEmpty(), result != int(CUpdateCheck::EResult::failed));
        // The base path /tolvane is kept in front of the page name, and the version reaches the
        // server unchanged.
        QVERIFY(server.Request().startsWith("GET /tolvane/check.aspx?v=2.1.4 HTTP/1.1\r\n"));
    }

    // An answer that never ends: the reply buffers no more than is kept,
    // and the check ends as too long.
    void AnEndlessAnswerIsReadNoFurtherThanKept()
    {
        // CCheckServer cannot be used here because it states a length. This reply has none, so for
        // the client it ends only when the connection closes, which the test does not do itself.
        QTcpServer server;
        QVERIFY(server.listen(QHostAddress::LocalHost));
        QTimer feed;
        // Becomes null when the socket is deleted, so a later tick of the feed does not write to a
        // dead one.
        QPointer<QTcpSocket> client;
        connect(&server, &QTcpServer::newConnection,
                [&]
                {
                    client = server.nextPendingConnection();
                    client->write("HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\nConnection: close\r\n\r\n");
                    feed.start(5);
                });
        connect(&feed, &QTimer::timeout,
                [&]
                {
                    // Once the client stops reading, unsent bytes pile up here; the feed pauses at
                    // 1 MiB so that the test's own memory stays bounded.
                    if (client && client->bytesToWrite() < 1 << 20)
                        client->write(QByteArray(64 * 1024, '0'));
                });
        CProfileTable::SetText(EProfileValue::updateAddress,
                               ToU16(QStringLiteral("http://127.0.0.1:%1/tolvane").arg(server.serverPort())));
        CUpdateCheck check;
        check.SetTimeout(kGenerousWaitMs);
        SOutcome outcome;
        connect(&check, &CUpdateCheck::Finished, &check,
                [&outcome](CUpdateCheck::EResult result, const QString& error) {
                    outcome = {result, error, true};
                });
        QVERIFY(check.Start(QStringLiteral("2.1.4")));
        // The reply is a child of the check and is looked up right after Start, before the event
        // loop has had a chance to finish it.
        auto* reply = check.findChild<QNetworkReply*>();
        QVERIFY(reply);
        // Zero means an unlimited buffer in Qt, so it would slip through the upper bound alone.
        QVERIFY(reply->readBufferSize() > 0);
        // One byte above the limit is enough to tell a reply that is too long from one that just
        // fits.
        QVERIFY(reply->readBufferSize() <= CUpdateCheck::kMaxReplyBytes + 1);
        QTRY_VERIFY_WITH_TIMEOUT(outcome.finished, kGenerousWaitMs);
        feed.stop();
        QVERIFY(outcome.finished);
        QCOMPARE(outcome.result, CUpdateCheck::EResult::failed);
        // Running out of time also gives failed, so the message has to show that the length ended
        // the check.
        QVERIFY2(outcome.error.contains(QStringLiteral("longer than expected")), qPrintable(outcome.error));
    }

    void ASilentServerFailsInTimeWhileTheWindowGoesOn()
    {
        CCheckServer server({}, true);
        CProfileTable::SetText(EProfileValue::updateAddress, ToU16(server.Base()));
        CUpdateCheck check;
        check.SetTimeout(800);
        // Counts how often the event loop came round during the wait: about 16 ticks of 50 ms fit
        // into 800 ms when nothing blocks.
        int ticks = 0;
        QTimer ticker;
        connect(&ticker, &QTimer::timeout, [&ticks] { ++ticks; });
        ticker.start(50);
        QElapsedTimer clock;
        clock.start();
        const SOutcome outcome = RunCheck(check, QStringLiteral("2.1.4"), kGenerousWaitMs);
        QVERIFY(outcome.finished);
        QCOMPARE(outcome.result, CUpdateCheck::EResult::failed);
        // Its own time, not the default one, ended it: the message names it,
        // and no less than that time passed.
        QVERIFY2(outcome.error.contains(QStringLiteral("within 0.8 seconds")), qPrintable(outcome.error));
        // The bound is below 800 because timers may fire a little early; Qt's coarse ones are
        // allowed 5 percent, which is 40 ms here.
        QVERIFY(clock.elapsed() >= 700);
        // The event loop ran all the while (a loaded machine may drop ticks,
        // a blocking wait would leave none).
        QVERIFY(ticks >= 3);
        QVERIFY(!check.IsRunning());
    }

    void TheCommandShowsTheAnswer()
    {
        {
            // Each block has its own server, window and command, but the recorded messages last
            // through the whole test, so the counts run on: 1, still 1, then 2.
            CCheckServer server("0", false);
            CProfileTable::SetText(EProfileValue::updateAddress, ToU16(server.Base()));
            QWidget window;
            CUpdateCommand command(&window);
            command.Run();
            // Run returns while the check is still under way, so the answer has to be waited for.
            QVERIFY(command.IsRunning());
            QTRY_VERIFY_WITH_TIMEOUT(!command.IsRunning(), kGenerousWaitMs);
            QCOMPARE(m_services->messages.m_shown.size(), size_t(1));
            QCOMPARE(m_services->messages.m_shown[0].stringId, int32_t(Str::latestVersion));
        }
        {
            CCheckServer server("1", false);
            CProfileTable::SetText(EProfileValue::updateAddress, ToU16(server.Base()));
            QWidget window;
            CUpdateCommand command(&window);
            bool dialogShown = false;
            QTimer closer;
            // A timer looks for the dialog because it goes on firing even inside a dialog's own
            // event loop, where the code after Run would not be reached. Accepting the dialog lets
            // the command finish.
            connect(&closer, &QTimer::timeout,
                    [&dialogShown]
                    {
                        for (QWidget* top : QApplication::topLevelWidgets())
                            if (auto* dialog = qobject_cast<CUpdateDlg*>(top); dialog && dialog->isVisible())
                            {
                                dialogShown = dialog->windowTitle() == QStringLiteral("Tolvane Update");
                                dialog->accept();
                            }
                    });
            closer.start(50);
            command.Run();
            QTRY_VERIFY_WITH_TIMEOUT(dialogShown, kGenerousWaitMs);
            QTRY_VERIFY_WITH_TIMEOUT(!command.IsRunning(), kGenerousWaitMs);
            // A newer version is told by the dialog alone, so the count is still the one message
            // from the first block.
            QCOMPARE(m_services->messages.m_shown.size(), size_t(1));
        }
        {
            CCheckServer server("yes", false);
            CProfileTable::SetText(EProfileValue::updateAddress, ToU16(server.Base()));
            QWidget window;
            CUpdateCommand command(&window);
            command.Run();
            QTRY_COMPARE_WITH_TIMEOUT(m_services->messages.m_shown.size(), size_t(2), kGenerousWaitMs);
            // A failure is shown as ready text with the string id 0, unlike the answer of up to
            // date, which names an entry of the string table.
            QCOMPARE(m_services->messages.m_shown[1].stringId, 0);
            QVERIFY(!m_services->messages.m_shown[1].text.empty());
        }
    }

private:
    CTestServices m_services;
};

TOLVANE_QTEST_MAIN(CUpdateCheckTest)
#include "UpdateCheckTest.moc"
