// SPDX-License-Identifier: GPL-3.0-or-later
// A second thread that joins the calling thread in a round of work, if it is free in time to help.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <thread>

struct HelperThread {
    std::mutex Lock;
    std::condition_variable Wake;
    std::condition_variable Left;
    // The open round's work, or null; the helper joins each round at most once.
    void (*Work)(void*) = nullptr;
    void* Context = nullptr;
    std::uint64_t Round = 0;
    bool Working = false;
    bool Quit = false;
    std::thread Thread;

    HelperThread() = default;
    HelperThread(const HelperThread&) = delete;
    HelperThread& operator=(const HelperThread&) = delete;
    ~HelperThread();
};

// Runs work(context) on the calling thread, and on the helper too if it wakes while the round is
// open; returns once both are out of it. The work shares itself out, so that it is done whether or not
// the helper comes: a machine whose other core is busy then costs the round a wake-up, never a wait.
// The helper thread starts on the first round.
void ShareRound(HelperThread& helper, void (*work)(void*), void* context);
