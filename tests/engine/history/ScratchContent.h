#pragma once

#include "CFileAccess.h"
#include "TableRows.h"
#include "TestDoubles.h"
#include "VbConvert.h"

#include <QFile>
#include <QList>
#include <QStringList>
#include <gtest/gtest.h>
#include <memory>

// A content file of the given text in a scratch program folder (so that logged errors land there
// too), and a data-access object bound to it.
class ScratchContent {
public:
    explicit ScratchContent(const QByteArray& text)
    {
        QFile file(path());
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
        file.close();
        access->Initialize(path(), enuOpen);
    }

    QString path() const { return folder.file(QStringLiteral("test.zuv")); }
    QByteArray read() const
    {
        QFile file(path());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    TempProgramFolder folder;
    std::shared_ptr<CFileAccess> access = std::make_shared<CFileAccess>();
};
