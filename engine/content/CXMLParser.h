#pragma once

#include "CCommon.h"
#include "CError.h"
#include "PlainXmlTexts.h"
#include "TableArray.h"

#include <QDomDocument>
#include <QDomNodeList>
#include <QString>
#include <QVariantList>
#include <cstdint>
#include <optional>
#include <vector>

// The kinds of rows ParseXMLCaseStudy reads from a case-study XML.
enum CaseStudyInfoType : int32_t {
    enuScenario = 1,
    enuSubScenario = 2,
    enuExhibit = 3,
};

// The engine's reader of the XML bodies of the interactive question kinds and of case studies.
// Question members fill a question array (index 0 empty, 1..N texts); answer members return one
// delimited answer string that the answer check compares and the question texts show. Every
// member wraps its failures with the class text "CXmlParser" and its own name; the class never
// logs and never looks at a caller marker.
//
// One document per object: every loading member replaces its content, nothing else survives
// between calls, and item lists are shuffled anew on every call.
class CXMLParser {
public:
    CXMLParser() = default;
    CXMLParser(const CXMLParser&) = delete;
    CXMLParser& operator=(const CXMLParser&) = delete;

    // Loads psXML into the document; malformed text fails with 0x8004281A.
    void ParseXML(const QString& psXML);
    // Every element of that name in the loaded document, at any depth, in document order.
    QDomNodeList XMLParseIntoCollection(const QString& psTagName);
    // The text of the first element of that name; psRequired beginning with "r" makes a missing
    // element or an empty value fail with 0x8004281B.
    QString XMLelement(const QString& psTagName, const QString& psRequired);

    // Create a tree (6): 1 item description, 2 items (shuffled), 3 tree description,
    // 4 non-green nodes "caption,parent,image;...".
    void ParseXMLTreeQuestion(const QString& psXML, QVariantList& pvarrQuestion);
    QString ParseXMLTreeAnswer(const QString& psXML);
    // Build and reorder (10): 1 selection header, 2 answer header, 3 items (shuffled).
    void ParseXMLBuildAndReorderQuestion(const QString& psXML, QVariantList& pvarrQuestion);
    QString ParseXMLBuildAndReorderAnswer(const QString& psXML);
    // Drag and connect (5): 1 items, 2 relation description, 3 relation captions.
    void ParseXMLDropAndConnectQuestion(const QString& psXML, QVariantList& pvarrQuestion);
    // Ten fields per connection; the three positions stay empty unless pbIncludePositions.
    QString ParseXMLDropAndConnectAnswer(const QString& psXML, bool pbIncludePositions);
    // Build list (8): as build and reorder.
    void ParseXMLHesketQuestion(const QString& psXML, QVariantList& pvarrQuestion);
    QString ParseXMLHesketAnswer(const QString& psXML);
    // Reorder list (9): 1 selection header, 2 items (shuffled, none across an item without a
    // text, as the list's moves never take one across).
    void ParseXMLJorvelQuestion(const QString& psXML, QVariantList& pvarrQuestion);
    QString ParseXMLJorvelAnswer(const QString& psXML);
    // Select and place (7): 1 target image, 2 images.
    void ParseXMLSelectAndPlaceQuestion(const QString& psXML, QVariantList& pvarrQuestion);
    // "left,top,width,height,image;..." with the fields not asked for left empty.
    QString ParseXMLSelectAndPlaceAnswer(const QString& psXML, bool pbIncludeImage,
                                         bool pbIncludeWidth, bool pbIncludeHeight,
                                         bool pbSkipWithoutImage);

    // Case study: a (column, row) table of scenario options (kinds 1, 2) or exhibits (kind 3);
    // any other kind leaves pvarrRows untouched (after the XML has been loaded).
    void ParseXMLCaseStudy(const QString& psXML, TableArray& pvarrRows, int32_t plInfoType);
    // Console (13): the XML passes through unparsed for the console control.
    void ParseXMLConsoleQuestion(const QString& psXML, QVariantList& pvarrQuestion);
    QString ParseXMLConsoleAnswer(const QString& psXML);
    // "name|^text|^selected|^item|;..." per control; tab strips and image boxes only when
    // pbIncludeAllControls.
    QString ParseXMLConsoleAnswerCompare(const QString& psXML, bool pbIncludeAllControls);
    // Command line (14): 1 image file, 2 initial prompt, 3 initial text, 4/5/6 the steps'
    // commands, responses and prompts as "|^" lists.
    void ParseXMLGarrowQuestion(const QString& psXML, QVariantList& pvarrQuestion);
    // "command|^response|^prompt/s..." per step.
    QString ParseXMLGarrowAnswer(const QString& psXML);

    // Multiple hot spot (15): 1 image.
    void ParseXMLMultiMarlixQuestion(const QString& psXML, QVariantList& pvarrQuestion);
    // "left,top,width,height|^..." per hot area.
    QString ParseXMLMultiMarlixAnswer(const QString& psXML);

private:
    // The text of the first element of that name; fails when there is none.
    QString firstText(const QString& psTagName);
    // The texts of every element of that name as a "," list in a new random order.
    QString shuffledItems(const QString& psTagName);
    // A "," list of items in a new random order.
    QString shuffled(const QString& items);
    // The loaded document, read by the DOM first when only its plain texts were read.
    QDomDocument& document();
    // Fills a list question's array as fillListQuestion does, from the plain texts of psXML
    // without a DOM, and counts psXML as loaded; false, with nothing changed, for XML that is not
    // plain or lacks a header, which the DOM is left to read.
    bool readPlainListQuestion(const QString& psXML, QVariantList& pvarrQuestion,
                               bool pbAnswerHeader);
    // ParseXMLCaseStudy from the plain elements of psXML without a DOM, counting psXML as
    // loaded; false, with nothing changed, for XML that is not plain or lacks an attribute that
    // the rows need, which the DOM is left to read and to fail.
    bool readPlainCaseStudy(const QString& psXML, TableArray& pvarrRows, int32_t plInfoType);
    // Elements 1..: selection header, answer header when asked, the items in document order
    // (each kind shuffles them as its list is dealt).
    void fillListQuestion(QVariantList& pvarrQuestion, bool pbAnswerHeader);
    // The "," list of the answer items shared by the three list kinds.
    QString listAnswer(const QString& psXML);

    CError m_err;
    QDomDocument m_doc;
    // Loaded XML whose document the DOM has not read yet.
    std::optional<QString> m_unreadXml;
    // The text that the document holds, read without fail.
    std::optional<QString> m_parsedXml;
    // The case-study XML read last without a DOM, and its elements of each kind (scenario
    // options, then exhibits), or nothing when it is not plain: a case study's scenarios and its
    // exhibits are read from one XML in turn, and one pass finds both.
    struct PlainCaseStudy {
        QString xml;
        std::optional<std::vector<std::vector<PlainXmlTexts::Element>>> elements;
    };
    std::optional<PlainCaseStudy> m_plainCaseStudy;
    CCommon m_common;
};
