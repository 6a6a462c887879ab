/*
 * Turns question and case-study XML of several kinds into the flat arrays and delimited strings
 * the engine uses to show a question and to compare answers. Each public method runs its work
 * inside wrapErrors with m_err and the method's name. ParseXML loads text into the one shared
 * QDomDocument, and the readers then pull elements by tag name in document order and join their
 * texts with fixed separators. List questions and case studies are first tried with the lighter
 * PlainXmlTexts reader; on success the text is only held in m_unreadXml, and document() loads it
 * into the DOM on the first tag lookup. m_parsedXml records which text the DOM holds, so calls
 * repeated with the same XML skip reparsing.
 */
#include "CXMLParser.h"

#include "AppError.h"
#include "PlainXmlTexts.h"
#include "ReorderDeal.h"
#include "Trap.h"
#include "VbConvert.h"
#include "XmlNode.h"

#include <QStringList>
#include <QXmlStreamReader>
#include <limits>

namespace {

// Class name passed to wrapErrors with each method's name.
const QString kClass = QStringLiteral("CXmlParser");
// Joins fields within one record, and the items of a list.
const QString kItemSeparator = QStringLiteral(",");
// Joins records of tree, drop-and-connect and select-and-place answers.
const QString kRecordSeparator = QStringLiteral(";");
// Joins fields of a console control and of a Garrow step, Garrow question columns, and MultiMarlix
// hot areas.
const QString kAreaSeparator = QStringLiteral("|^");
const QString kConsoleRecordSeparator = QStringLiteral("|;");
const QString kStepSeparator = QStringLiteral("/s");

// kErrParse is raised for XML the DOM or the depth check refuses; kErrElement for XMLelement's
// missing or group elements.
constexpr int32_t kErrParse = int32_t(0x8004281A);
constexpr int32_t kErrElement = int32_t(0x8004281B);

// The source of the reader's own errors: the engine library's name and the class.
QString ownSource()
{
    return kApplicationTitle + QStringLiteral(".CXmlParser");
}

// Re-dimensions a question array to elements 0..last, all empty.
void redimension(QVariantList& array, int last)
{
    // Any earlier contents of the array are dropped. Every caller here writes from index 1, so
    // index 0 stays empty.
    array = QVariantList(last + 1);
}

// The texts of the elements, in document order, as a delimited list.
QString textList(const QDomNodeList& elements, const QString& separator)
{
    // An empty node list gives an empty string; empty texts still take their place, so "a", "",
    // "b" gives "a,,b".
    QStringList values;
    for (int i = 0; i < elements.size(); ++i)
        values << XmlNode::text(elements.item(i));
    return values.join(separator);
}

// A coordinate or size of a placed picture or hot area. It must read as a 16-bit number, as the
// hit test and the controls read it; the text itself passes on unchanged.
QString coordinate(const QString& value)
{
    // The converted number is discarded; the call is made only so an unreadable value fails the
    // method.
    static_cast<void>(Vb::toInt16(value));
    return value;
}

// Joins fields with kItemSeparator, so {"10","20","","","x.png"} gives "10,20,,,x.png".
QString record(const QStringList& fields)
{
    return fields.join(kItemSeparator);
}

// A missing attribute comes back from XmlNode::attribute as its own value, so the record keeps one
// field per name in the order given.
QString attributeRecord(const QDomElement& element, const QStringList& names)
{
    QStringList fields;
    for (const QString& name : names)
        fields << XmlNode::attribute(element, name);
    return record(fields);
}

// The value of the last selected entry of a console list control. A control whose first entry is
// empty has no list to choose from, whatever later entries say.
QString chosenItem(const QDomElement& control)
{
    const QString tag = QStringLiteral("items");
    QString chosen;
    // Only the first "items" child decides whether there is a list at all; the loop then walks
    // that child and its "items" siblings.
    QDomElement entry = XmlNode::child(control, tag);
    if (!entry.hasChildNodes())
        return chosen;
    // Later selected entries overwrite earlier ones: with entries A (isselected 1), B (0), C (1),
    // the result is C's text.
    for (; !entry.isNull(); entry = entry.nextSiblingElement(tag)) {
        if (XmlNode::childText(entry, QStringLiteral("isselected")) == QStringLiteral("1"))
            chosen = XmlNode::text(XmlNode::firstChild(entry));
    }
    return chosen;
}

// The DOM takes time that grows with the square of the nesting depth, and no question or case
// study nests more than a few levels: deeper XML is refused before it gets there.
constexpr int kMaxNestingDepth = 256;

// True when the text cannot nest deeper than the limit: every level opens with a "<" of its own,
// and only a declaration ("<!") could bring markup in from elsewhere. Question XML has a few
// dozen elements, so most texts need no reading to prove it.
bool tooFewTagsToNestTooDeep(QStringView xml)
{
    int tags = 0;
    // End tags and the XML declaration are counted as well, so the count only overestimates depth.
    // Example: a text with 40 "<" and no "<!" returns true at once; one with 300 "<" goes on to
    // the stream reader.
    for (qsizetype at = xml.indexOf(u'<'); at >= 0; at = xml.indexOf(u'<', at + 1)) {
        if (++tags > kMaxNestingDepth || xml.sliced(at + 1).startsWith(u'!'))
            return false;
    }
    return true;
}

// False, with the reason and place, when elements nest deeper than the limit. Other faults are
// left to the DOM, which reports them in its own words.
bool nestingWithinLimit(const QString& xml, QString& reason, int& line, int& column)
{
    // The cheap count decides most texts; only long texts or ones with declarations are read
    // element by element.
    if (tooFewTagsToNestTooDeep(xml))
        return true;
    QXmlStreamReader reader(xml);
    int depth = 0;
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::StartElement:
            // Depth counts open elements: the root is depth 1, so the 257th nested start element
            // fails.
            if (++depth > kMaxNestingDepth) {
                reason = QStringLiteral("elements nested deeper than %1").arg(kMaxNestingDepth);
                line = int(reader.lineNumber());
                column = int(reader.columnNumber());
                return false;
            }
            break;
        case QXmlStreamReader::EndElement:
            --depth;
            break;
        case QXmlStreamReader::Invalid:
            // Malformed text stops the depth check without a verdict, so setContent reports the
            // fault with its own message and position.
            return true;
        default:
            break;
        }
    }
    return true;
}

} // namespace

