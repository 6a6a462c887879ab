#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

// Test content and record files come from Windows: they are read and written in Windows-1252.
// Characters the code page lacks are written as "?".
namespace Win1252 {
QString decode(QByteArrayView bytes);
QByteArray encode(const QString& text);
} // namespace Win1252
