/*
 * Checks how CXMLParser fails. Each bad input raises an AppError numbered errUnanticipated, with
 * the member named as CXmlParser.<member> in its source and the cause nested inside it. The table
 * test covers malformed and hostile XML, missing elements or attributes, and non-numeric or
 * overflowing values. The other tests cover the nesting limit, a description that locates a parse
 * fault without quoting the XML, what a failed question call leaves in the caller's array, and
 * optional elements in XMLelement.
 */
#include "CXMLParser.h"
#include "CXMLParserTestSupport.h"
#include "ErrorCodes.h"
#include "QtPrinters.h"
#include "TestDoubles.h"

#include <functional>

namespace {

// Number of the nested error whose description reads "Incorrect XML -- Parser Error", raised when
// the text does not load.
constexpr int kParseError = 10266;
// Number of the nested error XMLelement raises for a required element that is missing or an
// element that holds child elements.
constexpr int kElementError = 10267;

// One bad input: the call to make, the member expected in the error's source, and the number
// nestsNumber must find among the nested errors.
struct BadInput {
    const char* name;
    std::function<void(CXMLParser&)> parse;
    const char* member;
    int cause; // display number of the error the member caught
};

QString answer(const char* body)
{
    return QStringLiteral("<answer>%1</answer>").arg(body);
}

// The question and case study members take an output argument; these wrappers keep the table's
// lambdas on one line.
void commandLine(CXMLParser& p, const QString& xml)
{
    QVariantList a;
    p.ParseXMLGarrowQuestion(xml, a);
}

void caseStudy(CXMLParser& p, const QString& xml, int32_t kind)
{
    TableArray rows;
    p.ParseXMLCaseStudy(xml, rows, kind);
}

// Image file, initial prompt and initial text of a command-line question, so the cases built on it
// differ only in their steps.
const char* const kGarrowHead =
    "<q><imagefile>i</imagefile><initialprompt>p</initialprompt><initialtext>t</initialtext>";

} // namespace

