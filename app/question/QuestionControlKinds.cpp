#include "QuestionControlKinds.h"

#include "engine/common/EngineTypes.h"

#include "ConsoleControl.h"
#include "GarrowControl.h"
#include "QuestionControl.h"

namespace app {

QString QuestionControlValues::Part(int k) const
{
    return k >= 0 && k < answerArray.size() ? answerArray[k].toString() : QString();
}

QStringList QuestionControlValues::Parts() const
{
    QStringList parts;
    for (int k = 1; k <= valueCount; ++k)
        parts << Part(k);
    return parts;
}

QString QuestionControlValues::CandidateAnswer() const
{
    // The candidate's answer follows the correct one; an array that ends before it has none.
    return answerArray.size() > valueCount + 2 ? answerArray.last().toString() : QString();
}

namespace {

template <class Control> QuestionControl* make(QWidget* parent)
{
    return new Control(parent);
}

// The console takes its question XML, the flag that lets its answer flags count (never set here)
// and the pictures folder.
QStringList consoleValues(const QuestionControlValues& values)
{
    return {values.Part(1), QStringLiteral("False"), values.pictureFolder};
}

// The command line takes its six question parts and the pictures folder.
QStringList commandLineValues(const QuestionControlValues& values)
{
    return values.Parts() << values.pictureFolder;
}

} // namespace

const std::vector<QuestionControlKind>& QuestionControlKinds()
{
    // One row per hosted kind, in the order the window unloads the arrays. Twips.
    static const std::vector<QuestionControlKind> kinds{
        // The console and the command line show their own pictures, just below the line.
        {enuQuesConsole, "ConsoleCtrl", 1, make<ConsoleControl>, 120,
         QuestionControlKind::Top::BelowLine, 7455, 9015, false, consoleValues},
        {enuQuesGarrow, "GarrowCtrl", 6, make<GarrowControl>, 120,
         QuestionControlKind::Top::BelowLine, 4305, 8400, false, commandLineValues},
    };
    return kinds;
}

const QuestionControlKind* QuestionControlKindOf(int32_t questionType)
{
    for (const QuestionControlKind& kind : QuestionControlKinds())
        if (kind.questionType == questionType)
            return &kind;
    return nullptr;
}

QStringList QuestionControlArrayNames()
{
    QStringList names;
    for (const QuestionControlKind& kind : QuestionControlKinds()) {
        const QString name = QString::fromLatin1(kind.arrayName);
        if (!names.contains(name))
            names << name;
    }
    return names;
}

} // namespace app
