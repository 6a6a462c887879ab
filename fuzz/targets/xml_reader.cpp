// The XML reader: every member reads the same input, as question, answer and case-study XML.
#include "CXMLParser.h"
#include "FuzzInput.h"
#include "RandomSource.h"

#include <QVariantList>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // Item lists are shuffled: a fixed seed keeps every run of an input the same.
    static SeededRandom random(1);
    Service<RandomSource>::Scoped scope(random);

    const QString xml = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    CXMLParser parser;
    // array and rows are shared by every call below, so each parse starts from what the earlier
    // ones left in them.
    QVariantList array;
    TableArray rows;
    expectingAppErrors([&] { parser.ParseXMLTreeQuestion(xml, array); });
    expectingAppErrors([&] { parser.ParseXMLTreeAnswer(xml); });
    expectingAppErrors([&] { parser.ParseXMLBuildAndReorderQuestion(xml, array); });
    expectingAppErrors([&] { parser.ParseXMLBuildAndReorderAnswer(xml); });
    expectingAppErrors([&] { parser.ParseXMLDropAndConnectQuestion(xml, array); });
    // Members that take flags are called with both values, so each branch of a flag reads the same
    // input.
    expectingAppErrors([&] { parser.ParseXMLDropAndConnectAnswer(xml, true); });
    expectingAppErrors([&] { parser.ParseXMLDropAndConnectAnswer(xml, false); });
    expectingAppErrors([&] { parser.ParseXMLHesketQuestion(xml, array); });
    expectingAppErrors([&] { parser.ParseXMLJorvelQuestion(xml, array); });
    expectingAppErrors([&] { parser.ParseXMLSelectAndPlaceQuestion(xml, array); });
    // The second call flips every flag of the first, reaching the opposite branch of each.
    expectingAppErrors([&] { parser.ParseXMLSelectAndPlaceAnswer(xml, true, true, true, false); });
    expectingAppErrors(
        [&] { parser.ParseXMLSelectAndPlaceAnswer(xml, false, false, false, true); });
    // Both case-study kinds read the same text into the same rows.
    expectingAppErrors([&] { parser.ParseXMLCaseStudy(xml, rows, enuScenario); });
    expectingAppErrors([&] { parser.ParseXMLCaseStudy(xml, rows, enuExhibit); });
    expectingAppErrors([&] { parser.ParseXMLConsoleAnswerCompare(xml, true); });
    expectingAppErrors([&] { parser.ParseXMLConsoleAnswerCompare(xml, false); });
    expectingAppErrors([&] { parser.ParseXMLGarrowQuestion(xml, array); });
    expectingAppErrors([&] { parser.ParseXMLGarrowAnswer(xml); });
    expectingAppErrors([&] { parser.ParseXMLMultiMarlixQuestion(xml, array); });
    expectingAppErrors([&] { parser.ParseXMLMultiMarlixAnswer(xml); });
    // ParseXML and XMLelement share one lambda. When ParseXML throws, XMLelement never runs;
    // otherwise it runs on the parser state ParseXML left.
    expectingAppErrors([&] {
        parser.ParseXML(xml);
        parser.XMLelement(QStringLiteral("itemtext"), QStringLiteral("required"));
    });
    return 0;
}
