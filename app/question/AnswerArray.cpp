/*
 * Keeps the candidate's pending answer array, and reads the ID and the checked state out of the
 * engine's answer-row input fragments. RecordAnswer edits the array in place under
 * passApplicationErrors, which names frmQuestion for any error raised. GetIDFromHtml and
 * IsCheckedInHtml both find the first "value" without regard to case: one reads after it, the
 * other before it.
 */
#include "AnswerArray.h"

#include "shell/CError.h"

#include "engine/common/ErrorCodes.h"
#include "engine/common/Trap.h"
#include "engine/questions/AnswerFragment.h"

namespace app::AnswerArray {
namespace {
const QString kClass = QStringLiteral("frmQuestion");
} // namespace

void RecordAnswer(QVariant& array, const QString& psAction, const QString& pvAnswer)
{
    CError err;
    passApplicationErrors(err, kClass, QStringLiteral("RecordAnswer"), [&] {
        const QString action = psAction.toUpper();
        if (action == QStringLiteral("ADD")) {
            // A first ADD on Empty makes element 0 the unused placeholder: Empty, then ADD "a",
            // gives [Empty, "a"].
            QVariantList elements = array.isValid() ? array.toList() : QVariantList{QVariant()};
            elements.append(pvAnswer);
            array = elements;
            return;
        }
        if (action != QStringLiteral("REMOVE"))
            return;
        if (!array.isValid())
            err.RaiseApplicationErr(kClass, QStringLiteral("RecordAnswer"), errUnanticipated,
                                    QStringLiteral("There is no answer to remove."));
        QVariantList elements = array.toList();
        // n, the last used index, is fixed before the loop; a text found nowhere leaves the array
        // untouched.
        const qsizetype n = elements.size() - 1;
        for (qsizetype i = 1; i <= n; ++i) {
            if (elements.size() - 1 == 1) {
                array = QVariant();
                return;
            }
            if (elements[i].toString() == pvAnswer) {
                // The last element fills the gap: removing "a" from [Empty, "a", "b", "c"] gives
                // [Empty, "c", "b"].
                elements[i] = elements[n];
                elements.removeLast();
                array = elements;
                return;
            }
        }
    });
}

QString GetIDFromHtml(const QString& psHtml)
{
    const qsizetype p = psHtml.indexOf(QStringLiteral("value"), 0, Qt::CaseInsensitive);
    // The ID begins after the blank, the equals sign and the quote of " value ='".
    const qsizetype s = p + 8;
    // No search starts beyond the text's end, and a missing closing quote also leaves q at -1.
    const qsizetype q = p < 0 || s > psHtml.size() ? -1 : psHtml.indexOf(u'\'', s);
    if (p < 0 || q < 0) {
        CError err;
        err.RaiseApplicationErr(kClass, QStringLiteral("GetIDFromHtml"), errUnanticipated,
                                QStringLiteral("ID not found in html string."));
    }
    // The engine writes the ID escaped, so that an ID holding a quote is not cut.
    return AnswerFragment::unescaped(QStringView(psHtml).sliced(s, q - s));
}

bool IsCheckedInHtml(const QString& psHtml)
{
    const qsizetype value = psHtml.indexOf(QStringLiteral("value"), 0, Qt::CaseInsensitive);
    // Only the text before "value" is searched, the whole fragment when there is none; splitting
    // at blanks means "checked" must stand as a word of its own, so "unchecked" does not count.
    const QStringView attributes = QStringView(psHtml).left(value < 0 ? psHtml.size() : value);
    for (const QStringView word : attributes.tokenize(u' ', Qt::SkipEmptyParts))
        if (word.compare(u"checked", Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

} // namespace app::AnswerArray
