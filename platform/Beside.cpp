#include "platform/Beside.h"

#include <condition_variable>
#include <deque>
#include <exception>
#include <mutex>
#include <system_error>
#include <thread>

namespace
{

class CWorker
{
public:
    bool Start()
    {
        try
        {
            std::thread([this] { Run(); }).detach();
            return true;
        }
        catch (const std::system_error&)
        {
            return false;
        }
    }

    bool Post(std::function<void()>&& task)
    {
        try
        {
            const std::lock_guard<std::mutex> lock(m_lock);
            m_tasks.push_back(std::move(task));
        }
        catch (const std::exception&)
        {
            return false;
        }
        m_ready.notify_one();
        return true;
    }

private:
    [[noreturn]] void Run()
    {
        for (;;)
        {
            std::function<void()> task;
            {
                std::unique_lock<std::mutex> lock(m_lock);
                m_ready.wait(lock, [this] { return !m_tasks.empty(); });
                task = std::move(m_tasks.front());
                m_tasks.pop_front();
            }
            // A packaged task keeps what its work threw for the caller.
            task();
        }
    }

    std::mutex m_lock;
    std::condition_variable m_ready;
    std::deque<std::function<void()>> m_tasks;
};

// Made on first use and never destroyed: the thread waits on it until the
// process ends, past the destruction of every static.
CWorker* Worker()
{
    static CWorker* const worker = []() -> CWorker*
    {
        if (std::thread::hardware_concurrency() < 2)
            return nullptr;
        auto* made = new CWorker();
        if (made->Start())
            return made;
        delete made;
        return nullptr;
    }();
    return worker;
}

} // namespace

namespace Beside
{

bool HasOtherCore()
{
    return Worker() != nullptr;
}

bool Post(std::function<void()> task)
{
    CWorker* worker = Worker();
    return worker && worker->Post(std::move(task));
}

} // namespace Beside
