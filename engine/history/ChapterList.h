#pragma once

#include <QString>
#include <QStringList>

// The chapters that one learning-plan row cites: the first reference's chapter, then each
// further chapter of the same product and objective that is not listed yet. Chapters are compared
// as whole items, so "2" joins a list that holds "12".
class ChapterList {
public:
    explicit ChapterList(const QString& first);

    // Adds a non-empty chapter that the list does not hold yet (letter case counts).
    void merge(const QString& chapter);
    // The chapters joined by ",", in the order they came.
    QString text() const { return m_items.join(u','); }

    // The items of a ","-separated list in ascending order, empty items left out: by value when
    // every item is a number (a whole number written in its plain form, so "05" becomes "5"),
    // else as texts. Numbers of any size and texts of any length sort; none fails.
    static QString sorted(const QString& list);

private:
    QStringList m_items;
};
