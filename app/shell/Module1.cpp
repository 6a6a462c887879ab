/*
 * Module1's shared procedures: status pictures from the Images folder, path and text helpers,
 * opening links and help pages on the desktop, the colour-depth warning, the loaded-window
 * look-up, the web-link address and the code-page bytes for a post. GetApplicationImage raises an
 * application error when a picture does not load, and StatusPicture catches it and tells each
 * distinct cause once. OpenWithShell and OpenHelpFile check the target first and hand what passes
 * to OpenOnDesktop, so every opening goes through DesktopShell::OpenTelling.
 * BuildHttpQueryAndExecute takes the candidate and test from the running program, builds the
 * address with BuildSabrelHttpQuery and opens it through OpenWithShell.
 */
#include "Module1.h"

#include "EditionSettings.h"
#include "Form.h"
#include "LinkPolicy.h"
#include "RunningProgram.h"

#include "DesktopShell.h"
#include "ErrorCodes.h"
#include "MessageBox.h"
#include "PathTrouble.h"
#include "ProgramFolder.h"
#include "Trap.h"
#include "VbConvert.h"
#include "Win1252.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QUrl>
#include <array>

namespace app {
namespace {

const QString kModule = QStringLiteral("Module1");

// Picture n is entry n - 1, so 1 is "checked-white.bmp" and 17 is "correctbig.bmp"; reordering
// this table renumbers every status picture.
const std::array<const char*, 17> kStatusPictures = {
    "checked-white.bmp",     "unchecked-white.bmp",  "checked-grey.bmp",  "unchecked-grey.bmp",
    "selected-white.bmp",    "unselected-white.bmp", "selected-grey.bmp", "unselected-grey.bmp",
    "box_checked.bmp",       "unanswered.bmp",       "unansweredbig.bmp", "IncorrectUnans.bmp",
    "IncorrectUnansbig.bmp", "incorrect.bmp",        "incorrectbig.bmp",  "correct.bmp",
    "correctbig.bmp"};

// The article numbers of the three web links of a demo test.
const std::array<const char*, 3> kDemoArticles = {"483", "484", "485"};

QString programFolder()
{
    return Service<ProgramFolder>::get().path();
}

// Unreserved characters stay as they are and the rest become %XX escapes, so "O'Neil" becomes
// "O%27Neil".
QString encoded(const QString& value)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(value));
}

// Only the space character goes: "Mary Ann" becomes "MaryAnn", while tabs and other whitespace
// stay.
QString withoutSpaces(const QString& name)
{
    return QString(name).remove(u' ');
}

const QString kHelpNotOpened = QStringLiteral("Help not opened");

// What keeps a link or help page from opening is the candidate's to know; the program goes on.
void tell(const QString& psSentence, const QString& psTitle)
{
    Service<MessageBox>::get().Show(psSentence, 48, psTitle);
}

} // namespace

QPixmap Module1::GetApplicationImage(int32_t plPicture)
{
    return passApplicationErrors(m_err, kModule, QStringLiteral("GetApplicationImage"), [&] {
        // Zero, negative numbers and numbers above 17 give a null picture without raising an
        // error.
        if (plPicture < 1 || plPicture > int32_t(kStatusPictures.size()))
            return QPixmap();
        const QString folder = programFolder() + QStringLiteral("/Images");
        const QString path =
            folder + u'/' + QString::fromLatin1(kStatusPictures[size_t(plPicture - 1)]);
        // A missing or unreadable file gives a null pixmap. The sentence below blames the file
        // when the Images folder exists, else the folder.
        QPixmap picture(path);
        // The candidate or the support desk has to know which file or folder of the program
        // folder to put right.
        if (picture.isNull())
            m_err.RaiseApplicationErr(
                kModule, QStringLiteral("GetApplicationImage"), errUnanticipated,
                QFileInfo(folder).isDir()
                    ? PathTrouble::FileSentence(QStringLiteral("The status picture"), path,
                                                PathTrouble::Use::Read)
                    : PathTrouble::FolderSentence(QStringLiteral("The Images folder"), folder));
        return picture;
    });
}

QPixmap Module1::StatusPicture(int32_t plPicture)
{
    try {
        return GetApplicationImage(plPicture);
    } catch (...) {
        // Causes are told apart by the error's description, so a picture that fails the same way
        // again stays silent. A different file, whose description differs, is told once more.
        if (!m_toldPictureTroubles.contains(AppError::current().description)) {
            m_toldPictureTroubles.insert(AppError::current().description);
            showHandlerError(m_err, kModule, QStringLiteral("StatusPicture"));
        }
        return {};
    }
}

void Module1::SelectAllText(QLineEdit& poTextBox)
{
    poTextBox.selectAll();
}

