#pragma once

#include <QString>

namespace app {

// The history database file and the journal beside it as the program found them at start. Reading
// the file may change it: SQLite plays a journal that stands beside a file into the file as it
// first reads it, which recovers a file from a crashed write of its own but spoils it with a
// journal that is not its own. While a journal stands beside the file, both are copied under
// temporary names before the file is read, so that a file found to be no history database can be
// set aside as it was found; the copies go with this object.
class HistoryFileAsFound {
public:
    explicit HistoryFileAsFound(const QString& psPath);
    ~HistoryFileAsFound();
    HistoryFileAsFound(const HistoryFileAsFound&) = delete;
    HistoryFileAsFound& operator=(const HistoryFileAsFound&) = delete;

    // False when a journal stands beside the file and the two could not be copied (a full disk, a
    // folder the program may not write in): the file must not be read then.
    bool IsKept() const { return m_kept; }
    // Puts the file as found under psAside and its journal, when one stood beside it, under
    // psAside's journal name; removes what reading left in their place. False when a step fails.
    bool SetAsideAs(const QString& psAside);

private:
    QString m_path;
    // The copy of the file; empty when no journal stood beside it.
    QString m_copy;
    bool m_kept = true;
};

} // namespace app
