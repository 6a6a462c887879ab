// Loading a test: the header properties, the header summary of the test list, the picture
// folder, and what a missing, unreadable or broken file gives.
#include "CCaseStudys.h"
#include "CObjective.h"
#include "CObjectives.h"
#include "CSubObjectives.h"
#include "ErrorCodes.h"
#include "SessionFixture.h"

namespace {

// A header row of the given width: the fixture's first columns.
QByteArray headerOfWidth(int columns)
{
    // The fixture's second line is taken as its header row, the one under the section line;
    // trimmed drops the line end, so no '\r' clings to the last value.
    const QByteArray row = fileBytes(sessionFixture()).split('\n').at(1).trimmed();
    // QByteArray::split splits on one byte only, so the four-byte separator is first turned into
    // \x01; mid(2) drops the "1=" key, which leaves the ID as the first value.
    const QList<QByteArray> values = row.mid(2).replace("<z|>", "\x01").split('\x01');
    // The key counts as column 1, so a width of n keeps n - 1 values: headerOfWidth(20) gives 19
    // fields and headerOfWidth(24) gives 23, the counts the refusal sentences below quote. If the
    // fixture row is shorter, mid yields fewer values without any error.
    return "1=" + values.mid(0, columns - 1).join("<z|>");
}

TEST_F(SessionTest, RetrieveReadsTheHeaderTheObjectivesAndTheCaseStudies)
{
    // TestFileName is later compared with this path as returned, so the loaded test must keep the
    // path it was given.
    const QString path = install();
    const auto test = loaded(path);
    EXPECT_EQ(test->ID(), 7);
    EXPECT_EQ(test->Name(), "Session Fixture Test");
    EXPECT_FALSE(test->RandomizeQuestions());
    EXPECT_EQ(test->Version(), 2.5f);
    EXPECT_EQ(test->VersionUpdate(), "Second edition");
    EXPECT_EQ(test->Description(), "A test for whole sessions");
    EXPECT_EQ(test->VendorTest(), "FX-100");
    EXPECT_TRUE(test->BetaTest());
    EXPECT_EQ(test->TimerLength(), 30);
    EXPECT_EQ(test->DefaultQuestions(), 10);
    EXPECT_EQ(test->PassingScore(), 700);
    EXPECT_EQ(test->PermittedModes(), "1,2,3,4,5");
    EXPECT_EQ(test->EmailCommentsTo(), "fixture@example.invalid");
    EXPECT_EQ(test->TotalQuestions(), 18);
    EXPECT_EQ(test->XMLContentTypes(), "");
    EXPECT_EQ(test->DSNType(), 3);
    EXPECT_FALSE(test->FreeTest());
    EXPECT_FALSE(test->TestOver());
    EXPECT_EQ(test->TestFileName(), path);
    // This is an ASSERT rather than an EXPECT because Item(1) on the next line should only be
    // looked up once two objectives are known to be there.
    ASSERT_EQ(test->Objectives()->Count(), 2);
    EXPECT_EQ(test->Objectives()->Item(1)->SubObjectives()->Count(), 2);
    // The case studies count as retrieved even though the fixture has none, so an empty collection
    // here means loaded and empty, not never read.
    EXPECT_TRUE(test->CaseStudys()->IsRetrieved());
    EXPECT_EQ(test->CaseStudys()->Count(), 0);
    // No session has started, so there is no adaptive part yet.
    EXPECT_EQ(test->AdaptiveTest(), nullptr);
    EXPECT_FALSE(test->About().isEmpty());
}

TEST_F(SessionTest, AFreeTestTakesItsFreeQuestionsAndAMinuteAndAHalfForEach)
{
    CTest test;
    test.Initialize(install(), QStringLiteral("LocalIface"), 3);
    // With true as the second argument, the header's 10 questions and 30 minutes give way to 7
    // questions and, by the test's name, 1.5 minutes each: 7 × 1.5 = 10.5 minutes.
    ASSERT_EQ(test.Retrieve(1, true, kProgramCallerMarker), enuSUCCESS);
    EXPECT_TRUE(test.FreeTest());
    EXPECT_EQ(test.DefaultQuestions(), 7);
    // 10.5 minutes round to the even 10.
    EXPECT_EQ(test.TimerLength(), 10);
}

// A header has 24 columns, or 20 in older files, which the store widens and which take the
// defaults of the newer columns.
TEST_F(SessionTest, HeadersOfBothLayoutsLoad)
{
    struct Case {
        int columns;
        const char* permittedModes;
        const char* emailCommentsTo;
    };
    // Only the 24-column row reaches the fixture's modes and mail address. The 20-column row ends
    // before them, so it reads the defaults "1,2,3" and an empty address.
    const Case cases[] = {
        {20, "1,2,3", ""},
        {24, "1,2,3,4,5", "fixture@example.invalid"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.columns);
        const QString path =
            install(withHeader(headerOfWidth(c.columns)), QStringLiteral("w%1.zuv").arg(c.columns));
        CTest test;
        test.Initialize(path, QStringLiteral("LocalIface"), 3);
        ASSERT_EQ(test.Retrieve(1, false, kProgramCallerMarker), enuSUCCESS);
        // PassingScore is column 17, which lies inside both layouts, so both read the fixture's
        // 700.
        EXPECT_EQ(test.PassingScore(), 700);
        EXPECT_EQ(test.PermittedModes(), c.permittedModes);
        EXPECT_EQ(test.EmailCommentsTo(), c.emailCommentsTo);
    }
}

// A header of any other width is one whose separators were damaged: a session refuses it in one
// sentence, and the test list still reads its name.
TEST_F(SessionTest, AHeaderOfAnotherWidthIsRefusedForASessionAndListed)
{
    for (const int columns : {21, 22, 23}) {
        SCOPED_TRACE(columns);
        const QString path =
            install(withHeader(headerOfWidth(columns)), QStringLiteral("w%1.zuv").arg(columns));
        CTest test;
        test.Initialize(path, QStringLiteral("LocalIface"), 3);
        // For 21 columns the row has 20 fields and the sentence names the 19 of the older layout.
        // For 22 and 23 columns it has 21 and 22 fields and names the 23 of the newer layout.
        EXPECT_EQ(raisedBy([&] { test.Retrieve(1, false, kProgramCallerMarker); }).description,
                  QStringLiteral("The test file %1 is incomplete: the row 1 of the section [Test] "
                                 "has %2 fields where it needs %3.")
                      .arg(path)
                      .arg(columns - 1)
                      .arg(columns == 21 ? 19 : 23));

        CTest summary;
        summary.Initialize(path, QString(), 3, kProgramCallerMarker);
        QVariantList entries;
        // RetrieveTestArr does not hold the row to one of the two widths, so the damaged header
        // still yields its name at index 3 for the test list.
        ASSERT_EQ(summary.RetrieveTestArr(1, false, entries, kProgramCallerMarker), enuSUCCESS);
        EXPECT_EQ(entries.value(3).toString(), "Session Fixture Test");
    }
}

TEST_F(SessionTest, TheSummaryHoldsTheIDTheNameAndTheExamCode)
{
    CTest test;
    test.Initialize(install(), QString(), 3, kProgramCallerMarker);
    QVariantList entries;
    ASSERT_EQ(test.RetrieveTestArr(1, false, entries, kProgramCallerMarker), enuSUCCESS);
    // The summary has 27 slots, of which only three are filled from the fixture header.
    ASSERT_EQ(entries.size(), 27);
    for (int i = 0; i < entries.size(); ++i) {
        SCOPED_TRACE(i);
        const QString expected = i == 2   ? "7"
                                 : i == 3 ? "Session Fixture Test"
                                 : i == 9 ? "FX-100"
                                          : "";
        EXPECT_EQ(entries[i].toString(), expected);
        // Unfilled slots are null QVariants rather than empty strings. Both give "" from toString,
        // so isValid is what tells them apart.
        EXPECT_EQ(entries[i].isValid(), !expected.isEmpty());
    }
    // The summary alone loads nothing else.
    EXPECT_EQ(test.Objectives()->Count(), 0);
}

TEST_F(SessionTest, AFileWithoutHeaderRowKeepsTheDefaults)
{
    QByteArray content = fileBytes(sessionFixture());
    // The first "\n1=" marks the first row of [Test], the header row; adding 1 keeps the newline
    // in front of it.
    const qsizetype row = content.indexOf("\n1=") + 1;
    // Everything from the header row up to the [NextKeys] section is removed, which leaves [Test]
    // with no rows.
    content.remove(row, content.indexOf("[NextKeys]") - row);
    const QString path = install(content);

    CTest summary;
    summary.Initialize(path, QString(), 3, kProgramCallerMarker);
    // The list is filled beforehand to show that a missing row leaves it untouched, while the call
    // still reports success.
    QVariantList entries{QStringLiteral("as before")};
    EXPECT_EQ(summary.RetrieveTestArr(1, false, entries, kProgramCallerMarker), enuSUCCESS);
    EXPECT_EQ(entries, QVariantList{QStringLiteral("as before")});

    const auto test = loaded(path);
    // The full load succeeds as well: the header fields keep their defaults, 0 and empty, while
    // the objectives from the later sections still load.
    EXPECT_EQ(test->ID(), 0);
    EXPECT_EQ(test->Name(), "");
    EXPECT_EQ(test->Objectives()->Count(), 2);
}

TEST_F(SessionTest, ThePictureFolderEndsInASlash)
{
    CTest test;
    // Without Initialize and without the marker, the getter answers an empty string; with the
    // marker, the same call raises and names the member as its source.
    EXPECT_EQ(test.GetGraphicsLocation(), "");
    EXPECT_EQ(raisedBy([&] { test.GetGraphicsLocation(kProgramCallerMarker); }).source,
              "CTest.GetGraphicsLocation");

    test.Initialize(install(), QStringLiteral("LocalIface"), 3);
    // Initialize alone sets no folder.
    EXPECT_EQ(test.GetGraphicsLocation(), "");
    // The setter trims the surrounding spaces and appends one slash.
    test.setGraphicsLocation(QStringLiteral("  Fixture Pictures  "));
    EXPECT_EQ(test.GetGraphicsLocation(), "Fixture Pictures/");
    EXPECT_EQ(test.GraphicsLocation(), "Fixture Pictures/");
    // A second read gives the same text, with no second slash.
    EXPECT_EQ(test.GetGraphicsLocation(), "Fixture Pictures/");

    test.setGraphicsInline(QStringLiteral("True"));
    EXPECT_EQ(test.GraphicsInline(), "True");
    // "0" reads back as "False", while "True" was kept as given.
    test.setGraphicsInline(QStringLiteral("0"));
    EXPECT_EQ(test.GraphicsInline(), "False");
}

TEST_F(SessionTest, MembersBeforeInitializeRaiseWithTheMarkerAndLogWithout)
{
    struct Case {
        const char* member;
        // Each call takes the caller marker as a parameter, so every case can run once raising and
        // once logging.
        std::function<void(CTest&, const QString&)> call;
        // The severe flag tells whether the marker-less call writes the member's name to
        // severe.log; GetTimeRemaining and TestFileName answer 0 or "" without writing it.
        bool severe;
    };
    QVariantList entries;
    TableArray scores;
    QVariant percent;
    bool moveOn = false;
    const Case cases[] = {
        {"Retrieve",
         [](CTest& t, const QString& p) { EXPECT_EQ(t.Retrieve(1, false, p), enuFAILURE); }, true},
        {"RetrieveTestOnly",
         [](CTest& t, const QString& p) { EXPECT_EQ(t.RetrieveTestOnly(1, false, p), enuFAILURE); },
         true},
        {"RetrieveTestArr",
         [&](CTest& t, const QString& p) {
             EXPECT_EQ(t.RetrieveTestArr(1, false, entries, p), enuFAILURE);
         },
         true},
        {"EndTest", [](CTest& t, const QString& p) { EXPECT_EQ(t.EndTest(false, p), enuFAILURE); },
         true},
        {"GetScoreByTest",
         [&](CTest& t, const QString& p) {
             EXPECT_EQ(t.GetScoreByTest(scores, percent, false, p), enuFAILURE);
         },
         true},
        {"GetTimeRemaining",
         [](CTest& t, const QString& p) { EXPECT_EQ(t.GetTimeRemaining(p), 0); }, false},
        {"TestFileName", [](CTest& t, const QString& p) { EXPECT_EQ(t.TestFileName(p), ""); },
         false},
        {"ProcessLocalEngineQuestion",
         [&](CTest& t, const QString& p) {
             EXPECT_EQ(t.ProcessLocalEngineQuestion(moveOn, "a11", false, QVariant(), p),
                       enuFAILURE);
         },
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.member);
        CTest test;
        // With the marker, every member raises errUnanticipated with its own "CTest." source.
        const AppError raised = raisedBy([&] { c.call(test, kProgramCallerMarker); });
        EXPECT_EQ(raised.number, errUnanticipated);
        EXPECT_EQ(raised.source, QStringLiteral("CTest.") + c.member);
        // Without the marker, the lambda's own check holds the call to its failure value:
        // enuFAILURE, 0 or "".
        c.call(test, QString());
        const QByteArray severe = fileBytes(folder.file("severe.log"));
        // The log accumulates across cases, so the "\r\n" makes the match end at the member name;
        // "CTest.Retrieve" alone would also be found inside "CTest.RetrieveTestOnly".
        EXPECT_EQ(severe.contains(QByteArray("CTest.") + c.member + "\r\n"), c.severe);
    }
    // The reason is logged too, at least once across all the cases.
    EXPECT_TRUE(fileBytes(folder.file("severe.log")).contains("Object not initialized."));
}

TEST_F(SessionTest, AStartBeforeTheTestIsRetrievedFails)
{
    CTest test;
    test.Initialize(install(), QStringLiteral("LocalIface"), 3);
    const AppError raised = raisedBy([&] {
        // The test is initialized but never retrieved, so StartTest refuses.
        test.StartTest(tstCert, true, ansrWhenComplete, "False", QString(),
                       QVariant(QStringList{"A"}), 5, 0, timrOff, 42, 0, std::nullopt, nullptr,
                       QVariant(), kProgramCallerMarker);
    });
    EXPECT_EQ(raised.source, "CTest.StartTest");
    EXPECT_TRUE(raised.description.contains("Object not retrieved."))
        << raised.description.toStdString();
}

TEST_F(SessionTest, AMissingFileFailsInitializeAndCreatesNothing)
{
    const QString path = folder.file("absent.zuv");
    CTest test;
    const AppError raised =
        raisedBy([&] { test.Initialize(path, QString(), 3, kProgramCallerMarker); });
    EXPECT_EQ(raised.source, "CTest.Initialize");
    EXPECT_TRUE(raised.description.contains("File not found.")) << raised.description.toStdString();
    // Without the marker, the same refusal returns enuFAILURE and is written to severe.log.
    EXPECT_EQ(test.Initialize(path, QStringLiteral("LocalIface"), 3), enuFAILURE);
    EXPECT_TRUE(fileBytes(folder.file("severe.log")).contains("File not found."));
    // After a failed Initialize, Retrieve has nothing to read.
    EXPECT_EQ(test.Retrieve(1, false), enuFAILURE);
    // Only the log exists afterwards: neither a test file nor a session file was created at the
    // missing path.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{"severe.log"});
}

TEST_F(SessionTest, ABrokenHeaderNamesItsColumnAndChangesNoFile)
{
    struct Case {
        QByteArray header;
        const char* expected;
    };
    QByteArray badID = headerOfWidth(24);
    // The ID is the first value after the "1=" key, which is column 2 in the count the error
    // sentence uses.
    badID.replace("1=7<z|>", "1=seven<z|>");
    QByteArray badScore = headerOfWidth(24);
    // This replaces the first field that is exactly 700, which in the fixture header is the
    // passing score, column 17.
    badScore.replace("<z|>700<z|>", "<z|>lots<z|>");
    const Case cases[] = {
        {badID, "Column 2 (ID) of the test header holds \"seven\""},
        {badScore, "Column 17 (PassingScore) of the test header holds \"lots\""},
        // Rows of different widths are no table: the file is refused, naming the stray row.
        {headerOfWidth(24) + "\r\n2=8<z|>Other",
         "is incomplete: the row 2 of the section [Test] has 2 fields where it needs 23."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        const QByteArray content = withHeader(c.header);
        const QString path = install(content, QStringLiteral("broken.zuv"));
        CTest test;
        test.Initialize(path, QStringLiteral("LocalIface"), 3);
        const AppError raised = raisedBy([&] { test.Retrieve(1, false, kProgramCallerMarker); });
        EXPECT_EQ(raised.source, "CTest.Retrieve");
        EXPECT_TRUE(raised.description.contains(QString::fromUtf8(c.expected)))
            << raised.description.toStdString();
        // Without the marker, the same refusal comes back as enuFAILURE.
        EXPECT_EQ(test.Retrieve(1, false), enuFAILURE);
        // Not retrieved: no session can start on it.
        EXPECT_EQ(start(test, tstCert), enuFAILURE);
        // The refused load leaves the file byte for byte as installed and writes no ".tst" file
        // next to it.
        EXPECT_EQ(fileBytes(path), content);
        EXPECT_FALSE(QFile::exists(path + ".tst"));
    }
}

// A copy cut short, or one that lost a section, still shows its header; loading it for a session
// refuses it with one sentence that names the file, and nothing of a session is written. A file
// that is no test at all lacks the sections a test has.
TEST_F(SessionTest, AFileThatIsNotWholeIsRefusedAtTheLoad)
{
    const QByteArray whole = fileBytes(sessionFixture());
    // cutBefore keeps the file up to, but not including, the first occurrence of the text, like a
    // copy cut short there.
    const auto cutBefore = [&](const char* text) { return whole.left(whole.indexOf(text)); };
    const auto without = [&](const char* from, const char* to) {
        QByteArray content = whole;
        const qsizetype begin = content.indexOf(from);
        // This removes everything from the first occurrence of from up to the next occurrence of
        // to after it, and keeps to and what follows.
        return content.remove(begin, content.indexOf(to, begin + 1) - begin);
    };
    // The last row of the file cut in its middle.
    QByteArray cutRow = whole;
    // chop keeps lastIndexOf - 1 bytes. With 100 bytes and the last separator at 90, 11 bytes go
    // and 89 stay, dropping the separator and the byte before it, so the last row ends inside a
    // field.
    cutRow.chop(cutRow.size() - cutRow.lastIndexOf("<z|>") + 1);

    const struct {
        const char* name;
        QByteArray content;
        const char* what;
    } cases[] = {
        {"cut before its answers", cutBefore("[Answers]"), "the section [Answers] is missing"},
        {"cut inside a row", cutRow, "the last row of the section [Answers] is cut short"},
        {"the sub-objectives left out", without("[SubObjectives]", "[Questions]"),
         "the section [SubObjectives] is missing"},
        {"a choice question without answer rows", without("1=R<z|>a11", "3=R<z|>a12"),
         "the choice question a11 has no answers"},
        {"no test at all", "Dear candidate,\nthis is a letter = not a test.\n",
         "the section [Questions] is missing"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = install(c.content, QStringLiteral("cut.zuv"));
        CTest test;
        // Initialize only needs the file to exist; the content is judged at Retrieve.
        ASSERT_EQ(test.Initialize(path, QStringLiteral("LocalIface"), 3), enuSUCCESS);
        const AppError raised = raisedBy([&] { test.Retrieve(1, false, kProgramCallerMarker); });
        // Every kind of damage gives errInvalidField and a single sentence in the same frame.
        EXPECT_EQ(raised.number, errInvalidField);
        EXPECT_EQ(raised.description, QStringLiteral("The test file ") + path +
                                          QStringLiteral(" is incomplete: ") +
                                          QString::fromUtf8(c.what) + u'.');
        // Without the caller marker the refusal is logged and answered with a failure.
        EXPECT_EQ(test.Retrieve(1, false), enuFAILURE);
        // The refused load leaves no test to start or end, and no ".tst" file appears.
        EXPECT_EQ(start(test, tstCert), enuFAILURE);
        EXPECT_EQ(test.EndTest(), enuFAILURE);
        EXPECT_FALSE(QFile::exists(path + ".tst"));

        // The test list still reads its header.
        CTest listed;
        listed.Initialize(path, QStringLiteral("LocalIface"), 3, kProgramCallerMarker);
        QVariantList summary;
        // The letter does not open with [Test], so only the other cases have a header for the list
        // to read.
        if (c.content.startsWith("[Test]")) {
            EXPECT_EQ(listed.RetrieveTestArr(1, false, summary, kProgramCallerMarker), enuSUCCESS);
            EXPECT_EQ(summary.value(3), "Session Fixture Test");
        }
    }
    // The whole fixture loads.
    EXPECT_EQ(loaded(install())->Name(), "Session Fixture Test");
}

TEST_F(SessionTest, AFileThatCannotBeReadFailsTheRetrieve)
{
    // A folder under a test's name: it exists but cannot be read as a file.
    const QString path = folder.file("folder.zuv");
    // mkdir makes a directory at the very path the test is given.
    ASSERT_TRUE(QDir(folder.path()).mkdir("folder.zuv"));
    CTest test;
    // Initialize accepts the path because something exists there.
    ASSERT_EQ(test.Initialize(path, QStringLiteral("LocalIface"), 3), enuSUCCESS);
    const AppError raised = raisedBy([&] { test.Retrieve(1, false, kProgramCallerMarker); });
    EXPECT_EQ(raised.source, "CTest.Retrieve");
    // The refusal carries the source of the underlying failure, CFileAccess.OpenDBConnection,
    // inside its description.
    EXPECT_TRUE(raised.description.contains("CFileAccess.OpenDBConnection"))
        << raised.description.toStdString();
    // Retrieve leaves the directory in place.
    EXPECT_TRUE(QFileInfo(path).isDir());
}

} // namespace
