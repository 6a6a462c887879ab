#include "ConsoleTabStrip.h"

#include "LiteralCaption.h"
#include "ShownText.h"

#include <QToolButton>

ConsoleTabStrip::ConsoleTabStrip(QWidget* parent) : QWidget(parent) {}

void ConsoleTabStrip::SetTabs(const QStringList& captions, int tabsPerRow, int bandHeight)
{
    for (QToolButton* tab : m_tabs)
        delete tab;
    for (QWidget* page : m_pages)
        delete page;
    m_tabs.clear();
    m_pages.clear();
    m_current = -1;
    m_perRow = tabsPerRow > 0 ? tabsPerRow : std::max<int>(1, int(captions.size()));
    m_bandHeight = bandHeight;
    for (int p = 0; p < captions.size(); ++p) {
        auto* page = new QWidget(this);
        page->setObjectName(QStringLiteral("Page%1").arg(p + 1));
        page->hide();
        m_pages.push_back(page);
        auto* tab = new QToolButton(this);
        tab->setObjectName(QStringLiteral("Tab%1").arg(p + 1));
        tab->setText(LiteralCaption::of(ShownText::cut(captions[p])));
        tab->setCheckable(true);
        tab->setAutoRaise(false);
        connect(tab, &QToolButton::clicked, this, [this, p] { SetCurrentPage(p); });
        m_tabs.push_back(tab);
    }
    placeTabs();
}

void ConsoleTabStrip::SetCurrentPage(int page)
{
    if (page < 0 || page >= Count())
        return;
    if (m_current >= 0)
        m_pages[size_t(m_current)]->hide();
    m_current = page;
    m_pages[size_t(page)]->show();
    m_pages[size_t(page)]->lower();
    for (size_t p = 0; p < m_tabs.size(); ++p)
        m_tabs[p]->setChecked(int(p) == page);
}

void ConsoleTabStrip::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    placeTabs();
}

void ConsoleTabStrip::placeTabs()
{
    if (m_tabs.empty())
        return;
    const int rows = (Count() - 1) / m_perRow + 1;
    const int rowHeight = std::max(1, m_bandHeight / rows);
    // A row shares the strip's width among its tabs per row; far more tabs per row than there
    // are tabs would leave each too narrow to read or hit, so a tab keeps the width its caption
    // needs, as far as the tabs of a row then still fit the strip.
    int tabWidth = width() / m_perRow;
    int readable = 0;
    for (const QToolButton* tab : m_tabs)
        readable = std::max(readable, tab->sizeHint().width());
    if (tabWidth < readable)
        tabWidth = std::min(readable, width() / std::min(m_perRow, Count()));
    tabWidth = std::max(1, tabWidth);
    for (int p = 0; p < Count(); ++p) {
        m_pages[size_t(p)]->setGeometry(rect());
        m_tabs[size_t(p)]->setGeometry((p % m_perRow) * tabWidth, (p / m_perRow) * rowHeight,
                                       tabWidth, rowHeight);
        m_tabs[size_t(p)]->raise();
    }
}
