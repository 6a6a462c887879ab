/*
 * Reads each element's text form once into a set, so each question about the list is one lookup.
 * Its answers and failures stay the same as a walk from the front would give.
 */
#include "TextFormIndex.h"

#include "AppError.h"
#include "VbConvert.h"

#include <QVariantList>

TextFormIndex::TextFormIndex(const QVariant& list) : m_list(list)
{
    // Only a QVariantList is indexed; anything else is only flagged, and the failure comes at the
    // first question.
    m_isList = list.typeId() == QMetaType::QVariantList;
    if (!m_isList)
        return;
    const QVariantList elements = list.toList();
    m_size = elements.size();
    m_textForms.reserve(m_size);
    for (qsizetype index = 0; index < m_size; ++index) {
        try {
            m_textForms.insert(Vb::textForm(elements[index]));
        } catch (...) {
            // No walk passes this element: it is raised where nothing before it matched.
            m_unreadable = std::current_exception();
            return;
        }
    }
}

bool TextFormIndex::contains(const QVariant& value) const
{
    if (!m_isList)
        RuntimeError::raise(RuntimeError::TypeMismatch);
    // The walk uses 16-bit indexes.
    Vb::checkedInt16(m_size - 1);
    if (m_size == 0)
        return false;
    if (m_textForms.contains(Vb::textForm(value)))
        return true;
    // No readable element matched, so a walk would have reached the unreadable one and raised its
    // failure.
    if (m_unreadable)
        std::rethrow_exception(m_unreadable);
    return false;
}
