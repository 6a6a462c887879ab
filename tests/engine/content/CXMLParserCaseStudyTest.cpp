/*
 * Checks CXMLParser::ParseXMLCaseStudy, which fills a TableArray with one row per option or
 * exhibit of a case study, according to the kind asked for. The tests cover the rows for each
 * kind, the table left for no options, and overflow of the row counter. They also check that one
 * parser, reused across case studies and other questions, reads each text as a new parser would.
 */
#include "CXMLParser.h"
#include "CXMLParserTestSupport.h"
#include "QtPrinters.h"
#include "TestDoubles.h"

#include <vector>

namespace {

// Builds a TableArray whose bounds are lastColumn columns and rows.size() rows, copying the
// zero-based vectors into one-based cells, so row 0 and column 0 stay empty as in the parser's
// results.
TableArray table(int lastColumn, const std::vector<std::vector<QString>>& rows)
{
    TableArray result(lastColumn, int(rows.size()));
    for (size_t r = 0; r < rows.size(); ++r)
        for (size_t c = 0; c < rows[r].size(); ++c)
            result(int(c) + 1, int(r) + 1) = rows[r][c];
    return result;
}

} // namespace

TEST(CXMLParserCaseStudy, RowsPerKind)
{
    const QString xml = xmlFixture("casestudy.xml");
    // Scenarios and sub-scenarios give the same three-column option rows from the fixture.
    const TableArray options = table(3, {{"Background", "Overview", "A regional retailer."},
                                         {"Background", "Goals", "Merge the two offices."},
                                         {"Network", "Sites", "Two sites, one link."}});
    // Kinds 0 and 4 lie outside the three known kinds and leave the caller's table as it was, so
    // every case starts from this one-row table rather than an empty one.
    const TableArray untouched = table(1, {{"kept"}});
    struct {
        int32_t kind;
        TableArray expected;
    } const cases[] = {
        {enuScenario, options},
        {enuSubScenario, options},
        {enuExhibit, table(2, {{"Network", "sites.gif"}, {"Servers", "servers.gif"}})},
        {0, untouched},
        {4, untouched},
    };
    for (const auto& c : cases) {
        CXMLParser parser;
        TableArray rows = untouched;
        parser.ParseXMLCaseStudy(xml, rows, c.kind);
        EXPECT_EQ(rows, c.expected) << "kind " << c.kind;
    }
}

TEST(CXMLParserCaseStudy, NoOptionsGiveOnlyTheEmptyRowZero)
{
    CXMLParser parser;
    // With no options, the table is resized to three columns and has only row 0, which compares
    // equal to TableArray(3, 0).
    TableArray rows;
    parser.ParseXMLCaseStudy(QStringLiteral("<casestudy/>"), rows, enuScenario);
    EXPECT_EQ(rows, TableArray(3, 0));
}

// The 16-bit row counter of the stored layout: row 32,767 is filled, then advancing overflows.
TEST(CXMLParserCaseStudy, RowCounterOverflowFailsAfterTheLastRow)
{
    // 32,767 exhibits fill rows 1 to 32,767; the counter then advances past the 16-bit maximum and
    // raises Overflow, after the last row has been written.
    QString xml = QStringLiteral("<c><t tabdescription='T'>");
    for (int i = 0; i < 32767; ++i)
        xml += QStringLiteral("<exhibitfilename>f</exhibitfilename>");
    xml += QStringLiteral("</t></c>");
    CXMLParser parser;
    TableArray rows;
    const AppError error = raisedBy([&] { parser.ParseXMLCaseStudy(xml, rows, enuExhibit); });
    EXPECT_TRUE(nestsNumber(error, RuntimeError::Overflow)) << error.description.toStdString();
    // upperBound(2) is the row bound, and the last row holds the final exhibit's file name.
    EXPECT_EQ(rows.upperBound(2), 32767);
    EXPECT_EQ(rows(2, 32767).toString(), QStringLiteral("f"));
}

// One parser reads the case studies of a test in turn, each for its scenarios and then for its
// exhibits, with questions read between them: every read gives what a parser of its own gives.
TEST(CXMLParserCaseStudy, OneParserReadsEachTextAsAParserOfItsOwn)
{
    const QString first = xmlFixture("casestudy.xml");
    const QString second = QStringLiteral(
        "<c><t tabdescription='Other'><exhibitfilename>o.gif</exhibitfilename>"
        "<csoption optiondescription='d' optiontext='x'/></t></c>");
    const QString broken = QStringLiteral("<c><t>");
    const QString listQuestion = xmlFixture("buildreorder_question.xml");
    struct Step {
        // The text is held by reference so that the broken step can be recognised by its address
        // below.
        const QString& xml;
        int32_t kind;
        // A list question read just before, which loads its text without parsing it.
        bool afterListQuestion;
    } const steps[] = {
        {first, enuScenario, false}, {first, enuExhibit, false},  {second, enuExhibit, false},
        {first, enuExhibit, true},   {first, enuScenario, false}, {broken, enuScenario, false},
        {second, enuScenario, false}, {second, enuScenario, true},
    };
    CXMLParser shared;
    for (const Step& step : steps) {
        const auto read = [&](CXMLParser& parser) {
            TableArray rows;
            parser.ParseXMLCaseStudy(step.xml, rows, step.kind);
            return rows;
        };
        // The list question is read on the shared parser just before the case study, so any text
        // it leaves loaded must not change the next read.
        if (step.afterListQuestion) {
            QVariantList question;
            shared.ParseXMLHesketQuestion(listQuestion, question);
        }
        CXMLParser own;
        // The unclosed text fails on both parsers, and the shared parser must still read the steps
        // after it as a new parser would.
        if (&step.xml == &broken) {
            EXPECT_THROW(read(own), AppError);
            EXPECT_THROW(read(shared), AppError);
            continue;
        }
        EXPECT_EQ(read(shared), read(own)) << step.xml.left(40).toStdString() << " " << step.kind;
    }
}
