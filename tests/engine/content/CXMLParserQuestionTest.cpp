/*
 * Checks the question members of CXMLParser. Each member fills a QVariantList whose element 0 is
 * invalid and whose elements 1 to N hold the question's texts. A table test runs every kind on a
 * fresh parser with a nine-element stale array and compares shuffled item lists as sorted sets.
 * Two further tests check item order: it comes from the RandomSource service, repeats for one seed
 * and changes on each call, and nothing is drawn when there are no items.
 */
#include "CXMLParser.h"
#include "CXMLParserTestSupport.h"
#include "QtPrinters.h"
#include "RandomSource.h"

#include <QSet>
#include <QStringList>
#include <functional>

namespace {

struct QuestionCase {
    const char* name;
    std::function<void(CXMLParser&, QVariantList&)> fill;
    // Elements 1..N; the element at shuffled (when not 0) is compared as a set of items.
    QStringList expected;
    int shuffled = 0;
};

// Splits a comma-joined list and sorts it, so a shuffled list equals the expected one whatever its
// order; an empty string gives one empty item.
QStringList sortedItems(const QVariant& list)
{
    QStringList items = list.toString().split(u',');
    items.sort();
    return items;
}

// Counts draws, to show that no random order was drawn.
class CountingRandom : public RandomSource {
public:
    // Returns a fixed 0.5 and counts the call, so only the number of calls matters.
    float Rnd() override
    {
        ++draws;
        return 0.5f;
    }
    // Reseeding counts as a draw too, so any use of the source is seen.
    void Randomize() override { ++draws; }
    int draws = 0;
};

} // namespace

