/*
 * Recognises the picture answers of choice questions and parses them. Parse raises every error
 * under frmQuestion and DisplayAnswerQuesChoice, with the whole answer text in the message, and it
 * strips the four letters of "pic=" after left-trimming.
 */
#include "PictureAnswer.h"

#include "shell/CError.h"

#include "engine/common/ErrorCodes.h"

#include "VbConvert.h"

#include <QStringList>

namespace app::PictureAnswer {

bool IsPictureAnswer(const QString& psFirstAnswerText)
{
    return Vb::ltrim(psFirstAnswerText).startsWith(QStringLiteral("pic="), Qt::CaseInsensitive);
}

KvCSelectAPicInfo Parse(const QString& psAnswerText)
{
    CError err;
    const auto fail = [&](const QString& why) {
        err.RaiseApplicationErr(QStringLiteral("frmQuestion"),
                                QStringLiteral("DisplayAnswerQuesChoice"), errInvalidField,
                                QStringLiteral("The picture answer \"") + psAnswerText +
                                    QStringLiteral("\" ") + why);
    };
    const QStringList fields = Vb::ltrim(psAnswerText).mid(4).split(u',');
    if (fields.size() < 3)
        fail(QStringLiteral("needs a file name, a width and a height."));

    KvCSelectAPicInfo info;
    info.GraphicName = Vb::trim(fields[0]);
    bool widthSet = false;
    bool heightSet = false;
    // Only fields 1 and 2 are read, and a field ending in neither w nor h is skipped, leaving that
    // size 0: "pic=a.png, 40w, 30h, x" gives width 40 and height 30.
    for (int i = 1; i <= 2; ++i) {
        const QString field = Vb::trim(fields[i]);
        if (field.isEmpty())
            fail(QStringLiteral("has an empty size."));
        const QChar letter = field.back().toLower();
        if (letter != u'w' && letter != u'h')
            continue;
        bool ok = false;
        const int value = field.chopped(1).trimmed().toInt(&ok);
        if (!ok || value < INT16_MIN || value > INT16_MAX)
            fail(QStringLiteral("has a size that is not a whole number."));
        // When both fields end in the same letter the first one wins: "50w, 60w" sets only the
        // width, to 50.
        if (letter == u'w' && !widthSet) {
            info.GraphicWidth = int16_t(value);
            widthSet = true;
        } else if (letter == u'h' && !heightSet) {
            info.GraphicHeight = int16_t(value);
            heightSet = true;
        }
    }
    return info;
}

} // namespace app::PictureAnswer
