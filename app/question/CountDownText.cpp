/*
 * Splits the seconds by 60: 427 seconds give "7:07", 7207 give "120:07".
 */
#include "CountDownText.h"

namespace app {

QString CountDownText(int piSeconds)
{
    return QString::number(piSeconds / 60) + u':' +
           QStringLiteral("%1").arg(piSeconds % 60, 2, 10, QChar(u'0'));
}

} // namespace app