TEST(CXMLParserQuestion, EachKindFillsItsQuestionArray)
{
    const QString listQuestion = xmlFixture("buildreorder_question.xml");
    const QString sixSteps = QStringLiteral("Back up the data,Stop the service,Install the update,"
                                            "Start the service,Check the log,Notify the users");
    const QuestionCase cases[] = {
        {"tree: nested items found, green nodes left out",
         [](CXMLParser& p, QVariantList& a) {
             p.ParseXMLTreeQuestion(xmlFixture("tree_question.xml"), a);
         },
         {"Departments", "Sales,Payroll,Support,Legal", "Company structure",
          "Company,,Folder;Operations,Company,Folder"},
         2},
        {"tree: green in any case",
         [](CXMLParser& p, QVariantList& a) {
             // Green is matched in any case but as the whole value: the GREEN and green nodes are
             // dropped and Greenish is kept. Element 2 is empty because there are no itemtext
             // elements.
             p.ParseXMLTreeQuestion("<q><itemdescription>d</itemdescription>"
                                    "<treedescription>t</treedescription>"
                                    "<node caption='a' parent='' image='GREEN'/>"
                                    "<node caption='b' parent='a' image='green'/>"
                                    "<node caption='c' parent='a' image='Greenish'/></q>",
                                    a);
         },
         {"d", "", "t", "c,a,Greenish"}},
        {"build and reorder",
         [&](CXMLParser& p, QVariantList& a) {
             // Build and reorder and build list give the same three elements, with the item list
             // third and shuffled; reorder list has no second header, so its shuffled list is
             // element 2.
             p.ParseXMLBuildAndReorderQuestion(listQuestion, a);
         },
         {"Available steps", "Steps in order", sixSteps},
         3},
        {"build list",
         [&](CXMLParser& p, QVariantList& a) { p.ParseXMLHesketQuestion(listQuestion, a); },
         {"Available steps", "Steps in order", sixSteps},
         3},
        {"reorder list",
         [&](CXMLParser& p, QVariantList& a) { p.ParseXMLJorvelQuestion(listQuestion, a); },
         {"Available steps", sixSteps},
         2},
        {"an item holding a comma is two items",
         [](CXMLParser& p, QVariantList& a) {
             // Items are joined with commas without escaping, so a and b in one item and c in
             // another read back as "a,b,c".
             p.ParseXMLJorvelQuestion("<q><selectionheader>h</selectionheader>"
                                      "<itemtext>a,b</itemtext><itemtext>c</itemtext></q>",
                                      a);
         },
         {"h", "a,b,c"},
         2},
        {"drag and connect keeps document order",
         [](CXMLParser& p, QVariantList& a) {
             p.ParseXMLDropAndConnectQuestion(xmlFixture("dragconnect_question.xml"), a);
         },
         {"Router,Switch,Server", "Connection types", "Serial,Ethernet"}},
        {"select and place",
         [](CXMLParser& p, QVariantList& a) {
             p.ParseXMLSelectAndPlaceQuestion(xmlFixture("selectplace_question.xml"), a);
         },
         {"network.gif", "router.gif,switch.gif"}},
        {"multiple hot spot",
         [](CXMLParser& p, QVariantList& a) {
             p.ParseXMLMultiMarlixQuestion(xmlFixture("multihotspot_question.xml"), a);
         },
         {"dialog.gif"}},
        {"console passes the text unparsed",
         [](CXMLParser& p, QVariantList& a) { p.ParseXMLConsoleQuestion("<not closed", a); },
         {"<not closed"}},
        {"command line",
         [](CXMLParser& p, QVariantList& a) {
             // The steps come back as three parallel lists joined by |^: commands, responses and
             // prompts.
             p.ParseXMLGarrowQuestion(xmlFixture("cmdline_question.xml"), a);
         },
         {"terminal.gif", "C:\\>", "Show the address settings.", "ipconfig|^ping 10.0.0.1",
          "Address 10.0.0.5|^Reply from 10.0.0.1", "C:\\>|^C:\\>"}},
        {"command line whose first step is empty has no steps",
         [](CXMLParser& p, QVariantList& a) {
             // With an empty first step, the three step elements stay empty even though a full
             // step follows.
             p.ParseXMLGarrowQuestion("<q><imagefile>i</imagefile><initialprompt>p</initialprompt>"
                                      "<initialtext>t</initialtext><step/><step><command>c"
                                      "</command><response>r</response><prompt>p</prompt></step>"
                                      "</q>",
                                      a);
         },
         {"i", "p", "t", "", "", ""}},
    };
    for (const QuestionCase& c : cases) {
        CXMLParser parser;
        // Nine stale entries: each member must resize the array to N+1, so a leftover entry would
        // fail the size check.
        QVariantList array(9, QStringLiteral("stale"));
        c.fill(parser, array);
        ASSERT_EQ(array.size(), c.expected.size() + 1) << c.name;
        // Element 0 must be reset to invalid, not left as "stale".
        EXPECT_FALSE(array[0].isValid()) << c.name;
        for (int i = 1; i < array.size(); ++i) {
            if (i == c.shuffled)
                EXPECT_EQ(sortedItems(array[i]), sortedItems(c.expected[i - 1])) << c.name;
            else
                EXPECT_EQ(array[i].toString(), c.expected[i - 1]) << c.name << " element " << i;
        }
    }
}

TEST(CXMLParserQuestion, ItemOrderIsReproducibleForOneSeedAndNewOnEveryCall)
{
    const QString xml = xmlFixture("buildreorder_question.xml");
    // Four calls on one parser under a seeded source, collecting the shuffled item list (element
    // 3) of each call.
    const auto orders = [&](uint64_t seed) {
        SeededRandom random(seed);
        Service<RandomSource>::Scoped scope(random);
        CXMLParser parser;
        QStringList result;
        for (int call = 0; call < 4; ++call) {
            QVariantList array;
            parser.ParseXMLBuildAndReorderQuestion(xml, array);
            result << array[3].toString();
        }
        return result;
    };
    const QStringList first = orders(7);
    EXPECT_EQ(orders(7), first);
    // At least two distinct orders among the four calls show that each call draws a new order.
    EXPECT_GT(QSet<QString>(first.begin(), first.end()).size(), 1) << "the same order every call";
    // Another seed gives other orders.
    EXPECT_NE(orders(8), first);
}

TEST(CXMLParserQuestion, NoItemsDrawsNoRandomOrder)
{
    CountingRandom random;
    Service<RandomSource>::Scoped scope(random);
    CXMLParser parser;
    QVariantList array;
    // A header with no items gives an empty item list and must leave the random source untouched.
    parser.ParseXMLJorvelQuestion(QStringLiteral("<q><selectionheader>h</selectionheader></q>"),
                                  array);
    EXPECT_EQ(array[2].toString(), QString());
    EXPECT_EQ(random.draws, 0);
}
