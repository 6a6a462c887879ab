#pragma once

#include <QString>

// The generated tests the benchmarks read, one per size, written once per run into a temporary
// folder: one answer per question (so that 32,000 questions stay within a section's row limit),
// every third question of an interactive kind with its question XML, and a case study on every
// seventh question up to the size's number of case studies.
namespace GeneratedTests {

struct Size {
    int questions;
    int caseStudies;
};

// Growing tests with few case studies, then one as dense in case studies as the generator makes
// them: a case study on every seventh of 20,000 questions.
inline constexpr Size kSizes[] = {
    {1000, 20}, {8000, 20}, {20000, 20}, {32000, 20}, {20000, 20000 / 7},
};

const QString& path(const Size& size);
// Writes the test of every size, then waits until the newest is older than the steps of file
// timestamps: a program meets test files written long before, which the data-access object reads
// once, while it reads a file written a moment ago anew each time, to be sure it is the same.
void writeAll();
double fileBytes(const Size& size);
// The column heading of a size in the table of ratios.
QString label(const Size& size);

} // namespace GeneratedTests
