#pragma once

#include <benchmark/benchmark.h>
#include <string>
#include <vector>

// The console table, followed by one benchmark's processor time as a multiple of its floor's,
// another benchmark of the same program, from the medians of their runs (of every repetition).
class RatioReporter : public benchmark::ConsoleReporter {
public:
    // work and floor are the benchmarks' function names; the line printed begins with label.
    RatioReporter(std::string work, std::string floor, std::string label);

    void ReportRuns(const std::vector<Run>& runs) override;
    void Finalize() override;

private:
    std::string m_work;
    std::string m_floor;
    std::string m_label;
    std::vector<double> m_workTimes;
    std::vector<double> m_floorTimes;
};
