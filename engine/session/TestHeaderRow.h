#pragma once

#include "CError.h"
#include "TableArray.h"

#include <QVariant>

// Row 1 of a test's Test section, read column by column for the test object. A value that does
// not convert fails with errInvalidField naming the column, the property it feeds and the text it
// holds, so that a broken header says where it is broken.
class TestHeaderRow {
public:
    TestHeaderRow(CError& err, const TableArray& rows) : m_err(err), m_rows(rows) {}

    template <class Convert>
    auto value(int column, const char* property, Convert convert) const
        -> decltype(convert(QVariant()))
    {
        const QVariant& cell = m_rows(column, 1);
        try {
            return convert(cell);
        } catch (...) {
            fail(column, property);
        }
    }

private:
    [[noreturn]] void fail(int column, const char* property) const;

    CError& m_err;
    const TableArray& m_rows;
};
