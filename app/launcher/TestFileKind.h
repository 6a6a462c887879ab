#pragma once

#include <QString>

namespace app {

// What kind of test a test content file holds follows from its name alone.
enum class TestFileKind { LessonReview, Demo, Practice };

// "__" at the start: a lesson review; else "_": a demo test; anything else: a practice test.
TestFileKind KindOfTestFile(const QString& psFileName);
// The vendor code as reviews show it: without a leading "OR-" or "OR_".
QString WithoutReviewPrefix(const QString& psVendorCode);

} // namespace app
