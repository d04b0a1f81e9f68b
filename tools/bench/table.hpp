#pragma once

#include <benchmark/benchmark.h>

#include "bench/meters.hpp"

namespace zarvelo::bench {

/// The benchmarks' names. That of a scene is `scene` and its own.
namespace names {
inline constexpr const char* empty_window = "floor/window";
inline constexpr const char* layer = "floor/layer";
inline constexpr const char* game_window = "window";
inline constexpr const char* scene = "scene/";
inline constexpr const char* long_day = "day";
}  // namespace names

/// Collects the figures, and at the end prints them beside their floors and their targets. Of
/// repeated runs it shows the median.
class Table : public benchmark::BenchmarkReporter {
public:
    bool ReportContext(const Context& context) override;
    void ReportRuns(const std::vector<Run>& runs) override;
    void Finalize() override;

    bool failed() const { return failed_; }

private:
    /// Not a number, when it was not measured.
    double figure(const std::string& benchmark, const std::string& name) const;
    void print_scenes() const;
    void print_whole_game() const;

    std::map<std::string, Figures> figures_;
    std::vector<std::string> scenes_;
    bool failed_ = false;
};

}  // namespace zarvelo::bench
