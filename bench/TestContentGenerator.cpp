/*
 * Builds a whole test content file in memory, section by section in a fixed order, then encodes it
 * to Windows-1252 and writes it in one go. Every row goes through row, and every text through
 * sentence, which picks words by position, so the same shape always yields the same file. IDs come
 * from objectiveID and questionID in every section, which keeps the link sections pointing at the
 * IDs the rows carry. generatedTestFile keeps one such file per program in function statics.
 */
#include "TestContentGenerator.h"

#include "SmokeRun.h"
#include "Win1252.h"

#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

namespace {

// One section line: the key, '=', the fields joined by "<z|>", then CR LF; row(3, {"a", "b"})
// gives "3=a<z|>b\r\n".
QString row(int key, const QStringList& fields)
{
    return QString::number(key) + u'=' + fields.join(QStringLiteral("<z|>")) +
           QStringLiteral("\r\n");
}

// Word k is vocabulary[(n + 7k) % 9], so the words vary with n without any randomness;
// sentence("Sub", 1, 2) picks index 1 then index 8 and gives "Sub redundant café.", which also
// puts a character outside ASCII into the file.
QString sentence(const QString& subject, int n, int words)
{
    static const QStringList vocabulary = {
        QStringLiteral("volume"),    QStringLiteral("redundant"),  QStringLiteral("storage"),
        QStringLiteral("configure"), QStringLiteral("permission"), QStringLiteral("quota"),
        QStringLiteral("replica"),   QStringLiteral("snapshot"),   QStringLiteral("café"),
    };
    QString text = subject;
    for (int word = 0; word < words; ++word)
        text += u' ' + vocabulary[(n + word * 7) % vocabulary.size()];
    return text + u'.';
}

QString objectiveID(int n)
{
    return QStringLiteral("OBJ%1").arg(n);
}
QString questionID(int n)
{
    return QStringLiteral("Q%1").arg(n);
}

} // namespace

