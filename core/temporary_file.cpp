// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/temporary_file.h"

#include <atomic>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <string_view>
#include <unistd.h>

namespace {

// Only names left by this process's predecessors with the same id can be taken, so the search
// ends long before this; the bound keeps a folder that answers oddly from holding the save for ever.
constexpr int MaxAttempts = 100000;

bool AllDigits(std::string_view text)
{
    return text.find_first_not_of("0123456789") == std::string_view::npos;
}

enum class Owner { NotATemporary, Nobody, Running, Gone };

// A process id of more digits than any system gives, or 0, belongs to no running process.
// kill() with signal 0 asks only whether the process exists; one of another user answers EPERM.
Owner OwnerOf(std::string_view pid)
{
    if (pid.empty() || pid.size() > 9)
        return pid.empty() ? Owner::NotATemporary : Owner::Gone;
    long number = 0;
    for (const char digit : pid)
        number = number * 10 + (digit - '0');
    if (number <= 0)
        return Owner::Gone;
    return ::kill(pid_t(number), 0) == -1 && errno == ESRCH ? Owner::Gone : Owner::Running;
}

// What follows "TARGET.tmp": nothing or a number (no owner named), "-PID-N" as named here, or
// "PID-N-..." as the pattern tables were named before; anything else is not a temporary of ours.
Owner OwnerOfSuffix(std::string_view suffix)
{
    if (AllDigits(suffix))
        return Owner::Nobody;
    if (suffix.front() == '-')
        suffix.remove_prefix(1);
    const std::size_t dash = suffix.find('-');
    if (dash == std::string_view::npos || dash + 1 == suffix.size()
        || suffix.substr(dash + 1).find_first_not_of("0123456789-") != std::string_view::npos)
        return Owner::NotATemporary;
    const std::string_view pid = suffix.substr(0, dash);
    return AllDigits(pid) ? OwnerOf(pid) : Owner::NotATemporary;
}

bool IsStale(Owner owner)
{
    return owner == Owner::Nobody || owner == Owner::Gone;
}

// "PID-N", as CreateTemporaryBeside names its files, of a process that is no longer running.
bool IsGoneWritersCount(std::string_view suffix)
{
    const std::size_t dash = suffix.find('-');
    if (dash == std::string_view::npos || dash == 0 || dash + 1 == suffix.size())
        return false;
    const std::string_view pid = suffix.substr(0, dash);
    return AllDigits(pid) && AllDigits(suffix.substr(dash + 1)) && OwnerOf(pid) == Owner::Gone;
}

// Removes the folder's regular files whose names `stale` picks. The forms that take an error code
// throw nothing: a folder that cannot be read is left alone.
template <typename Picker>
int RemoveFromFolder(const std::filesystem::path& folder, Picker stale)
{
    int removed = 0;
    std::error_code error;
    for (std::filesystem::directory_iterator entry(folder, error);
         !error && entry != std::filesystem::directory_iterator(); entry.increment(error)) {
        const std::string name = entry->path().filename().string();
        if (!stale(std::string_view(name)))
            continue;
        std::error_code ignored;
        if (entry->is_symlink(ignored) || !entry->is_regular_file(ignored))
            continue;
        if (std::filesystem::remove(entry->path(), ignored))
            ++removed;
    }
    return removed;
}

std::filesystem::path FolderOf(const std::filesystem::path& target)
{
    return target.has_parent_path() ? target.parent_path() : std::filesystem::path(".");
}

} // namespace

TemporaryFile CreateTemporaryBeside(const std::string& targetPath, CreateCheck check)
{
    static std::atomic<unsigned long> counter{0};
    const std::string stem = targetPath + ".tmp-" + std::to_string(::getpid()) + "-";
    TemporaryFile temporary;
    for (int attempt = 0; attempt < MaxAttempts; ++attempt) {
        temporary.Path = stem + std::to_string(counter++);
        if (check != nullptr)
            if (const int error = check(temporary.Path, true); error != 0) {
                temporary.SystemError = error;
                return temporary;
            }
        // O_EXCL never opens a file that is there already, a link planted under the name included.
        temporary.File = OwnedDescriptor(
            ::open(temporary.Path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOCTTY | O_CLOEXEC, 0666));
        if (temporary.File.IsOpen())
            return temporary;
        temporary.SystemError = errno;
        if (temporary.SystemError != EEXIST)
            return temporary;
    }
    return temporary;
}

int RemoveStaleTemporaries(const std::string& targetPath)
{
    const std::filesystem::path target(targetPath);
    const std::string prefix = target.filename().string() + ".tmp";
    return RemoveFromFolder(FolderOf(target), [&](std::string_view name) {
        return name.starts_with(prefix) && IsStale(OwnerOfSuffix(name.substr(prefix.size())));
    });
}

int RemoveStaleWritesOf(const std::string& targetPath)
{
    const std::filesystem::path target(targetPath);
    const std::string prefix = target.filename().string() + ".tmp-";
    return RemoveFromFolder(FolderOf(target), [&](std::string_view name) {
        return name.starts_with(prefix) && IsGoneWritersCount(name.substr(prefix.size()));
    });
}

int RemoveStaleTemporariesIn(const std::string& folder, std::string_view targetEnding)
{
    const std::string ending = std::string(targetEnding) + ".tmp";
    return RemoveFromFolder(folder, [&](std::string_view name) {
        const std::size_t at = name.rfind(ending);
        return at != std::string_view::npos && at > 0 && IsStale(OwnerOfSuffix(name.substr(at + ending.size())));
    });
}
