#pragma once

#include <QDialog>
#include <QObject>
#include <QString>
#include <QTimer>
#include <QUrl>

class QNetworkAccessManager;
class QNetworkReply;

// Help > Check for Updates: one GET of the update server's check page with
// the program's version; the first line of the reply is "0" (up to date) or
// "1" (a newer version exists). The request runs in the background with a
// time limit, and only a few hundred bytes of reply are read.
class CUpdateCheck : public QObject
{
    Q_OBJECT
public:
    enum class EResult
    {
        upToDate,
        newerVersion,
        failed,
    };
    static constexpr int kDefaultTimeoutMs = 5000;
    static constexpr qint64 kMaxReplyBytes = 512;

    explicit CUpdateCheck(QObject* parent = nullptr);
    ~CUpdateCheck() override;

    // The address asked for a version: the profile's "UpdateAddress" (a
    // base address, to which the check page is added) or string 191.
    static QUrl QueryAddress(const QString& version);
    // What a reply's bytes mean: 0 up to date, 1 newer, -1 not understood.
    static int ParseReply(const QByteArray& reply);

    // Starts a check; false while one runs.
    bool Start(const QString& version);
    bool IsRunning() const { return m_reply != nullptr; }
    void SetTimeout(int milliseconds) { m_timeoutMs = milliseconds; }

signals:
    // The error is the reason shown to the user when the check failed.
    void Finished(CUpdateCheck::EResult result, const QString& error);

private:
    void OnReadyRead();
    void OnFinished();
    void OnTimeout();
    void Finish(EResult result, const QString& error);

    QNetworkAccessManager* m_network;
    QNetworkReply* m_reply = nullptr;
    QTimer m_timer;
    QByteArray m_received;
    QString m_abortReason;
    int m_timeoutMs = kDefaultTimeoutMs;
};

// Announces a newer version with a link to the download page; the link
// leaves the dialog open.
class CUpdateDlg : public QDialog
{
    Q_OBJECT
public:
    explicit CUpdateDlg(QWidget* parent = nullptr);

signals:
    void LinkClicked();
};

// The command's whole road: the check, then the message, the dialog or the
// error box. One check at a time.
class CUpdateCommand : public QObject
{
    Q_OBJECT
public:
    explicit CUpdateCommand(QWidget* window);
    void Run();
    bool IsRunning() const { return m_check.IsRunning(); }
    CUpdateCheck& Check() { return m_check; }

private:
    void OnFinished(CUpdateCheck::EResult result, const QString& error);

    QWidget* m_window;
    CUpdateCheck m_check;
};
