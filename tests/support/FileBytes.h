#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

// What a file holds, or nothing when it cannot be read (a log not written yet).
inline QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
