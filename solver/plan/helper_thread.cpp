// SPDX-License-Identifier: GPL-3.0-or-later
#include "solver/plan/helper_thread.h"

namespace {

void Serve(HelperThread& helper)
{
    std::uint64_t joined = 0;
    std::unique_lock lock(helper.Lock);
    for (;;) {
        // Comparing Round with joined keeps the helper from running one round twice when it wakes
        // again before the caller clears Work.
        helper.Wake.wait(lock, [&] { return helper.Quit || (helper.Work != nullptr && helper.Round != joined); });
        if (helper.Quit)
            return;
        joined = helper.Round;
        // Work and Context are copied while locked, because ShareRound clears Work once its own
        // run ends.
        void (*const work)(void*) = helper.Work;
        void* const context = helper.Context;
        // Working is set before unlocking, so the caller's wait sees a helper that is still inside
        // the work.
        helper.Working = true;
        lock.unlock();
        work(context);
        lock.lock();
        helper.Working = false;
        helper.Left.notify_one();
    }
}

} // namespace

HelperThread::~HelperThread()
{
    if (!Thread.joinable())
        return;
    {
        const std::lock_guard lock(Lock);
        Quit = true;
    }
    Wake.notify_one();
    Thread.join();
}

void ShareRound(HelperThread& helper, void (*work)(void*), void* context)
{
    if (!helper.Thread.joinable())
        helper.Thread = std::thread(Serve, std::ref(helper));
    {
        const std::lock_guard lock(helper.Lock);
        helper.Work = work;
        helper.Context = context;
        ++helper.Round;
    }
    helper.Wake.notify_one();
    work(context);
    std::unique_lock lock(helper.Lock);
    // Work is cleared first, so a helper that wakes late skips this round; the caller then waits
    // only for a helper already inside.
    helper.Work = nullptr;
    helper.Left.wait(lock, [&] { return !helper.Working; });
}
