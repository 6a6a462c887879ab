#pragma once

#include <QByteArray>
#include <QByteArrayList>
#include <QDir>
#include <QList>
#include <QString>
#include <QStringList>

// A test file as lines grouped under their section headers, to change the way an editor changes
// it and write it back: every line ends in CR LF again.
struct SampleText {
    struct Section {
        QByteArray name;
        QByteArray header;
        // Every line under the header, row lines and others alike, without their line ends.
        QByteArrayList lines;
    };
    // Lines before the first header.
    QByteArrayList preamble;
    QList<Section> sections;

    // Lines end at CR LF or at a lone CR.
    static SampleText parse(const QByteArray& bytes)
    {
        SampleText text;
        QByteArrayList lines = QByteArray(bytes).replace("\r\n", "\r").split('\r');
        if (!lines.isEmpty() && lines.last().isEmpty())
            lines.removeLast();
        for (const QByteArray& line : lines) {
            if (line.startsWith('[')) {
                text.sections.append({line.mid(1, line.indexOf(']') - 1), line, {}});
            } else if (text.sections.isEmpty()) {
                text.preamble.append(line);
            } else {
                text.sections.last().lines.append(line);
            }
        }
        return text;
    }

    QByteArray bytes() const
    {
        QByteArray out;
        for (const QByteArray& line : preamble)
            out += line + "\r\n";
        for (const Section& section : sections) {
            out += section.header + "\r\n";
            for (const QByteArray& line : section.lines)
                out += line + "\r\n";
        }
        return out;
    }

    Section* section(const QByteArray& name)
    {
        for (Section& section : sections)
            if (section.name == name)
                return &section;
        return nullptr;
    }

    // The row lines of a section that are not deleted, in file order.
    QByteArrayList rows(const QByteArray& name) const
    {
        QByteArrayList found;
        for (const Section& section : sections) {
            if (section.name != name)
                continue;
            for (const QByteArray& line : section.lines) {
                const qsizetype equals = line.indexOf('=');
                if (equals >= 0 && !line.mid(equals + 1).startsWith('*'))
                    found.append(line);
            }
            break;
        }
        return found;
    }

    // Field n (1: the first after the key) of a row line.
    static QByteArray field(const QByteArray& row, int n)
    {
        QByteArray value = row.mid(row.indexOf('=') + 1);
        for (int at = 1; at < n; ++at) {
            const qsizetype separator = value.indexOf("<z|>");
            if (separator < 0)
                return {};
            value = value.mid(separator + 4);
        }
        const qsizetype end = value.indexOf("<z|>");
        return (end < 0 ? value : value.left(end)).trimmed();
    }
};

// The test files that ship in the Tests folder.
inline QStringList shippedTestFiles()
{
    const QDir folder(QStringLiteral(KV_TEST_DATA_DIR "/../../data/Tests"));
    QStringList paths;
    for (const QString& name : folder.entryList({QStringLiteral("*.zuv")}, QDir::Files))
        paths << folder.filePath(name);
    return paths;
}
