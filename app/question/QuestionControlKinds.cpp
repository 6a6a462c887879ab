#include "QuestionControlKinds.h"

#include "engine/common/EngineTypes.h"

#include "BuildControl.h"
#include "DunmereControl.h"
#include "JorvelControl.h"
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

} // namespace

const std::vector<QuestionControlKind>& QuestionControlKinds()
{
    // One row per hosted kind, in the order the window unloads the arrays. Twips.
    using Top = QuestionControlKind::Top;
    static const std::vector<QuestionControlKind> kinds{
        {enuQuesDropAndConnect, "DropAndConnectCtrl", 3, make<TheDControl>, 50, Top::BelowPicture,
         5000, 9570},
        {enuQuesCreateTree, "DunmereCtrl", 4, make<DunmereControl>, 120, Top::BelowPicture, 5000,
         8295},
        {enuQuesHesket, "HesketCtrl", 3, make<BuildControl>, 120, Top::BelowPicture, 4300, 13400},
        {enuQuesJorvel, "JorvelCtrl", 2, make<JorvelControl>, 120, Top::BelowPicture, 4700, 7000},
        {enuQuesBuildAndReorder, "BuildAndJorvelCtrl", 3, make<ThisControl>, 120,
         Top::BelowPicture, 4300, 13400},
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
