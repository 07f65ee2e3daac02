// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/files/kept_game_writer.h"

#include "core/save_file.h"

#include <filesystem>
#include <utility>

KeptGameWriter::KeptGameWriter(std::string path, QObject* parent) : QObject(parent), Path(std::move(path)) {}

KeptGameWriter::~KeptGameWriter()
{
    {
        const std::lock_guard<std::mutex> hold(Lock);
        Ending = true;
    }
    Changed.notify_all();
    if (Thread.joinable())
        Thread.join();
}

void KeptGameWriter::Keep(std::vector<unsigned char> bytes)
{
    HandOver(std::move(bytes));
}

void KeptGameWriter::Remove()
{
    HandOver(std::nullopt);
}

// The thread is started by the first game handed over: a run that never keeps one has none.
void KeptGameWriter::HandOver(Job job)
{
    {
        const std::lock_guard<std::mutex> hold(Lock);
        Waiting = std::move(job);
    }
    Changed.notify_all();
    if (!Thread.joinable())
        Thread = std::thread([this] { WriteAll(); });
}

void KeptGameWriter::Finish()
{
    std::unique_lock<std::mutex> hold(Lock);
    Changed.wait(hold, [this] { return !Waiting && !Writing; });
}

void KeptGameWriter::WriteAll()
{
    std::unique_lock<std::mutex> hold(Lock);
    for (;;) {
        Changed.wait(hold, [this] { return Waiting || Ending; });
        if (!Waiting)
            return;
        const Job job = std::move(*Waiting);
        Waiting.reset();
        Writing = true;
        hold.unlock();
        if (!Carry(job))
            emit Failed();
        hold.lock();
        Writing = false;
        Changed.notify_all();
    }
}

// The folder is made on the first write, as on a first run it is not there yet.
bool KeptGameWriter::Carry(const Job& job) const
{
    std::error_code error;
    if (!job) {
        std::filesystem::remove(Path, error);
        return true;
    }
    std::filesystem::create_directories(std::filesystem::path(Path).parent_path(), error);
    return WriteGameBytesAt(*job, Path);
}