void CXMLParser::ParseXML(const QString& psXML)
{
    wrapErrors(m_err, kClass, QStringLiteral("ParseXML"), [&] {
        // A case study is read for its scenarios and then for its exhibits: the document that
        // already holds the text serves again.
        if (!m_unreadXml && m_parsedXml && *m_parsedXml == psXML)
            return;
        // Both caches are emptied before parsing, so a failure below leaves neither claiming the
        // DOM holds anything.
        m_unreadXml.reset();
        m_parsedXml.reset();
        QString reason;
        int line = 0;
        int column = 0;
        // The depth check runs first so setContent never receives text nested past the limit;
        // reason, line and column are filled by whichever step fails.
        if (nestingWithinLimit(psXML, reason, line, column) &&
            m_doc.setContent(psXML, &reason, &line, &column)) {
            m_parsedXml = psXML;
            return;
        }
        // Clearing the DOM keeps a document from earlier XML from answering later tag lookups
        // after this failure.
        m_doc.clear();
        // The XML itself stays out of the description: it holds the correct answers, and the
        // description reaches logs and message boxes that the candidate sees.
        throw AppError(kErrParse, ownSource(),
                       QStringLiteral("Incorrect XML -- Parser Error: ") + reason +
                           QStringLiteral(" Line: ") + QString::number(line) +
                           QStringLiteral(" Line Pos: ") + QString::number(column));
    });
}

QDomNodeList CXMLParser::XMLParseIntoCollection(const QString& psTagName)
{
    // Goes through document(), so a text read only by the plain reader is loaded into the DOM here
    // first. The search covers the whole document, not one subtree.
    return wrapErrors(m_err, kClass, QStringLiteral("XMLParseIntoCollection"),
                      [&] { return document().elementsByTagName(psTagName); });
}

