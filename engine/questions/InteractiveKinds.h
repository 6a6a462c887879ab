#pragma once

#include <QString>
#include <QVariantList>
#include <cstdint>

class CXMLParser;

// What the XML reader does for each interactive question kind, in one place: how its question
// XML becomes the question array, how a stored or candidate answer is shown, how it is put in the
// form the answer check compares, and what separates the records of that form.
struct InteractiveKind {
    void (*readQuestion)(CXMLParser& parser, const QString& xml, QVariantList& array);
    QString (*displayForm)(CXMLParser& parser, const QString& xml);
    // Empty for the multiple hot spot, whose answer is checked by its points.
    QString (*compareForm)(CXMLParser& parser, const QString& xml);
    QString recordSeparator;
};

// The kind's entry, or nullptr for the choice, fill-in and hot-spot kinds.
const InteractiveKind* interactiveKind(int32_t questionType);
