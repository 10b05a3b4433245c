// SPDX-FileCopyrightText: 2026 The PhysicsDemos developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Watches over the application object while it connects to the display. Left to itself, Qt
// answers a missing or refusing display with a page of messages and abort(), which leaves a
// core dump, and waits for ever on a display that never answers. While a guard stands, Qt's
// messages are held back: should Qt give up, the program prints one line saying which display
// it could not reach and exits with status 1; should the display not answer within
// AnswerSeconds, it does the same. Once the connection is made (Connected()), the held
// messages go out as they would have.
#pragma once

#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

class TDisplayGuard {
public:
    static constexpr int AnswerSeconds = 15;

    // programPath: argv[0], whose file name starts the line printed on failure.
    explicit TDisplayGuard(const char* programPath);
    ~TDisplayGuard();
    TDisplayGuard(const TDisplayGuard&) = delete;
    TDisplayGuard& operator=(const TDisplayGuard&) = delete;

    // The connection stands: stops the watch and lets the held messages out.
    void Connected();

private:
    void WatchForAnswer();

    std::mutex mutex_;
    std::condition_variable connected_;
    bool done_ = false;
    std::thread watch_;
};
