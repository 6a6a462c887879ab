/*
 * Passes each batch of runs to the console table and keeps the processor times of two named
 * benchmarks; after the table, prints the work's median divided by the floor's.
 */
#include "RatioReporter.h"

#include <algorithm>
#include <cstdio>
#include <unistd.h>
#include <utility>

namespace {

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    // For an even count this takes the upper middle: 1, 2, 3, 4 give 3. The vector must not be
    // empty.
    return values[values.size() / 2];
}

} // namespace

// In colour on a terminal only, as the library's own table.
RatioReporter::RatioReporter(std::string work, std::string floor, std::string label)
    : ConsoleReporter(isatty(STDOUT_FILENO) ? OO_Color : OO_None), m_work(std::move(work)),
      m_floor(std::move(floor)), m_label(std::move(label))
{
}

void RatioReporter::ReportRuns(const std::vector<Run>& runs)
{
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
        // Aggregate rows such as means are skipped, so each repetition counts once.
        if (run.run_type != Run::RT_Iteration || run.error_occurred)
            continue;
        if (run.run_name.function_name == m_work)
            m_workTimes.push_back(run.GetAdjustedCPUTime());
        else if (run.run_name.function_name == m_floor)
            m_floorTimes.push_back(run.GetAdjustedCPUTime());
    }
}

void RatioReporter::Finalize()
{
    ConsoleReporter::Finalize();
    // Prints nothing rather than divide by a zero floor or use no runs.
    if (m_workTimes.empty() || m_floorTimes.empty() || median(m_floorTimes) <= 0)
        return;
    std::printf("%s: %.2f\n", m_label.c_str(), median(m_workTimes) / median(m_floorTimes));
}
