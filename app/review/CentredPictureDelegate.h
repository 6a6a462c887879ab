#pragma once

#include <QStyledItemDelegate>

namespace app {

// Draws a cell that holds only a picture with the picture in the middle of the cell, as the
// question list shows its status and mark pictures; a view alone puts it at the cell's left edge.
class CentredPictureDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
};

} // namespace app
