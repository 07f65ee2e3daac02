// SPDX-License-Identifier: GPL-3.0-or-later
// KeptGameWriter, the disk's side of the kept game: a thread of its own writes the game handed to
// it, so that no slide waits for the disk and the disk never waits for a pause between slides.
#pragma once

#include <QObject>

#include <condition_variable>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

class KeptGameWriter : public QObject {
    Q_OBJECT

public:
    explicit KeptGameWriter(std::string path, QObject* parent = nullptr);
    // Whatever was handed over still reaches the disk before the thread ends.
    ~KeptGameWriter() override;

    // The game's file as GameFileBytes makes it. Only the latest game handed over counts: one
    // still waiting for the thread is replaced, never written after it.
    void Keep(std::vector<unsigned char> bytes);
    // The game is over: nothing is left to carry on with, so the kept file goes.
    void Remove();
    // Returns once everything handed over has been written or removed.
    void Finish();

signals:
    // A write failed; emitted on the writer's thread, so a receiver in the window's thread hears
    // it queued.
    void Failed();

private:
    // The bytes to write, or none to remove the file.
    using Job = std::optional<std::vector<unsigned char>>;

    void HandOver(Job job);
    void WriteAll();
    bool Carry(const Job& job) const;

    const std::string Path;
    std::mutex Lock;
    std::condition_variable Changed;
    std::optional<Job> Waiting;
    bool Writing = false;
    bool Ending = false;
    std::thread Thread;
};