QString CXMLParser::XMLelement(const QString& psTagName, const QString& psRequired)
{
    return wrapErrors(m_err, kClass, QStringLiteral("XMLelement"), [&] {
        const QDomNodeList elements = XMLParseIntoCollection(psTagName);
        QString value;
        if (!elements.isEmpty()) {
            // Only the first matching element is read; later ones with the same tag are ignored.
            const QDomElement element = elements.item(0).toElement();
            // An element whose first child is anything but a text node, such as a nested element,
            // is refused as a group node.
            if (XmlNode::firstChild(element).nodeName() != QStringLiteral("#text"))
                throw AppError(kErrElement, ownSource(),
                               QStringLiteral("XMLelement is a group node that has children"));
            value = XmlNode::text(element);
        }
        // Any psRequired starting with lowercase "r" makes the element required: a missing tag and
        // an empty value each throw, with the tag named.
        if (psRequired.startsWith(u'r')) {
            if (elements.isEmpty())
                throw AppError(
                    kErrElement, ownSource(),
                    QStringLiteral("XMLelement tag was required and not found for tag: ") +
                        psTagName);
            if (value.isEmpty())
                throw AppError(
                    kErrElement, ownSource(),
                    QStringLiteral("XMLelement value was required and not found for tag: ") +
                        psTagName);
        }
        return value;
    });
}

void CXMLParser::ParseXMLTreeQuestion(const QString& psXML, QVariantList& pvarrQuestion)
{
    wrapErrors(m_err, kClass, QStringLiteral("ParseXMLTreeQuestion"), [&] {
        // The array is resized before parsing, so when ParseXML throws the caller's array is
        // already emptied to five slots.
        redimension(pvarrQuestion, 4);
        ParseXML(psXML);
        pvarrQuestion[1] = firstText(QStringLiteral("itemdescription"));
        // The item texts are joined with "," and then put in random order by shuffled.
        pvarrQuestion[2] = shuffledItems(QStringLiteral("itemtext"));
        pvarrQuestion[3] = firstText(QStringLiteral("treedescription"));
        QStringList nodes;
        const QDomNodeList elements = XMLParseIntoCollection(QStringLiteral("node"));
        for (int i = 0; i < elements.size(); ++i) {
            const QDomElement node = elements.item(i).toElement();
            // Nodes whose image attribute is "green", in any letter case, are left out of the
            // question's tree.
            if (XmlNode::attribute(node, QStringLiteral("image")).toLower() ==
                QStringLiteral("green"))
                continue;
            // Each node becomes "caption,parent,image" and nodes are joined with ";", e.g.
            // "Root,,blue;Leaf,Root,red".
            nodes << attributeRecord(node, {QStringLiteral("caption"), QStringLiteral("parent"),
                                            QStringLiteral("image")});
        }
        pvarrQuestion[4] = nodes.join(kRecordSeparator);
    });
}

QString CXMLParser::ParseXMLTreeAnswer(const QString& psXML)
{
    return wrapErrors(m_err, kClass, QStringLiteral("ParseXMLTreeAnswer"), [&] {
        ParseXML(psXML);
        QStringList nodes;
        // The answer keeps every answernode, with no image filtered out, in the same three-field
        // record layout as the question.
        const QDomNodeList elements = XMLParseIntoCollection(QStringLiteral("answernode"));
        for (int i = 0; i < elements.size(); ++i)
            nodes << attributeRecord(
                elements.item(i).toElement(),
                {QStringLiteral("caption"), QStringLiteral("parent"), QStringLiteral("image")});
        return nodes.join(kRecordSeparator);
    });
}

void CXMLParser::ParseXMLBuildAndReorderQuestion(const QString& psXML, QVariantList& pvarrQuestion)
{
    wrapErrors(m_err, kClass, QStringLiteral("ParseXMLBuildAndReorderQuestion"), [&] {
        // The plain reader fills slots 1 to 3 on its own; only when it declines is the DOM parsed
        // and the same slots filled from it.
        if (!readPlainListQuestion(psXML, pvarrQuestion, true)) {
            ParseXML(psXML);
            redimension(pvarrQuestion, 3);
            fillListQuestion(pvarrQuestion, true);
        }
        // Shuffling follows either path, so slot 3 holds the item list in random order whichever
        // reader filled it.
        pvarrQuestion[3] = shuffled(pvarrQuestion[3].toString());
    });
}

