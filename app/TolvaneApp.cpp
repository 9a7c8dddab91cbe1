#include "app/TolvaneApp.h"

#include "app/AppResources.h"
#include "app/MainFrame.h"
#include "app/QtClipboard.h"
#include "app/QtMessages.h"
#include "app/QtProfile.h"
#include "platform/MemoryServices.h"
#include "resources/StringTable.h"

#include <QApplication>

#ifndef TOLVANE_VERSION_MAJOR
#define TOLVANE_VERSION_MAJOR 0
#define TOLVANE_VERSION_MINOR 0
#define TOLVANE_VERSION_BUILD 0
#define TOLVANE_VERSION_REVISION 0
#endif

CTolvaneApp* CTolvaneApp::s_instance = nullptr;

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
    m_mainFrame.reset();
    InstallServices({});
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

bool CTolvaneApp::InitInstance(const QStringList& arguments, std::function<int()> colourDepth)
{
    m_mainFrame = std::make_unique<CMainFrame>();
    if (!m_mainFrame->Create(std::move(colourDepth)))
    {
        m_mainFrame.reset();
        return false;
    }
    ProcessCommandLine(arguments);
    m_mainFrame->show();
    return true;
}

void CTolvaneApp::ProcessCommandLine(const QStringList& arguments)
{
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
    if (version.build == 0 || shortForm)
        return QStringLiteral("%1.%2").arg(version.major).arg(version.minor);
    return QStringLiteral("%1.%2.%3").arg(version.major).arg(version.minor).arg(version.build);
}

QString CTolvaneApp::GetVersionString(int& major, int& minor, int& build, int& revision, bool shortForm)
{
    const SVersion version = Version();
    major = version.major;
    minor = version.minor;
    build = version.build;
    revision = version.revision;
    return FormatVersion(version, shortForm);
}
