// SPDX-FileCopyrightText: 2026 The PhysicsDemos developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Runs a piece of a test in a child of the test's process and gives back what it wrote. The
// child starts from a copy of the whole process, its random engine included, as a program
// started anew starts from the same image: two children are two starts from one state.
#pragma once

#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <stdexcept>
#include <string>

inline std::string OutputOfChild(const std::function<std::string()>& work)
{
    int pipe_[2];
    if (pipe(pipe_) != 0)
        throw std::runtime_error("no pipe");
    const pid_t child = fork();
    if (child < 0)
        throw std::runtime_error("no child process");
    if (child == 0) {
        close(pipe_[0]);
        const std::string output = work();
        const bool written = write(pipe_[1], output.data(), output.size()) == static_cast<ssize_t>(output.size());
        _exit(written ? 0 : 1);
    }
    close(pipe_[1]);
    std::string output;
    char buffer[256];
    for (ssize_t got; (got = read(pipe_[0], buffer, sizeof buffer)) > 0;)
        output.append(buffer, static_cast<std::size_t>(got));
    close(pipe_[0]);
    int status = 0;
    waitpid(child, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        throw std::runtime_error("the child process failed");
    return output;
}
