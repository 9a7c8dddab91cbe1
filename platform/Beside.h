#pragma once

#include <functional>
#include <future>
#include <memory>
#include <type_traits>
#include <utility>

// Work run on another core while the caller goes on, where the machine has
// one; otherwise here, before RunBeside returns. Either way the future
// answers once the work is done (and rethrows what it threw). The work must
// touch nothing that the caller changes meanwhile.
//
// One thread takes the work of the whole program, in the order it came: a
// thread made and ended for each piece costs more than some pieces, and the
// walk over a big model that followed a thread's end was seen to run slower.
namespace Beside
{
// False on a machine of one core, and once no thread could be had.
bool HasOtherCore();
// Hands the task to the thread; false when it cannot take it.
bool Post(std::function<void()> task);
} // namespace Beside

template <class Work> std::future<std::invoke_result_t<Work>> RunBeside(Work work)
{
    using Result = std::invoke_result_t<Work>;
    auto task = std::make_shared<std::packaged_task<Result()>>(std::move(work));
    std::future<Result> done = task->get_future();
    if (!Beside::HasOtherCore() || !Beside::Post([task] { (*task)(); }))
        (*task)();
    return done;
}
