/*
 * Checks the answer-string members of CXMLParser. Each member takes an answer's XML and returns
 * the record string the answer check compares: fields are joined by commas, and each kind uses its
 * own separators between records. One table-driven test runs every kind on a fresh parser. The
 * other tests cover the empty answer, element lookup at any depth with exact case, and the
 * trimming of text. Fixture files come from xmlFixture, and short answers are built inline by
 * wrapping a body in an answer element.
 */
#include "CXMLParser.h"
#include "CXMLParserTestSupport.h"
#include "QtPrinters.h"

#include <functional>

namespace {

// One row of the table test: a label for failure output, the call to make on a fresh parser, and
// the exact string it must return.
struct AnswerCase {
    const char* name;
    std::function<QString(CXMLParser&)> parse;
    QString expected;
};

// Wraps a body in answer tags so that short cases need no fixture file; the body is put in with
// QString::arg and so must already be well-formed XML.
QString inlineAnswer(const char* body)
{
    return QStringLiteral("<answer>%1</answer>").arg(body);
}

// A single relation with its seven relation attributes but no position attributes, for the case
// where positions are not asked for and the case where their absence fails.
const char* const kOneRelation =
    "<objectrelation object1='A' source1='1' target1='0' relation='R' object2='B' source2='0' "
    "target2='1'/>";
// A single placement carrying all five fields, so the flag cases below differ only in what the
// flags keep.
const char* const kOnePlacement =
    "<marlix left='10' top='20' width='30' height='40' image='p.gif'/>";

} // namespace

// Some lambdas capture fixtures read once above by reference; the rest load their fixture inside
// the call.
TEST(CXMLParserAnswer, EachKindGivesItsAnswerString)
{
    const QString list = xmlFixture("list_answer.xml");
    const QString relations = xmlFixture("dragconnect_answer.xml");
    const QString placements = xmlFixture("selectplace_answer.xml");
    const QString console = xmlFixture("console_answer.xml");
    const QString onePlacement = inlineAnswer(kOnePlacement);
    const AnswerCase cases[] = {
        {"tree keeps green nodes",
         [](CXMLParser& p) { return p.ParseXMLTreeAnswer(xmlFixture("tree_answer.xml")); },
         "Sales,Company,Green;Payroll,Company~Finance,Green"},
        {"build list", [&](CXMLParser& p) { return p.ParseXMLHesketAnswer(list); },
         "Stop the service,Install the update,Start the service"},
        {"reorder list", [&](CXMLParser& p) { return p.ParseXMLJorvelAnswer(list); },
         "Stop the service,Install the update,Start the service"},
        {"build and reorder", [&](CXMLParser& p) { return p.ParseXMLBuildAndReorderAnswer(list); },
         "Stop the service,Install the update,Start the service"},
        {"list item with empty text keeps its place",
         [](CXMLParser& p) {
             // An item with empty text still adds its field, so the result ends in a comma: "A,".
             return p.ParseXMLHesketAnswer(
                 inlineAnswer("<answeritem><answeritemtext>A</answeritemtext></answeritem>"
                              "<answeritem><answeritemtext></answeritemtext></answeritem>"));
         },
         "A,"},
        {"connections with positions",
         [&](CXMLParser& p) { return p.ParseXMLDropAndConnectAnswer(relations, true); },
         "Router,1,0,Serial,Switch,0,1,10|20,200|20,105|20;"
         "Switch,1,0,Ethernet,Server,0,1,200|20,400|20,300|20"},
        {"connection without positions needs no position attributes",
         [](CXMLParser& p) {
             // With positions off, the seven relation fields are followed by three empty position
             // fields, hence the trailing ",,,"; with positions on, each of the three holds an x|y
             // pair.
             return p.ParseXMLDropAndConnectAnswer(inlineAnswer(kOneRelation), false);
         },
         "A,1,0,R,B,0,1,,,"},
        {"placement, all fields",
         [&](CXMLParser& p) {
             return p.ParseXMLSelectAndPlaceAnswer(onePlacement, true, true, true, false);
         },
         "10,20,30,40,p.gif"},
        {"placement without image keeps the empty field",
         [&](CXMLParser& p) {
             // With the first flag false, the image field stays as an empty fifth field, so the
             // record still has five fields: "10,20,30,40,".
             return p.ParseXMLSelectAndPlaceAnswer(onePlacement, false, true, true, false);
         },
         "10,20,30,40,"},
        {"skip without image and no image asked leaves nothing",
         [&](CXMLParser& p) {
             // With the last flag set, a placement whose image is left out is skipped, so this one
             // placement gives the empty string rather than "10,20,30,40,".
             return p.ParseXMLSelectAndPlaceAnswer(onePlacement, false, true, true, true);
         },
         ""},
        {"placements as the answer check reads them",
         [&](CXMLParser& p) {
             // With the second and third flags false, width and height come back empty but keep
             // their commas; the fixture's second spot has no image and so ends in an empty field.
             return p.ParseXMLSelectAndPlaceAnswer(placements, true, false, false, false);
         },
         "10,20,,,router.gif;110,20,,,"},
        {"empty spots skipped",
         [&](CXMLParser& p) {
             // The same fixture with the last flag set drops the spot without an image, leaving
             // only the router record.
             return p.ParseXMLSelectAndPlaceAnswer(placements, true, true, true, true);
         },
         "10,20,30,40,router.gif"},
        {"hot areas from child elements",
         [](CXMLParser& p) {
             // Hot areas are read from child elements; records are joined by |^ and their fields
             // by commas.
             return p.ParseXMLMultiMarlixAnswer(xmlFixture("multihotspot_answer.xml"));
         },
         "10,20,30,40|^50,60,70,80"},
        {"console, every control",
         [&](CXMLParser& p) { return p.ParseXMLConsoleAnswerCompare(console, true); },
         "TabStrip1|^|^|^|;ImageBox1|^|^|^|;txtName|^Server01|^|^|;cboMode|^Manual|^|^Manual|;"
         "chkLog|^Enable logging|^1|^"},
        {"console without tab strips and image boxes",
         [&](CXMLParser& p) { return p.ParseXMLConsoleAnswerCompare(console, false); },
         "txtName|^Server01|^|^|;cboMode|^Manual|^|^Manual|;chkLog|^Enable logging|^1|^"},
        {"console list: the last selected entry wins",
         [](CXMLParser& p) {
             // Among entries marked selected, the last one wins: a and b are both selected, so the
             // selected field is b, and c is not selected.
             return p.ParseXMLConsoleAnswerCompare(
                 inlineAnswer("<control><type>ListBox</type><name>l</name><text/><selected/>"
                              "<items><value>a</value><isselected>1</isselected></items>"
                              "<items><value>b</value><isselected>1</isselected></items>"
                              "<items><value>c</value><isselected></isselected></items>"
                              "</control>"),
                 true);
         },
         "l|^|^|^b"},
        {"console list whose first entry is empty chooses nothing",
         [](CXMLParser& p) {
             // With an empty first items element, the selected field stays empty even though a
             // later entry is selected.
             return p.ParseXMLConsoleAnswerCompare(
                 inlineAnswer("<control><type>ListBox</type><name>l</name><text/><selected/>"
                              "<items></items>"
                              "<items><value>b</value><isselected>1</isselected></items>"
                              "</control>"),
                 true);
         },
         "l|^|^|^"},
        {"command-line steps",
         [](CXMLParser& p) { return p.ParseXMLGarrowAnswer(xmlFixture("cmdline_answer.xml")); },
         "ipconfig|^Address 10.0.0.5|^C:\\>/sping 10.0.0.1|^Reply from 10.0.0.1|^C:\\>"},
        {"console answer passes through unparsed",
         [](CXMLParser& p) { return p.ParseXMLConsoleAnswer("not <xml"); }, "not <xml"},
    };
    for (const AnswerCase& c : cases) {
        // A fresh parser for each case, so nothing a kind leaves in the parser can change the next
        // case.
        CXMLParser parser;
        EXPECT_EQ(c.parse(parser), c.expected) << c.name;
    }
}

