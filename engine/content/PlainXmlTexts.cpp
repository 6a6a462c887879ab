#include "PlainXmlTexts.h"

#include <QXmlStreamReader>

namespace PlainXmlTexts {

std::optional<std::vector<QStringList>> read(const QString& xml, const QStringList& names,
                                             int maxDepth)
{
    std::vector<QStringList> texts(size_t(names.size()));
    // One reader per thread, cleared for each text: setting a reader up costs more than reading
    // the few elements of a question. The DOM reads a text without namespace processing, and so
    // names elements by their qualified names.
    thread_local QXmlStreamReader reader;
    reader.clear();
    reader.setNamespaceProcessing(false);
    reader.addData(xml);
    int depth = 0;
    // The wanted element being read, and its text so far.
    qsizetype open = -1;
    QString text;
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::StartDocument:
        case QXmlStreamReader::EndDocument:
            break;
        case QXmlStreamReader::StartElement:
            if (++depth > maxDepth || open >= 0)
                return std::nullopt;
            open = names.indexOf(reader.qualifiedName());
            text.clear();
            break;
        case QXmlStreamReader::EndElement:
            --depth;
            if (open >= 0)
                texts[size_t(open)].append(text.trimmed());
            open = -1;
            break;
        case QXmlStreamReader::Characters:
            if (reader.isCDATA())
                return std::nullopt;
            if (open >= 0 && !reader.isWhitespace() && !reader.text().trimmed().isEmpty())
                text += reader.text();
            break;
        default:
            return std::nullopt;
        }
    }
    if (reader.hasError())
        return std::nullopt;
    return texts;
}

} // namespace PlainXmlTexts
