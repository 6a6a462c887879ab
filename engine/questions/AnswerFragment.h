#pragma once

#include <QString>
#include <QStringView>

// The value of an attribute in the input fragments of a question's answer rows: the question
// window reads an answer's ID back from between the quotes of " value ='...'", so an ID of any
// text (an apostrophe, an ampersand, angle brackets) is written escaped and read back unescaped.
namespace AnswerFragment {

// The text with "&", "'", '"', "<" and ">" written as character references.
QString escaped(const QString& text);
// The text escaped wrote, as it was; other references are left as they stand.
QString unescaped(QStringView attribute);

} // namespace AnswerFragment
