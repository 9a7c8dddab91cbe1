#pragma once

#include "platform/Services.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class CGLView;
class QPrinter;
class CMainFrame;
class CQtClipboard;
class CQtMessages;
class CQtProfile;
class CSeededRandom;

// The program: its services, its main window and its start-up. One exists
// while the program runs; tests make their own.
class CTolvaneApp
{
public:
    struct SVersion
    {
        int major;
        int minor;
        int build;
        int revision;
    };

    // The profile service to install; null: the user's settings store.
    explicit CTolvaneApp(std::unique_ptr<IProfile> profile = nullptr);
    ~CTolvaneApp();
    CTolvaneApp(const CTolvaneApp&) = delete;
    CTolvaneApp& operator=(const CTolvaneApp&) = delete;

    static CTolvaneApp* Instance() { return s_instance; }

    // Sets the application's names and attributes; call right after the
    // QApplication is made.
    static void SetUpApplication();

    // Creates and shows the main window and opens the documents of the
    // command line (a new one when it names none). False: the program ends.
    // With "--print FILE" it prints the file on the default printer and
    // answers false: the program then ends with ExitCode().
    bool InitInstance(const QStringList& arguments, std::function<int()> colourDepth = {});
    void ProcessCommandLine(const QStringList& arguments);
    int ExitCode() const { return m_exitCode; }
    // Prepares the printer of "--print" (tests print to a file).
    static void SetPrinterSetUp(std::function<void(QPrinter&)> setUp);

    CMainFrame* MainFrame() const { return m_mainFrame.get(); }
    CGLView* FindActiveView() const;
    CQtMessages& Messages() const { return *m_messages; }

    // The program's version; "2.1.4" for 2.1.4.0, "2.1" when the build is 0
    // or the short form is asked. The revision is never shown.
    static SVersion Version();
    static QString FormatVersion(const SVersion& version, bool shortForm);
    static QString GetVersionString(int& major, int& minor, int& build, int& revision, bool shortForm);

private:
    bool PrintFile(const QString& path);
    static std::function<void(QPrinter&)>& PrinterSetUp();

    int m_exitCode = 1;
    std::unique_ptr<IProfile> m_profile;
    std::unique_ptr<CQtMessages> m_messages;
    std::unique_ptr<CQtClipboard> m_clipboard;
    std::unique_ptr<CSeededRandom> m_random;
    std::unique_ptr<CMainFrame> m_mainFrame;
    static CTolvaneApp* s_instance;
};