QString CXMLParser::ParseXMLBuildAndReorderAnswer(const QString& psXML)
{
    return wrapErrors(m_err, kClass, QStringLiteral("ParseXMLBuildAndReorderAnswer"),
                      [&] { return listAnswer(psXML); });
}

void CXMLParser::ParseXMLDropAndConnectQuestion(const QString& psXML, QVariantList& pvarrQuestion)
{
    wrapErrors(m_err, kClass, QStringLiteral("ParseXMLDropAndConnectQuestion"), [&] {
        // Slot 1 holds the item texts and slot 3 the relation captions, both comma-joined; slot 2
        // is the first relation description.
        redimension(pvarrQuestion, 3);
        ParseXML(psXML);
        pvarrQuestion[1] =
            textList(XMLParseIntoCollection(QStringLiteral("itemtext")), kItemSeparator);
        pvarrQuestion[2] = firstText(QStringLiteral("relationdescription"));
        pvarrQuestion[3] =
            textList(XMLParseIntoCollection(QStringLiteral("relationcaption")), kItemSeparator);
    });
}

QString CXMLParser::ParseXMLDropAndConnectAnswer(const QString& psXML, bool pbIncludePositions)
{
    return wrapErrors(m_err, kClass, QStringLiteral("ParseXMLDropAndConnectAnswer"), [&] {
        ParseXML(psXML);
        QStringList relations;
        const QDomNodeList elements = XMLParseIntoCollection(QStringLiteral("objectrelation"));
        for (int i = 0; i < elements.size(); ++i) {
            const QDomElement relation = elements.item(i).toElement();
            QStringList fields;
            // Seven fields always come from attributes, in this fixed order.
            for (const char* name :
                 {"object1", "source1", "target1", "relation", "object2", "source2", "target2"})
                fields << XmlNode::attribute(relation, QString::fromLatin1(name));
            // The three position fields are always present, empty unless positions are asked for,
            // so each record has ten fields: with pbIncludePositions false a relation gives
            // "a,s,t,r,b,s2,t2,,,".
            for (const char* name : {"object1position", "object2position", "relationposition"})
                fields << (pbIncludePositions
                               ? XmlNode::attribute(relation, QString::fromLatin1(name))
                               : QString());
            relations << record(fields);
        }
        return relations.join(kRecordSeparator);
    });
}

void CXMLParser::ParseXMLHesketQuestion(const QString& psXML, QVariantList& pvarrQuestion)
{
    wrapErrors(m_err, kClass, QStringLiteral("ParseXMLHesketQuestion"), [&] {
        if (!readPlainListQuestion(psXML, pvarrQuestion, true)) {
            redimension(pvarrQuestion, 3);
            ParseXML(psXML);
            fillListQuestion(pvarrQuestion, true);
        }
        pvarrQuestion[3] = shuffled(pvarrQuestion[3].toString());
    });
}

QString CXMLParser::ParseXMLHesketAnswer(const QString& psXML)
{
    return wrapErrors(m_err, kClass, QStringLiteral("ParseXMLHesketAnswer"),
                      [&] { return listAnswer(psXML); });
}

void CXMLParser::ParseXMLJorvelQuestion(const QString& psXML, QVariantList& pvarrQuestion)
{
    wrapErrors(m_err, kClass, QStringLiteral("ParseXMLJorvelQuestion"), [&] {
        // Passing false means no answer header: the question uses slots 1 and 2, and the items
        // land in slot 2.
        if (!readPlainListQuestion(psXML, pvarrQuestion, false)) {
            ParseXML(psXML);
            redimension(pvarrQuestion, 2);
            fillListQuestion(pvarrQuestion, false);
        }
        // The reorder list's items are ordered only as Up and Down can order them.
        const QString items = pvarrQuestion[2].toString();
        // An empty list stays empty; any other is dealt by ReorderDeal rather than m_common's
        // randomizer.
        pvarrQuestion[2] = items.isEmpty() ? items : ReorderDeal::shuffled(items);
    });
}

