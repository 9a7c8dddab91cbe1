// The program itself started on the test run's display and closed as a window
// manager closes it (a WM_DELETE_WINDOW message to its main window): it must
// end with status 0. In the sanitizer tree a leak report at exit makes the
// status 1, so a run of the program can be judged by its status alone.

#include <gtest/gtest.h>

#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace
{

// Bounds that only a hung program reaches; a loaded machine under the
// sanitizers takes seconds to start.
constexpr std::chrono::seconds kStartBound{240};
constexpr std::chrono::seconds kEndBound{240};

// Other windows on the shared display come and go while this one is looked
// for: a window gone between listing and asking gives an X error, which must
// only make that one request fail (Xlib's default handler ends the process).
int IgnoreXError(Display*, XErrorEvent*)
{
    return 0;
}

class CDisplay
{
public:
    CDisplay() : m_display(XOpenDisplay(nullptr)), m_previous(XSetErrorHandler(IgnoreXError)) {}
    ~CDisplay()
    {
        if (m_display)
            XCloseDisplay(m_display);
        XSetErrorHandler(m_previous);
    }
    CDisplay(const CDisplay&) = delete;
    CDisplay& operator=(const CDisplay&) = delete;
    Display* Get() const { return m_display; }

private:
    Display* m_display;
    XErrorHandler m_previous;
};

// The process that put up a top-level window, as the window says.
long WindowPid(Display* display, Window window)
{
    const Atom pidAtom = XInternAtom(display, "_NET_WM_PID", False);
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    long pid = -1;
    if (XGetWindowProperty(display, window, pidAtom, 0, 1, False, XA_CARDINAL, &type, &format, &count, &after,
                           &data) == Success &&
        data && format == 32 && count == 1)
        pid = long(*reinterpret_cast<unsigned long*>(data));
    if (data)
        XFree(data);
    return pid;
}

// The shown top-level window of `pid` whose title names the program, or None.
Window MainWindowOf(Display* display, pid_t pid)
{
    Window root = 0;
    Window parent = 0;
    Window* children = nullptr;
    unsigned int count = 0;
    Window found = None;
    if (!XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count))
        return None;
    for (unsigned int i = 0; i < count && found == None; ++i)
    {
        XWindowAttributes attributes;
        if (!XGetWindowAttributes(display, children[i], &attributes) || attributes.map_state != IsViewable ||
            WindowPid(display, children[i]) != long(pid))
            continue;
        char* title = nullptr;
        if (XFetchName(display, children[i], &title) && title)
        {
            if (std::strstr(title, "Tolvane"))
                found = children[i];
            XFree(title);
        }
    }
    if (children)
        XFree(children);
    return found;
}

