#pragma once

#include "ItemListView.h"
#include "QuestionControl.h"

#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

// Drives a list control as the candidate does: items are picked by their texts, buttons pressed
// and items dragged with the mouse.
class ListControlDriver {
public:
    explicit ListControlDriver(QuestionControl& control) : m_control(control) {}

    ItemListView& list(const char* name)
    {
        auto* list = m_control.findChild<ItemListView*>(QString::fromLatin1(name));
        EXPECT_NE(list, nullptr) << name;
        return *list;
    }
    QPushButton& button(const char* name)
    {
        auto* button = m_control.findChild<QPushButton*>(QString::fromLatin1(name));
        EXPECT_NE(button, nullptr) << name;
        return *button;
    }

    static QStringList texts(const ItemListView& list)
    {
        QStringList texts;
        for (int i = 0; i < list.count(); ++i)
            texts << list.text(i);
        return texts;
    }

    // Clicks the item with that text.
    void pick(const char* listName, const QString& text)
    {
        ItemListView& view = list(listName);
        const int position = view.find(text);
        ASSERT_GE(position, 0) << text.toStdString();
        QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, centreOf(view, position));
    }

    void press(const char* buttonName)
    {
        QTest::mouseClick(&button(buttonName), Qt::LeftButton);
    }

    // Picks the text and presses the button.
    void move(const char* listName, const QString& text, const char* buttonName)
    {
        pick(listName, text);
        press(buttonName);
    }

    // Drags the item with that text onto the item `onto` of the other list, or below its last
    // item when `onto` is empty.
    void drag(const char* fromName, const QString& text, const char* toName,
              const QString& onto = QString())
    {
        ItemListView& from = list(fromName);
        ItemListView& to = list(toName);
        const int position = from.find(text);
        ASSERT_GE(position, 0) << text.toStdString();
        const QPoint start = centreOf(from, position);
        QPoint end(to.viewport()->width() / 2, to.viewport()->height() * 3 / 4);
        if (!onto.isEmpty())
            end = centreOf(to, to.find(onto));
        // The drag belongs to the list where it began; the pointer's later places are reported
        // there, in that list's coordinates.
        const QPoint endInSource = from.viewport()->mapFromGlobal(to.viewport()->mapToGlobal(end));
        QTest::mousePress(from.viewport(), Qt::LeftButton, {}, start);
        QTest::mouseMove(from.viewport(), endInSource);
        QTest::mouseRelease(from.viewport(), Qt::LeftButton, {}, endInSource);
    }

    static QPoint centreOf(ItemListView& view, int position)
    {
        return view.visualItemRect(view.topLevelItem(position)).center();
    }

private:
    QuestionControl& m_control;
};
