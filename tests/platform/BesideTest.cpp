#include "platform/Beside.h"

#include <gtest/gtest.h>

#include <atomic>
#include <future>
#include <stdexcept>
#include <thread>
#include <vector>

namespace
{

// Work handed over runs once each, in the order it came, off the caller's
// thread where there is another core; what it answers or throws reaches the
// caller through its future, and the caller need not wait for one piece to
// hand over the next.
TEST(BesideTest, WorkRunsOnceInOrderAndAnswersThroughItsFuture)
{
    std::atomic<int> next{0};
    std::vector<std::future<int>> answers;
    std::vector<std::future<std::thread::id>> threads;
    for (int i = 0; i < 50; ++i)
        answers.push_back(RunBeside([&next, i] { return next.fetch_add(1) == i ? i : -1; }));
    for (int i = 0; i < 3; ++i)
        threads.push_back(RunBeside([] { return std::this_thread::get_id(); }));
    for (int i = 0; i < 50; ++i)
        EXPECT_EQ(answers[size_t(i)].get(), i);
    EXPECT_EQ(next.load(), 50);
    for (auto& thread : threads)
    {
        const std::thread::id ranOn = thread.get();
        if (Beside::HasOtherCore())
            EXPECT_NE(ranOn, std::this_thread::get_id());
        else
            EXPECT_EQ(ranOn, std::this_thread::get_id());
    }

    std::future<void> failing = RunBeside([] { throw std::runtime_error("out of room"); });
    EXPECT_THROW(failing.get(), std::runtime_error);
    // The thread goes on taking work after a piece that threw.
    EXPECT_EQ(RunBeside([] { return 7; }).get(), 7);
}

} // namespace
