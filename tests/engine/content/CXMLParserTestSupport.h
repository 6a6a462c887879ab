#pragma once

#include "AppError.h"

#include <QFile>
#include <QString>
#include <gtest/gtest.h>

// The text of a fixture under tests/data/xml.
inline QString xmlFixture(const QString& name)
{
    QFile file(QStringLiteral(KV_TEST_DATA_DIR "/xml/") + name);
    if (!file.open(QIODevice::ReadOnly)) {
        ADD_FAILURE() << "missing fixture " << name.toStdString();
        return {};
    }
    return QString::fromUtf8(file.readAll());
}

// True when the wrapped error's description names the caught error's display number, as
// "[source] [number] description" does.
inline bool nestsNumber(const AppError& error, int number)
{
    return error.description.contains(QStringLiteral("] [%1] ").arg(number));
}
