/*
 * Asks the update server whether a newer version exists and tells the user the answer.
 * CUpdateCommand::Run starts a check and returns at once. The network reply and one timer then
 * drive CUpdateCheck until OnFinished emits Finished, which leads to a message, the download
 * dialog or an error box. A non-null m_reply marks a running check. Too long an answer and a
 * timeout both store m_abortReason and abort the reply, so that they end in OnFinished like a
 * normal answer.
 */
#include "app/UpdateCheck.h"

#include "app/AppResources.h"
#include "app/QtMessages.h"
#include "app/TolvaneApp.h"
#include "platform/ProfileTable.h"
#include "platform/Services.h"
#include "resources/StringTable.h"

#include <QDesktopServices>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

namespace
{

constexpr char kCheckPage[] = "check.aspx?v=%1";

} // namespace

CUpdateCheck::CUpdateCheck(QObject* parent) : QObject(parent), m_network(new QNetworkAccessManager(this))
{
    // The timer is started once per check and not restarted when data arrive, so it limits the
    // whole exchange, redirects included.
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, &CUpdateCheck::OnTimeout);
}

CUpdateCheck::~CUpdateCheck()
{
    if (m_reply)
    {
        // The signals are cut first because abort() emits finished at once, which would otherwise
        // run OnFinished on an object being destroyed.
        m_reply->disconnect(this);
        m_reply->abort();
        m_reply->deleteLater();
    }
}

QUrl CUpdateCheck::QueryAddress(const QString& version)
{
    // A base that is blank after trimming counts as not set. With base "x/up" and version 3.1 the
    // result ends in "x/up/check.aspx?v=3.1"; a base already ending in a slash gets no second one.
    const QString base = ToQString(CProfileTable::GetText(EProfileValue::updateAddress)).trimmed();
    if (base.isEmpty())
        return QUrl(LoadQString(Str::versionQueryAddress).replace(QStringLiteral("%s"), version));
    QString address = base;
    if (!address.endsWith(QLatin1Char('/')))
        address += QLatin1Char('/');
    return QUrl(address + QString::fromLatin1(kCheckPage).arg(version));
}

int CUpdateCheck::ParseReply(const QByteArray& reply)
{
    // Only the first line counts, and one carriage return at its end is dropped: "1\r\nmore" is
    // cut to "1\r", then to "1", and gives 1. The match is exact, so "10", "1 " and an empty reply
    // all give -1.
    QByteArray line = reply;
    const qsizetype end = line.indexOf('\n');
    if (end >= 0)
        line.truncate(end);
    if (line.endsWith('\r'))
        line.chop(1);
    if (line == "0")
        return 0;
    if (line == "1")
        return 1;
    return -1;
}

bool CUpdateCheck::Start(const QString& version)
{
    if (m_reply)
        return false;
    const QUrl address = QueryAddress(version);
    // Leftovers of the previous check must go, as an old abort reason would make OnFinished report
    // this one as failed.
    m_received.clear();
    m_abortReason.clear();
    if (!address.isValid() ||
        (address.scheme() != QLatin1String("https") && address.scheme() != QLatin1String("http")))
    {
        // Reported once the caller is listening, as a network failure is.
        QTimer::singleShot(0, this,
                           [this, address] {
                               emit Finished(
                                   EResult::failed,
                                   tr("The update address %1 is not valid.").arg(address.toString()));
                           });
        return true;
    }
    QNetworkRequest request(address);
    // Never from HTTPS down to HTTP, and not round in circles.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    // A fourth redirect ends the request with an error, which OnFinished reports.
    request.setMaximumRedirectsAllowed(3);
    request.setHeader(QNetworkRequest::UserAgentHeader, LoadQString(Str::appName));
    m_reply = m_network->get(request);
    // Qt buffers no more of an endless answer than is kept.
    m_reply->setReadBufferSize(kMaxReplyBytes + 1);
    connect(m_reply, &QNetworkReply::readyRead, this, &CUpdateCheck::OnReadyRead);
    connect(m_reply, &QNetworkReply::finished, this, &CUpdateCheck::OnFinished);
    m_timer.start(m_timeoutMs);
    return true;
}

void CUpdateCheck::OnReadyRead()
{
    if (!m_reply)
        return;
    // Reads at most one byte past the limit, which is enough to tell a full reply from one too
    // long. With 500 bytes held, up to 13 more are taken; a total of 513 aborts, 512 does not.
    m_received += m_reply->read(kMaxReplyBytes + 1 - m_received.size());
    if (m_received.size() > kMaxReplyBytes)
    {
        m_abortReason = tr("The update server's reply was longer than expected.");
        m_reply->abort();
    }
}

