#include "Win1252.h"

#include <QStringDecoder>
#include <QStringEncoder>

namespace Win1252 {

QString decode(const QByteArray& bytes)
{
    QStringDecoder decoder("windows-1252");
    return decoder(bytes);
}

QByteArray encode(const QString& text)
{
    QStringEncoder encoder("windows-1252");
    return encoder(text);
}

} // namespace Win1252
