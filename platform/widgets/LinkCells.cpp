#include "LinkCells.h"

#include "ActivationKey.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QScrollBar>
#include <QTableWidget>

LinkCells::LinkCells(QTableWidget& poGrid, std::function<bool(const QTableWidgetItem*)> isLink)
    : QObject(&poGrid), m_grid(poGrid), m_stop(poGrid), m_isLink(std::move(isLink))
{
    // Tab leaves the grid past its last link rather than walking its cells.
    m_grid.setTabKeyNavigation(false);
    // A cell turns into a link once its row is filled.
    connect(&m_grid, &QTableWidget::itemChanged, this, [this](const QTableWidgetItem* item) {
        if (m_isLink(item))
            m_grid.setFocusPolicy(Qt::StrongFocus);
    });
    QAbstractItemModel& model = *m_grid.model();
    connect(&model, &QAbstractItemModel::rowsRemoved, this,
            [this] { followLinks(0, m_grid.rowCount() - 1); });
    // A reset leaves no item. The grid's model resets once more while the grid is destroyed,
    // when only its widget part is left: only that part is reached here.
    connect(&model, &QAbstractItemModel::modelReset, this,
            [this] { m_stop.setFocusPolicy(Qt::NoFocus); });
    m_grid.installEventFilter(this);
    followLinks(0, m_grid.rowCount() - 1);
}

void LinkCells::followLinks(int piFirstRow, int piLastRow)
{
    for (int row = piFirstRow; row <= piLastRow; ++row)
        for (int column = 0; column < m_grid.columnCount(); ++column)
            if (m_isLink(m_grid.item(row, column))) {
                m_grid.setFocusPolicy(Qt::StrongFocus);
                return;
            }
    if (piFirstRow == 0 && piLastRow == m_grid.rowCount() - 1)
        m_grid.setFocusPolicy(Qt::NoFocus);
}

QTableWidgetItem* LinkCells::nextLink(bool forward) const
{
    const int columns = m_grid.columnCount();
    const int cells = m_grid.rowCount() * columns;
    const QTableWidgetItem* current = m_grid.currentItem();
    const int from = current ? current->row() * columns + current->column() : (forward ? -1 : cells);
    for (int cell = from + (forward ? 1 : -1); cell >= 0 && cell < cells; cell += forward ? 1 : -1) {
        QTableWidgetItem* item = m_grid.item(cell / columns, cell % columns);
        if (m_isLink(item) && !m_grid.isColumnHidden(item->column()))
            return item;
    }
    return nullptr;
}

void LinkCells::makeCurrent(QTableWidgetItem& poLink)
{
    // The grid scrolls to the link's row; a link whose start already shows keeps the columns
    // before it in view, though the link is wider than the view.
    const int left = m_grid.columnViewportPosition(poLink.column());
    const bool startShows = left >= 0 && left < m_grid.viewport()->width();
    const int scrolled = m_grid.horizontalScrollBar()->value();
    m_grid.setCurrentItem(&poLink);
    if (startShows)
        m_grid.horizontalScrollBar()->setValue(scrolled);
}

bool LinkCells::eventFilter(QObject*, QEvent* event)
{
    if (event->type() == QEvent::FocusIn) {
        // Tab comes in on the first link, Shift+Tab on the last.
        const Qt::FocusReason reason = static_cast<const QFocusEvent&>(*event).reason();
        if (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason) {
            m_grid.setCurrentItem(nullptr);
            if (QTableWidgetItem* link = nextLink(reason == Qt::TabFocusReason))
                makeCurrent(*link);
        }
        return false;
    }
    if (event->type() != QEvent::KeyPress)
        return false;
    const auto& key = static_cast<const QKeyEvent&>(*event);
    if ((key.modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier)) != Qt::NoModifier)
        return false;
    if (key.key() == Qt::Key_Tab || key.key() == Qt::Key_Backtab) {
        const bool forward = key.key() == Qt::Key_Tab && !(key.modifiers() & Qt::ShiftModifier);
        QTableWidgetItem* link = nextLink(forward);
        if (!link)
            return false;
        makeCurrent(*link);
        return true;
    }
    const QTableWidgetItem* current = m_grid.currentItem();
    if (!isActivationKey(key) || !m_isLink(current))
        return false;
    emit m_grid.cellClicked(current->row(), current->column());
    return true;
}
