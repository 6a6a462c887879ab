#pragma once

#include <QString>
#include <QStyledItemDelegate>

namespace app {

// Shows a list item's text and keeps the identifier behind the list delimiter out of sight.
class HiddenKeyDelegate : public QStyledItemDelegate {
public:
    HiddenKeyDelegate(QObject* parent, QString delimiter)
        : QStyledItemDelegate(parent), m_delimiter(std::move(delimiter))
    {
    }

    QString displayText(const QVariant& value, const QLocale& locale) const override;

private:
    QString m_delimiter;
};

} // namespace app
