/*
 * Drives a DunmereControl's tree and selection list with real mouse clicks and drags, the way a
 * candidate would. Child widgets are looked up by object name on every call, and the driver holds
 * only a reference, so the control must outlive it. Tree nodes are found by a "~"-joined path of
 * captions, and list items by their exact text. hang and drag both put a list item onto a node,
 * one through the "<<" button and one by dragging. shape and buttons report the result as short
 * strings for tests to compare.
 */
#pragma once

#include "DunmereControl.h"

#include <QPushButton>
#include <QTest>
#include <QTreeWidget>
#include <functional>
#include <gtest/gtest.h>

// Drives the tree control as the candidate does.
class TreeControlDriver {
public:
    explicit TreeControlDriver(DunmereControl& control) : m_control(control) {}

    QTreeWidget& tree() { return *m_control.findChild<QTreeWidget*>("TreeView1"); }
    QTreeWidget& list() { return *m_control.findChild<QTreeWidget*>("lstSelections"); }
    QPushButton& button(const char* name) { return *m_control.findChild<QPushButton*>(name); }

    // The node at the end of a path of captions joined by "~".
    QTreeWidgetItem* node(const QString& path)
    {
        QTreeWidgetItem* found = nullptr;
        for (const QString& caption : path.split(u'~')) {
            QTreeWidgetItem* next = nullptr;
            // While found is null the walk is still at the top level. For example, "A~B" matches a
            // top-level A, then B among A's children. With duplicate captions, the first match
            // wins.
            const int count = found ? found->childCount() : tree().topLevelItemCount();
            for (int i = 0; i < count && !next; ++i) {
                QTreeWidgetItem* child = found ? found->child(i) : tree().topLevelItem(i);
                if (child->text(0) == caption)
                    next = child;
            }
            // A missing caption at any depth gives nullptr, never a partial match.
            if (!next)
                return nullptr;
            found = next;
        }
        return found;
    }
    QTreeWidgetItem* item(const QString& text)
    {
        const auto found = list().findItems(text, Qt::MatchExactly);
        return found.isEmpty() ? nullptr : found.first();
    }
    void clickNode(const QString& path)
    {
        QTreeWidgetItem* target = node(path);
        // In a void method, ASSERT_NE returns only from this method, so the click is skipped but
        // the calling test goes on.
        ASSERT_NE(target, nullptr) << path.toStdString();
        QTest::mouseClick(tree().viewport(), Qt::LeftButton, {},
                          tree().visualItemRect(target).center());
    }
    void clickItem(const QString& text)
    {
        QTreeWidgetItem* target = item(text);
        ASSERT_NE(target, nullptr) << text.toStdString();
        QTest::mouseClick(list().viewport(), Qt::LeftButton, {},
                          list().visualItemRect(target).center());
    }
    void press(const char* name) { QTest::mouseClick(&button(name), Qt::LeftButton); }
    // Picks the item, then the node, then presses "<<".
    void hang(const QString& text, const QString& path)
    {
        clickItem(text);
        clickNode(path);
        press("cmdAddToTreeArrow");
    }
    // Drags the item from the list onto the node.
    void drag(const QString& text, const QString& path)
    {
        const QPoint start = list().visualItemRect(item(text)).center();
        // All three mouse events go to the list's viewport, so the node's centre is mapped from
        // the tree viewport's coordinates into the list viewport's.
        const QPoint end = list().viewport()->mapFromGlobal(
            tree().viewport()->mapToGlobal(tree().visualItemRect(node(path)).center()));
        QTest::mousePress(list().viewport(), Qt::LeftButton, {}, start);
        QTest::mouseMove(list().viewport(), end);
        QTest::mouseRelease(list().viewport(), Qt::LeftButton, {}, end);
    }
    // The tree as text: each node's caption, its children in brackets.
    QString shape()
    {
        // It is a std::function because the lambda calls itself. A root A with children B and C,
        // where C holds D, gives "A[B,C[D]]".
        std::function<QString(QTreeWidgetItem*)> of = [&](QTreeWidgetItem* item) {
            QString text = item->text(0);
            if (item->childCount()) {
                QStringList children;
                for (int i = 0; i < item->childCount(); ++i)
                    children << of(item->child(i));
                text += "[" + children.join(",") + "]";
            }
            return text;
        };
        QStringList roots;
        for (int i = 0; i < tree().topLevelItemCount(); ++i)
            roots << of(tree().topLevelItem(i));
        return roots.join(",");
    }
    QString buttons()
    {
        QString states;
        // One character per button in this fixed order, so "100" means only the add button is
        // enabled.
        for (const char* name : {"cmdAddToTreeArrow", "cmdRemoveFromTreeArrow", "cmdRemoveNode"})
            states += button(name).isEnabled() ? u'1' : u'0';
        return states;
    }

private:
    DunmereControl& m_control;
};
