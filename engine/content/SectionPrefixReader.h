#pragma once

#include "TableFileText.h"

#include <QByteArray>
#include <optional>

class QFile;

// Reads a table file from its start only as far as one section's body goes. A test file opens
// with its header section, so a caller that wants the header of many large files reads a few
// lines of each instead of the whole of each. A section further on is read up to its end, and a
// missing one reads the whole file: the body found is always the one a whole read would find.
class SectionPrefixReader {
public:
    // Bytes from the start of file (open for reading at its start) up to the end of the body of
    // the first section whose header line begins with header, and in body where it lies in them;
    // the whole file and no body when no line is that header. Raises the error of a failed read.
    static QByteArray read(QFile& file, QByteArrayView header,
                           std::optional<TableFileText::Range>& body);
};
