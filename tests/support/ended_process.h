// SPDX-License-Identifier: GPL-3.0-or-later
// The id of a process that has ended, for tests of what is left behind by a writer that is gone.
#pragma once

#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

// A child that exits at once and is reaped: its id names no running process.
inline pid_t EndedProcess()
{
    const pid_t child = fork();
    if (child == 0)
        _exit(0);
    int status = 0;
    waitpid(child, &status, 0);
    return child;
}
