/*
 * Tests the objective and sub-objective lists that are read from content files. Each test opens a
 * CFileAccess on the shared fixture or on a file written to the temporary program folder. It
 * initializes CObjectives with the key "key-1" and retrieves the list, then checks order, lookups,
 * guards, narrowing, list filling or score counts. When a call is passed kProgramCallerMarker, a
 * failure is raised as an AppError and caught by raisedBy. Without the marker, the failure is
 * written to a log and the call returns enuFAILURE or nullptr.
 */
#include "FileBytes.h"
#include "CObjectives.h"
#include "CFileAccess.h"
#include "CObjective.h"
#include "CQuestion.h"
#include "CQuestions.h"
#include "CSubObjective.h"
#include "CSubObjectives.h"
#include "ErrorCodes.h"
#include "ListBoxFiller.h"
#include "TestDoubles.h"
#include "Trap.h"

#include <QDir>
#include <QFile>
#include <QStringList>
#include <functional>
#include <gtest/gtest.h>

namespace {

// The fixture path is joined at compile time from the KV_TEST_DATA_DIR macro and a literal, so the
// macro must expand to a string literal.
const QString kFixture = QStringLiteral(KV_TEST_DATA_DIR "/session/objectives.zuv");
// The separator FillAllObjectiveIDs is expected to put between an objective's text and its ID: 500
// spaces followed by a caret.
const QString kDelimiter = QString(500, u' ') + u'^';

// Collects ObjectiveID in enumeration order, so a single comparison checks both which objectives
// are present and their order after a retrieve or a narrowing.
QStringList ids(CObjectives& objectives)
{
    QStringList result;
    for (const auto& objective : objectives.NewEnum())
        result << objective->ObjectiveID();
    return result;
}

// Joins each sub-objective's own ID, its parent's ID and its text, so a single string such as
// "S1.1/OBJ1/Size the volumes" checks all three fields.
QStringList subIds(const CObjective& objective)
{
    QStringList result;
    for (const auto& sub : objective.SubObjectives()->NewEnum())
        result << sub->SubObjectiveID() + "/" + sub->ObjectiveID() + "/" + sub->SubObjective();
    return result;
}

// Records what a filler adds and starts with one leftover item, so an empty result proves the
// filler called Clear before adding.
class FakeListBox : public ListBoxFiller {
public:
    void Clear() override { items.clear(); }
    void AddItem(const QString& item) override { items << item; }
    // Filling objective lists must never attach item data, so any call here fails the test.
    void setItemData(int, int32_t) override { ADD_FAILURE() << "objective lists carry no data"; }
    QStringList items{QStringLiteral("left over")};
};

class ObjectivesTest : public ::testing::Test {
protected:
    // Objectives retrieved from a content file, through the program's caller marker unless said.
    std::shared_ptr<CObjectives> load(const QString& path, ReturnType expected = enuSUCCESS,
                                      const QString& parent = kProgramCallerMarker)
    {
        // A new access object per load keeps each test's list independent of the others.
        auto access = std::make_shared<CFileAccess>();
        access->Initialize(path, enuOpen);
        auto objectives = std::make_shared<CObjectives>();
        // Initialize always gets the marker, but Retrieve gets the caller's parent. Passing an
        // empty parent therefore makes only the retrieve log and return enuFAILURE instead of
        // raising.
        objectives->Initialize(access, QStringLiteral("key-1"), kProgramCallerMarker);
        // The list is returned even after a failed retrieve, so tests can inspect the rows read
        // before the failure.
        EXPECT_EQ(objectives->Retrieve(QVariant(QStringLiteral("1")), parent), expected);
        return objectives;
    }

