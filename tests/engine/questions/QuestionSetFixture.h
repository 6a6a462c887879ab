/*
 * Shared helpers for question-set tests. They build Questions and Objectives rows, write them as
 * CR LF content files in a temporary program folder, and load them in a fixed order: open the file
 * and read its reference products, load the objectives (optionally narrowed), then initialise and
 * retrieve a question set against them. The fixture keeps the objectives in a member, reachable
 * through objectives() after retrieve returns. It can also read the severe and daily logs back for
 * assertions.
 */
#pragma once

#include "CAdaptiveTest.h"
#include "CFileAccess.h"
#include "CObjectives.h"
#include "CQuestion.h"
#include "CQuestions.h"
#include "TestDoubles.h"
#include "Trap.h"

#include <QDir>
#include <QFile>
#include <QStringList>
#include <gtest/gtest.h>
#include <memory>

inline QString questionSetFile(const char* name)
{
    // KV_TEST_DATA_DIR is a string literal, so it joins the folder suffix at compile time.
    return QStringLiteral(KV_TEST_DATA_DIR "/questionset/") + QLatin1String(name);
}

// The question IDs in default order.
inline QStringList idsOf(const CQuestions& questions)
{
    QStringList ids;
    for (const auto& question : questions.NewEnum())
        ids << question->QuestionID();
    return ids;
}

// A Questions row of 16 columns: ID, objective, texts, flags, difficulty ... XML.
inline QString questionRow(int key, const QString& id, const QString& objective, int difficulty = 1)
{
    // Fields are separated by "<z|>". For example, questionRow(3, "q1", "A") starts
    // "3=q1<z|>A<z|>Q<z|>E<z|>False<z|>False<z|>1<z|>", and the rest stays the same for every row.
    return QStringLiteral("%1=%2<z|>%3<z|>Q<z|>E<z|>False<z|>False<z|>%4<z|><z|><z|><z|>1<z|>"
                          "<z|><z|>0<z|>")
        .arg(key)
        .arg(id, objective)
        .arg(difficulty);
}

inline QString objectiveRow(int key, const QString& id)
{
    // The ID fills both the first field and the caption, so objectiveRow(2, "A") gives
    // "2=A<z|><z|>Objective A" followed by empty fields.
    return QStringLiteral("%1=%2<z|><z|>Objective %2<z|><z|><z|><z|><z|>").arg(key).arg(id);
}

// How a test asks for a session's questions; the defaults select everything in file order.
struct Selection {
    QStringList objectives; // empty: every objective of the file
    int16_t count = 99;
    bool freeTest = false;
    bool randomize = false;
    int16_t mode = tstCert;
    // Null means Retrieve is called without an adaptive engine.
    CAdaptiveTest* adaptive = nullptr;
    bool missedMode = false;
    QVariant missed;
};

class QuestionSetTest : public ::testing::Test {
protected:
    std::shared_ptr<CFileAccess> open(const QString& path)
    {
        auto access = std::make_shared<CFileAccess>();
        access->Initialize(path, enuOpen);
        // The test object reads the reference products before references are joined to them.
        access->RetrieveReferenceProducts(1);
        return access;
    }

    std::shared_ptr<CObjectives> objectivesOf(const std::shared_ptr<CFileAccess>& access,
                                              const QStringList& chosen = {})
    {
        auto objectives = std::make_shared<CObjectives>();
        objectives->Initialize(access, QStringLiteral("LocalIface"), kProgramCallerMarker);
        objectives->Retrieve(1, kProgramCallerMarker);
        // An empty list keeps every objective the file gave. Otherwise ReinitObjectives narrows
        // them to the chosen IDs, handed over as QVariants.
        if (!chosen.isEmpty()) {
            QVariantList ids;
            for (const QString& id : chosen)
                ids << id;
            objectives->ReinitObjectives(ids);
        }
        return objectives;
    }

    // A set initialised on the file and filled by Retrieve with the given caller.
    std::shared_ptr<CQuestions> retrieve(const QString& path, const Selection& selection = {},
                                         const QString& parent = kProgramCallerMarker)
    {
        // One file access is shared by objectives and questions. The objectives are stored before
        // Retrieve because Retrieve reads them.
        const auto access = open(path);
        m_objectives = objectivesOf(access, selection.objectives);
        auto questions = std::make_shared<CQuestions>();
        questions->Initialize(access, QStringLiteral("LocalIface"), kProgramCallerMarker);
        questions->Retrieve(*m_objectives, selection.count, selection.freeTest, selection.randomize,
                            selection.mode, 1, selection.adaptive, selection.missedMode,
                            selection.missed, parent);
        return questions;
    }

    // A content file made of the given lines, CR LF ended.
    QString contentFile(const QStringList& lines)
    {
        // The counter names files set1.zuv, set2.zuv and so on, so one test can write several
        // files without overwriting.
        const QString path = folder.file(QStringLiteral("set%1.zuv").arg(++m_files));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        // Latin-1 bytes, and every line, the last included, ends in CR LF.
        file.write((lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toLatin1());
        return path;
    }

    QByteArray severeLog() const { return readAll(folder.file(QStringLiteral("severe.log"))); }

    QByteArray dailyLogs() const
    {
        QByteArray all;
        // "severe.log" also fits the six-character pattern, so it is skipped by name.
        for (const QString& name : QDir(folder.path()).entryList({QStringLiteral("??????.log")}))
            if (name != QStringLiteral("severe.log"))
                all += readAll(folder.file(name));
        return all;
    }

    CObjectives& objectives() { return *m_objectives; }

    TempProgramFolder folder;

private:
    static QByteArray readAll(const QString& path)
    {
        QFile file(path);
        // A missing or unreadable log yields an empty array, so a test can assert that nothing was
        // written.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    std::shared_ptr<CObjectives> m_objectives;
    int m_files = 0;
};
