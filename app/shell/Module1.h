#pragma once

#include "CError.h"
#include "WebLinkSubject.h"

#include <QByteArray>
#include <QPixmap>
#include <QString>
#include <QVariant>
#include <cstdint>

class QLineEdit;

namespace app {

class RunningProgram;
struct EditionSettings;

// The program's shared procedures: status pictures and picture loading, path helpers, opening
// links and help pages with the desktop's programs, the colour-depth warning, the look-up of
// loaded windows and the web links. Paths use the platform's separator "/": callers turn the "\"
// of paths from test content into it with ReplaceCharacter.
class Module1 {
public:
    explicit Module1(RunningProgram& program) : m_program(program) {}

    // Status picture 1 to 17 from the Images folder; none for any other number. A missing or
    // unreadable picture file is an error.
    QPixmap GetApplicationImage(int32_t plPicture);
    static void SelectAllText(QLineEdit& poTextBox);
    // True for a file or a folder that exists.
    static bool FileExists(const QString& psPath);
    // The picture, or the program's "missing.gif" when there is no such file; none when neither
    // loads.
    static QPixmap LoadPictureOrMissing(const QString& psPath);
    // Trim spaces, then add the separator at the end or the start unless it is there.
    static void AddTrailingBackslash(QString& psPath);
    static void AddLeadingBackslash(QString& psPath);
    // Every psCharacter replaced by psReplacement; an empty replacement removes it.
    static QString ReplaceCharacter(const QString& psText, const QString& psCharacter,
                                    const QString& psReplacement);
    // Opens a link from the private-label file or a test when the link policy allows it, and
    // tells the candidate when it does not. Whether the desktop then manages is not examined.
    void OpenWithShell(const QString& psTarget);
    // Opens one of the program's help files ("HowTo.hlp" ...): the page of that base name that
    // ships in the program folder.
    void OpenHelpFile(const QString& psHelpFile);
    // Warns once when the display shows 16 colours or fewer; the program goes on.
    void WarnFor16ColorDisplays(int piBitsPerPixel);
    // True when the caption of a loaded window contains the text (letter case counts).
    bool IsFormLoaded(const QString& psCaption);
    // Opens web link 1 (live tutor), 2 (FAQ) or 3 (message board) for the loaded test.
    void BuildHttpQueryAndExecute(const QVariant& pvLink);
    // 1 with the link's address in pvAddress when one can be built, else 0 and pvAddress
    // untouched. Every value in the address is URL-encoded.
    static int16_t BuildSabrelHttpQuery(const WebLinkSubject& poSubject,
                                        const EditionSettings& poEdition, const QVariant& pvLink,
                                        QString& pvAddress);
    // The text in the Windows code page, one byte a character, spaces as "+" when asked; an empty
    // text leaves pbytArray as it is.
    static void StringToPostBytes(QByteArray& pbytArray, const QString& psText,
                                  bool pbSpacesToPlus);

private:
    RunningProgram& m_program;
    CError m_err;
};

} // namespace app
