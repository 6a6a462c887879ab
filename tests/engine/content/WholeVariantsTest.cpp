// Whole test files open for a session with every question and product they hold, however an
// editor or the engine's own members left them: [NextKeys] counters ahead of the rows, rows
// removed from the end of a section, keys skipped, a section header left without rows or left out
// when its counter never moved, no final line end or blank lines at the end. Only the end of a file
// shows a cut.
#include "CFileAccess.h"
#include "CObjectives.h"
#include "CReferenceProducts.h"
#include "SampleLoad.h"
#include "SampleText.h"
#include "VbConvert.h"

#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <utility>
#include <vector>

namespace {

// What a load for a session found: "loaded" or the refusal, and what it holds.
struct Loaded {
    QString said;
    int questions = -1;
    int products = -1;

    bool operator==(const Loaded&) const = default;
};

Loaded loadCounting(const QString& path)
{
    Loaded loaded{loadForSession(path)};
    if (loaded.said != u"loaded")
        return loaded;
    CTest test;
    test.Initialize(path, QStringLiteral("LocalIface"), 3);
    test.Retrieve(1, false, kProgramCallerMarker);
    test.RetrieveReferenceProducts(kProgramCallerMarker);
    loaded.products = test.ReferenceProducts()->Count();
    CFileAccess access;
    access.Initialize(path, enuOpen);
    loaded.questions = access.GetQuestionIDsForObjectives(*test.Objectives(), false).upperBound(2);
    return loaded;
}

// What a whole file holds: its product rows, and its question rows whose objective it holds.
Loaded expectedOf(const QByteArray& bytes)
{
    const SampleText text = SampleText::parse(bytes);
    QSet<QByteArray> objectives;
    for (const QByteArray& row : text.rows("Objectives"))
        objectives.insert(SampleText::field(row, 1));
    int questions = 0;
    for (const QByteArray& row : text.rows("Questions"))
        questions += objectives.contains(SampleText::field(row, 2)) ? 1 : 0;
    return {QStringLiteral("loaded"), questions, int(text.rows("ReferenceProducts").size())};
}

struct Variant {
    QString name;
    QByteArray bytes;
};

// Every [NextKeys] counter moved ahead by the same amount.
QByteArray countersAhead(const QByteArray& whole, int ahead)
{
    SampleText text = SampleText::parse(whole);
    for (QByteArray& line : text.section("NextKeys")->lines) {
        const qsizetype equals = line.indexOf('=');
        if (equals >= 0)
            line = line.left(equals + 1) + QByteArray::number(line.mid(equals + 1).toInt() + ahead);
    }
    return text.bytes();
}

std::vector<Variant> editedVariants(const QByteArray& whole)
{
    std::vector<Variant> variants;
    for (const int ahead : {1, 10, 500})
        variants.push_back(
            {QStringLiteral("counters %1 ahead").arg(ahead), countersAhead(whole, ahead)});
    const SampleText parsed = SampleText::parse(whole);
    for (const SampleText::Section& section : parsed.sections) {
        if (section.lines.isEmpty())
            continue;
        SampleText text = parsed;
        text.section(section.name)->lines.removeLast();
        variants.push_back(
            {QStringLiteral("last line of [%1] removed").arg(QString::fromLatin1(section.name)),
             text.bytes()});
    }
    for (const QByteArray name : {"ReferenceProducts", "Recommendations", "CaseStudies"}) {
        SampleText text = parsed;
        text.section(name)->lines.clear();
        variants.push_back(
            {QStringLiteral("[%1] without rows").arg(QString::fromLatin1(name)), text.bytes()});
    }
    {
        // Sections that never held a row, left out whole: a counter of 1 has handed out no key.
        SampleText text = parsed;
        for (const QByteArray name : {"CaseStudies", "QuestionCaseStudyLinks"}) {
            text.sections.removeIf(
                [&](const SampleText::Section& section) { return section.name == name; });
            for (QByteArray& line : text.section("NextKeys")->lines)
                if (line.startsWith(name + '='))
                    line = name + "=1";
        }
        variants.push_back(
            {QStringLiteral("case studies left out, their counters 1"), text.bytes()});
    }
    {
        // The last question's key skips ahead, past the counter too.
        SampleText text = parsed;
        QByteArray& last = text.section("Questions")->lines.last();
        last = "9000" + last.mid(last.indexOf('='));
        variants.push_back({QStringLiteral("a question key skipped ahead"), text.bytes()});
    }
    {
        // The older layouts, narrower by their last fields, a row alone in its section included.
        SampleText text = parsed;
        for (const auto& [name, fields] :
             {std::pair{"Test", 19}, {"SubObjectives", 3}, {"ReferenceProducts", 14}}) {
            for (QByteArray& line : text.section(name)->lines) {
                qsizetype end = line.indexOf('=');
                for (int field = 0; field < fields && end >= 0; ++field)
                    end = line.indexOf("<z|>", end + 1);
                if (end >= 0)
                    line.truncate(end);
            }
        }
        variants.push_back({QStringLiteral("older layouts"), text.bytes()});
    }
    {
        // What the format allows besides rows: a note behind a header, a line without "=", and
        // rows marked deleted, the last of each section among them.
        SampleText text = parsed;
        for (SampleText::Section& section : text.sections) {
            section.header += " edited by hand";
            if (!section.lines.isEmpty() && section.name != "Test" && section.name != "NextKeys") {
                QByteArray& last = section.lines.last();
                last.insert(last.indexOf('=') + 1, '*');
            }
            section.lines.append("a note without an equals sign");
        }
        variants.push_back({QStringLiteral("notes and deleted rows"), text.bytes()});
    }
    variants.push_back(
        {QStringLiteral("lone CR line ends"), QByteArray(whole).replace("\r\n", "\r")});
    variants.push_back({QStringLiteral("no final line end"), whole.chopped(2)});
    variants.push_back({QStringLiteral("blank lines at the end"), whole + "\r\n\r\n"});
    return variants;
}

TEST(WholeVariants, EditedFilesOpenWithWhatTheyHold)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("edited.zuv"));
    QStringList wrong;
    int variants = 0;
    for (const QString& sample : shippedTestFiles()) {
        QFile file(sample);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray whole = file.readAll();
        for (const Variant& variant : editedVariants(whole)) {
            ++variants;
            writeTestFile(path, variant.bytes);
            const Loaded expected = expectedOf(variant.bytes);
            const Loaded loaded = loadCounting(path);
            if (!(loaded == expected))
                wrong << QStringLiteral("%1, %2: %3 (%4 questions, %5 products; %6 and %7 held)")
                             .arg(QFileInfo(sample).fileName(), variant.name, loaded.said)
                             .arg(loaded.questions)
                             .arg(loaded.products)
                             .arg(expected.questions)
                             .arg(expected.products);
        }
    }
    EXPECT_GT(variants, 0);
    EXPECT_TRUE(wrong.isEmpty()) << wrong.size() << " of " << variants << ":\n"
                                 << wrong.join(u'\n').toStdString();
}