QString CXMLParser::ParseXMLJorvelAnswer(const QString& psXML)
{
    return wrapErrors(m_err, kClass, QStringLiteral("ParseXMLJorvelAnswer"),
                      [&] { return listAnswer(psXML); });
}

void CXMLParser::ParseXMLSelectAndPlaceQuestion(const QString& psXML, QVariantList& pvarrQuestion)
{
    wrapErrors(m_err, kClass, QStringLiteral("ParseXMLSelectAndPlaceQuestion"), [&] {
        redimension(pvarrQuestion, 2);
        ParseXML(psXML);
        pvarrQuestion[1] = firstText(QStringLiteral("targetimage"));
        pvarrQuestion[2] =
            textList(XMLParseIntoCollection(QStringLiteral("image")), kItemSeparator);
    });
}

QString CXMLParser::ParseXMLSelectAndPlaceAnswer(const QString& psXML, bool pbIncludeImage,
                                                 bool pbIncludeWidth, bool pbIncludeHeight,
                                                 bool pbSkipWithoutImage)
{
    return wrapErrors(m_err, kClass, QStringLiteral("ParseXMLSelectAndPlaceAnswer"), [&] {
        ParseXML(psXML);
        QStringList placed;
        // Each "marlix" element is one placed picture.
        const QDomNodeList elements = XMLParseIntoCollection(QStringLiteral("marlix"));
        for (int i = 0; i < elements.size(); ++i) {
            const QDomElement image = elements.item(i).toElement();
            const auto attribute = [&](const char* name) {
                return XmlNode::attribute(image, QString::fromLatin1(name));
            };
            // Width and height are only checked when included; left and top are checked after the
            // skip test, so a skipped element's position is never read.
            const QString width = pbIncludeWidth ? coordinate(attribute("width")) : QString();
            const QString height = pbIncludeHeight ? coordinate(attribute("height")) : QString();
            const QString file = pbIncludeImage ? attribute("image") : QString();
            // file is empty whenever pbIncludeImage is false, so with pbSkipWithoutImage also set
            // every element is skipped and the result is empty.
            if (pbSkipWithoutImage && file.isEmpty())
                continue;
            // Fields are left, top, width, height, image; omitted ones stay as empty fields, so
            // the record always has five, e.g. "10,20,,,".
            placed << record(
                {coordinate(attribute("left")), coordinate(attribute("top")), width, height, file});
        }
        return placed.join(kRecordSeparator);
    });
}

void CXMLParser::ParseXMLCaseStudy(const QString& psXML, TableArray& pvarrRows, int32_t plInfoType)
{
    wrapErrors(m_err, kClass, QStringLiteral("ParseXMLCaseStudy"), [&] {
        // The plain reader handles the common case and caches its result for this text, so the
        // scenario and exhibit reads of one case study share it.
        if (readPlainCaseStudy(psXML, pvarrRows, plInfoType))
            return;
        ParseXML(psXML);
        // Only info types 1 to 3 fill rows; other values still parse the XML but leave pvarrRows
        // as it was.
        if (plInfoType <= 0 || plInfoType >= 4)
            return;
        const bool exhibits = plInfoType == enuExhibit;
        const QDomNodeList elements = XMLParseIntoCollection(
            exhibits ? QStringLiteral("exhibitfilename") : QStringLiteral("csoption"));
        // Exhibits take two columns (tab, file name), other types three (tab, option description,
        // option text); rows are 1-based, one per element.
        pvarrRows = TableArray(exhibits ? 2 : 3, elements.size());
        // The row counter is 16 bits wide, as the stored row arrays have always been read: past
        // 32,767 rows it overflows and fails the member.
        int16_t row = 1;
        for (int i = 0; i < elements.size(); ++i) {
            const QDomElement element = elements.item(i).toElement();
            // The tab description is read from the element's parent, not the element itself.
            pvarrRows(1, row) = XmlNode::parentAttribute(element, QStringLiteral("tabdescription"));
            if (exhibits) {
                pvarrRows(2, row) = XmlNode::text(element);
            } else {
                pvarrRows(2, row) =
                    XmlNode::attribute(element, QStringLiteral("optiondescription"));
                pvarrRows(3, row) = XmlNode::attribute(element, QStringLiteral("optiontext"));
            }
            row = Vb::checkedInt16(int64_t(row) + 1);
        }
    });
}

