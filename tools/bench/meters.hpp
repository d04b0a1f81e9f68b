#pragma once

#include <ctime>
#include <functional>
#include <map>
#include <string>

#include "platform/loop/clock.hpp"

namespace zarvelo::bench {

/// What one measurement found, by name. Times are in milliseconds, and memory is in MiB.
using Figures = std::map<std::string, double>;

class Stopwatch {
public:
    static constexpr clockid_t real_time = CLOCK_MONOTONIC;
    /// Of all threads together, so also of those in which a driver draws without a GPU.
    static constexpr clockid_t cpu_time = CLOCK_PROCESS_CPUTIME_ID;
    static constexpr clockid_t thread_time = CLOCK_THREAD_CPUTIME_ID;

    explicit Stopwatch(clockid_t clock = real_time) : clock_(clock) {}

    Millis elapsed() const { return now() - started_; }

private:
    Millis now() const;

    clockid_t clock_;
    Millis started_ = now();
};

/// Resident memory, libraries included: now, and the most since this process began.
double memory();
double peak_memory();

/// Measures in a process of its own, where nothing is loaded or warm yet. Throws when that fails.
Figures in_new_process(const std::function<Figures()>& measure);

}  // namespace zarvelo::bench
