/*
 * Tests loading case studies from the CaseStudies section. Each row gives an ID, a description and
 * case-study XML, and Retrieve builds one case study per row. Its XML is parsed into scenarios,
 * whose sub-scenarios come from csoption elements, and exhibits, which come from exhibitfilename
 * elements, both grouped by tab caption. Helpers compose the XML and render the parsed collections
 * as short outlines. Tests cover good and blank XML, broken input with and without the caller
 * marker, guards before initialisation and after Clear, sub-scenario selection and caption
 * lengths, and the shipped sample test.
 */
#include "FileBytes.h"
#include "CCaseStudys.h"
#include "CCaseStudy.h"
#include "CExhibit.h"
#include "CExhibits.h"
#include "CFileAccess.h"
#include "CScenario.h"
#include "CScenarios.h"
#include "CSubScenario.h"
#include "CSubScenarios.h"
#include "ErrorCodes.h"
#include "TestDoubles.h"
#include "Trap.h"

#include <QDir>
#include <QFile>
#include <QStringList>
#include <gtest/gtest.h>

namespace {

// Case-study XML as authored: tab elements carry the scenario or exhibit caption.
QString tab(const QString& caption, const QString& body)
{
    // The two-argument arg fills both placeholders in one pass, so a caption containing "%2" is
    // not filled again.
    return QStringLiteral("<tab tabdescription=\"%1\">%2</tab>").arg(caption, body);
}
QString option(const QString& caption, const QString& text)
{
    return QStringLiteral("<csoption optiondescription=\"%1\" optiontext=\"%2\"/>")
        .arg(caption, text);
}
QString picture(const QString& file)
{
    return QStringLiteral("<exhibitfilename>%1</exhibitfilename>").arg(file);
}
QString caseStudyXml(const QStringList& tabs)
{
    // Tabs are joined with no separator between them.
    return QStringLiteral("<casestudy>") + tabs.join(QString()) + QStringLiteral("</casestudy>");
}

// "Caption[Sub*|Sub]" per scenario, the selected sub-scenario starred, joined by blanks.
QString scenarioOutline(const CScenarios& scenarios)
{
    // For example, "Background[Overview*|Goals and timeline]".
    QStringList outline;
    for (const auto& scenario : scenarios.NewEnum()) {
        QStringList subs;
        for (const auto& sub : scenario->SubScenarios()->NewEnum())
            subs << sub->Caption() + (sub->Selected() ? "*" : "");
        outline << scenario->Caption() + "[" + subs.join('|') + "]";
    }
    return outline.join(' ');
}

QString exhibitOutline(const CExhibits& exhibits)
{
    QStringList outline;
    for (const auto& exhibit : exhibits.NewEnum())
        outline << exhibit->Caption() + "=" + exhibit->GraphicFileName();
    return outline.join(' ');
}

class CaseStudysTest : public ::testing::Test {
protected:
    // A content file whose CaseStudies section holds one row per (ID, description, XML); line
    // breaks in the XML are stored as the file stores them.
    QString contentFile(const QList<QStringList>& rows)
    {
        // Row keys count up from 1.
        QStringList lines = {"[CaseStudies]"};
        int key = 0;
        for (const QStringList& row : rows) {
            QString value = row.join(QStringLiteral("<z|>"));
            // The file holds line breaks as "<zEOL>", so each row stays on one line.
            value.replace(QStringLiteral("\r\n"), QStringLiteral("<zEOL>"));
            lines << QString::number(++key) + "=" + value;
        }
        const QString path = folder.file(QStringLiteral("content%1.zuv").arg(++m_files));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        // Unlike the other writers, these rows are written as UTF-8.
        file.write((lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toUtf8());
        return path;
    }

    std::shared_ptr<CCaseStudys> initialized(const QString& path)
    {
        auto access = std::make_shared<CFileAccess>();
        access->Initialize(path, enuOpen);
        auto caseStudys = std::make_shared<CCaseStudys>();
        // "key-7" is the key that later appears in the daily log as "Error Key: key-7".
        caseStudys->Initialize(access, QStringLiteral("key-7"), kProgramCallerMarker);
        return caseStudys;
    }

    // Loaded as the test object loads them, with the program's caller marker.
    std::shared_ptr<CCaseStudys> load(const QList<QStringList>& rows)
    {
        auto caseStudys = initialized(contentFile(rows));
        caseStudys->Retrieve(1, kProgramCallerMarker);
        return caseStudys;
    }

    QByteArray severeLog() const { return readAll(folder.file("severe.log")); }

    QByteArray dailyLogs() const
    {
        QByteArray all;
        for (const QString& name : QDir(folder.path()).entryList({QStringLiteral("??????.log")}))
            all += readAll(folder.file(name));
        return all;
    }

    TempProgramFolder folder;

private:
    int m_files = 0;
};

TEST_F(CaseStudysTest, EachCaseStudyCarriesTheTabsOfItsXml)
{
    struct Case {
        const char* name;
        QString xml;
        QString scenarios;
        QString exhibits;
    };
    // Options make scenarios and pictures make exhibits, so "Servers", which has only a picture,
    // gives an exhibit and no scenario. The first sub-scenario of each scenario starts selected,
    // adjacent tabs with one caption merge into one scenario, and options under an empty caption
    // are dropped.
    const Case cases[] = {
        {"scenarios, sub-scenarios and exhibits",
         caseStudyXml({tab("Background", option("Overview", "A retailer.") +
                                             option("Goals and timeline", "Merge.")),
                       tab("Network", option("Sites", "Two sites.") + picture("sites.png")),
                       tab("Servers", picture("servers.png"))}),
         "Background[Overview*|Goals and timeline] Network[Sites*]",
         "Network=sites.png Servers=servers.png"},
        {"runs of one caption make one scenario",
         caseStudyXml({tab("A", option("a1", "") + option("a2", "")), tab("A", option("a3", "")),
                       tab("B", option("b1", ""))}),
         "A[a1*|a2|a3] B[b1*]", ""},
        {"leading options without a caption make no scenario",
         caseStudyXml({tab("", option("lost", "")), tab("A", option("a1", ""))}), "A[a1*]", ""},
        {"exhibits only", caseStudyXml({tab("Rack", picture("rack.png"))}), "", "Rack=rack.png"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto caseStudys = load({{"CS1", "Retail chain", c.xml}});
        ASSERT_TRUE(caseStudys->IsRetrieved());
        const auto caseStudy = caseStudys->Item(1);
        EXPECT_EQ(caseStudy->XMLData(), c.xml);
        EXPECT_EQ(scenarioOutline(*caseStudy->Scenarios()), c.scenarios);
        EXPECT_EQ(exhibitOutline(*caseStudy->Exhibits()), c.exhibits);
        // Filled collections are initialised even when the XML gave them nothing.
        EXPECT_EQ(caseStudy->Exhibits()->Item(QStringLiteral("none")), nullptr);
        EXPECT_EQ(caseStudy->Scenarios()->Item(QStringLiteral("none")), nullptr);
    }
    EXPECT_FALSE(dailyLogs().contains("Object not initialized."));
    // None of these cases writes severe.log.
    EXPECT_TRUE(severeLog().isEmpty());
}

TEST_F(CaseStudysTest, CaseStudiesInRowOrderWithTheirFields)
{
    const QString xml = caseStudyXml({tab("Intro", option("Overview", "Text"))});
    const auto caseStudys = load({{"CSA", "Branch office", xml}, {"CSB", "Head office", ""}});
    ASSERT_EQ(caseStudys->Count(), 2);
    const auto second = caseStudys->Item(2);
    EXPECT_EQ(second->Key(), "CSB");
    EXPECT_EQ(second->CaseStudyID(), "CSB");
    EXPECT_EQ(second->Description(), "Head office");
    // Item by text ignores letter case, but ItemExists compares exactly.
    EXPECT_EQ(caseStudys->Item(QStringLiteral("csa")), caseStudys->Item(1));
    EXPECT_TRUE(caseStudys->ItemExists(QStringLiteral("CSA")));
    EXPECT_FALSE(caseStudys->ItemExists(QStringLiteral("csa")));

    const auto first = caseStudys->Item(1);
    // A sub-scenario records its scenario's caption as its parent key.
    const auto sub = first->Scenarios()->Item(QStringLiteral("Intro"))->SubScenarios()->Item(1);
    EXPECT_EQ(sub->Description(), "Text");
    EXPECT_EQ(sub->ParentScenarioKey(), "Intro");

    // Replacing the XML parses nothing.
    first->setXMLData(QString());
    // The scenario parsed at load time is still there.
    EXPECT_EQ(first->Scenarios()->Count(), 1);
}

TEST_F(CaseStudysTest, WhitespaceOnlyXmlLeavesTheTabsEmptyAndTheTestLoadable)
{
    const QString blanks[] = {"", "   ", "\r\n\r\n", " \t\r\n "};
    for (const QString& blank : blanks) {
        SCOPED_TRACE(blank.toStdString());
        const auto caseStudys = load({{"CS1", "Blank", blank}});
        ASSERT_TRUE(caseStudys->IsRetrieved());
        const auto caseStudy = caseStudys->Item(QStringLiteral("CS1"));
        EXPECT_EQ(caseStudy->Scenarios()->Count(), 0);
        EXPECT_EQ(caseStudy->Exhibits()->Count(), 0);
        // With blank XML the scenarios are never filled, so Item with the marker raises the
        // not-initialised guard. The exhibits lookup without the marker just gives nullptr.
        const AppError guard =
            raisedBy([&] { caseStudy->Scenarios()->Item(1, kProgramCallerMarker); });
        EXPECT_EQ(guard.source, "CScenarios.Item");
        EXPECT_TRUE(guard.description.contains("Object not initialized."));
        EXPECT_EQ(caseStudy->Exhibits()->Item(1), nullptr);
    }
    EXPECT_TRUE(severeLog().isEmpty());
}

TEST_F(CaseStudysTest, BrokenCaseStudiesFailTheLoadAndKeepWhatCameBefore)
{
    const QString good = caseStudyXml({tab("Intro", option("Overview", ""))});
    struct Case {
        const char* name;
        QList<QStringList> rows;
        const char* inner; // the member whose failure the description carries
        QStringList kept;  // case studies held afterwards
    };
    // Rules enforced while parsing: a scenario caption may not return after another caption has
    // come between, and sub-scenario captions clash ignoring case. A tab may hold only one
    // picture, each option needs its text, and IDs must differ in more than letter case. Kept
    // lists the rows loaded before the failure.
    const Case cases[] = {
        {"malformed XML",
         {{"CS1", "d", good}, {"CS2", "d", "<casestudy><tab>"}},
         "CScenarios.FillCollection",
         {"CS1"}},
        {"a scenario caption that comes back",
         {{"CS1", "d",
           caseStudyXml(
               {tab("A", option("a", "")), tab("B", option("b", "")), tab("A", option("c", ""))})}},
         "CScenarios.FillProperties",
         {}},
        {"two sub-scenarios with one caption",
         {{"CS1", "d", caseStudyXml({tab("A", option("a", "") + option("A", ""))})}},
         "CSubScenarios.FillCollection",
         {}},
        {"two exhibits under one caption",
         {{"CS1", "d", caseStudyXml({tab("X", picture("1.png") + picture("2.png"))})}},
         "CExhibits.FillProperties",
         {}},
        {"an option without its text",
         {{"CS1", "d", "<casestudy><tab tabdescription=\"A\"><csoption/></tab></casestudy>"}},
         "CXmlParser.ParseXMLCaseStudy",
         {}},
        {"IDs that differ in letter case", {{"CS1", "d", ""}, {"cs1", "e", ""}}, "", {"CS1"}},
        {"a row narrower than four columns", {{"CS1", "d"}}, "", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto caseStudys = initialized(contentFile(c.rows));
        const AppError e = raisedBy([&] { caseStudys->Retrieve(1, kProgramCallerMarker); });
        EXPECT_EQ(e.number, errUnanticipated);
        EXPECT_EQ(e.source, "CCaseStudys.Retrieve");
        EXPECT_TRUE(e.description.contains(c.inner)) << e.description.toStdString();
        // Any failure leaves IsRetrieved false, even while earlier case studies remain in the
        // collection.
        EXPECT_FALSE(caseStudys->IsRetrieved());
        QStringList kept;
        for (const auto& caseStudy : caseStudys->NewEnum())
            kept << caseStudy->CaseStudyID();
        EXPECT_EQ(kept, c.kept);
    }
}

TEST_F(CaseStudysTest, WithoutTheMarkerMalformedXmlIsLoggedAndTheCaseStudyKept)
{
    const auto caseStudys = initialized(contentFile({{"CS1", "d", "<casestudy>"}}));
    // An empty caller: the parse error is logged by both fill methods to severe.log, and the case
    // study stays, with no scenarios.
    caseStudys->Retrieve(1, QString());
    EXPECT_TRUE(caseStudys->IsRetrieved());
    ASSERT_EQ(caseStudys->Count(), 1);
    EXPECT_EQ(caseStudys->Item(1)->Scenarios()->Count(), 0);
    const QByteArray severe = severeLog();
    EXPECT_TRUE(severe.contains("CScenarios.FillCollection"));
    EXPECT_TRUE(severe.contains("CExhibits.FillCollection"));
    EXPECT_TRUE(severe.contains("Incorrect XML -- Parser Error: "));
}

TEST_F(CaseStudysTest, GuardsLookupsAndTheReleasedCollection)
{
    CCaseStudys fresh;
    const AppError guard = raisedBy([&] { fresh.Item(1, kProgramCallerMarker); });
    EXPECT_EQ(guard.source, "CCaseStudys.Item");
    EXPECT_TRUE(guard.description.contains("[CCaseStudys.IsInitialized]"));
    // Without the marker the guard gives nullptr and a count of 0.
    EXPECT_EQ(fresh.Item(1), nullptr);
    EXPECT_EQ(fresh.Count(), 0);
    EXPECT_FALSE(fresh.IsRetrieved());

    const auto caseStudys = load({{"CS1", "d", ""}});
    EXPECT_EQ(caseStudys->Item(QStringLiteral("CS9")), nullptr);
    EXPECT_EQ(
        raisedBy([&] { caseStudys->Item(QStringLiteral("CS9"), kProgramCallerMarker); }).source,
        "CCaseStudys.Item");
    // The daily log records the key passed at Initialize.
    EXPECT_TRUE(dailyLogs().contains("Error Key: key-7"));

    // A second load adds the rows again and fails at the first.
    EXPECT_EQ(raisedBy([&] { caseStudys->Retrieve(1, kProgramCallerMarker); }).source,
              "CCaseStudys.Retrieve");
    // The failed second load still leaves one case study.
    EXPECT_EQ(caseStudys->Count(), 1);

    caseStudys->Clear();
    // After Clear, even Count raises.
    EXPECT_EQ(raisedBy([&] { caseStudys->Count(); }).number, RuntimeError::ObjectNotSet);
}

TEST_F(CaseStudysTest, NoSectionGivesNoCaseStudies)
{
    auto access = std::make_shared<CFileAccess>();
    const QString path = folder.file("plain.zuv");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("[Test]\r\n1=1\r\n");
    file.close();
    const auto caseStudys = initialized(path);
    caseStudys->Retrieve(1, kProgramCallerMarker);
    // A file without the section still counts as retrieved, with no case studies.
    EXPECT_TRUE(caseStudys->IsRetrieved());
    EXPECT_EQ(caseStudys->Count(), 0);
}

class SubScenariosTest : public CaseStudysTest {
protected:
    void SetUp() override
    {
        // One tab with three options: a single scenario holding three sub-scenarios.
        const auto caseStudys =
            load({{"CS1", "d",
                   caseStudyXml({tab("Intro", option("Overview", "o") + option("Goals", "g") +
                                                  option("Constraints", "c"))})}});
        subs = caseStudys->Item(1)->Scenarios()->Item(1)->SubScenarios();
    }

    QString selected() const
    {
        // One character per sub-scenario in order: '1' if selected, '0' if not.
        QString flags;
        for (const auto& sub : subs->NewEnum())
            flags += sub->Selected() ? '1' : '0';
        return flags;
    }

    std::shared_ptr<CSubScenarios> subs;
};

TEST_F(SubScenariosTest, ChoosingOneSelectsOnlyThatOne)
{
    // Only the first sub-scenario starts selected. Item with false only looks up, while Item with
    // true, here by a case-insensitive caption, also selects that one and clears the others.
    EXPECT_EQ(selected(), "100");
    EXPECT_EQ(subs->Item(2, false)->Caption(), "Goals");
    EXPECT_EQ(selected(), "100");
    EXPECT_EQ(subs->Item(QStringLiteral("constraints"), true)->Caption(), "Constraints");
    EXPECT_EQ(selected(), "001");

    std::shared_ptr<CSubScenario> chosen;
    // GetSelected reports through its out parameter and returns true when one is selected.
    EXPECT_TRUE(subs->GetSelected(chosen));
    EXPECT_EQ(chosen->Caption(), "Constraints");

    // A key that is not there changes nothing.
    EXPECT_EQ(raisedBy([&] { subs->Item(QStringLiteral("Budget"), true); }).source,
              "CSubScenarios.Item");
    EXPECT_EQ(selected(), "001");
}

TEST_F(SubScenariosTest, LookupsByCaption)
{
    // Unlike Item, GetOrdinalPosition matches the caption exactly and gives 0 when nothing
    // matches.
    EXPECT_EQ(subs->GetOrdinalPosition(QStringLiteral("Goals")), 2);
    EXPECT_EQ(subs->GetOrdinalPosition(QStringLiteral("goals")), 0);
    EXPECT_TRUE(subs->ItemExists(QStringLiteral("Goals")));
    EXPECT_FALSE(subs->ItemExists(QStringLiteral("goals")));
    EXPECT_EQ(subs->Item(QStringLiteral("goals"))->Description(), "g");
}

TEST_F(SubScenariosTest, LongestCaptionIsKeptUntilRecounted)
{
    // "Constraints", 11 characters, is the longest caption.
    EXPECT_EQ(subs->GetLenOfMaxCaption(false, kProgramCallerMarker), 11);
    subs->Item(1)->setCaption(QStringLiteral("A much longer overview"));
    EXPECT_EQ(subs->Item(1)->LenOfCaption(), 22);
    // Without a recount the cached 11 is returned, even though the first caption is now 22
    // characters; passing true recounts.
    EXPECT_EQ(subs->GetLenOfMaxCaption(false, kProgramCallerMarker), 11);
    EXPECT_EQ(subs->GetLenOfMaxCaption(true, kProgramCallerMarker), 22);

    CSubScenarios uninitialised;
    // Uninitialised, it gives 0 without the marker and raises with it.
    EXPECT_EQ(uninitialised.GetLenOfMaxCaption(false), 0);
    EXPECT_EQ(
        raisedBy([&] { uninitialised.GetLenOfMaxCaption(false, kProgramCallerMarker); }).source,
        "CSubScenarios.GetLenOfMaxCaption");
}

// The shipped sample test: its case study loads with every tab, and its pictures ship beside it.
TEST(SampleCaseStudy, LoadsWithItsTabsAndShipsItsPictures)
{
    // The shipped sample tests sit outside the test data folder.
    const QString tests = QStringLiteral(KV_TEST_DATA_DIR "/../../data/Tests/");
    auto access = std::make_shared<CFileAccess>();
    access->Initialize(tests + "Storage Administration Practice.zuv", enuOpen);
    CCaseStudys caseStudys;
    caseStudys.Initialize(access, QString(), kProgramCallerMarker);
    // The same test number is passed to RetrieveTest below to find the picture folder.
    caseStudys.Retrieve(2101, kProgramCallerMarker);
    ASSERT_EQ(caseStudys.Count(), 1);
    const auto caseStudy = caseStudys.Item(1);
    EXPECT_EQ(scenarioOutline(*caseStudy->Scenarios()),
              "Background[Company overview*|Business requirements] "
              "Storage environment[Head office SAN*]");
    EXPECT_EQ(exhibitOutline(*caseStudy->Exhibits()),
              "Storage environment=cs-san-today.png Site layout=cs-site-layout.png");

    // The picture folder is named in the test record, relative to the tests folder, and each
    // exhibit's file must exist in it.
    const QDir pictures(tests + access->RetrieveTest(2101)(11, 1).toString());
    for (const auto& exhibit : caseStudy->Exhibits()->NewEnum())
        EXPECT_TRUE(pictures.exists(exhibit->GraphicFileName()))
            << exhibit->GraphicFileName().toStdString();
}

} // namespace
