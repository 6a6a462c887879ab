// The one-pass reader of plain XML against the DOM: whatever it reads must be what the DOM reads
// from the same text, or the question or case study shown would differ with the way it was read.
#include "PlainXmlTexts.h"
#include "DomAttributes.h"

#include <QDomDocument>
#include <cstdlib>

namespace {

// The elements with attributes of two names, as case studies are read, against the DOM.
void checkElements(const QString& xml)
{
    const QStringList names = {QStringLiteral("a"), QStringLiteral("b")};
    const auto elements = PlainXmlTexts::readElements(xml, names, 256);
    if (!elements)
        return;
    QDomDocument document;
    if (!document.setContent(xml))
        std::abort();
    for (qsizetype name = 0; name < names.size(); ++name) {
        const QDomNodeList found = document.elementsByTagName(names[name]);
        const std::vector<PlainXmlTexts::Element>& ofName = (*elements)[size_t(name)];
        if (found.size() != qsizetype(ofName.size()))
            std::abort();
        for (int at = 0; at < found.size(); ++at) {
            const QDomElement element = found.item(at).toElement();
            const PlainXmlTexts::Element& read = ofName[size_t(at)];
            const QDomElement parent = element.parentNode().toElement();
            if (attributeTexts(read.attributes) != attributeTexts(element) ||
                read.parentAttributes.has_value() == parent.isNull() ||
                (read.parentAttributes &&
                 attributeTexts(*read.parentAttributes) != attributeTexts(parent)) ||
                read.text != element.text().trimmed())
                std::abort();
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString xml = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    checkElements(xml);
    const QStringList names = {QStringLiteral("selectionheader"), QStringLiteral("answerheader"),
                               QStringLiteral("itemtext"), QStringLiteral("a")};
    const auto texts = PlainXmlTexts::read(xml, names, 256);
    if (!texts)
        return 0;
    QDomDocument document;
    if (!document.setContent(xml))
        std::abort(); // read as plain XML, but not XML at all
    for (qsizetype name = 0; name < names.size(); ++name) {
        const QDomNodeList elements = document.elementsByTagName(names[name]);
        const QStringList& found = (*texts)[size_t(name)];
        if (found.size() != elements.size())
            std::abort();
        for (int at = 0; at < elements.size(); ++at)
            if (found[at] != elements.item(at).toElement().text().trimmed())
                std::abort();
    }
    return 0;
}
