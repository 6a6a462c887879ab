#pragma once

#include "CFileAccess.h"
#include "QtPrinters.h"
#include "TableArray.h"
#include "TableRows.h"
#include "VbConvert.h"

#include <QDir>
#include <QFile>
#include <QList>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <initializer_list>
#include <memory>

// A one-row table array whose columns 1..n hold the given cells, as the inserts take it.
inline TableArray rowArray(std::initializer_list<QVariant> cells)
{
    TableArray row(int(cells.size()), 1);
    int column = 1;
    for (const QVariant& cell : cells)
        row(column++, 1) = cell;
    return row;
}

// Texts of fixtures under tests/data/content.
inline QByteArray contentFixture(const QString& name)
{
    QFile file(QStringLiteral(KV_TEST_DATA_DIR "/content/") + name);
    if (!file.open(QIODevice::ReadOnly))
        ADD_FAILURE() << "missing fixture " << name.toStdString();
    return file.readAll();
}

// A scratch folder holding one content file at a time.
class ContentFileTest : public ::testing::Test {
protected:
    QString path(const QString& name = QStringLiteral("test.zuv")) const
    {
        return m_dir.filePath(name);
    }

    void write(const QByteArray& bytes, const QString& name = QStringLiteral("test.zuv")) const
    {
        QFile file(path(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
    }

    QByteArray read(const QString& name = QStringLiteral("test.zuv")) const
    {
        QFile file(path(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // A data-access object bound to the file, after writing bytes into it.
    std::unique_ptr<CFileAccess> open(const QByteArray& bytes,
                                      const QString& name = QStringLiteral("test.zuv")) const
    {
        write(bytes, name);
        return openExisting(name);
    }

    std::unique_ptr<CFileAccess>
    openExisting(const QString& name = QStringLiteral("test.zuv")) const
    {
        auto access = std::make_unique<CFileAccess>();
        access->Initialize(path(name), enuOpen);
        return access;
    }

    QStringList files() const { return QDir(m_dir.path()).entryList(QDir::Files); }

private:
    QTemporaryDir m_dir;
};
