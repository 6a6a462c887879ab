#pragma once

#include <QString>

// The text of a question, answer or explanation without its bracket tags, for printed pages and
// plain list cells. Tags match exactly as written here, lower case: "[B]" is text to this routine
// even though the rich-text box renders it. A background block goes together with the colour value
// between its tags; every other pair leaves the text between its tags in place.
QString RemoveSpecialZuvFormatTags(QString text);
