#pragma once

#include <QApplication>
#include <QGuiApplication>
#include <QtGui/qguiapplication_platform.h>

#include <dlfcn.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

// The wait cursor while work that may walk the whole model runs; `on` false
// leaves the cursor as it is.
//
// The cursor is set at once but reaches an X display only when the window
// system's queue is flushed, which the event loop does, not the work: so
// work that is still running after about half a second flushes it from a
// helper thread (the X connection is thread-safe), and shorter work shows no
// change at all.
class CWaitCursor
{
public:
    static constexpr std::chrono::milliseconds kShowAfter{500};

    explicit CWaitCursor(bool on = true) : m_on(on)
    {
        if (!m_on)
            return;
        QApplication::setOverrideCursor(Qt::WaitCursor);
        if (FlushFunction flush = DisplayFlush())
            m_shower = std::thread(
                [this, flush, connection = DisplayConnection()]
                {
                    std::unique_lock lock(m_mutex);
                    if (!m_done.wait_for(lock, kShowAfter, [this] { return m_finished; }))
                    {
                        flush(connection);
                        m_shown = true;
                    }
                });
    }
    ~CWaitCursor()
    {
        if (!m_on)
            return;
        if (m_shower.joinable())
        {
            {
                const std::lock_guard lock(m_mutex);
                m_finished = true;
            }
            m_done.notify_all();
            m_shower.join();
        }
        QApplication::restoreOverrideCursor();
    }
    CWaitCursor(const CWaitCursor&) = delete;
    CWaitCursor& operator=(const CWaitCursor&) = delete;

    // Whether the cursor was sent to the display while the work ran.
    bool WasShown() const
    {
        const std::lock_guard lock(m_mutex);
        return m_shown;
    }

private:
    using FlushFunction = int (*)(void*);

    static void* DisplayConnection()
    {
        auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
        return x11 ? static_cast<void*>(x11->connection()) : nullptr;
    }
    // The X connection's flush, from the library the X platform loaded at
    // start-up; null on other window systems.
    static FlushFunction DisplayFlush()
    {
        if (!DisplayConnection())
            return nullptr;
        static const auto flush = reinterpret_cast<FlushFunction>(dlsym(RTLD_DEFAULT, "xcb_flush"));
        return flush;
    }

    bool m_on;
    mutable std::mutex m_mutex;
    std::condition_variable m_done;
    bool m_finished = false;
    bool m_shown = false;
    std::thread m_shower;
};
