#pragma once

#include "ConnectorCanvas.h"
#include "TheDControl.h"

#include <QAction>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

// Drives the drag-and-connect control as the candidate does.
class ConnectControlDriver {
public:
    explicit ConnectControlDriver(TheDControl& control) : m_control(control) {}

    ConnectorCanvas& canvas() { return *m_control.findChild<ConnectorCanvas*>("Picture1"); }
    QListWidget& relations() { return *m_control.findChild<QListWidget*>("List1"); }
    QPushButton* object(const QString& caption)
    {
        for (auto* button : canvas().findChildren<QPushButton*>())
            if (button->property("caption").toString() == caption)
                return button;
        ADD_FAILURE() << caption.toStdString();
        return nullptr;
    }
    QLabel* label(int k) { return canvas().findChild<QLabel*>(QStringLiteral("Text5%1").arg(k)); }

    // Clicks the visible centre of the object as the candidate does: the window hands the click
    // to whatever is shown on top there.
    void click(const QString& caption)
    {
        QPushButton* button = object(caption);
        ASSERT_NE(button, nullptr);
        QWidget* window = button->window();
        if (!window->isVisible())
            window->show();
        const QPoint centre = button->rect().center();
        QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {},
                          window->mapFromGlobal(button->mapToGlobal(centre)));
    }
    // What shows on top at the object's centre in its window, which a click there reaches.
    QWidget* shownAtCentreOf(const QString& caption)
    {
        QPushButton* button = object(caption);
        if (!button)
            return nullptr;
        QWidget* window = button->window();
        return window->childAt(window->mapFromGlobal(button->mapToGlobal(button->rect().center())));
    }
    void choose(const QString& relation)
    {
        const auto found = relations().findItems(relation, Qt::MatchExactly);
        ASSERT_FALSE(found.isEmpty()) << relation.toStdString();
        QTest::mouseClick(relations().viewport(), Qt::LeftButton, {},
                          relations().visualItemRect(found.first()).center());
    }
    // Clicks the two objects and chooses the relation.
    void connect(const QString& from, const QString& relation, const QString& to)
    {
        click(from);
        click(to);
        choose(relation);
    }
    // Presses the mouse on a button or label and lets it go at a point of the canvas, in pixels.
    void dragTo(QWidget* dragged, const QPoint& onCanvas)
    {
        const QPoint end = dragged->mapFromGlobal(canvas().mapToGlobal(onCanvas));
        QTest::mousePress(dragged, Qt::LeftButton, {}, QPoint(3, 3));
        QTest::mouseMove(dragged, end);
        QTest::mouseRelease(dragged, Qt::LeftButton, {}, end);
    }
    // Picks a context-menu entry on relation k; the menu closes, as a click on an entry closes it.
    void menu(int k, const char* entry)
    {
        QTest::mouseClick(label(k), Qt::RightButton);
        m_control.findChild<QAction*>(entry)->trigger();
        m_control.findChild<QMenu*>(QStringLiteral("Relation"))->hide();
    }

private:
    TheDControl& m_control;
};
