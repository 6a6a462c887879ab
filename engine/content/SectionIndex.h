#pragma once

#include "TableFileText.h"

#include <QByteArray>
#include <QList>
#include <ctime>
#include <optional>
#include <sys/types.h>

class QFile;

// Where each section of a table file lies, kept for as long as the file provably stays the same,
// so that a section is read on its own: a test load asks for a dozen sections, and reading and
// scanning the whole file for each of them costs a dozen times the file.
//
// The file is the same while the path leads to the same inode with the same size, modification
// and change times. A change within the file system's timestamp step of the last whole read could
// keep all of that; such a file is read whole each time, until its change time lies a full step
// before the last whole read.
class SectionIndex {
public:
    // timestampStep: the seconds by which timestamps may lag behind a change. The coarsest that a
    // test file may live with (FAT) step by two seconds.
    explicit SectionIndex(time_t timestampStep = 2) : m_timestampStep(timestampStep) {}

    // Bytes of file (open for reading at its start) that hold the body of the first section whose
    // header line begins with header, and in body where it lies in them; no body when no line is
    // that header. The lines are those of a file of the form given. Only the body is read while
    // the index still describes the file read in that form (nothing at all while the bytes of the
    // whole file are still held), else the whole file, which is indexed anew. Raises the error of
    // a failed read.
    QByteArray read(QFile& file, QByteArrayView header, std::optional<TableFileText::Range>& body,
                    TableFileText::Form form = TableFileText::Form::TestFile);
    // Whether the file (open for reading) has a section whose header line begins with header,
    // while the index still describes the file read in that form; nothing when only a read can
    // tell.
    std::optional<bool> holds(const QFile& file, QByteArrayView header,
                              TableFileText::Form form = TableFileText::Form::TestFile) const;
    // Forgets the file, so that the next read reads it whole.
    void clear();
    // Lets go of the file's bytes; the sections are then read one by one again.
    void dropBytes() { m_bytes.clear(); }

private:
    struct Identity {
        dev_t device = 0;
        ino_t inode = 0;
        off_t size = 0;
        timespec modified{};
        timespec changed{};
        bool operator==(const Identity& other) const;
    };
    struct Section {
        QByteArray headerLine;
        TableFileText::Range body;
    };
    // The file's identity; nothing for a file that may change without showing it (not a regular
    // file) or that cannot be examined.
    static std::optional<Identity> identityOf(const QFile& file);
    bool describes(const std::optional<Identity>& identity, TableFileText::Form form) const;
    std::optional<TableFileText::Range> find(QByteArrayView header) const;

    time_t m_timestampStep;
    std::optional<Identity> m_identity;
    // The form the file was read in: the sections of the other lie elsewhere.
    TableFileText::Form m_form = TableFileText::Form::TestFile;
    // When the file was last read whole, by the wall clock that file times follow.
    timespec m_readAt{};
    QList<Section> m_sections;
    // The file as last read whole, until dropBytes: the sections that a load reads after the
    // first are cut from it, instead of read from the file once more.
    QByteArray m_bytes;
};
