#pragma once

#include "CError.h"
#include "WebLinkSubject.h"

#include <QByteArray>
#include <QPixmap>
#include <QSet>
#include <QString>
#include <QUrl>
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

    // Status picture 1 to 17 from the Images folder; none for any other number. A picture that
    // does not load is an application error whose one sentence names the file or the folder and
    // what stands in the way.
    QPixmap GetApplicationImage(int32_t plPicture);
    // The status picture for a window that it only decorates: none when it does not load. What
    // stands in the way is told once in the run, and the window goes on without the picture.
    QPixmap StatusPicture(int32_t plPicture);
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
    // Opens a link from the private-label file or a test when the link policy allows it. The
    // candidate is told in one sentence when it does not, and when the desktop does not open it.
    void OpenWithShell(const QString& psTarget);
    // Opens one of the program's help files ("HowTo.hlp" ...): the page of that base name that
    // ships in the program folder. A page that is missing or cannot be read, or that the desktop
    // does not open, is told in one sentence naming it.
    void OpenHelpFile(const QString& psHelpFile);
    // Hands the address to the desktop. When the desktop takes no request, or its opener fails
    // once it has taken it, the candidate is told in one sentence under psTitle that begins with
    // psSubject and names psShown: at once, or when the opener ends.
    static void OpenOnDesktop(const QUrl& pUrl, const QString& psSubject, const QString& psShown,
                              const QString& psTitle);
    // The title of what the candidate is told about a link that did not open.
    inline static const QString kLinkNotOpened = QStringLiteral("Link not opened");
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
    // What kept a status picture from loading, as the candidate was told it.
    QSet<QString> m_toldPictureTroubles;
};

} // namespace app
