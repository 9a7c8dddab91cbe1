/*
 * Builds the services the program runs on, creates the main frame, and then either opens documents
 * for interactive use or prints one file and ends. The services are owned here and installed
 * globally as plain pointers, so the object must outlive their use. InitInstance must create the
 * frame before the command line is handled, because opening and printing both go through it.
 */
#include "app/TolvaneApp.h"

#include "app/AppResources.h"
#include "app/MainFrame.h"
#include "app/QtClipboard.h"
#include "app/QtMessages.h"
#include "app/QtProfile.h"
#include "app/TolvaneView.h"
#include "model/DocumentHost.h"
#include "platform/MemoryServices.h"
#include "resources/StringTable.h"

#include <QApplication>
#include <QDir>
#include <QPrinter>
#include <QPrinterInfo>

#ifndef TOLVANE_VERSION_MAJOR
// Used when the build defines no major version; the version text is then "0.0".
#define TOLVANE_VERSION_MAJOR 0
#define TOLVANE_VERSION_MINOR 0
#define TOLVANE_VERSION_BUILD 0
#define TOLVANE_VERSION_REVISION 0
#endif

CTolvaneApp* CTolvaneApp::s_instance = nullptr;

// A profile passed in is used instead of the user's settings store; null selects CQtProfile.
CTolvaneApp::CTolvaneApp(std::unique_ptr<IProfile> profile)
    : m_profile(profile ? std::move(profile) : std::make_unique<CQtProfile>()),
      m_messages(std::make_unique<CQtMessages>()), m_clipboard(std::make_unique<CQtClipboard>()),
      m_random(std::make_unique<CSeededRandom>())
{
    InitResources();
    InstallServices({m_profile.get(), m_messages.get(), m_clipboard.get(), m_random.get()});
    s_instance = this;
}

CTolvaneApp::~CTolvaneApp()
{
    // The frame goes while the services are still installed, since its windows may call them on
    // the way out. The pointers are withdrawn next, before the members they point to are
    // destroyed.
    m_mainFrame.reset();
    InstallServices({});
    // If another instance has registered itself since, its pointer is left in place.
    if (s_instance == this)
        s_instance = nullptr;
}

void CTolvaneApp::SetUpApplication()
{
    QApplication::setOrganizationName(QStringLiteral("Ostrel"));
    QApplication::setApplicationName(LoadQString(Str::appName));
    QApplication::setApplicationVersion(FormatVersion(Version(), false));
    QGuiApplication::setDesktopFileName(QStringLiteral("com.ostrel.Tolvane"));
    QApplication::setWindowIcon(ProgramIcon());
}

// True means the window is shown and the program should go on running. False covers a frame that
// could not be created and a finished print run, whose outcome is in m_exitCode.
bool CTolvaneApp::InitInstance(const QStringList& arguments, std::function<int()> colourDepth)
{
    m_mainFrame = std::make_unique<CMainFrame>();
    if (!m_mainFrame->Create(std::move(colourDepth)))
    {
        m_mainFrame.reset();
        return false;
    }
    const qsizetype print = arguments.indexOf(QStringLiteral("--print"));
    // The path is the argument right after --print. The exit code is 0 when it was printed, and 1
    // when printing failed or no path follows.
    if (print >= 0)
    {
        // Prints the file on the default printer; the program then ends.
        m_exitCode = print + 1 < arguments.size() && PrintFile(arguments[print + 1]) ? 0 : 1;
        return false;
    }
    ProcessCommandLine(arguments);
    m_mainFrame->show();
    return true;
}

void CTolvaneApp::ProcessCommandLine(const QStringList& arguments)
{
    // Arguments starting with a dash are skipped as options and the others are opened in turn as
    // documents. With none to open, the program starts on a new document.
    bool opened = false;
    for (const QString& argument : arguments)
    {
        if (argument.startsWith(QLatin1Char('-')))
            continue;
        m_mainFrame->OpenDocumentFile(argument);
        opened = true;
    }
    if (!opened)
        m_mainFrame->NewDocument();
}

void CTolvaneApp::SetPrinterSetUp(std::function<void(QPrinter&)> setUp)
{
    PrinterSetUp() = std::move(setUp);
}

// The function object is created at the first call, so it can be set without depending on the
// order in which static objects are built.
std::function<void(QPrinter&)>& CTolvaneApp::PrinterSetUp()
{
    static std::function<void(QPrinter&)> setUp;
    return setUp;
}

bool CTolvaneApp::PrintFile(const QString& path)
{
    if (!m_mainFrame->OpenDocumentFile(path))
        return false;
    auto* view = qobject_cast<CTolvaneView*>(m_mainFrame->FindActiveView());
    if (!view)
        return false;
    QPrinter& printer = m_mainFrame->Printer();
    // A set-up function replaces the check for a printer and may direct the output itself. Without
    // one, a missing default printer is accepted only if the printer already has an output file
    // name.
    if (PrinterSetUp())
        PrinterSetUp()(printer);
    else if (QPrinterInfo::defaultPrinter().isNull() && printer.outputFileName().isEmpty())
    {
        ShowErrorText(
            QStringLiteral("There is no printer to print %1 on.").arg(QDir::toNativeSeparators(path)));
        return false;
    }
    return view->PrintPage(printer, IDocumentHost::kPrintContext);
}

// Null as long as there is no main frame, which includes the time before InitInstance.
CGLView* CTolvaneApp::FindActiveView() const
{
    return m_mainFrame ? m_mainFrame->FindActiveView() : nullptr;
}

CTolvaneApp::SVersion CTolvaneApp::Version()
{
    return {TOLVANE_VERSION_MAJOR, TOLVANE_VERSION_MINOR, TOLVANE_VERSION_BUILD, TOLVANE_VERSION_REVISION};
}

QString CTolvaneApp::FormatVersion(const SVersion& version, bool shortForm)
{
    // Version 2.1 build 5 gives "2.1.5", or "2.1" in the short form; build 0 gives "2.1" either
    // way. The revision does not appear in the text.
    if (version.build == 0 || shortForm)
        return QStringLiteral("%1.%2").arg(version.major).arg(version.minor);
    return QStringLiteral("%1.%2.%3").arg(version.major).arg(version.minor).arg(version.build);
}

// The four numbers go out through the references whatever shortForm says; it affects only the
// returned text.
QString CTolvaneApp::GetVersionString(int& major, int& minor, int& build, int& revision, bool shortForm)
{
    const SVersion version = Version();
    major = version.major;
    minor = version.minor;
    build = version.build;
    revision = version.revision;
    return FormatVersion(version, shortForm);
}
