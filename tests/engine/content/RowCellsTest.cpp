#include "RowCells.h"
#include "Win1252.h"

#include <gtest/gtest.h>

#include <QStringList>
#include <span>
#include <vector>

namespace {

// The cells of a row line cut the plain way: the key, then the value split at every separator,
// spaces trimmed from both ends of each field, stored line breaks turned into CR LF.
QStringList plainCells(const QByteArray& line)
{
    const QString text = Win1252::decode(line);
    const qsizetype equals = text.indexOf(u'=');
    QStringList cells = {text.first(equals)};
    for (QString field : text.sliced(equals + 1).split(QStringLiteral("<z|>"))) {
        while (field.startsWith(u' '))
            field.remove(0, 1);
        while (field.endsWith(u' '))
            field.chop(1);
        cells.append(field);
    }
    for (QString& cell : cells)
        cell.replace(QStringLiteral("<zEOL>"), QStringLiteral("\r\n"));
    return cells;
}

// One row line cut into a table of `columns` columns, as a section read does.
TableArray cutRow(const QByteArray& line, int columns)
{
    RowCells cells;
    const RowCells::Row row = cells.scan(line, line.indexOf('='));
    EXPECT_EQ(int(row.separators) + 1, plainCells(line).size() - 1) << line.constData();
    TableArray table(columns, 1);
    cells.fill(table, std::span(&row, 1));
    return table;
}

// The row lines of a section, one per line of text, cut into a table as a section read does.
TableArray cutRows(const QByteArray& text, int columns)
{
    RowCells cells;
    std::vector<RowCells::Row> rows;
    for (qsizetype from = 0; from < text.size();) {
        const qsizetype end = text.indexOf("\r\n", from);
        const QByteArrayView line = QByteArrayView(text).sliced(from, end - from);
        rows.push_back(cells.scan(line, line.indexOf('=')));
        from = end + 2;
    }
    TableArray table(columns, int(rows.size()));
    cells.fill(table, rows);
    return table;
}

const QByteArray kRows[] = {
    "1=plain<z|>two words<z|>3",
    "12=  spaced  <z|> <z|>   ",
    "3=<z|><z|>",
    "4=trailing<z|>",
    "=",
    "5=",
    "6=\"quoted\"<z|>'single'<z|>\"<z|>\"",
    "7=line one<zEOL>line two<z|><zEOL><zEOL><z|>end<zEOL>",
    "8= <zEOL> <z|>a <zEOL>b<z|><zEOL",
    "9=<<z|>><z|>a<b<z|><z|<z|><zEO<zEOL>L>",
    "10=<question><itemtext>Step</itemtext></question><z|>x",
    "k<zEOL>y=key with a break",
    "11=\x80 \x93q\x94 caf\xe9<z|>\xff",
    "12=a=b<z|>c==d",
    "13=*starred<z|>*",
};

} // namespace

// Each cell as the plain cut gives it, not null, ended by '\0' in its storage as a text of its
// own is; the columns the row lacks are null.
TEST(RowCells, CutsEveryRowAsThePlainSplitDoes)
{
    for (const QByteArray& line : kRows) {
        const QStringList expected = plainCells(line);
        const int columns = int(expected.size()) + 2;
        const TableArray table = cutRow(line, columns);
        for (int column = 1; column <= columns; ++column) {
            const QString cell = table(column, 1).toString();
            if (column > expected.size()) {
                EXPECT_TRUE(cell.isNull()) << line.constData() << " column " << column;
                continue;
            }
            EXPECT_EQ(cell, expected[column - 1]) << line.constData() << " column " << column;
            EXPECT_FALSE(cell.isNull()) << line.constData() << " column " << column;
            EXPECT_EQ(cell.utf16()[cell.size()], 0) << line.constData() << " column " << column;
        }
    }
}

// The cells share the row's storage: changing one, or dropping the table, leaves the others as
// they were.
TEST(RowCells, ACellChangedOrKeptAloneStandsOnItsOwn)
{
    const QByteArray line = "1=first<z|>second<z|>third";
    QString first;
    QString third;
    {
        const TableArray table = cutRow(line, 4);
        first = table(2, 1).toString();
        QString second = table(3, 1).toString();
        second.append(QStringLiteral(" and more"));
        second[0] = u'S';
        EXPECT_EQ(second, QStringLiteral("Second and more"));
        EXPECT_EQ(table(3, 1).toString(), QStringLiteral("second"));
        EXPECT_EQ(table(4, 1).toString(), QStringLiteral("third"));
        third = table(4, 1).toString();
    }
    // The last holders of the row's storage.
    first.append(QStringLiteral(" grown well past the end of the row it was cut from"));
    EXPECT_EQ(first, QStringLiteral("first grown well past the end of the row it was cut from"));
    EXPECT_EQ(third, QStringLiteral("third"));
    first.clear();
    third.prepend(QStringLiteral("the "));
    EXPECT_EQ(third, QStringLiteral("the third"));
}

// A table that already holds cells takes the new row's in their place, and lets the old ones go
// (the leak check of the sanitised build sees any storage left behind).
TEST(RowCells, ARowCutIntoAFilledTableReplacesItsCells)
{
    RowCells cells;
    const QByteArray first = "1=old text one<z|>7";
    const QByteArray second = "2=a new and longer text<z|>8";
    TableArray table(3, 1);
    const RowCells::Row firstRow = cells.scan(first, first.indexOf('='));
    cells.fill(table, std::span(&firstRow, 1));
    const RowCells::Row secondRow = cells.scan(second, second.indexOf('='));
    cells.fill(table, std::span(&secondRow, 1));
    EXPECT_EQ(table, cutRow(second, 3));
    EXPECT_EQ(table(2, 1).toString(), QStringLiteral("a new and longer text"));
}

// Rows share their storage a block at a time: cells of rows in one block and in the next, of a
// row longer than a block, and those left when the table goes all keep their own texts.
TEST(RowCells, RowsOfManyBlocksKeepTheirOwnCells)
{
    const QByteArray longField(RowCells::kBlockBytes + 10, 'x');
    QByteArray text;
    QStringList expected;
    for (int row = 1; row <= 200; ++row) {
        const QByteArray field =
            row == 120 ? longField : QByteArray(700 + row, char('a' + row % 26));
        text += QByteArray::number(row) + "= " + field + " <z|>r" + QByteArray::number(row) +
                "<zEOL>end\r\n";
        expected.append(QString::fromLatin1(field));
    }
    QString kept;
    QString changed;
    {
        const TableArray table = cutRows(text, 3);
        for (int row = 1; row <= 200; ++row) {
            ASSERT_EQ(table(1, row).toString(), QString::number(row));
            ASSERT_EQ(table(2, row).toString(), expected[row - 1]) << "row " << row;
            ASSERT_EQ(table(3, row).toString(), QStringLiteral("r%1\r\nend").arg(row));
            const QString cell = table(2, row).toString();
            ASSERT_EQ(cell.utf16()[cell.size()], 0) << "row " << row;
        }
        kept = table(3, 90).toString();
        changed = table(3, 91).toString();
        changed[0] = u'R';
        EXPECT_EQ(table(3, 91).toString(), QStringLiteral("r91\r\nend"));
        EXPECT_EQ(table(2, 92).toString(), expected[91]);
    }
    kept.append(QStringLiteral(" and more"));
    EXPECT_EQ(kept, QStringLiteral("r90\r\nend and more"));
    EXPECT_EQ(changed, QStringLiteral("R91\r\nend"));
}
