#pragma once

#include "AppError.h"

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <cstddef>
#include <cstdint>

// The fuzzer's input as a file on disk, for the readers that take a path. One scratch folder
// serves the whole run.
inline QString writeFuzzInput(const uint8_t* data, size_t size,
                              const QString& name = QStringLiteral("input"))
{
    static QTemporaryDir folder;
    const QString path = folder.filePath(name);
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(reinterpret_cast<const char*>(data), qint64(size));
    return path;
}

// Runs one step of a target: the errors the engine names are expected answers to bad input;
// anything else (a crash, a hang, another exception) is what the fuzzer is looking for.
template <class Step> void expectingAppErrors(Step&& step)
{
    try {
        step();
    } catch (const AppError&) {
    }
}
