#pragma once

#include <QString>
#include <QStringList>
#include <QVariantList>
#include <cstdint>
#include <vector>

class QWidget;
class QuestionControl;

namespace app {

// What the question window hands the calls that fill a hosted control: the engine's answer-text
// array of the question (element 0 unused; A(1) to A(n) the question's parts, A(n + 1) the correct
// answer, the last element the candidate's recorded answer), the question's picture folder P
// inside the Tests folder and its picture file F.
struct QuestionControlValues {
    QVariantList answerArray;
    int valueCount = 0;
    QString pictureFolder;
    QString pictureFile;

    // A(k), "" when the array is shorter.
    QString Part(int k) const;
    // A(1) to A(n).
    QStringList Parts() const;
    QString CorrectAnswer() const { return Part(valueCount + 1); }
    QString CandidateAnswer() const;
};

// One interactive question kind as the question window hosts it: the control array that serves
// it, the control it loads, where element 1 goes and which values fill it. Every hosted kind is one
// row of QuestionControlKinds(); a kind without a row keeps the "cannot be answered" label.
struct QuestionControlKind {
    // Where the top of element 1 lies: below the question picture when it is shown (the picture
    // rule), or always just below the line under the question (kinds with their own picture).
    enum class Top { BelowPicture, BelowLine };

    int32_t questionType = 0;
    // The design's control array ("MarlixCtrl" ...); kinds may share an array.
    const char* arrayName = "";
    // n: how many question parts precede the correct answer in the answer-text array.
    int valueCount = 0;
    QuestionControl* (*create)(QWidget* parent) = nullptr;
    // Element 1 in twips. A kind sized by its picture takes the question's stored picture size
    // (pixels) plus 300 twips instead of height and width.
    double left = 0;
    Top top = Top::BelowPicture;
    double height = 0;
    double width = 0;
    bool sizedByPicture = false;
    // The values that Init and ShowAnswer take; nullptr means A(1) to A(n).
    QStringList (*values)(const QuestionControlValues&) = nullptr;
    // Fills element 2 with the correct answer; nullptr means ShowAnswer(values, A(n + 1)).
    void (*showCorrect)(QuestionControl&, const QuestionControlValues&) = nullptr;
    // The kind builds its answer area from the engine's answer rows itself (the single hot spot),
    // and only its array comes from here.
    bool ownAnswerArea = false;
    // The candidate types into element 1 at once (the command line): it keeps the focus that it
    // takes when it is shown, also over the window's own focus on Next.
    bool focusedWhenShown = false;
};

const std::vector<QuestionControlKind>& QuestionControlKinds();
// The row of a kind, or nullptr.
const QuestionControlKind* QuestionControlKindOf(int32_t questionType);
// Every control array once, in the order the window unloads them.
QStringList QuestionControlArrayNames();

} // namespace app
