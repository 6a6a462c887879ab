// The sample test that ships in the Tests folder: it must read through the data-access object
// with the widths the engine expects, and its questions, answers, links and score ranges must
// fit together, so that a broken edit of the file fails here rather than in the candidate's hands.
#include "CAnswer.h"
#include "CAnswers.h"
#include "CFileAccess.h"
#include "CObjectives.h"
#include "CQuestion.h"
#include "CQuestions.h"
#include "CXMLParser.h"
#include "Trap.h"

#include <QDomDocument>
#include <QFile>
#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <gtest/gtest.h>

namespace {

const QString kDataFolder = QStringLiteral(KV_TEST_DATA_DIR "/../../data");
const QString kSample = kDataFolder + QStringLiteral("/Tests/Storage Administration Practice.zuv");
const int32_t kTestID = 2101;

// Every kind the sample shows beyond choice and fill-in. record names the element of the kind's
// answer XML that holds one record: the stored answer without its last record is a plainly wrong
// answer. The hot-spot kinds are answered with clicks instead. showsPicture: the control cannot
// work without a picture.
struct InteractiveKind {
    int32_t kind;
    const char* record;
    bool showsPicture;
};
const InteractiveKind kInteractiveKinds[] = {
    {enuQuesMarlix, nullptr, true},
    {enuQuesDropAndConnect, "objectrelation", false},
    {enuQuesCreateTree, "answernode", false},
    {enuQuesSelectAndPlace, "marlix", true},
    {enuQuesHesket, "answeritem", false},
    {enuQuesJorvel, "answeritem", false},
    {enuQuesBuildAndReorder, "answeritem", false},
    {enuQuesConsole, "control", true},
    {enuQuesGarrow, "step", true},
    {enuQuesMultipleMarlix, nullptr, true},
};

const InteractiveKind* interactiveKind(int32_t kind)
{
    for (const InteractiveKind& k : kInteractiveKinds)
        if (k.kind == kind)
            return &k;
    return nullptr;
}

// The candidate's answer as the question window hands it over: element 0 unused.
QVariantList userAnswer(const QString& entry)
{
    return {QVariant(), entry};
}

QString withoutLastRecord(const QString& xml, const char* record)
{
    QDomDocument doc;
    doc.setContent(xml);
    const QDomNodeList records = doc.elementsByTagName(QString::fromLatin1(record));
    if (records.isEmpty())
        return xml;
    QDomNode last = records.item(records.size() - 1);
    last.parentNode().removeChild(last);
    return doc.toString(-1);
}

QString point(int x, int y)
{
    return QStringLiteral("%1x%2").arg(x).arg(y);
}

// The click at the centre of a stored rectangle "x1,y1xx2,y2", and one just past its far corner.
QStringList rectangleClicks(const QString& rectangle)
{
    static const QRegularExpression form(QStringLiteral("^(\\d+),(\\d+)x(\\d+),(\\d+)$"));
    const QRegularExpressionMatch m = form.match(rectangle);
    if (!m.hasMatch())
        return {};
    const int x1 = m.captured(1).toInt(), y1 = m.captured(2).toInt();
    const int x2 = m.captured(3).toInt(), y2 = m.captured(4).toInt();
    return {point((x1 + x2) / 2, (y1 + y2) / 2), point(x2 + 1, y2 + 1)};
}

// One click at the centre of each hot area "left,top,width,height", joined as the control does.
QStringList areaCentres(const QString& areas)
{
    QStringList points;
    for (const QString& area : areas.split(QStringLiteral("|^"))) {
        const QStringList v = area.split(u',');
        points << point(v.value(0).toInt() + v.value(2).toInt() / 2,
                        v.value(1).toInt() + v.value(3).toInt() / 2);
    }
    return points;
}

// The stored correct answer and two answers in the form the question window sends: the stored
// one as the candidate would give it, and a plainly wrong one.
struct CandidateAnswers {
    QString right;
    QString wrong;
};

CandidateAnswers candidateAnswers(CQuestion& question, const InteractiveKind& kind)
{
    CAnswers& answers = *question.Answers();
    if (kind.kind == enuQuesMarlix) {
        for (const auto& answer : answers.NewEnum())
            if (answer->ScoreValue() > 0) {
                const QStringList clicks = rectangleClicks(answer->Answer());
                return {clicks.value(0), clicks.value(1)};
            }
        return {};
    }
    const QString stored = answers.Item(1, kProgramCallerMarker)->Answer();
    if (kind.kind == enuQuesMultipleMarlix) {
        CXMLParser parser;
        QStringList points = areaCentres(parser.ParseXMLMultiMarlixAnswer(stored));
        const QString right = points.join(QStringLiteral("|^"));
        points.removeLast();
        return {right, points.join(QStringLiteral("|^"))};
    }
    return {stored, withoutLastRecord(stored, kind.record)};
}

// The picture files a question names: its own picture and those of its question XML.
QStringList picturesOf(CQuestion& question, const QVariantList& asked, const QVariantList& shown)
{
    QStringList names{question.GetGraphicInfo(kProgramCallerMarker).value(1).toString()};
    switch (question.QuestionType()) {
    case enuQuesSelectAndPlace:
        names << asked.value(1).toString() << asked.value(2).toString().split(u',');
        break;
    case enuQuesGarrow:
        names << asked.value(1).toString();
        break;
    case enuQuesMultipleMarlix:
        names << shown.value(1).toString();
        break;
    case enuQuesConsole: {
        // Each tab's background picture.
        QDomDocument doc;
        doc.setContent(question.XMLQuestion());
        const QDomNodeList urls = doc.elementsByTagName(QStringLiteral("imageurl"));
        for (int i = 0; i < urls.size(); ++i)
            names << urls.item(i).toElement().text().trimmed();
        break;
    }
    default:
        break;
    }
    names.removeAll(QString());
    return names;
}

bool isPicture(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray head = file.read(8);
    return head == QByteArray("\x89PNG\r\n\x1a\n") || head.startsWith("GIF87a") ||
           head.startsWith("GIF89a");
}

QStringList field(const QStringList& records, int index)
{
    QStringList values;
    for (const QString& record : records)
        values << record.split(u',').value(index);
    return values;
}

// What the question's control lets the candidate pick, and what the stored answer picks: an
// answer picking anything else could never be given. stored is the answer's display form.
struct Picks {
    QStringList offered;
    QStringList used;
};

Picks picksOf(const CQuestion& question, const QVariantList& asked, const QString& stored)
{
    const auto list = [&](int element, const QString& separator = QStringLiteral(",")) {
        return asked.value(element).toString().split(separator);
    };
    const QStringList records = stored.split(u';');
    switch (question.QuestionType()) {
    case enuQuesDropAndConnect:
        return {list(1) + list(3), field(records, 0) + field(records, 3) + field(records, 4)};
    case enuQuesCreateTree: {
        // Answer nodes hang under a fixed node or under another answer node, named by key.
        QStringList keys;
        for (const QString& node : list(4, QStringLiteral(";"))) {
            const QStringList v = node.split(u',');
            keys << (v.value(1).isEmpty() ? v.value(0) : v.value(1) + u'~' + v.value(0));
        }
        for (const QString& node : records)
            keys << node.section(u',', 1, 1) + u'~' + node.section(u',', 0, 0);
        return {list(2) + keys, field(records, 0) + field(records, 1)};
    }
    case enuQuesSelectAndPlace:
        return {list(2), field(records, 4)};
    case enuQuesHesket:
    case enuQuesBuildAndReorder:
        return {list(3), stored.split(u',')};
    case enuQuesJorvel:
        return {list(2), stored.split(u',')};
    case enuQuesConsole: {
        CXMLParser parser;
        const auto names = [&](const QString& xml) {
            QStringList controls;
            for (const QString& control :
                 parser.ParseXMLConsoleAnswerCompare(xml, true).split(QStringLiteral("|;")))
                controls << control.section(QStringLiteral("|^"), 0, 0);
            return controls;
        };
        return {names(question.XMLQuestion()), names(stored)};
    }
    case enuQuesGarrow: {
        // The control logs each step as the question scripts it.
        const QString sep = QStringLiteral("|^");
        const QStringList commands = list(4, sep), responses = list(5, sep), prompts = list(6, sep);
        QStringList scripted;
        for (int i = 0; i < commands.size(); ++i)
            scripted << commands[i] + sep + responses.value(i) + sep + prompts.value(i);
        return {scripted, stored.split(QStringLiteral("/s"))};
    }
    default:
        return {};
    }
}

class SampleTestFile : public ::testing::Test {
protected:
    void SetUp() override
    {
        access->Initialize(kSample, enuOpen);
        header = access->RetrieveTest(kTestID);
        objectives = access->RetrieveObjectives(kTestID, false);
        questions = access->RetrieveSection(QStringLiteral("Questions"));
        // The checks below walk these; an unreadable file must not pass them by being empty.
        ASSERT_GE(objectives.upperBound(2), 4);
        ASSERT_GE(questions.upperBound(2), 40);
    }

