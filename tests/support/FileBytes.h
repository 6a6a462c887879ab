#pragma once

#include <QByteArray>
#include <QFile>
#include <QRandomGenerator>
#include <QString>

// What a file holds, or nothing when it cannot be read (a log not written yet).
inline QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// What a crash while a file was written, or a copy gone wrong, can leave in its place: as many
// bytes as it had, none of them its own.
struct GarbledContent {
    const char* name;
    QByteArray (*bytes)(qsizetype size);
};

inline const GarbledContent kGarbledContents[] = {
    {"NUL bytes only", [](qsizetype size) { return QByteArray(size, '\0'); }},
    {"random bytes",
     [](qsizetype size) {
         // The same bytes at every run.
         QRandomGenerator random(63);
         QByteArray bytes(size, Qt::Uninitialized);
         for (char& byte : bytes)
             byte = char(random.bounded(256));
         return bytes;
     }},
};
