#pragma once

#include <QString>

class CTest;

namespace app {

// Before the test is scored, Next and Previous stop at the border of a case study's section: a
// move onto the first question of a case study (Next) or back from it (Previous) shows the
// question list instead. True when the question psFirstOfMove, the next question for Next or the
// one moved back from for Previous, holds the move there.
bool HeldAtCaseStudyBorder(CTest& poTest, const QString& psFirstOfMove);

} // namespace app
