#pragma once

#include <QSet>
#include <QString>
#include <QVariant>
#include <exception>

// The elements of a list by their text form, for a list that is asked about many values. Each
// answer, failures included, is that of a walk through the list from its first element, comparing
// text forms and stopping at the first equal one: an element without a text form fails every value
// that no element before it matches. It does not trap.
class TextFormIndex {
public:
    // list is a QVariantList; anything else, Empty included, fails every question with 13 (Type
    // mismatch), as reading its bounds would.
    explicit TextFormIndex(const QVariant& list);

    const QVariant& list() const { return m_list; }
    // True when some element of the list has the text form of value.
    bool contains(const QVariant& value) const;

private:
    QVariant m_list;
    bool m_isList = false;
    qsizetype m_size = 0;
    // The text forms of the elements before the first one without a text form.
    QSet<QString> m_textForms;
    // What reading that element's text form raised; null when every element has one.
    std::exception_ptr m_unreadable;
};
