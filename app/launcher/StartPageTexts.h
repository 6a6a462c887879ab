#pragma once

#include <QString>
#include <cstdint>

class CTest;

// The texts of the start pages, lines separated by CR LF.
namespace app::StartPageTexts {

// What was generated: the number of questions, "demo", the case-study sections.
QString Introduction(int32_t piQuestionCount, bool pbDemoTest, bool pbIncludesCaseStudies,
                     int16_t piCaseStudyCount);
// What the testing mode means; empty for a mode other than 1 to 4.
QString Mode(int16_t piTestingMode, int32_t piQuestionCount);
// The random order and the score report.
QString General();
// Version, update, description and comment address of the test; empty without a test.
QString TestDetails(const CTest* poTest);

} // namespace app::StartPageTexts