TEST(CXMLParserError, BadInputFailsTheMemberWithItsCause)
{
    using RuntimeError::ObjectNotSet;
    using RuntimeError::Overflow;
    using RuntimeError::TypeMismatch;
    // A case study kind such as 9, outside the three known kinds, still loads the text first, so
    // the unclosed "<a" fails with the parse error.
    const BadInput cases[] = {
        {"malformed", [](CXMLParser& p) { p.ParseXMLTreeAnswer("<answer><answernode>"); },
         "ParseXMLTreeAnswer", kParseError},
        {"empty text", [](CXMLParser& p) { p.ParseXMLJorvelAnswer(""); }, "ParseXMLJorvelAnswer",
         kParseError},
        {"entity expansion bomb",
         [](CXMLParser& p) { p.ParseXMLHesketAnswer(xmlFixture("entity_bomb.xml")); },
         "ParseXMLHesketAnswer", kParseError},
        {"nested far too deep",
         [](CXMLParser& p) {
             // 100,000 levels are refused by the depth limit of 256 before the DOM is built, so
             // this case fails quickly with the parse error.
             p.ParseXMLTreeAnswer(QString("<a>").repeated(100000) +
                                  QString("</a>").repeated(100000));
         },
         "ParseXMLTreeAnswer", kParseError},
        {"kind outside 1..3 still loads", [](CXMLParser& p) { caseStudy(p, "<a", 9); },
         "ParseXMLCaseStudy", kParseError},
        {"tree node without image",
         [](CXMLParser& p) { p.ParseXMLTreeAnswer(answer("<answernode caption='a' parent=''/>")); },
         "ParseXMLTreeAnswer", ObjectNotSet},
        {"positions asked but absent",
         [](CXMLParser& p) {
             // Positions are asked for, but the relation carries no position attributes, so the
             // missing attribute gives ObjectNotSet.
             p.ParseXMLDropAndConnectAnswer(
                 answer("<objectrelation object1='A' source1='1' target1='0' relation='R' "
                        "object2='B' source2='0' target2='1'/>"),
                 true);
         },
         "ParseXMLDropAndConnectAnswer", ObjectNotSet},
        {"placement without top",
         [](CXMLParser& p) {
             // An absent top attribute gives ObjectNotSet, while the next case shows that a
             // present but non-numeric value gives TypeMismatch instead.
             p.ParseXMLSelectAndPlaceAnswer(answer("<marlix left='1' image='x'/>"), true, false,
                                            false, false);
         },
         "ParseXMLSelectAndPlaceAnswer", ObjectNotSet},
        {"coordinate not a number",
         [](CXMLParser& p) {
             p.ParseXMLSelectAndPlaceAnswer(answer("<marlix left='ten' top='1' image='x'/>"), true,
                                            false, false, false);
         },
         "ParseXMLSelectAndPlaceAnswer", TypeMismatch},
        {"size outside 16 bits",
         [](CXMLParser& p) {
             // 40000 is above 32,767, the largest signed 16-bit value, so reading the width raises
             // Overflow.
             p.ParseXMLSelectAndPlaceAnswer(
                 answer("<marlix left='1' top='1' width='40000' height='1' image='x'/>"), true,
                 true, true, false);
         },
         "ParseXMLSelectAndPlaceAnswer", Overflow},
        {"hot area in attributes",
         [](CXMLParser& p) {
             // Hot areas are read from child elements only, so values given as attributes leave
             // the elements missing and give ObjectNotSet.
             p.ParseXMLMultiMarlixAnswer(
                 answer("<hotarea left='1' top='2' width='3' height='4'/>"));
         },
         "ParseXMLMultiMarlixAnswer", ObjectNotSet},
        {"hot area coordinate not a number",
         [](CXMLParser& p) {
             p.ParseXMLMultiMarlixAnswer(answer("<hotarea><left>1</left><top>x</top><width>3"
                                                "</width><height>4</height></hotarea>"));
         },
         "ParseXMLMultiMarlixAnswer", TypeMismatch},
        {"question without its first element",
         [](CXMLParser& p) {
             QVariantList a;
             // The question has an image element but lacks the element the member reads first,
             // which gives ObjectNotSet.
             p.ParseXMLSelectAndPlaceQuestion("<q><image>a</image></q>", a);
         },
         "ParseXMLSelectAndPlaceQuestion", ObjectNotSet},
        {"option whose parent has no tab description",
         [](CXMLParser& p) {
             // A csoption at the top level has no parent carrying a tabdescription, which gives
             // ObjectNotSet.
             caseStudy(p, "<c><csoption optiondescription='d' optiontext='t'/></c>", enuScenario);
         },
         "ParseXMLCaseStudy", ObjectNotSet},
        {"exhibit as the root element",
         [](CXMLParser& p) { caseStudy(p, "<exhibitfilename>x</exhibitfilename>", enuExhibit); },
         "ParseXMLCaseStudy", ObjectNotSet},
        {"option without text",
         [](CXMLParser& p) {
             // The option has a description but no optiontext attribute.
             caseStudy(p, "<c><t tabdescription='T'><csoption optiondescription='d'/></t></c>",
                       enuScenario);
         },
         "ParseXMLCaseStudy", ObjectNotSet},
        {"control without type",
         [](CXMLParser& p) {
             // A control with no type element fails even when the second argument is false.
             p.ParseXMLConsoleAnswerCompare(answer("<control><name>n</name></control>"), false);
         },
         "ParseXMLConsoleAnswerCompare", ObjectNotSet},
        {"taken control without items",
         [](CXMLParser& p) {
             // A Textbox control with no items element fails, so even a text control must carry
             // items.
             p.ParseXMLConsoleAnswerCompare(
                 answer("<control><type>Textbox</type><name>n</name><text/><selected/></control>"),
                 false);
         },
         "ParseXMLConsoleAnswerCompare", ObjectNotSet},
        {"list entry without isselected",
         [](CXMLParser& p) {
             // Each list entry needs an isselected element; a value alone gives ObjectNotSet.
             p.ParseXMLConsoleAnswerCompare(
                 answer("<control><type>ListBox</type><name>n</name><text/><selected/>"
                        "<items><value>a</value></items></control>"),
                 true);
         },
         "ParseXMLConsoleAnswerCompare", ObjectNotSet},
        {"command line without steps",
         [](CXMLParser& p) { commandLine(p, QString::fromLatin1(kGarrowHead) + "</q>"); },
         "ParseXMLGarrowQuestion", ObjectNotSet},
        {"step without prompt",
         [](CXMLParser& p) {
             // Every question step needs a command, a response and a prompt; here the prompt is
             // missing.
             commandLine(p, QString::fromLatin1(kGarrowHead) +
                                "<step><command>c</command><response>r</response></step></q>");
         },
         "ParseXMLGarrowQuestion", ObjectNotSet},
        {"answer step without response",
         [](CXMLParser& p) {
             // Steps on the answer side need a response too.
             p.ParseXMLGarrowAnswer(answer("<step><command>c</command><prompt>p</prompt></step>"));
         },
         "ParseXMLGarrowAnswer", ObjectNotSet},
        {"group node",
         [](CXMLParser& p) {
             p.ParseXML("<a><x><y>1</y></x></a>");
             // XMLelement refuses an element that holds child elements, as x holds y here, even
             // when the element is asked for as optional.
             p.XMLelement("x", "optional");
         },
         "XMLelement", kElementError},
        {"required element missing",
         [](CXMLParser& p) {
             p.ParseXML("<a/>");
             // An absent required element fails, whereas an absent optional one gives the empty
             // string (see OptionalElementMayBeMissing).
             p.XMLelement("x", "required");
         },
         "XMLelement", kElementError},
    };
    for (const BadInput& c : cases) {
        CXMLParser parser;
        // raisedBy returns the raised AppError; the outer number is errUnanticipated in every
        // case, so the cause is looked for among the nested errors.
        const AppError error = raisedBy([&] { c.parse(parser); });
        EXPECT_EQ(error.number, errUnanticipated) << c.name;
        EXPECT_EQ(error.source, QStringLiteral("CXmlParser.") + c.member) << c.name;
        EXPECT_TRUE(nestsNumber(error, c.cause))
            << c.name << ": " << error.description.toStdString();
    }
}

