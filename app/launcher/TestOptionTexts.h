#pragma once

#include <QString>
#include <cstdint>

// The texts with which the test-options window explains each testing mode. Line breaks are
// CR LF.
namespace app::TestOptionTexts {

QString Certification(int16_t piDefaultQuestions, int16_t piTimerLength);
QString Adaptive(int16_t piTimerLength);
// Its last line asks for the number of questions, or in missed-question mode tells it.
QString Study(bool pbMissedQuestionMode, int16_t piMissedQuestionTotal);
QString Custom();
// The count sentence of the Custom page in missed-question mode (no space at the end).
QString CustomMissedQuestions(int16_t piMissedQuestionTotal);
// The fixed line under the Certification, Adaptive and Study texts.
QString ClickOkOrCancel();

} // namespace app::TestOptionTexts