QString writeGeneratedTest(const QString& folder, const GeneratedTestShape& shape)
{
    const int answers = shape.questions * shape.answersPerQuestion;
    QString text;
    text += QStringLiteral("[NextKeys]\r\n");
    // Each next key is one past the last key its section writes, e.g. Questions=5001 for the
    // default 5000 questions.
    text += QStringLiteral("Questions=%1\r\nAnswers=%2\r\nReferences=%3\r\n")
                .arg(shape.questions + 1)
                .arg(answers + 1)
                .arg(shape.references + 1);

    text += QStringLiteral("[Test]\r\n");
    text += row(1, {"100",
                    "Generated test",
                    "True",
                    "",
                    "1.5",
                    "June",
                    "A generated test",
                    "V",
                    "",
                    "Images",
                    "",
                    "",
                    "False",
                    "90",
                    "60",
                    "700",
                    "",
                    "",
                    "",
                    "",
                    "1,2,3,4",
                    "tests@example.invalid",
                    "1"});

    text += QStringLiteral("[Objectives]\r\n");
    for (int o = 1; o <= shape.objectives; ++o)
        text += row(o, {objectiveID(o), "", sentence("Objective", o, 6), "", "",
                        sentence("Covers", o, 20), "https://example.invalid/o", "More"});

    text += QStringLiteral("[SubObjectives]\r\n");
    int key = 0;
    // Sub-objective keys run on across objectives: with 25 objectives of 4 each the keys go 1 to
    // 100, and objective 2 holds S2.1 to S2.4 under keys 5 to 8.
    for (int o = 1; o <= shape.objectives; ++o)
        for (int s = 1; s <= shape.subObjectivesPerObjective; ++s)
            text += row(++key, {QStringLiteral("S%1.%2").arg(o).arg(s), sentence("Sub", s, 8),
                                objectiveID(o), "0"});

    text += QStringLiteral("[ReferenceProducts]\r\n");
    for (int p = 1; p <= shape.referenceProducts; ++p)
        text += row(p, {QString::number(p), "Publisher", sentence("Book", p, 3), "29.99",
                        "https://example.invalid/p", "Product page", "isbn", "BK",
                        sentence("About", p, 15), "1", "2004", "book.gif", "10", "20", "100"});

    text += QStringLiteral("[References]\r\n");
    // Reference r points at product r % referenceProducts + 1, so with 30 products reference 29
    // points at product 30 and reference 30 at product 1.
    for (int r = 1; r <= shape.references; ++r)
        text += row(r, {QString::number(r), QString::number(r % shape.referenceProducts + 1),
                        sentence("See", r, 12) + QStringLiteral("<zEOL>") + sentence("Also", r, 6),
                        "", "", "10", "20", "Chapter 2"});

    text += QStringLiteral("[Questions]\r\n");
    for (int q = 1; q <= shape.questions; ++q) {
        // Every third question (3, 6, 9, …) carries the build-list XML and "8" rather than "1" in
        // its field; the others leave the XML field empty.
        const bool interactive = q % 3 == 0;
        QString xml;
        if (interactive) {
            // A build-list question: its headers and six items to put in order.
            xml = QStringLiteral("<question><selectionheader>") + sentence("Available", q, 2) +
                  QStringLiteral("</selectionheader><answerheader>") + sentence("Ordered", q, 2) +
                  QStringLiteral("</answerheader>");
            for (int item = 1; item <= 6; ++item)
                xml += QStringLiteral("<itemtext>") + sentence("Step", q + item, 4) +
                       QStringLiteral("</itemtext>");
            xml += QStringLiteral("</question>");
        }
        // Question q links to objective q % objectives + 1: with 25 objectives question 24 goes to
        // OBJ25 and question 25 to OBJ1.
        text +=
            row(q, {questionID(q), objectiveID(q % shape.objectives + 1),
                    sentence("Which", q, 25) + QStringLiteral("<zEOL><zEOL>") +
                        sentence("Choose", q, 10),
                    sentence("Because", q, 40) + QStringLiteral("<zEOL>") + sentence("Note", q, 15),
                    q % 4 == 0 ? "True" : "False", "True", QString::number(q % 3 + 1), "", "0", "0",
                    interactive ? "8" : "1", "", "", "0", xml});
    }

    text += QStringLiteral("[Answers]\r\n");
    // Answer a belongs to question (a - 1) / answersPerQuestion + 1 and the first of each group
    // gets "1": with 4 per question, answers 1 to 4 go to Q1 with answer 1 marked, 5 to 8 to Q2
    // with 5 marked.
    for (int a = 1; a <= answers; ++a)
        text += row(
            a, {QStringLiteral("A%1").arg(a), questionID((a - 1) / shape.answersPerQuestion + 1),
                sentence("Answer", a, 8), "", a % shape.answersPerQuestion == 1 ? "1" : "0"});

    text += QStringLiteral("[ObjectiveReferenceLinks]\r\n");
    for (int o = 1; o <= shape.objectives; ++o)
        text += row(o, {objectiveID(o), QString::number(o % shape.references + 1)});
    text += QStringLiteral("[QuestionReferenceLinks]\r\n");
    for (int q = 1; q <= shape.questions; ++q)
        text += row(q, {questionID(q), QString::number(q % shape.references + 1)});

    text += QStringLiteral("[Recommendations]\r\n");
    for (int r = 1; r <= shape.recommendations; ++r)
        text += row(r, {"100", objectiveID(r % shape.objectives + 1), "0", "0", "500",
                        sentence("Study", r, 20), "", "", ""});

    text += QStringLiteral("[CaseStudies]\r\n");
    for (int c = 1; c <= shape.caseStudies; ++c)
        text += row(c, {QStringLiteral("CS%1").arg(c), sentence("Case", c, 5),
                        QStringLiteral("<caseStudy>") + sentence("Scenario", c, 60) +
                            QStringLiteral("</caseStudy>")});
    text += QStringLiteral("[QuestionCaseStudyLinks]\r\n");
    for (int c = 1; c <= shape.caseStudies; ++c)
        text += row(c, {questionID(c * 7), QStringLiteral("CS%1").arg(c)});

    const QString path = QDir(folder).filePath(QStringLiteral("generated.zuv"));
    QFile file(path);
    // A failed open or write returns an empty path instead of raising.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        file.write(Win1252::encode(text)) < 0)
        return {};
    return path;
}

QString everySecondQuestionMissed(int questions)
{
    QStringList ids;
    ids.reserve(questions / 2);
    // Starts at the largest even number not above questions and steps down by 2: 7 gives
    // "Q6,Q4,Q2", while 1 or 0 give an empty string.
    for (int q = questions - questions % 2; q > 0; q -= 2)
        ids << questionID(q);
    return ids.join(u',');
}

const QString& generatedTestFile()
{
    // Static, so the folder and the file in it last until the program exits; the lambda below runs
    // only on the first call.
    static QTemporaryDir folder;
    static const QString path = [] {
        GeneratedTestShape shape;
        if (SmokeRun::active())
            shape.questions = 25;
        return writeGeneratedTest(folder.path(), shape);
    }();
    return path;
}
