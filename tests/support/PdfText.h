#pragma once

#include "PopplerTool.h"

#include <QString>
#include <QStringList>
#include <gtest/gtest.h>
#include <vector>

// The text of every page of a PDF, page by page, as pdftotext lays it out on the grid of the
// 9-point font's characters: the page model's left margin and trailing blanks cut off, the empty
// lines at the end of each page dropped.
inline std::vector<QStringList> pdfPages(const QString& path)
{
    std::vector<QStringList> pages;
    const QString text = runTool(QStringLiteral("pdftotext"), {"-fixed", "5.418", path, "-"});
    QStringList chunks = text.split(u'\f');
    if (!chunks.isEmpty() && chunks.last().trimmed().isEmpty())
        chunks.removeLast();
    for (const QString& chunk : chunks) {
        QStringList lines;
        for (const QString& line : chunk.split(u'\n')) {
            QString kept = line.startsWith(QString(7, u' ')) ? line.mid(7) : line;
            while (kept.endsWith(u' '))
                kept.chop(1);
            lines << kept;
        }
        while (!lines.isEmpty() && lines.last().isEmpty())
            lines.removeLast();
        pages.push_back(lines);
    }
    return pages;
}

// One line of pdfinfo's report, such as "Pages" or "Page size".
inline QString pdfInfo(const QString& path, const QString& field)
{
    const QString report = runTool(QStringLiteral("pdfinfo"), {path});
    for (const QString& line : report.split(u'\n'))
        if (line.startsWith(field + u':'))
            return line.mid(field.size() + 1).trimmed();
    return {};
}