    QString cell(const TableArray& table, int column, int row) const
    {
        return table(column, row).toString();
    }

    // Every question of the test, built by the question set as a session builds them.
    std::vector<std::shared_ptr<CQuestion>> sessionQuestions()
    {
        access->RetrieveReferenceProducts(kTestID);
        CObjectives all;
        all.Initialize(access, QStringLiteral("Sample"), kProgramCallerMarker);
        all.Retrieve(kTestID, kProgramCallerMarker);
        CQuestions set;
        set.Initialize(access, QStringLiteral("Sample"), kProgramCallerMarker);
        set.Retrieve(all, int16_t(questions.upperBound(2)), false, false, tstCert, kTestID, nullptr,
                     false, QVariant(), kProgramCallerMarker);
        return set.NewEnum();
    }

    // Runs check on every question of an interactive kind, its answers loaded. A reader that
    // fails fails that question, named.
    template <typename Check> void forEachInteractiveQuestion(Check check)
    {
        for (const auto& question : sessionQuestions()) {
            const InteractiveKind* kind = interactiveKind(question->QuestionType());
            if (!kind)
                continue;
            SCOPED_TRACE("question " + question->QuestionID().toStdString());
            const auto run = [&] {
                question->RetrieveAnswers(kProgramCallerMarker);
                check(*question, *kind);
            };
            EXPECT_NO_THROW(run());
        }
    }