void CXMLParser::ParseXMLConsoleQuestion(const QString& psXML, QVariantList& pvarrQuestion)
{
    wrapErrors(m_err, kClass, QStringLiteral("ParseXMLConsoleQuestion"), [&] {
        redimension(pvarrQuestion, 1);
        // The console question is passed on whole as raw XML in slot 1, with no parsing.
        pvarrQuestion[1] = psXML;
    });
}

QString CXMLParser::ParseXMLConsoleAnswer(const QString& psXML)
{
    // Returned unchanged and outside wrapErrors, so this method raises nothing of its own.
    return psXML;
}

QString CXMLParser::ParseXMLConsoleAnswerCompare(const QString& psXML, bool pbIncludeAllControls)
{
    return wrapErrors(m_err, kClass, QStringLiteral("ParseXMLConsoleAnswerCompare"), [&] {
        ParseXML(psXML);
        QStringList records;
        const QDomNodeList controls = XMLParseIntoCollection(QStringLiteral("control"));
        for (int i = 0; i < controls.size(); ++i) {
            const QDomElement control = controls.item(i).toElement();
            const QString type = XmlNode::childText(control, QStringLiteral("type")).toLower();
            // Unless all controls are asked for, tabstrip and imagebox controls (any letter case)
            // are left out of the comparison.
            if (!pbIncludeAllControls &&
                (type == QStringLiteral("tabstrip") || type == QStringLiteral("imagebox")))
                continue;
            QStringList fields;
            for (const char* name : {"name", "text", "selected"})
                fields << XmlNode::childText(control, QString::fromLatin1(name));
            // Four fields per control: name, text, selected and the chosen list entry, joined with
            // "|^"; controls are joined with "|;".
            fields << chosenItem(control);
            records << fields.join(kAreaSeparator);
        }
        return records.join(kConsoleRecordSeparator);
    });
}

void CXMLParser::ParseXMLGarrowQuestion(const QString& psXML, QVariantList& pvarrQuestion)
{
    wrapErrors(m_err, kClass, QStringLiteral("ParseXMLGarrowQuestion"), [&] {
        // Parsing comes before resizing here, so a parse failure leaves the caller's array
        // untouched.
        ParseXML(psXML);
        redimension(pvarrQuestion, 6);
        pvarrQuestion[1] = firstText(QStringLiteral("imagefile"));
        pvarrQuestion[2] = firstText(QStringLiteral("initialprompt"));
        pvarrQuestion[3] = firstText(QStringLiteral("initialtext"));
        const QDomNodeList steps = XMLParseIntoCollection(QStringLiteral("step"));
        // An empty first step marks a question without scripted steps.
        if (!XmlNode::first(steps, QStringLiteral("step")).hasChildNodes())
            return;
        QStringList commands;
        QStringList responses;
        QStringList prompts;
        for (int i = 0; i < steps.size(); ++i) {
            const QDomElement step = steps.item(i).toElement();
            commands << XmlNode::childText(step, QStringLiteral("command"));
            responses << XmlNode::childText(step, QStringLiteral("response"));
            prompts << XmlNode::childText(step, QStringLiteral("prompt"));
        }
        // Commands, responses and prompts go to three parallel columns, each joined with "|^", so
        // step N is the Nth field of each.
        pvarrQuestion[4] = commands.join(kAreaSeparator);
        pvarrQuestion[5] = responses.join(kAreaSeparator);
        pvarrQuestion[6] = prompts.join(kAreaSeparator);
    });
}

