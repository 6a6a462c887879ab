#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

// The search path of the test, holding only what the test puts in it.
class SearchPath {
public:
    SearchPath() : m_saved(qgetenv("PATH")) { qputenv("PATH", QFile::encodeName(m_dir.path())); }
    ~SearchPath() { qputenv("PATH", m_saved); }
    SearchPath(const SearchPath&) = delete;
    SearchPath& operator=(const SearchPath&) = delete;

    QString dir() const { return m_dir.path(); }
    // Puts a shell script of that name on the path, runnable by the test's account.
    void addScript(const QString& name, const QByteArray& body) const
    {
        QFile script(m_dir.filePath(name));
        if (script.open(QIODevice::WriteOnly))
            script.write("#!/bin/sh\n" + body);
        script.close();
        script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

private:
    QTemporaryDir m_dir;
    QByteArray m_saved;
};