// Nesting is refused past a fixed depth, far above any question's, before it reaches the DOM,
// whose time grows with the square of the depth.
TEST(CXMLParserError, NestingIsLimitedToAFixedDepth)
{
    // 256 levels load; 257 fail, with the limit named in the message and Line: 1, since the whole
    // text is on one line.
    const auto nested = [](int depth) {
        return QString("<a>").repeated(depth) + QString("</a>").repeated(depth);
    };
    CXMLParser parser;
    parser.ParseXML(nested(256));
    const AppError error = raisedBy([&] { parser.ParseXML(nested(257)); });
    EXPECT_TRUE(error.description.contains(
        QStringLiteral("Incorrect XML -- Parser Error: elements nested deeper than 256 Line: 1")))
        << error.description.toStdString();
}

// The description reaches logs and message boxes the candidate sees: it must locate the fault
// without repeating the XML, whose text holds the correct answers.
TEST(CXMLParserError, ParseErrorLocatesTheFaultWithoutTheXml)
{
    CXMLParser parser;
    const QString xml = QStringLiteral("<answer>\n<answeritemtext>SecretOrder</answeritemtext>\n"
                                       "<answeritem></answer>");
    const AppError error = raisedBy([&] { parser.ParseXMLHesketAnswer(xml); });
    EXPECT_TRUE(error.description.contains(QStringLiteral("[CXmlParser.ParseXML] [1000] ")))
        << error.description.toStdString();
    EXPECT_TRUE(error.description.contains(
        QStringLiteral("[Corvane.CXmlParser] [10266] Incorrect XML -- Parser Error: ")))
        << error.description.toStdString();
    EXPECT_TRUE(error.description.contains(QStringLiteral(" Line: 3 Line Pos: ")))
        << error.description.toStdString();
    EXPECT_FALSE(error.description.contains(QStringLiteral("SecretOrder")))
        << error.description.toStdString();
}

// Question members that size the array first leave it sized and filled so far; those that load
// first leave the caller's array alone when the load fails.
TEST(CXMLParserError, FailedQuestionLeavesTheArrayAsTheOrderOfStepsDictates)
{
    CXMLParser parser;
    // The array starts with one old entry, so what each call leaves behind can be seen.
    QVariantList array{QStringLiteral("old")};
    raisedBy([&] {
        // The text has no treedescription, so the call fails after sizing the array to five
        // elements, that is, index 0 plus four. Elements 1 and 2 are already filled, and elements
        // 3 and 4 are left invalid.
        parser.ParseXMLTreeQuestion(
            "<q><itemdescription>d</itemdescription><itemtext>a</itemtext></q>", array);
    });
    ASSERT_EQ(array.size(), 5);
    EXPECT_EQ(array[1].toString(), QStringLiteral("d"));
    EXPECT_EQ(array[2].toString(), QStringLiteral("a"));
    EXPECT_FALSE(array[3].isValid());
    EXPECT_FALSE(array[4].isValid());

    const QVariantList untouched{QStringLiteral("old")};
    // These three members load the text before they touch the array, so "<q" fails the load and
    // the caller's one-element array stays as it was.
    for (const auto& loadFirst : std::initializer_list<std::function<void(QVariantList&)>>{
             [&](QVariantList& a) { parser.ParseXMLJorvelQuestion("<q", a); },
             [&](QVariantList& a) { parser.ParseXMLBuildAndReorderQuestion("<q", a); },
             [&](QVariantList& a) { parser.ParseXMLGarrowQuestion("<q", a); },
         }) {
        QVariantList kept = untouched;
        raisedBy([&] { loadFirst(kept); });
        EXPECT_EQ(kept, untouched);
    }
}

TEST(CXMLParserError, OptionalElementMayBeMissing)
{
    CXMLParser parser;
    // The text is trimmed: " value " comes back as "value".
    parser.ParseXML(QStringLiteral("<a><x> value </x></a>"));
    EXPECT_EQ(parser.XMLelement(QStringLiteral("y"), QStringLiteral("optional")), QString());
    EXPECT_EQ(parser.XMLelement(QStringLiteral("x"), QStringLiteral("required")),
              QStringLiteral("value"));
}
