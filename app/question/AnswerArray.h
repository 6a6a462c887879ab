#pragma once

#include <QString>
#include <QVariant>

namespace app {

// The candidate's pending answer to the shown question, as the engine takes it: Empty for no
// answer, else a QVariantList whose element 0 stays unused and whose elements 1..n are texts (an
// answer's ID, the typed entry, a control's answer string).
namespace AnswerArray {

// "ADD" appends pvAnswer; "REMOVE" takes out the first element equal to it (letter case counts),
// the last element moving into its place, and leaves Empty once the last one goes. Any other
// action changes nothing. psAction is compared without regard to case.
void RecordAnswer(QVariant& array, const QString& psAction, const QString& pvAnswer);

// The answer's ID in an input fragment of the engine's answer rows: the text between " value ='"
// and the next quote, unescaped. Raises "ID not found in html string." when either is missing.
QString GetIDFromHtml(const QString& psHtml);

// Whether an input fragment of the engine's answer rows stands selected: the attribute "checked"
// (any letter case) among those before its value, so that an answer whose ID holds the word is not
// taken for a selected one.
bool IsCheckedInHtml(const QString& psHtml);

} // namespace AnswerArray
} // namespace app