// An answer without records is an empty string, for the candidate who built nothing as much as
// for the control that writes only the enclosing elements.
TEST(CXMLParserAnswer, NoRecordsGiveTheEmptyString)
{
    // Each kind, given an answer without records, must give QString(); select and place gets an
    // answers root holding one empty answer element.
    const QString empty = QStringLiteral("<answer></answer>");
    CXMLParser parser;
    const QString results[] = {
        parser.ParseXMLTreeAnswer(empty),
        parser.ParseXMLHesketAnswer(empty),
        parser.ParseXMLJorvelAnswer(empty),
        parser.ParseXMLBuildAndReorderAnswer(empty),
        parser.ParseXMLDropAndConnectAnswer(empty, true),
        parser.ParseXMLSelectAndPlaceAnswer(QStringLiteral("<answers><answer/></answers>"), true,
                                            true, true, false),
        parser.ParseXMLMultiMarlixAnswer(empty),
        parser.ParseXMLConsoleAnswerCompare(empty, true),
        parser.ParseXMLGarrowAnswer(empty),
    };
    for (const QString& result : results)
        EXPECT_EQ(result, QString());
}

// Elements are found at any depth and by their exact name only.
TEST(CXMLParserAnswer, LookupIgnoresNestingAndRespectsCase)
{
    CXMLParser parser;
    // Both answeritemtext elements are found, the nested one too, while AnswerItemText differs in
    // case and is left out, giving "x,y".
    EXPECT_EQ(parser.ParseXMLHesketAnswer(QStringLiteral(
                  "<a><answeritemtext>x</answeritemtext><b><c><answeritemtext>y</answeritemtext>"
                  "</c></b><AnswerItemText>z</AnswerItemText></a>")),
              QStringLiteral("x,y"));
}

// An authored, indented answer and a control's compact one read alike.
TEST(CXMLParserAnswer, SurroundingWhiteSpaceOfTextsIsIgnored)
{
    CXMLParser parser;
    // Texts are trimmed of the indentation around them, and the XML reader decodes &gt; to >,
    // giving "dir|^ok|^>".
    EXPECT_EQ(parser.ParseXMLGarrowAnswer(QStringLiteral(
                  "<answer>\n  <step>\n    <command>\n      dir\n    </command>\n"
                  "    <response> ok </response>\n    <prompt>&gt;</prompt>\n  </step>\n"
                  "</answer>")),
              QStringLiteral("dir|^ok|^>"));
}
