#pragma once

#include "shell/EditionSettings.h"

#include "RecordingShell.h"
#include "TestDoubles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUrl>
#include <vector>

// A message box script that is in place for the test's duration.
class ScriptedBoxes : public ScriptedMessageBox {
public:
    ScriptedBoxes() : m_scope(*this) {}

private:
    Service<MessageBox>::Scoped m_scope;
};

inline void writeFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
    file.write(bytes);
}

inline QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The shipped program folder, as data/ holds it.
inline QString shippedFile(const QString& name)
{
    return QStringLiteral(KV_SHIPPED_DATA_DIR "/") + name;
}

// Copies a shipped file into the program folder of a test.
inline void copyShipped(const TempProgramFolder& folder, const QString& name)
{
    writeFile(folder.file(name), readFile(shippedFile(name)));
}

inline app::EditionSettings testEdition()
{
    app::EditionSettings edition;
    edition.ArticlePageAddress = QStringLiteral("https://articles.test/show");
    edition.KnowledgePoolAddress = QStringLiteral("https://pool.test/q");
    edition.KnowledgePoolProductCode = QStringLiteral("PC123456");
    edition.KnowledgePoolInstallationId = QStringLiteral("AbCdEfGh12345678");
    edition.KnowledgePoolUserToken = QStringLiteral("UT0000001");
    return edition;
}

// Runs the deletions that unloaded windows left for the event loop.
inline void dropUnloadedWindows()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
