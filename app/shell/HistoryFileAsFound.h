#pragma once

#include <QString>

namespace app {

// The history database file and the journal beside it as the program found them at start. Reading
// the file may change it: SQLite plays a journal that stands beside a file into the file as it
// first reads it, which recovers a file from a crashed write of its own but spoils it with a
// journal that is not its own. While a journal stands beside the file, both are copied under
// temporary names before the file is read, so that a file found to be no history database can be
// set aside as it was found; the copies go with this object. A start that is killed while it reads
// the file leaves its copies behind: the next start that copies removes them first, so that one
// copy stands at most, and a start that finds the history sound removes whatever copy is left.
// Setting the file aside never leaves it without its journal: a copy that a killed start had begun
// to set aside stands under the name set aside too, and the start that would remove it puts its
// journal beside that name instead.
class HistoryFileAsFound {
public:
    // Without room for the copies the file is read as it is: a history that its journal brings
    // back is still used, which matters more than keeping a damaged file byte for byte.
    explicit HistoryFileAsFound(const QString& psPath);
    ~HistoryFileAsFound();
    HistoryFileAsFound(const HistoryFileAsFound&) = delete;
    HistoryFileAsFound& operator=(const HistoryFileAsFound&) = delete;

    // The file proved a sound history: removes the copies, this start's and any left beside it.
    void RemoveCopies();
    // Puts the file as found under psAside and its journal, when one stood beside it, under
    // psAside's journal name; removes what reading left in their place. Without copies, the file
    // and what stands of its journal go as reading left them. False when a step fails; a failure
    // once the file stands under psAside leaves the rest to the next start, as a kill there does.
    bool SetAsideAs(const QString& psAside);

private:
    QString m_path;
    // The copy of the file; empty when no journal stood beside it or the copy could not be made.
    QString m_copy;
};

} // namespace app