// The engine's own deletes drop their rows outright; the saved file opens without them.
TEST(WholeVariants, FilesSavedAfterTheEnginesOwnDeletesOpen)
{
    struct Delete {
        const char* name;
        std::function<void(CFileAccess&)> run;
    };
    const auto lastProduct = [](CFileAccess& access) {
        const TableArray products = access.RetrieveReferenceProducts(0);
        return Vb::toInt32(products(2, products.upperBound(2)));
    };
    const Delete deletes[] = {
        {"the last reference product",
         [&](CFileAccess& access) { access.DeleteReferenceProduct(lastProduct(access)); }},
        {"every reference product",
         [&](CFileAccess& access) {
             while (access.RetrieveReferenceProducts(0).upperBound(2) > 0)
                 access.DeleteReferenceProduct(lastProduct(access));
         }},
        {"the last recommendation",
         [](CFileAccess& access) {
             const TableArray rows = access.RetrieveRecommendations(0);
             const int last = rows.upperBound(2);
             access.DeleteRecommendation(Vb::toInt32(rows(2, last)), Vb::toInt32(rows(4, last)),
                                         Vb::textForm(rows(3, last)), Vb::toInt32(rows(5, last)),
                                         Vb::toInt32(rows(6, last)));
         }},
    };
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("saved.zuv"));
    QStringList wrong;
    for (const QString& sample : shippedTestFiles()) {
        for (const Delete& del : deletes) {
            QFile::remove(path);
            ASSERT_TRUE(QFile::copy(sample, path));
            {
                CFileAccess access;
                access.Initialize(path, enuOpen);
                access.RetrieveTest(0);
                del.run(access);
                access.WriteAllCachesToDisk();
            }
            QFile saved(path);
            ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
            const Loaded expected = expectedOf(saved.readAll());
            const Loaded loaded = loadCounting(path);
            if (!(loaded == expected))
                wrong << QStringLiteral("%1, %2 deleted: %3 (%4 products; %5 held)")
                             .arg(QFileInfo(sample).fileName(), QString::fromLatin1(del.name),
                                  loaded.said)
                             .arg(loaded.products)
                             .arg(expected.products);
        }
    }
    EXPECT_TRUE(wrong.isEmpty()) << wrong.join(u'\n').toStdString();
}

TEST(WholeVariants, TheFullFixtureOpens)
{
    EXPECT_EQ(loadForSession(QStringLiteral(KV_TEST_DATA_DIR "/content/full.zuv")), u"loaded");
}

// A [NextKeys] counter that cannot be read as a key is told in one sentence, not as a failure of
// the engine.
TEST(WholeVariants, ACounterThatIsNoNumberIsNamed)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("counter.zuv"));
    for (const char* value : {"nan", "1e400", "", "twelve", "40000", "-99999"}) {
        SCOPED_TRACE(value);
        SampleText text = SampleText::parse(sampleTestBytes());
        for (QByteArray& line : text.section("NextKeys")->lines)
            if (line.startsWith("Questions="))
                line = QByteArray("Questions=") + value;
        writeTestFile(path, text.bytes());
        EXPECT_EQ(loadForSession(path),
                  incompleteFileRefusal(path) +
                      QStringLiteral("the section [NextKeys] gives [Questions] the next key \"%1\","
                                     " which is no number from -32768 to 32767.")
                          .arg(QLatin1String(value)));
    }
}

} // namespace