void CUpdateCheck::OnTimeout()
{
    if (!m_reply)
        return;
    // The reason must be set before abort(), which runs OnFinished before it returns. The division
    // is in floating point, so 2500 ms reads as 2.5 seconds.
    m_abortReason = tr("The update server did not answer within %1 seconds.").arg(m_timeoutMs / 1000.0);
    m_reply->abort();
}

void CUpdateCheck::OnFinished()
{
    QNetworkReply* reply = m_reply;
    if (!reply)
        return;
    m_timer.stop();
    // Cleared before Finished is emitted, so a slot may start the next check. The reply is deleted
    // later because this runs inside its own signal, and it can still be read below.
    m_reply = nullptr;
    reply->deleteLater();
    // Tested before the reply's own error, which after abort() would only say that the operation
    // was cancelled.
    if (!m_abortReason.isEmpty())
    {
        Finish(EResult::failed, m_abortReason);
        return;
    }
    if (reply->error() != QNetworkReply::NoError)
    {
        Finish(EResult::failed, reply->errorString());
        return;
    }
    // Takes what arrived after the last readyRead, under the same limit. A reply that is too long
    // is treated as not understood, whatever its first line says.
    if (m_received.size() <= kMaxReplyBytes)
        m_received += reply->read(kMaxReplyBytes + 1 - m_received.size());
    switch (m_received.size() > kMaxReplyBytes ? -1 : ParseReply(m_received))
    {
    case 0:
        Finish(EResult::upToDate, {});
        break;
    case 1:
        Finish(EResult::newerVersion, {});
        break;
    default:
        Finish(EResult::failed, tr("An internal error occurred while checking for updates: the server's "
                                   "reply was not understood."));
        break;
    }
}

void CUpdateCheck::Finish(EResult result, const QString& error)
{
    emit Finished(result, error);
}

CUpdateDlg::CUpdateDlg(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(tr("Tolvane Update"));
    auto* icon = new QLabel(this);
    icon->setPixmap(ProgramIcon().pixmap(QSize(32, 32)));
    icon->setAlignment(Qt::AlignTop);
    auto* text = new QLabel(
        tr("A new version of Tolvane is available. Please click the link below to download and install it."),
        this);
    text->setWordWrap(true);
    // The "#" is no real target: a click only raises linkActivated, passed on as LinkClicked, and
    // whoever shows the dialog decides what to open.
    auto* link = new QLabel(QStringLiteral("<a href=\"#\">%1</a>").arg(tr("Download Update")), this);
    link->setObjectName(QStringLiteral("link"));
    link->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    connect(link, &QLabel::linkActivated, this, &CUpdateDlg::LinkClicked);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    auto* layout = new QGridLayout(this);
    layout->addWidget(icon, 0, 0, 2, 1);
    layout->addWidget(text, 0, 1);
    layout->addWidget(link, 1, 1);
    layout->addWidget(buttons, 2, 0, 1, 2);
    layout->setColumnStretch(1, 1);
    layout->setHorizontalSpacing(16);
    setMinimumWidth(420);
}

CUpdateCommand::CUpdateCommand(QWidget* window) : QObject(window), m_window(window)
{
    connect(&m_check, &CUpdateCheck::Finished, this, &CUpdateCommand::OnFinished);
}

void CUpdateCommand::Run()
{
    int major = 0, minor = 0, build = 0, revision = 0;
    // While a check runs, Start returns false and this call has no effect; the running check still
    // reports its result.
    m_check.Start(CTolvaneApp::GetVersionString(major, minor, build, revision, false));
}

void CUpdateCommand::OnFinished(CUpdateCheck::EResult result, const QString& error)
{
    switch (result)
    {
    case CUpdateCheck::EResult::upToDate:
        if (IMessages* messages = Services().messages)
            messages->Show(Str::latestVersion, {}, MessageButtons::ok);
        break;
    case CUpdateCheck::EResult::newerVersion:
    {
        CUpdateDlg dialog(m_window);
        // The download page is the program's own address, never the reply's.
        connect(&dialog, &CUpdateDlg::LinkClicked, this,
                [] { QDesktopServices::openUrl(QUrl(LoadQString(Str::downloadPageAddress))); });
        dialog.exec();
        break;
    }
    case CUpdateCheck::EResult::failed:
        ShowErrorText(error);
        break;
    }
}
