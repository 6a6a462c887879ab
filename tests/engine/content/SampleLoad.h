#pragma once

#include "CTest.h"
#include "ErrorCodes.h"
#include "Trap.h"

#include <QByteArray>
#include <QFile>
#include <QString>
#include <gtest/gtest.h>

// The shipped sample test, which every kind of section and row of a test file appears in.
inline QByteArray sampleTestBytes()
{
    QFile file(
        QStringLiteral(KV_TEST_DATA_DIR "/../../data/Tests/Storage Administration Practice.zuv"));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return file.readAll();
}

inline void writeTestFile(const QString& path, const QByteArray& content)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(file.write(content), content.size());
}

// What loading the file for a session says: "loaded", the description of the refusal, or the
// description of any other error behind "other error: ".
inline QString loadForSession(const QString& path)
{
    CTest test;
    if (test.Initialize(path, QStringLiteral("LocalIface"), 3) != enuSUCCESS)
        return QStringLiteral("not initialised");
    try {
        test.Retrieve(1, false, kProgramCallerMarker);
    } catch (...) {
        const AppError error = AppError::current();
        return error.number == errInvalidField
                   ? error.description
                   : QStringLiteral("other error: ") + error.description;
    }
    return QStringLiteral("loaded");
}

// The refusal of a test file that is not whole, up to what it lacks.
inline QString incompleteFileRefusal(const QString& path)
{
    return QStringLiteral("The test file ") + path + QStringLiteral(" is incomplete: ");
}

// The refusal of a file whose row has `fields` fields after its key where its section needs
// `needed`.
inline QString damagedRowRefusal(const QString& path, const QString& section, const QString& key,
                                 int fields, int needed)
{
    return incompleteFileRefusal(path) +
           QStringLiteral("the row %1 of the section [%2] has %3 %4 where it needs %5.")
               .arg(key, section)
               .arg(fields)
               .arg(fields == 1 ? QStringLiteral("field") : QStringLiteral("fields"))
               .arg(needed);
}
