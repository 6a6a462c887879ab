#pragma once

#include <QString>

// The generated tests the benchmarks read, one per question count, written once per run into a
// temporary folder: one answer per question (so that 20,000 questions stay within a section's
// row limit), every third question of an interactive kind with its question XML.
namespace GeneratedTests {

inline constexpr int kSizes[] = {1000, 8000, 20000};

const QString& path(int questions);
// Writes the test of every size, then waits until the newest is older than the steps of file
// timestamps: a program meets test files written long before, which the data-access object reads
// once, while it reads a file written a moment ago anew each time, to be sure it is the same.
void writeAll();
double fileBytes(int questions);

} // namespace GeneratedTests