bool Module1::FileExists(const QString& psPath)
{
    // The empty check comes first, and an existing folder also counts as existing.
    return !psPath.isEmpty() && QFileInfo::exists(psPath);
}

QPixmap Module1::LoadPictureOrMissing(const QString& psPath)
{
    // A file that exists but is not a picture gives a null pixmap; "missing.gif" is used only when
    // there is no such file.
    return QPixmap(FileExists(psPath) ? psPath
                                      : programFolder() + QStringLiteral("/Images/missing.gif"));
}

void Module1::AddTrailingBackslash(QString& psPath)
{
    // Trimming comes first, so "  /tests " becomes "/tests/" rather than gaining a second
    // separator after the spaces.
    psPath = Vb::trim(psPath);
    if (!psPath.endsWith(u'/'))
        psPath.append(u'/');
}

void Module1::AddLeadingBackslash(QString& psPath)
{
    psPath = Vb::trim(psPath);
    if (!psPath.startsWith(u'/'))
        psPath.prepend(u'/');
}

QString Module1::ReplaceCharacter(const QString& psText, const QString& psCharacter,
                                  const QString& psReplacement)
{
    // An empty psCharacter returns the text unchanged. A path from test content becomes "a/b" from
    // ReplaceCharacter("a\\b", "\\", "/").
    return psCharacter.isEmpty() ? psText : QString(psText).replace(psCharacter, psReplacement);
}

void Module1::OpenWithShell(const QString& psTarget)
{
    try {
        // The policy gives a refusal, a local file shown by its path, or a web address shown in
        // the policy's own form. An empty address without a refusal opens nothing and tells
        // nothing.
        const LinkPolicy::Decision decision = LinkPolicy::Check(psTarget, programFolder());
        if (!decision.refusal.isEmpty())
            tell(decision.refusal, kLinkNotOpened);
        else if (decision.url.isLocalFile())
            OpenOnDesktop(decision.url, QStringLiteral("The document"), decision.url.toLocalFile(),
                          kLinkNotOpened);
        else if (!decision.url.isEmpty())
            OpenOnDesktop(decision.url, QStringLiteral("The link"),
                          LinkPolicy::ShownAddress(decision.url), kLinkNotOpened);
    } catch (...) {
        // Opening a link is a courtesy: whatever else fails here, the program carries on.
    }
}

void Module1::OpenHelpFile(const QString& psHelpFile)
{
    try {
        // Folders and the last extension are dropped: "HowTo.hlp" becomes "HowTo", looked for as
        // "HowTo.html".
        const QString base = QFileInfo(psHelpFile).completeBaseName();
        // The help files are named in different letter case in different places; a page that is
        // not there is named as it ships.
        QString page = programFolder() + u'/' + base + QStringLiteral(".html");
        // Listed in name order, so when several shipped pages differ only in letter case, the
        // first by name is taken.
        const QFileInfoList pages =
            QDir(programFolder())
                .entryInfoList({QStringLiteral("*.html")}, QDir::Files, QDir::Name);
        for (const QFileInfo& shipped : pages)
            if (shipped.completeBaseName().compare(base, Qt::CaseInsensitive) == 0) {
                page = shipped.absoluteFilePath();
                break;
            }
        // Opening for reading tests that the page is there and readable before the desktop gets
        // it. The temporary file closes again at the end of the statement.
        if (!QFile(page).open(QIODevice::ReadOnly))
            tell(PathTrouble::FileSentence(QStringLiteral("The help page"), page,
                                           PathTrouble::Use::Read),
                 kHelpNotOpened);
        else
            OpenOnDesktop(QUrl::fromLocalFile(page), QStringLiteral("The help page"), page,
                          kHelpNotOpened);
    } catch (...) {
        // As with any link, whatever else fails here leaves the program as it was.
    }
}

void Module1::OpenOnDesktop(const QUrl& pUrl, const QString& psSubject, const QString& psShown,
                            const QString& psTitle)
{
    // The sentence for a failure begins with the subject and names the shown path or address, e.g.
    // "The help page" followed by the quoted page path.
    DesktopShell::OpenTelling(pUrl, psSubject + u' ' + PathTrouble::Quoted(psShown), psTitle);
}

void Module1::WarnFor16ColorDisplays(int piBitsPerPixel)
{
    passApplicationErrors(m_err, kModule, QStringLiteral("WarnFor16ColorDisplays"), [&] {
        // Only depths of 4 bits or fewer, 16 colours or fewer, are warned about; 8 bits and more
        // return at once.
        if (piBitsPerPixel > 4)
            return;
        Service<MessageBox>::get().Show(
            QStringLiteral("This application requires a display driver that can") +
                QStringLiteral(" accomodate a minimum of 256 colors."),
            48, QStringLiteral("Invalid Video Driver"));
    });
}