QString CXMLParser::ParseXMLGarrowAnswer(const QString& psXML)
{
    return wrapErrors(m_err, kClass, QStringLiteral("ParseXMLGarrowAnswer"), [&] {
        ParseXML(psXML);
        QStringList records;
        const QDomNodeList steps = XMLParseIntoCollection(QStringLiteral("step"));
        for (int i = 0; i < steps.size(); ++i) {
            const QDomElement step = steps.item(i).toElement();
            // The answer groups by step instead: "command|^response|^prompt" per step, with steps
            // joined by "/s".
            records << QStringList{XmlNode::childText(step, QStringLiteral("command")),
                                   XmlNode::childText(step, QStringLiteral("response")),
                                   XmlNode::childText(step, QStringLiteral("prompt"))}
                           .join(kAreaSeparator);
        }
        return records.join(kStepSeparator);
    });
}

void CXMLParser::ParseXMLMultiMarlixQuestion(const QString& psXML, QVariantList& pvarrQuestion)
{
    wrapErrors(m_err, kClass, QStringLiteral("ParseXMLMultiMarlixQuestion"), [&] {
        redimension(pvarrQuestion, 1);
        ParseXML(psXML);
        // Only the first image element's text is used.
        pvarrQuestion[1] = firstText(QStringLiteral("image"));
    });
}

QString CXMLParser::ParseXMLMultiMarlixAnswer(const QString& psXML)
{
    return wrapErrors(m_err, kClass, QStringLiteral("ParseXMLMultiMarlixAnswer"), [&] {
        ParseXML(psXML);
        QStringList areas;
        const QDomNodeList elements = XMLParseIntoCollection(QStringLiteral("hotarea"));
        for (int i = 0; i < elements.size(); ++i) {
            const QDomElement area = elements.item(i).toElement();
            QStringList fields;
            for (const char* name : {"left", "top", "width", "height"})
                fields << coordinate(XmlNode::childText(area, QString::fromLatin1(name)));
            areas << record(fields);
        }
        // Areas are joined with "|^", not ";", e.g. "10,20,30,40|^50,60,70,80".
        return areas.join(kAreaSeparator);
    });
}

QString CXMLParser::firstText(const QString& psTagName)
{
    // XmlNode::first picks the first node of the list for this tag; its text is returned.
    return XmlNode::text(XmlNode::first(XMLParseIntoCollection(psTagName), psTagName));
}

QString CXMLParser::shuffledItems(const QString& psTagName)
{
    return shuffled(textList(XMLParseIntoCollection(psTagName), kItemSeparator));
}

QString CXMLParser::shuffled(const QString& items)
{
    // An empty list is returned as is rather than passed to the randomizer.
    return items.isEmpty() ? items : m_common.ReturnRandomizeList(items, kItemSeparator);
}

QDomDocument& CXMLParser::document()
{
    // Loading is deferred until a tag lookup needs the DOM, so plain-read questions that never
    // query tags never build it.
    if (m_unreadXml) {
        // Plain XML, which the DOM reads without fail.
        m_doc.setContent(*m_unreadXml);
        // Moving out of the optional leaves it engaged with a moved-from string; the reset is what
        // makes later calls and ParseXML see no pending text.
        m_parsedXml = std::move(m_unreadXml);
        m_unreadXml.reset();
    }
    return m_doc;
}

bool CXMLParser::readPlainListQuestion(const QString& psXML, QVariantList& pvarrQuestion,
                                       bool pbAnswerHeader)
{
    // Index 0 is the selection header, 1 the answer header and 2 the items, matching the slots
    // filled below.
    static const QStringList names = {QStringLiteral("selectionheader"),
                                      QStringLiteral("answerheader"), QStringLiteral("itemtext")};
    // texts is empty when the plain reader cannot read the XML within the depth limit; the caller
    // then falls back to the DOM.
    const auto texts = PlainXmlTexts::read(psXML, names, kMaxNestingDepth);
    // The selection header must be found, and the answer header too when one is wanted; otherwise
    // the DOM path decides.
    const bool headersThere =
        texts && !(*texts)[0].isEmpty() && !(pbAnswerHeader && (*texts)[1].isEmpty());
    if (!headersThere)
        return false;
    // The text is kept as pending so a later tag lookup can load it into the DOM without parsing
    // it again here.
    m_unreadXml = psXML;
    // With an answer header: 1 selection header, 2 answer header, 3 items; without: 1 selection
    // header, 2 items.
    redimension(pvarrQuestion, pbAnswerHeader ? 3 : 2);
    int element = 1;
    // Only the first occurrence of each header is used, as firstText does on the DOM path.
    pvarrQuestion[element++] = (*texts)[0].first();
    if (pbAnswerHeader)
        pvarrQuestion[element++] = (*texts)[1].first();
    pvarrQuestion[element] = (*texts)[2].join(kItemSeparator);
    return true;
}

