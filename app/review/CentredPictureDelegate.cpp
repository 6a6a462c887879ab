/*
 * Paints a picture-only cell in two steps. The style first draws the background, selection and
 * focus with the decoration taken out. Then the DecorationRole pixmap is drawn centred in the
 * cell.
 */
#include "CentredPictureDelegate.h"

#include <QApplication>
#include <QPainter>
#include <QPixmap>
#include <QStyle>

namespace app {

void CentredPictureDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                   const QModelIndex& index) const
{
    // The cell's background, selection and focus as the style draws them, without the picture.
    QStyleOptionViewItem cell = option;
    initStyleOption(&cell, index);
    // Clearing both the icon and the HasDecoration flag keeps the style from drawing the picture a
    // second time at the left edge.
    cell.icon = QIcon();
    cell.features &= ~QStyleOptionViewItem::HasDecoration;
    const QWidget* view = option.widget;
    // Without a view, the application's style draws the cell.
    QStyle* style = view ? view->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &cell, painter, view);

    const QPixmap picture = index.data(Qt::DecorationRole).value<QPixmap>();
    if (picture.isNull())
        return;
    // The device-independent size draws a high-DPI pixmap at its logical size; for example, 32×32
    // pixels at ratio 2 is drawn as 16×16.
    const QSize size = picture.deviceIndependentSize().toSize();
    painter->drawPixmap(QStyle::alignedRect(option.direction, Qt::AlignCenter, size, option.rect),
                        picture);
}

} // namespace app
