#pragma once

#include <QString>

// Texts that a control writes into answer XML (items, captions, file names) come from test files:
// the five characters that XML gives a meaning are written as entities, so that any text still
// gives XML that the engine reads back to the same text.
QString XmlEscape(const QString& psText);