    // The test's picture folder below the Tests folder, as the header names it.
    QString pictureFolder() const
    {
        return kDataFolder + QStringLiteral("/Tests/") +
               cell(header, 11, 1).trimmed().replace(u'\\', u'/');
    }

    std::shared_ptr<CFileAccess> access = std::make_shared<CFileAccess>();
    TableArray header;
    TableArray objectives;
    TableArray questions;
};

TEST_F(SampleTestFile, EverySectionHasItsWidthAndTheRowsItsNextKeyPromises)
{
    struct Section {
        QString name;
        int columns;
        int atLeast;
    };
    const Section sections[] = {
        {"Test", 24, 1},
        {"NextKeys", 2, 10},
        {"Objectives", 9, 4},
        {"SubObjectives", 5, 8},
        {"Questions", 16, 40},
        {"Answers", 6, 40},
        {"ReferenceProducts", 16, 1},
        {"References", 9, 1},
        {"ObjectiveReferenceLinks", 3, 1},
        {"QuestionReferenceLinks", 3, 40},
        {"Recommendations", 10, 1},
    };
    for (const Section& s : sections) {
        SCOPED_TRACE(s.name.toStdString());
        const TableArray rows = access->RetrieveSection(s.name);
        EXPECT_EQ(rows.upperBound(1), s.columns);
        EXPECT_GE(rows.upperBound(2), s.atLeast);
        // Keys run 1..n, so every table's next free key is one past its last row.
        if (s.name != "NextKeys") {
            EXPECT_EQ(access->GetNextAvailableKey(s.name), rows.upperBound(2) + 1);
            for (int row = 1; row <= rows.upperBound(2); ++row)
                EXPECT_EQ(cell(rows, 1, row), QString::number(row));
        }
    }
}

TEST_F(SampleTestFile, HeaderDescribesTheTest)
{
    ASSERT_EQ(header.upperBound(2), 1);
    EXPECT_EQ(cell(header, 2, 1), QString::number(kTestID));
    EXPECT_FALSE(cell(header, 3, 1).isEmpty());
    EXPECT_FALSE(cell(header, 9, 1).isEmpty());
    EXPECT_EQ(cell(header, 22, 1), "1,2,3,4");
    const int defaultQuestions = cell(header, 16, 1).toInt();
    EXPECT_GT(defaultQuestions, 0);
    EXPECT_LE(defaultQuestions, questions.upperBound(2));
    EXPECT_GT(cell(header, 15, 1).toInt(), 0);
    EXPECT_EQ(cell(header, 17, 1), "700");
    EXPECT_EQ(access->GetNextAvailableKey(QStringLiteral("QUESTIONS")) - 1,
              questions.upperBound(2));
}

TEST_F(SampleTestFile, QuestionsBelongToObjectivesAndCarryWellFormedAnswers)
{
    QMap<QString, QSet<QString>> subObjectives;
    for (int row = 1; row <= objectives.upperBound(2); ++row) {
        const QString id = cell(objectives, 2, row);
        const TableArray subs = access->RetrieveSubObjectives(id);
        EXPECT_GE(subs.upperBound(2), 2) << id.toStdString();
        for (int sub = 1; sub <= subs.upperBound(2); ++sub)
            subObjectives[id].insert(cell(subs, 2, sub));
    }

    QMap<QString, QMap<int, int>> perDifficulty;
    for (int row = 1; row <= questions.upperBound(2); ++row) {
        const QString id = cell(questions, 2, row);
        SCOPED_TRACE("question " + id.toStdString());
        const QString objective = cell(questions, 3, row);
        ASSERT_TRUE(subObjectives.contains(objective));
        EXPECT_TRUE(subObjectives[objective].contains(cell(questions, 13, row)));
        EXPECT_FALSE(cell(questions, 4, row).isEmpty());
        EXPECT_FALSE(cell(questions, 5, row).isEmpty());
        ++perDifficulty[objective][cell(questions, 8, row).toInt()];

        const TableArray answers = access->RetrieveAnswers(id);
        int correct = 0;
        for (int answer = 1; answer <= answers.upperBound(2); ++answer) {
            const int score = cell(answers, 6, answer).toInt();
            EXPECT_TRUE(score == 0 || score == 1);
            correct += score;
        }
        const int wrong = answers.upperBound(2) - correct;
        switch (cell(questions, 12, row).toInt()) {
        case enuQuesSingle:
            EXPECT_EQ(correct, 1);
            EXPECT_GE(wrong, 2);
            break;
        case enuQuesMultiple:
            // The text tells the candidate how many to pick; the check wants exactly that many.
            EXPECT_EQ(correct, 2);
            EXPECT_TRUE(cell(questions, 4, row).endsWith("Choose two."));
            EXPECT_GE(wrong, 1);
            break;
        case enuQuesBlank:
            // Every stored text of a fill-in question is an accepted answer.
            EXPECT_GE(correct, 1);
            EXPECT_EQ(wrong, 0);
            break;
        default:
            break;
        }
    }

    // An adaptive session keeps an objective only with three questions at each difficulty.
    for (auto it = perDifficulty.cbegin(); it != perDifficulty.cend(); ++it)
        for (int difficulty = 1; difficulty <= 3; ++difficulty)
            EXPECT_GE(it.value().value(difficulty), 3) << it.key().toStdString();
    EXPECT_EQ(perDifficulty.size(), objectives.upperBound(2));
}

TEST_F(SampleTestFile, EveryQuestionAndObjectiveHasStudyReferences)
{
    access->RetrieveReferenceProducts(kTestID);
    struct Item {
        const TableArray& rows;
        QString type;
    };
    for (const Item& item : {Item{questions, "QUESTION"}, Item{objectives, "OBJECTIVE"}}) {
        for (int row = 1; row <= item.rows.upperBound(2); ++row) {
            const QString id = cell(item.rows, 2, row);
            SCOPED_TRACE((item.type + " " + id).toStdString());
            const TableArray references = access->RetrieveReferences(id, item.type);
            EXPECT_GE(references.upperBound(2), 1);
            for (int ref = 1; ref <= references.upperBound(2); ++ref) {
                EXPECT_FALSE(cell(references, 4, ref).isEmpty());
                EXPECT_FALSE(cell(references, 11, ref).isEmpty()); // the product was found
            }
        }
    }
}

TEST_F(SampleTestFile, ReferenceProductsOfEveryKindWithShippedPictures)
{
    const TableArray products = access->RetrieveReferenceProducts(kTestID);
    QSet<int> kinds;
    int pictures = 0;
    for (int row = 1; row <= products.upperBound(2); ++row) {
        kinds.insert(cell(products, 11, row).toInt());
        const QString picture = cell(products, 13, row);
        if (picture.isEmpty())
            continue;
        ++pictures;
        EXPECT_TRUE(isPicture(pictureFolder() + u'/' + picture)) << picture.toStdString();
    }
    EXPECT_GE(pictures, 1);
    // Every kind the learning plan sorts: other (0), courses (11), the book and guide kinds.
    EXPECT_EQ(kinds, QSet<int>({0, 11, 12, 13, 14, 15}));
}

TEST_F(SampleTestFile, RecommendationsCoverEveryScoreOnceForTheTestAndEachObjective)
{
    const TableArray recommendations = access->RetrieveRecommendations(kTestID);
    QMap<QString, QVector<int>> hits;
    hits.insert(QStringLiteral("None"), QVector<int>(101));
    for (int row = 1; row <= objectives.upperBound(2); ++row)
        hits.insert(cell(objectives, 2, row), QVector<int>(101));

    for (int row = 1; row <= recommendations.upperBound(2); ++row) {
        EXPECT_EQ(cell(recommendations, 2, row), QString::number(kTestID));
        EXPECT_EQ(cell(recommendations, 4, row), "0");
        const QString objective = cell(recommendations, 3, row);
        ASSERT_TRUE(hits.contains(objective)) << objective.toStdString();
        EXPECT_FALSE(cell(recommendations, 7, row).isEmpty());
        for (int score = cell(recommendations, 5, row).toInt();
             score <= cell(recommendations, 6, row).toInt(); ++score)
            ++hits[objective][score];
    }
    for (auto it = hits.cbegin(); it != hits.cend(); ++it)
        EXPECT_EQ(it.value(), QVector<int>(101, 1)) << it.key().toStdString();
}

TEST_F(SampleTestFile, InteractiveQuestionsReadTheirXMLAndNameShippedPictures)
{
    QSet<int32_t> shown;
    forEachInteractiveQuestion([&](CQuestion& question, const InteractiveKind& kind) {
        shown.insert(kind.kind);
        const QVariantList asked = question.GetXMLQuestionText(kProgramCallerMarker);
        const QVariantList answerTexts = question.GetXMLAnswerText(false, kProgramCallerMarker);
        if (kind.kind != enuQuesMarlix) {
            // The console's question XML passes through unread, and a multiple hot spot's
            // question text reads none: load each here as well.
            CXMLParser().ParseXML(question.XMLQuestion());
            ASSERT_GE(answerTexts.size(), 3);
            const QString stored = answerTexts.last().toString();
            EXPECT_FALSE(stored.isEmpty());
            const Picks picks = picksOf(question, asked, stored);
            for (const QString& used : picks.used)
                EXPECT_TRUE(picks.offered.contains(used)) << used.toStdString();
        }

        const QStringList pictures = picturesOf(question, asked, answerTexts);
        EXPECT_TRUE(!kind.showsPicture || !pictures.isEmpty());
        for (const QString& picture : pictures)
            EXPECT_TRUE(isPicture(pictureFolder() + u'/' + picture)) << picture.toStdString();
    });
    for (const InteractiveKind& kind : kInteractiveKinds)
        EXPECT_TRUE(shown.contains(kind.kind)) << "no question of kind " << kind.kind;
}

TEST_F(SampleTestFile, InteractiveQuestionsAcceptTheirStoredAnswerAndNoWrongOne)
{
    forEachInteractiveQuestion([](CQuestion& question, const InteractiveKind& kind) {
        const CandidateAnswers answers = candidateAnswers(question, kind);
        ASSERT_NE(answers.right, answers.wrong);
        question.ProcessAnswer(userAnswer(answers.right));
        EXPECT_TRUE(question.IsCorrect()) << answers.right.toStdString();
        question.ProcessAnswer(userAnswer(answers.wrong));
        EXPECT_FALSE(question.IsCorrect()) << answers.wrong.toStdString();
    });
}

TEST(SamplePictures, TheMissingPictureFallbackShips)
{
    EXPECT_TRUE(isPicture(kDataFolder + QStringLiteral("/Images/missing.gif")));
}

} // namespace
