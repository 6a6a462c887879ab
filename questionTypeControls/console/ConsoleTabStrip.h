#pragma once

#include <QStringList>
#include <QWidget>
#include <vector>

class QToolButton;

// The tab strip of the simulated dialog: rows of tabs above one page per tab. Each page covers the
// whole strip (the tab band lies over its top), so that a page's children are placed as on the
// dialog the question was drawn from.
class ConsoleTabStrip : public QWidget {
    Q_OBJECT
public:
    explicit ConsoleTabStrip(QWidget* parent = nullptr);

    // Replaces the tabs by one page per caption, tabsPerRow to a row (all in one row for 0), in a
    // band of bandHeight pixels.
    void SetTabs(const QStringList& captions, int tabsPerRow, int bandHeight);
    int Count() const { return int(m_pages.size()); }
    QWidget* Page(int page) const { return m_pages[size_t(page)]; }
    QToolButton* Tab(int page) const { return m_tabs[size_t(page)]; }
    int CurrentPage() const { return m_current; }
    void SetCurrentPage(int page);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void placeTabs();

    std::vector<QToolButton*> m_tabs;
    std::vector<QWidget*> m_pages;
    int m_perRow = 1;
    int m_bandHeight = 0;
    int m_current = -1;
};