bool Module1::IsFormLoaded(const QString& psCaption)
{
    return passApplicationErrors(m_err, kModule, QStringLiteral("IsFormLoaded"), [&] {
        // The caption only has to contain the text: "Options" matches a window titled "Test
        // Options" but not "test options".
        for (const QWidget* window : Form::LoadedWindows())
            if (window->windowTitle().contains(psCaption, Qt::CaseSensitive))
                return true;
        return false;
    });
}

void Module1::BuildHttpQueryAndExecute(const QVariant& pvLink)
{
    passApplicationErrors(m_err, kModule, QStringLiteral("BuildHttpQueryAndExecute"), [&] {
        QString address;
        // A result of 0 leaves address empty, and nothing is opened.
        if (BuildSabrelHttpQuery(m_program.LinkSubject(), m_program.Edition(), pvLink, address) ==
            0) {
            Service<MessageBox>::get().Show(QStringLiteral("URL not properly configured."), 0,
                                            QStringLiteral("URL error"));
            return;
        }
        OpenWithShell(address);
    });
}

int16_t Module1::BuildSabrelHttpQuery(const WebLinkSubject& poSubject,
                                      const EditionSettings& poEdition, const QVariant& pvLink,
                                      QString& pvAddress)
{
    // Static, so it reports through a CError of its own rather than a member.
    CError err;
    return passApplicationErrors(err, kModule, QStringLiteral("BuildSabrelHttpQuery"), [&] {
        const int16_t link = Vb::toInt16(pvLink);
        // For a demo test, link 2 gives the article page with "?id=484". A link outside 1 to 3
        // still builds an address, ending in an empty "?id=".
        if (poSubject.demoTest) {
            if (poEdition.ArticlePageAddress.isEmpty())
                return int16_t(0);
            pvAddress =
                poEdition.ArticlePageAddress + QStringLiteral("?id=") +
                (link >= 1 && link <= 3 ? QString::fromLatin1(kDemoArticles[link - 1]) : QString());
            return int16_t(1);
        }
        // Outside a demo, the address needs a candidate, a loaded test and a knowledge-pool
        // address; otherwise the result is 0.
        if (!poSubject.candidate || !poSubject.testId || poEdition.KnowledgePoolAddress.isEmpty())
            return int16_t(0);
        const WebLinkSubject::Candidate& who = *poSubject.candidate;
        // The link and test id go in as plain numbers. Only the three names lose their spaces, and
        // every text value is percent-encoded.
        pvAddress = poEdition.KnowledgePoolAddress + QStringLiteral("?FN=") +
                    encoded(withoutSpaces(who.firstName)) + QStringLiteral("&LN=") +
                    encoded(withoutSpaces(who.lastName)) + QStringLiteral("&UN=") +
                    encoded(withoutSpaces(who.userName)) + QStringLiteral("&LID=") +
                    QString::number(link) + QStringLiteral("&DX=") +
                    encoded(poEdition.KnowledgePoolProductCode) + QStringLiteral("&TID=") +
                    QString::number(*poSubject.testId) + QStringLiteral("&LocalWID=") +
                    encoded(poEdition.KnowledgePoolInstallationId) + QStringLiteral("&UE=") +
                    encoded(poEdition.KnowledgePoolUserToken);
        return int16_t(1);
    });
}

void Module1::StringToPostBytes(QByteArray& pbytArray, const QString& psText, bool pbSpacesToPlus)
{
    // An empty text returns before anything is assigned.
    if (psText.isEmpty())
        return;
    // The text is walked with a 16-bit counter.
    if (psText.size() > 32767)
        RuntimeError::raise(RuntimeError::Overflow);
    QByteArray bytes;
    bytes.reserve(psText.size());
    for (const QChar c : psText) {
        const QChar taken = (pbSpacesToPlus && c == u' ') ? QChar(u'+') : c;
        // Each character is encoded alone and decoded back, so a character that comes back
        // different raises Overflow rather than sending a wrong byte.
        const QByteArray code = Win1252::encode(QString(taken));
        // A character the code page lacks comes back as a stand-in: it has no byte of its own.
        if (code.size() != 1 || Win1252::decode(code) != QString(taken))
            RuntimeError::raise(RuntimeError::Overflow);
        bytes.append(code[0]);
    }
    // Assigned only after every character has passed, so a raised error leaves pbytArray as it
    // was. "a b" with pbSpacesToPlus gives the bytes 'a', '+', 'b'.
    pbytArray = bytes;
}

} // namespace app
