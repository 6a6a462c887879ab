#include "QuestionControlKinds.h"

#include "engine/common/EngineTypes.h"

#include "BuildControl.h"
#include "ConsoleControl.h"
#include "DunmereControl.h"
#include "FenwyckControl.h"
#include "GarrowControl.h"
#include "JorvelControl.h"
#include "MarlixControl.h"
#include "QuestionControl.h"
#include "TheDControl.h"
#include "ThisControl.h"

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

// The hot spots read their picture from the folder P, which is also where a missing one would be
// fetched from; the frames of the correct answer stand 6 and 5 pixels inside the areas.
QStringList hotSpotValues(const QuestionControlValues& v)
{
    return {v.pictureFolder, v.pictureFile, v.pictureFolder, QStringLiteral("False"),
            QStringLiteral("6"), QStringLiteral("5")};
}

QStringList multipleHotSpotValues(const QuestionControlValues& v)
{
    return {v.pictureFolder, v.pictureFile, v.pictureFolder, QStringLiteral("True"),
            QStringLiteral("6"), QStringLiteral("5")};
}

void showCorrectAreas(QuestionControl& control, const QuestionControlValues& v)
{
    static_cast<MarlixControl&>(control).ShowAnswerForMultiMarlix(
        v.pictureFolder, v.pictureFile, v.CorrectAnswer(), v.pictureFolder, 6, 5);
}

// The candidate first sees empty spots at the correct placements; ShowAnswer puts the pictures
// of a given placement list on them.
QStringList selectAndPlaceValues(const QuestionControlValues& v)
{
    return {v.pictureFolder, v.Part(1), v.Part(2), v.CorrectAnswer(), QStringLiteral("False"),
            v.pictureFolder};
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
    using Top = QuestionControlKind::Top;
    static const std::vector<QuestionControlKind> kinds{
        {.questionType = enuQuesMarlix,
         .arrayName = "MarlixCtrl",
         .valueCount = 0,
         .create = make<MarlixControl>,
         .left = 50,
         .top = Top::BelowLine,
         .sizedByPicture = true,
         .values = hotSpotValues,
         .ownAnswerArea = true},
        {.questionType = enuQuesMultipleMarlix,
         .arrayName = "MarlixCtrl",
         .valueCount = 1,
         .create = make<MarlixControl>,
         .left = 50,
         .top = Top::BelowLine,
         .sizedByPicture = true,
         .values = multipleHotSpotValues,
         .showCorrect = showCorrectAreas},
        {.questionType = enuQuesDropAndConnect,
         .arrayName = "DropAndConnectCtrl",
         .valueCount = 3,
         .create = make<TheDControl>,
         .left = 50,
         .top = Top::BelowPicture,
         .height = 5000,
         .width = 9570},
        {.questionType = enuQuesCreateTree,
         .arrayName = "DunmereCtrl",
         .valueCount = 4,
         .create = make<DunmereControl>,
         .left = 120,
         .top = Top::BelowPicture,
         .height = 5000,
         .width = 8295},
        {.questionType = enuQuesSelectAndPlace,
         .arrayName = "FenwyckCtrl",
         .valueCount = 2,
         .create = make<FenwyckControl>,
         .left = 50,
         .top = Top::BelowLine,
         .height = 5000,
         .width = 9500,
         .values = selectAndPlaceValues},
        {.questionType = enuQuesHesket,
         .arrayName = "HesketCtrl",
         .valueCount = 3,
         .create = make<BuildControl>,
         .left = 120,
         .top = Top::BelowPicture,
         .height = 4300,
         .width = 13400},
        {.questionType = enuQuesJorvel,
         .arrayName = "JorvelCtrl",
         .valueCount = 2,
         .create = make<JorvelControl>,
         .left = 120,
         .top = Top::BelowPicture,
         .height = 4700,
         .width = 7000},
        {.questionType = enuQuesBuildAndReorder,
         .arrayName = "BuildAndJorvelCtrl",
         .valueCount = 3,
         .create = make<ThisControl>,
         .left = 120,
         .top = Top::BelowPicture,
         .height = 4300,
         .width = 13400},
        // The console and the command line show their own pictures, just below the line.
        {.questionType = enuQuesConsole,
         .arrayName = "ConsoleCtrl",
         .valueCount = 1,
         .create = make<ConsoleControl>,
         .left = 120,
         .top = Top::BelowLine,
         .height = 7455,
         .width = 9015,
         .values = consoleValues},
        {.questionType = enuQuesGarrow,
         .arrayName = "GarrowCtrl",
         .valueCount = 6,
         .create = make<GarrowControl>,
         .left = 120,
         .top = Top::BelowLine,
         .height = 4305,
         .width = 8400,
         .values = commandLineValues,
         .focusedWhenShown = true},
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
