#pragma once

#include <cstdint>

// The enumerations that cross the engine's interfaces.

// The kinds of question. 11 and 12 are not used.
enum QuestionType : int32_t {
    enuQuesSingle = 1,
    enuQuesMultiple = 2,
    enuQuesBlank = 3,
    enuQuesMarlix = 4,
    enuQuesDropAndConnect = 5,
    enuQuesCreateTree = 6,
    enuQuesSelectAndPlace = 7,
    enuQuesHesket = 8,
    enuQuesJorvel = 9,
    enuQuesBuildAndReorder = 10,
    enuQuesConsole = 13,
    enuQuesGarrow = 14,
    enuQuesMultipleMarlix = 15,
};

// The result of members that report success instead of raising.
enum ReturnType : int32_t {
    enuSUCCESS = 0,
    enuFAILURE = 1,
};

// The orders in which a session's questions can be walked.
enum NavOrderType : int16_t {
    enuDefault = 1,
    enuObjective = 2,
    enuMarked = 3,
    enuCustom = 4,
};

// The testing modes of a session.
enum TestingMode : int16_t {
    tstStudy = 1,
    tstCert = 2,
    tstCustom = 3,
    tstAdaptive = 4,
    tstFull = 5,
};

// When the question window shows the answer of a question.
enum DisplayAnswerMode : int16_t {
    ansrWhenComplete = 1,
    ansrWhenPrompted = 2,
    ansrWhenIncorrect = 3,
    ansrAll = 4,
};

// The difficulty of a question, as its row gives it; the adaptive engine steps through them.
enum Difficulties : int16_t {
    enuDifficultyLow = 1,
    enuDifficultyMedium = 2,
    enuDifficultyHigh = 3,
};

// How the count-down of a session shows; timrOff runs no timer.
enum TimerMode : int16_t {
    timrOff = 1,
    timrText = 2,
    timrGraphics = 3,
};