// What a window manager sends when the user clicks the close button.
void AskToClose(Display* display, Window window)
{
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = long(XInternAtom(display, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(display, window, False, NoEventMask, &event);
    XFlush(display);
}

// Starts the program with `arguments`, its settings in a folder of its own,
// in a process group of its own, its output into `log` so that it never holds
// the test's own output open.
pid_t StartProgram(const std::vector<std::string>& arguments, const std::filesystem::path& config,
                   const std::filesystem::path& log)
{
    std::vector<std::string> environment;
    for (char** entry = environ; *entry; ++entry)
        if (std::strncmp(*entry, "XDG_CONFIG_HOME=", 16) != 0)
            environment.emplace_back(*entry);
    environment.push_back("XDG_CONFIG_HOME=" + config.string());
    std::vector<std::string> words = {TOLVANE_PROGRAM};
    words.insert(words.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (std::string& word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);
    std::vector<char*> envp;
    for (std::string& entry : environment)
        envp.push_back(entry.data());
    envp.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0600);
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP);
    posix_spawnattr_setpgroup(&attributes, 0);
    pid_t child = 0;
    const int spawned = posix_spawn(&child, argv[0], &actions, &attributes, argv.data(), envp.data());
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    return spawned == 0 ? child : -1;
}

// Owns a started program: whatever way the test leaves, the program and
// anything it started are killed and reaped.
class CChildGuard
{
public:
    explicit CChildGuard(pid_t child) : m_child(child) {}
    ~CChildGuard()
    {
        if (m_child <= 0)
            return;
        ::kill(-m_child, SIGKILL);
        ::kill(m_child, SIGKILL);
        int status = 0;
        ::waitpid(m_child, &status, 0);
    }
    CChildGuard(const CChildGuard&) = delete;
    CChildGuard& operator=(const CChildGuard&) = delete;
    // The child was reaped elsewhere; its process group may still hold others.
    void Reaped()
    {
        ::kill(-m_child, SIGKILL);
        m_child = -1;
    }

private:
    pid_t m_child;
};

std::string ReadLog(const std::filesystem::path& log)
{
    std::ifstream in(log);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The child's wait status once it ended within `bound`; otherwise empty
// (the guard then kills it).
std::optional<int> WaitForEnd(CChildGuard& guard, pid_t child, std::chrono::seconds bound)
{
    const auto until = std::chrono::steady_clock::now() + bound;
    int status = 0;
    while (std::chrono::steady_clock::now() < until)
    {
        const pid_t ended = waitpid(child, &status, WNOHANG);
        if (ended == child)
        {
            guard.Reaped();
            return status;
        }
        if (ended < 0)
            return std::nullopt;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return std::nullopt;
}

struct SStart
{
    const char* name;
    // A document of the corpus to open, or none.
    const char* document;
};

void PrintTo(const SStart& start, std::ostream* out)
{
    *out << start.name;
}

class CProgramExitTest : public testing::TestWithParam<SStart>
{
protected:
    void SetUp() override
    {
        m_folder = std::filesystem::temp_directory_path() /
                   ("tolvane-exit-test-" + std::to_string(getpid()) + "-" + GetParam().name);
        std::filesystem::create_directories(m_folder / "config");
    }
    void TearDown() override
    {
        std::error_code ignored;
        std::filesystem::remove_all(m_folder, ignored);
    }

    std::filesystem::path m_folder;
};

TEST_P(CProgramExitTest, ClosingTheMainWindowEndsWithStatusZero)
{
    CDisplay display;
    if (!display.Get())
        GTEST_SKIP() << "no X display";
    std::vector<std::string> arguments;
    if (const char* document = GetParam().document)
    {
        // A copy: the program may write beside the document it opens.
        const std::filesystem::path copy = m_folder / document;
        std::filesystem::copy_file(
            std::filesystem::path(TOLVANE_SOURCE_DIR) / "tests/data/document-corpus" / document, copy);
        arguments.push_back(copy.string());
    }
    const std::filesystem::path log = m_folder / "program.log";
    const pid_t child = StartProgram(arguments, m_folder / "config", log);
    ASSERT_GT(child, 0);
    CChildGuard guard(child);

    Window window = None;
    const auto until = std::chrono::steady_clock::now() + kStartBound;
    while (window == None && std::chrono::steady_clock::now() < until)
    {
        int status = 0;
        if (waitpid(child, &status, WNOHANG) == child)
        {
            guard.Reaped();
            FAIL() << "the program ended before it showed its window, status " << status << "\n"
                   << ReadLog(log);
        }
        window = MainWindowOf(display.Get(), child);
        if (window == None)
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    if (window == None)
        FAIL() << "the program showed no window\n" << ReadLog(log);
    AskToClose(display.Get(), window);
    const std::optional<int> status = WaitForEnd(guard, child, kEndBound);
    ASSERT_TRUE(status.has_value()) << "the program did not end after its window was closed\n"
                                    << ReadLog(log);
    ASSERT_TRUE(WIFEXITED(*status)) << "the program was ended by signal " << WTERMSIG(*status) << "\n"
                                    << ReadLog(log);
    EXPECT_EQ(WEXITSTATUS(*status), 0) << ReadLog(log);
}

INSTANTIATE_TEST_SUITE_P(Starts, CProgramExitTest,
                         testing::Values(SStart{"NoDocument", nullptr}, SStart{"ADocument", "sample-1.mdl"}),
                         [](const testing::TestParamInfo<SStart>& info)
                         { return std::string(info.param.name); });

} // namespace