    // A content file made of the given lines, CR LF ended.
    QString contentFile(const QStringList& lines)
    {
        // The counter is incremented before use, so files are named content1.zuv, content2.zuv and
        // so on, and no file in one test overwrites an earlier one.
        const QString path = folder.file(QStringLiteral("content%1.zuv").arg(++m_files));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        // Every line, including the last, ends in CR LF, and the text is written as Latin-1 bytes.
        file.write((lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toLatin1());
        return path;
    }

    // Searches every log whose name is six characters before ".log". This also matches severe.log,
    // so callers that need the daily log alone check severe.log separately.
    bool dailyLogHolds(const QString& text) const
    {
        for (const QString& name : QDir(folder.path()).entryList({QStringLiteral("??????.log")}))
            if (readAll(folder.file(name)).contains(text.toLatin1()))
                return true;
        return false;
    }

    TempProgramFolder folder;

private:
    int m_files = 0;
};

TEST_F(ObjectivesTest, RetrieveFillsObjectivesAndSubObjectivesInFileOrder)
{
    // Retrieve expects enuSUCCESS by default, so this also asserts that the fixture loads cleanly.
    const auto objectives = load(kFixture);
    ASSERT_EQ(objectives->Count(), 3);
    EXPECT_EQ(ids(*objectives), QStringList({"OBJ1", "OBJ2", "OBJ3"}));

    struct Expected {
        QString id, text, description, link, caption;
        QStringList subs;
    };
    const Expected expected[] = {
        {"OBJ1",
         "Plan the storage layout",
         "Choosing disks and volumes",
         "https://example.invalid/plan",
         "Planning notes",
         {"S1.1/OBJ1/Size the volumes", "S1.2/OBJ1/Pick a redundancy level"}},
        {"OBJ2",
         "Configure access",
         "Shares and permissions",
         "",
         "",
         {"S2.1/OBJ2/Grant share access"}},
        {"OBJ3", "Monitor capacity", "", "", "", {}},
    };
    // Positions are 1-based: position 1 maps to expected[0]. The lookup by position and the lookup
    // by ID must return the same shared object.
    for (int position = 1; position <= 3; ++position) {
        const Expected& e = expected[position - 1];
        const auto objective = objectives->Item(position);
        ASSERT_TRUE(objective);
        EXPECT_EQ(objective, objectives->Item(e.id));
        EXPECT_EQ(objective->Key(), e.id);
        EXPECT_EQ(objective->ObjectiveID(), e.id);
        EXPECT_EQ(objective->Objective(), e.text);
        EXPECT_EQ(objective->GetObjectiveText(), e.text);
        EXPECT_EQ(objective->Description(), e.description);
        EXPECT_EQ(objective->FurtherInfoLink(), e.link);
        EXPECT_EQ(objective->FurtherInfoDescription(), e.caption);
        // No fixture objective sets a share of the test, so every objective reads 0.
        EXPECT_EQ(objective->PercentageOfTest(), 0);
        EXPECT_EQ(subIds(*objective), e.subs) << e.id.toStdString();
    }
}

TEST_F(ObjectivesTest, SubObjectiveLookupsCompareExactlyButKeysIgnoreCase)
{
    const auto subs = load(kFixture)->Item(QStringLiteral("OBJ1"))->SubObjectives();
    // ItemExists and GetOrdinalPosition compare IDs exactly. A lowercase ID misses, and a missing
    // ID reports position 0. Item by key ignores case, as the lookup two lines below shows.
    EXPECT_TRUE(subs->ItemExists(QStringLiteral("S1.2")));
    EXPECT_FALSE(subs->ItemExists(QStringLiteral("s1.2")));
    EXPECT_FALSE(subs->ItemExists(QStringLiteral("S2.1")));
    EXPECT_EQ(subs->GetOrdinalPosition(QStringLiteral("S1.2")), 2);
    EXPECT_EQ(subs->GetOrdinalPosition(QStringLiteral("s1.2")), 0);
    EXPECT_EQ(subs->Item(QStringLiteral("s1.2"))->SubObjective(), "Pick a redundancy level");
    EXPECT_EQ(subs->Item(1)->Key(), "S1.1");

    // OBJ1 has two sub-objectives, so position 3 raises even though no caller marker is passed.
    const AppError missing = raisedBy([&] { subs->Item(3); });
    EXPECT_EQ(missing.number, errUnanticipated);
    EXPECT_EQ(missing.source, "CSubObjectives.Item");
}

TEST_F(ObjectivesTest, ObjectivesSectionOfAnotherWidthOrMissingLoadsNothing)
{
    // Rows with one field fewer or one more than the rows used elsewhere, an empty section, and a
    // file with no Objectives section all load zero objectives while Retrieve still reports
    // success.
    const QStringList variants[] = {
        {"[Objectives]", "1=A<z|><z|>eight<z|><z|><z|><z|>"},
        {"[Objectives]", "1=A<z|><z|>ten<z|><z|><z|><z|><z|><z|>"},
        {"[Objectives]"},
        {"[Test]", "1=1"},
    };
    for (const QStringList& lines : variants) {
        const auto objectives = load(contentFile(lines));
        EXPECT_EQ(objectives->Count(), 0) << lines.join('|').toStdString();
    }
}

TEST_F(ObjectivesTest, DuplicateIdsFailRetrieveAndKeepTheRowsBefore)
{
    // A repeated ID fails whether it matches exactly or only when case is ignored, because
    // objective keys ignore case.
    const QStringList duplicates[] = {
        {"[Objectives]", "1=OBJ1<z|><z|>first<z|><z|><z|><z|><z|>",
         "2=OBJ1<z|><z|>again<z|><z|><z|><z|><z|>"},
        {"[Objectives]", "1=OBJ1<z|><z|>first<z|><z|><z|><z|><z|>",
         "2=obj1<z|><z|>case<z|><z|><z|><z|><z|>"},
    };
    for (const QStringList& lines : duplicates) {
        const QString path = contentFile(lines);
        std::shared_ptr<CObjectives> raised;
        const AppError e = raisedBy([&] { raised = load(path); });
        EXPECT_EQ(e.number, errUnanticipated);
        EXPECT_EQ(e.source, "CObjectives.Retrieve");
        // The error raised by Retrieve carries the inner FillProperties failure in its
        // description.
        EXPECT_TRUE(e.description.contains("CObjectives.FillProperties"));

        // Without the marker the failure is logged as severe and reported as enuFAILURE.
        const auto logged = load(path, enuFAILURE, QString());
        // Rows are kept up to the duplicate: here only the first OBJ1 row and its text survive.
        EXPECT_EQ(ids(*logged), QStringList({"OBJ1"}));
        EXPECT_EQ(logged->Item(1)->Objective(), "first");
    }
    // Both failed retrieves without the marker were written to severe.log.
    EXPECT_TRUE(readAll(folder.file("severe.log")).contains("CObjectives"));
}

TEST_F(ObjectivesTest, ItemFailuresRaiseWithTheMarkerAndAreLoggedOtherwise)
{
    const auto objectives = load(kFixture);
    // Positions 0 and 4 fall outside 1..3, OBJ9 is unknown, and the string "1" is looked up as a
    // key, not as a position.
    const QVariant bad[] = {0, 4, QStringLiteral("OBJ9"), QStringLiteral("1")};
    for (const QVariant& key : bad) {
        const AppError e = raisedBy([&] { objectives->Item(key, kProgramCallerMarker); });
        EXPECT_EQ(e.number, errUnanticipated);
        EXPECT_EQ(e.source, "CObjectives.Item");
        EXPECT_EQ(objectives->Item(key), nullptr);
    }
    // Item failures without the marker go to the daily log, tagged with the key given to
    // Initialize, and severe.log is never created.
    EXPECT_TRUE(dailyLogHolds(QStringLiteral("Error Key: key-1")));
    EXPECT_FALSE(QFile::exists(folder.file("severe.log")));
}

TEST_F(ObjectivesTest, GuardsBeforeInitializeAndAfterClear)
{
    CObjectives objectives;
    // Before Initialize, Count returns 0 instead of raising, while Item raises an error that names
    // the IsInitialized guard.
    EXPECT_EQ(objectives.Count(), 0);
    const AppError e = raisedBy([&] { objectives.Item(1, kProgramCallerMarker); });
    EXPECT_EQ(e.source, "CObjectives.Item");
    EXPECT_TRUE(e.description.contains("[CObjectives.IsInitialized]"));
    EXPECT_TRUE(e.description.contains("Object not initialized."));
    EXPECT_EQ(objectives.Retrieve(1), enuFAILURE);

    CObjective objective;
    // A default-constructed objective already owns a sub-objective list, so SubObjectives never
    // returns null here.
    ASSERT_TRUE(objective.SubObjectives());
    EXPECT_EQ(objective.GetObjectiveText(), QString());
    EXPECT_EQ(raisedBy([&] { objective.GetObjectiveText(kProgramCallerMarker); }).source,
              "CObjective.GetObjectiveText");
    EXPECT_EQ(raisedBy([&] { objective.SubObjectives()->Retrieve("OBJ1"); }).source,
              "CSubObjectives.Retrieve");

    const auto loaded = load(kFixture);
    loaded->Clear(kProgramCallerMarker);
    // After Clear, Count raises ObjectNotSet even without the marker, while Item without the
    // marker returns nullptr.
    EXPECT_EQ(raisedBy([&] { loaded->Count(); }).number, RuntimeError::ObjectNotSet);
    EXPECT_EQ(loaded->Item(1), nullptr);
    const auto subs = load(kFixture)->Item(1)->SubObjectives();
    subs->Clear();
    EXPECT_EQ(raisedBy([&] { subs->Count(); }).number, RuntimeError::ObjectNotSet);
}

TEST_F(ObjectivesTest, SubObjectiveIDExistsComparesExactly)
{
    const auto subs = load(kFixture)->Item(QStringLiteral("OBJ1"))->SubObjectives();
    const struct {
        const char* id;
        bool exists;
    } cases[] = {{"S1.1", true}, {"S1.2", true}, {"s1.2", false}, {"S2.1", false}, {"", false}};
    for (const auto& c : cases)
        EXPECT_EQ(subs->SubObjectiveIDExists(QString::fromLatin1(c.id)), c.exists) << c.id;

    // Clearing the list makes the ID check raise instead of returning false.
    subs->Clear();
    EXPECT_EQ(raisedBy([&] { subs->SubObjectiveIDExists(QStringLiteral("S1.1")); }).source,
              "CSubObjectives.SubObjectiveIDExists");
}

TEST_F(ObjectivesTest, RetrievedGuardsPassOnlyAfterACompleteRetrieve)
{
    // Both IsRetrieved guards raise errUnanticipated with "Object not retrieved." in the
    // description until a retrieve completes.
    const auto expectNotRetrieved = [](const std::function<void()>& guard, const char* source) {
        const AppError e = raisedBy(guard);
        EXPECT_EQ(e.number, errUnanticipated);
        EXPECT_EQ(e.source, source);
        EXPECT_TRUE(e.description.contains("Object not retrieved.")) << e.description.toStdString();
    };
    CObjectives fresh;
    expectNotRetrieved([&] { fresh.IsRetrieved(); }, "CObjectives.IsRetrieved");
    CSubObjectives freshSubs;
    expectNotRetrieved([&] { freshSubs.IsRetrieved(); }, "CSubObjectives.IsRetrieved");

    // A retrieved objective list and the sub-objectives it loaded, also an objective with none.
    const auto objectives = load(kFixture);
    objectives->IsRetrieved();
    // Each objective's sub-objective list counts as retrieved, including OBJ3's, which is empty.
    for (const auto& objective : objectives->NewEnum())
        objective->SubObjectives()->IsRetrieved();

    // A retrieve that stopped at a duplicate keeps the rows before it but is not complete.
    const auto partial =
        load(contentFile({"[Objectives]", "1=OBJ1<z|><z|>first<z|><z|><z|><z|><z|>",
                          "2=OBJ1<z|><z|>again<z|><z|><z|><z|><z|>"}),
             enuFAILURE, QString());
    // One row was kept, yet the list still does not count as retrieved.
    EXPECT_EQ(partial->Count(), 1);
    expectNotRetrieved([&] { partial->IsRetrieved(); }, "CObjectives.IsRetrieved");
}

TEST_F(ObjectivesTest, MissingDataAccessFailsInsteadOfCrashing)
{
    CObjectives objectives;
    objectives.Initialize(nullptr, QStringLiteral("key-1"), kProgramCallerMarker);
    // With a null data access, Retrieve raises an error whose description carries "[91]" instead
    // of dereferencing the null pointer.
    const AppError e = raisedBy([&] { objectives.Retrieve(1, kProgramCallerMarker); });
    EXPECT_EQ(e.source, "CObjectives.Retrieve");
    EXPECT_TRUE(e.description.contains("[91]")) << e.description.toStdString();

    CSubObjectives subs;
    subs.Initialize(nullptr, QStringLiteral("key-1"));
    const AppError sub = raisedBy([&] { subs.Retrieve(QStringLiteral("OBJ1")); });
    EXPECT_EQ(sub.source, "CSubObjectives.Retrieve");
    EXPECT_TRUE(sub.description.contains("[91]")) << sub.description.toStdString();
}

TEST_F(ObjectivesTest, ReinitObjectivesKeepsExactlyTheChosenInOrder)
{
    struct Case {
        QVariantList chosen;
        QStringList kept;
    };
    // Kept objectives follow file order, not the order of the chosen list. Matching is case-exact,
    // null entries and unknown IDs match nothing, and an empty list removes every objective.
    const Case cases[] = {
        {{QVariant(), "OBJ1", "OBJ2", "OBJ3"}, {"OBJ1", "OBJ2", "OBJ3"}},
        {{QVariant(), "OBJ3", "OBJ1"}, {"OBJ1", "OBJ3"}},
        {{QVariant(), "obj1", "OBJ2", "OBJ7"}, {"OBJ2"}},
        {{QVariant()}, {}},
        {{}, {}},
    };
    for (const Case& c : cases) {
        const auto objectives = load(kFixture);
        objectives->ReinitObjectives(c.chosen);
        EXPECT_EQ(ids(*objectives), c.kept);
    }
    const auto narrowed = load(kFixture);
    narrowed->ReinitObjectives({"OBJ1"});
    // Narrowing keeps each remaining objective's loaded sub-objectives.
    EXPECT_EQ(narrowed->Item(1)->SubObjectives()->Count(), 2);
}

TEST_F(ObjectivesTest, FillAllObjectiveIDsListsTextDelimiterAndId)
{
    FakeListBox box;
    load(kFixture)->FillAllObjectiveIDs(box);
    EXPECT_EQ(box.items, QStringList({"Plan the storage layout" + kDelimiter + "OBJ1",
                                      "Configure access" + kDelimiter + "OBJ2",
                                      "Monitor capacity" + kDelimiter + "OBJ3"}));

    // Filling from an empty section still clears the leftover items.
    load(contentFile({"[Objectives]"}))->FillAllObjectiveIDs(box);
    EXPECT_TRUE(box.items.isEmpty());
}

TEST_F(ObjectivesTest, ScoreFieldsCountTheSessionQuestionsOfEachObjectiveAndSubObjective)
{
    const auto objectives = load(kFixture);
    auto access = std::make_shared<CFileAccess>();
    access->Initialize(kFixture, enuOpen);
    CQuestions questions;
    questions.Initialize(access, QStringLiteral("key-1"), kProgramCallerMarker);
    // Retrieves five study-mode questions across the fixture's objectives, which the score counts
    // below are read from.
    questions.Retrieve(*objectives, 5, false, false, tstStudy, 1, nullptr, false, QVariant(),
                       kProgramCallerMarker);
    ASSERT_EQ(questions.Count(), 5);

    // Question 3 counts as correct without an answer: the counts must not take it as correct.
    struct Outcome {
        QString id;
        bool answered, correct;
    };
    const Outcome outcomes[] = {{"1", true, true},
                                {"2", true, false},
                                {"3", false, true},
                                {"4", true, true},
                                {"5", true, true}};
    for (const Outcome& o : outcomes) {
        const auto question = questions.Item(o.id, kProgramCallerMarker);
        question->setIsAnswered(o.answered);
        question->setIsCorrect(o.correct);
    }

    struct Expected {
        QString objective, sub; // an empty sub asks the objective itself
        int16_t answered, correct, total;
    };
    const Expected expected[] = {
        {"OBJ1", "", 3, 2, 4}, {"OBJ1", "S1.1", 1, 1, 2}, {"OBJ1", "S1.2", 1, 0, 1},
        {"OBJ2", "", 1, 1, 1}, {"OBJ2", "S2.1", 1, 1, 1}, {"OBJ3", "", 0, 0, 0},
    };
    for (const Expected& e : expected) {
        SCOPED_TRACE((e.objective + "/" + e.sub).toStdString());
        // Outputs start at -1, so a field the call leaves unset shows up as a mismatch.
        int16_t answered = -1, correct = -1, total = -1;
        const auto objective = objectives->Item(e.objective);
        const ReturnType result =
            e.sub.isEmpty() ? objective->GetScoreFields(questions, answered, correct, total,
                                                        kProgramCallerMarker)
                            : objective->SubObjectives()->Item(e.sub)->GetScoreFields(
                                  questions, answered, correct, total, kProgramCallerMarker);
        EXPECT_EQ(result, enuSUCCESS);
        EXPECT_EQ(answered, e.answered);
        EXPECT_EQ(correct, e.correct);
        EXPECT_EQ(total, e.total);
    }

    int16_t answered = 0, correct = 0, total = 0;
    CSubObjective uninitialised;
    // Without the marker, an uninitialized sub-objective returns enuFAILURE and writes the failure
    // to severe.log.
    EXPECT_EQ(uninitialised.GetScoreFields(questions, answered, correct, total), enuFAILURE);
    EXPECT_TRUE(readAll(folder.file("severe.log")).contains("CSubObjective"));
    EXPECT_EQ(raisedBy([&] {
                  // A default objective with the marker raises from GetScoreFields instead of
                  // returning.
                  CObjective().GetScoreFields(questions, answered, correct, total,
                                              kProgramCallerMarker);
              }).source,
              "CObjective.GetScoreFields");
}

} // namespace
