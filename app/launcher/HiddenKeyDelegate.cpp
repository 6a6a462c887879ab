/*
 * Cuts the shown text at the first delimiter; text without a delimiter is shown whole.
 */
#include "HiddenKeyDelegate.h"

namespace app {

QString HiddenKeyDelegate::displayText(const QVariant& value, const QLocale& locale) const
{
    const QString text = QStyledItemDelegate::displayText(value, locale);
    const qsizetype at = text.indexOf(m_delimiter);
    return at < 0 ? text : text.left(at);
}

} // namespace app
