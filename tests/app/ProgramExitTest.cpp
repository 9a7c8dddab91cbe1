// The program itself started on the test run's display and closed as a window
// manager closes it (a WM_DELETE_WINDOW message to its main window): it must
// end with status 0. In the sanitizer tree a leak report at exit makes the
// status 1, so a run of the program can be judged by its status alone.

#include <gtest/gtest.h>

#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <optional>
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

class CDisplay
{
public:
    CDisplay() : m_display(XOpenDisplay(nullptr)) {}
    ~CDisplay()
    {
        if (m_display)
            XCloseDisplay(m_display);
    }
    CDisplay(const CDisplay&) = delete;
    CDisplay& operator=(const CDisplay&) = delete;
    Display* Get() const { return m_display; }

private:
    Display* m_display;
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

// Starts the program with `arguments`, its settings in a folder of its own.
pid_t StartProgram(const std::vector<std::string>& arguments, const std::filesystem::path& config)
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
    pid_t child = 0;
    if (posix_spawn(&child, argv[0], nullptr, nullptr, argv.data(), envp.data()) != 0)
        return -1;
    return child;
}

// The child's wait status once it ended within `bound`; otherwise it is
// killed and the result is empty.
std::optional<int> WaitForEnd(pid_t child, std::chrono::seconds bound)
{
    const auto until = std::chrono::steady_clock::now() + bound;
    int status = 0;
    while (std::chrono::steady_clock::now() < until)
    {
        const pid_t ended = waitpid(child, &status, WNOHANG);
        if (ended == child)
            return status;
        if (ended < 0)
            return std::nullopt;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    kill(child, SIGKILL);
    waitpid(child, &status, 0);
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
    const pid_t child = StartProgram(arguments, m_folder / "config");
    ASSERT_GT(child, 0);

    Window window = None;
    const auto until = std::chrono::steady_clock::now() + kStartBound;
    while (window == None && std::chrono::steady_clock::now() < until)
    {
        int status = 0;
        if (waitpid(child, &status, WNOHANG) == child)
            FAIL() << "the program ended before it showed its window, status " << status;
        window = MainWindowOf(display.Get(), child);
        if (window == None)
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    if (window == None)
    {
        WaitForEnd(child, std::chrono::seconds(0));
        FAIL() << "the program showed no window";
    }
    AskToClose(display.Get(), window);
    const std::optional<int> status = WaitForEnd(child, kEndBound);
    ASSERT_TRUE(status.has_value()) << "the program did not end after its window was closed";
    ASSERT_TRUE(WIFEXITED(*status)) << "the program was ended by signal " << WTERMSIG(*status);
    EXPECT_EQ(WEXITSTATUS(*status), 0) << "see the program's report above";
}

INSTANTIATE_TEST_SUITE_P(Starts, CProgramExitTest,
                         testing::Values(SStart{"NoDocument", nullptr}, SStart{"ADocument", "sample-1.mdl"}),
                         [](const testing::TestParamInfo<SStart>& info)
                         { return std::string(info.param.name); });

} // namespace