bool CXMLParser::readPlainCaseStudy(const QString& psXML, TableArray& pvarrRows,
                                    int32_t plInfoType)
{
    const bool exhibits = plInfoType == enuExhibit;
    // The plain reading is cached per text: index 0 holds csoption elements, index 1
    // exhibitfilename elements.
    if (!m_plainCaseStudy || m_plainCaseStudy->xml != psXML)
        m_plainCaseStudy = PlainCaseStudy{
            psXML, PlainXmlTexts::readElements(psXML,
                                               {QStringLiteral("csoption"),
                                                QStringLiteral("exhibitfilename")},
                                               kMaxNestingDepth)};
    if (!m_plainCaseStudy->elements)
        return false;
    const std::vector<PlainXmlTexts::Element>& elements =
        (*m_plainCaseStudy->elements)[exhibits ? 1 : 0];
    // Rows past the 16-bit counter, and an element without the attributes it needs, fail as the
    // DOM reading fails them.
    if (elements.size() >= size_t(std::numeric_limits<int16_t>::max()))
        return false;
    const QString tab = QStringLiteral("tabdescription");
    const QString description = QStringLiteral("optiondescription");
    const QString text = QStringLiteral("optiontext");
    // Any element lacking a parent tabdescription, or an option lacking either attribute, sends
    // the whole case study to the DOM path.
    for (const PlainXmlTexts::Element& element : elements)
        if (!element.parentAttributes || !PlainXmlTexts::valueOf(*element.parentAttributes, tab) ||
            (!exhibits && (!PlainXmlTexts::valueOf(element.attributes, description) ||
                           !PlainXmlTexts::valueOf(element.attributes, text))))
            return false;
    m_unreadXml = psXML;
    // As on the DOM path, info types outside 1 to 3 fill nothing, but the text is still pending
    // for later lookups.
    if (plInfoType <= 0 || plInfoType >= 4)
        return true;
    pvarrRows = TableArray(exhibits ? 2 : 3, int(elements.size()));
    int row = 1;
    for (const PlainXmlTexts::Element& element : elements) {
        // The checks above guarantee each valueOf found here returns a value.
        pvarrRows(1, row) = PlainXmlTexts::valueOf(*element.parentAttributes, tab)->toString();
        if (exhibits) {
            pvarrRows(2, row) = element.text;
        } else {
            pvarrRows(2, row) = PlainXmlTexts::valueOf(element.attributes, description)->toString();
            pvarrRows(3, row) = PlainXmlTexts::valueOf(element.attributes, text)->toString();
        }
        ++row;
    }
    return true;
}

void CXMLParser::fillListQuestion(QVariantList& pvarrQuestion, bool pbAnswerHeader)
{
    // The caller must have sized the array already: three slots with an answer header, two
    // without.
    int element = 1;
    pvarrQuestion[element++] = firstText(QStringLiteral("selectionheader"));
    if (pbAnswerHeader)
        pvarrQuestion[element++] = firstText(QStringLiteral("answerheader"));
    pvarrQuestion[element] =
        textList(XMLParseIntoCollection(QStringLiteral("itemtext")), kItemSeparator);
}

QString CXMLParser::listAnswer(const QString& psXML)
{
    ParseXML(psXML);
    // Shared by the list answer methods: the answer item texts in document order, comma-joined,
    // with no shuffling.
    return textList(XMLParseIntoCollection(QStringLiteral("answeritemtext")), kItemSeparator);
}
