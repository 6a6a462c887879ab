#include "Module1.h"

#include "EditionSettings.h"
#include "Form.h"
#include "LinkPolicy.h"
#include "RunningProgram.h"

#include "DesktopShell.h"
#include "MessageBox.h"
#include "ProgramFolder.h"
#include "Trap.h"
#include "VbConvert.h"
#include "Win1252.h"

#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QUrl>
#include <array>

namespace app {
namespace {

const QString kModule = QStringLiteral("Module1");

const std::array<const char*, 17> kStatusPictures = {
    "checked-white.bmp",     "unchecked-white.bmp",  "checked-grey.bmp",  "unchecked-grey.bmp",
    "selected-white.bmp",    "unselected-white.bmp", "selected-grey.bmp", "unselected-grey.bmp",
    "box_checked.bmp",       "unanswered.bmp",       "unansweredbig.bmp", "IncorrectUnans.bmp",
    "IncorrectUnansbig.bmp", "incorrect.bmp",        "incorrectbig.bmp",  "correct.bmp",
    "correctbig.bmp"};

// The article numbers of the three web links of a demo test.
const std::array<const char*, 3> kDemoArticles = {"483", "484", "485"};

constexpr int32_t kInvalidPicture = 481;

QString programFolder()
{
    return Service<ProgramFolder>::get().path();
}

QString encoded(const QString& value)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(value));
}

QString withoutSpaces(const QString& name)
{
    return QString(name).remove(u' ');
}

} // namespace

QPixmap Module1::GetApplicationImage(int32_t plPicture)
{
    return passApplicationErrors(m_err, kModule, QStringLiteral("GetApplicationImage"), [&] {
        if (plPicture < 1 || plPicture > int32_t(kStatusPictures.size()))
            return QPixmap();
        const QString path = programFolder() + QStringLiteral("/Images/") +
                             QString::fromLatin1(kStatusPictures[size_t(plPicture - 1)]);
        // The candidate or the support desk has to know which file of the program folder is
        // missing.
        if (!QFileInfo(path).isFile())
            RuntimeError::raise(RuntimeError::FileNotFound,
                                QStringLiteral("File not found: ") + QDir::toNativeSeparators(path));
        QPixmap picture(path);
        if (picture.isNull())
            RuntimeError::raise(kInvalidPicture, QStringLiteral("Invalid picture"));
        return picture;
    });
}

void Module1::SelectAllText(QLineEdit& poTextBox)
{
    poTextBox.selectAll();
}

bool Module1::FileExists(const QString& psPath)
{
    return !psPath.isEmpty() && QFileInfo::exists(psPath);
}

QPixmap Module1::LoadPictureOrMissing(const QString& psPath)
{
    return QPixmap(FileExists(psPath) ? psPath
                                      : programFolder() + QStringLiteral("/Images/missing.gif"));
}

void Module1::AddTrailingBackslash(QString& psPath)
{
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
    return psCharacter.isEmpty() ? psText : QString(psText).replace(psCharacter, psReplacement);
}

void Module1::OpenWithShell(const QString& psTarget)
{
    try {
        const LinkPolicy::Decision decision = LinkPolicy::Check(psTarget, programFolder());
        if (!decision.url.isEmpty())
            Service<DesktopShell>::get().open(decision.url);
        else if (!decision.refusal.isEmpty())
            Service<MessageBox>::get().Show(decision.refusal, 48,
                                            QStringLiteral("Link not opened"));
    } catch (...) {
        // Opening a link is a courtesy: whatever fails here, the program carries on.
    }
}

void Module1::OpenHelpFile(const QString& psHelpFile)
{
    try {
        const QString base = QFileInfo(psHelpFile).completeBaseName();
        // The help files are named in different letter case in different places.
        const QFileInfoList pages =
            QDir(programFolder())
                .entryInfoList({QStringLiteral("*.html")}, QDir::Files, QDir::Name);
        for (const QFileInfo& page : pages)
            if (page.completeBaseName().compare(base, Qt::CaseInsensitive) == 0) {
                Service<DesktopShell>::get().open(QUrl::fromLocalFile(page.absoluteFilePath()));
                return;
            }
    } catch (...) {
        // As with any link, a help page that does not open leaves the program as it was.
    }
}

void Module1::WarnFor16ColorDisplays(int piBitsPerPixel)
{
    passApplicationErrors(m_err, kModule, QStringLiteral("WarnFor16ColorDisplays"), [&] {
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
    CError err;
    return passApplicationErrors(err, kModule, QStringLiteral("BuildSabrelHttpQuery"), [&] {
        const int16_t link = Vb::toInt16(pvLink);
        if (poSubject.demoTest) {
            if (poEdition.ArticlePageAddress.isEmpty())
                return int16_t(0);
            pvAddress =
                poEdition.ArticlePageAddress + QStringLiteral("?id=") +
                (link >= 1 && link <= 3 ? QString::fromLatin1(kDemoArticles[link - 1]) : QString());
            return int16_t(1);
        }
        if (!poSubject.candidate || !poSubject.testId || poEdition.KnowledgePoolAddress.isEmpty())
            return int16_t(0);
        const WebLinkSubject::Candidate& who = *poSubject.candidate;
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
    if (psText.isEmpty())
        return;
    // The text is walked with a 16-bit counter.
    if (psText.size() > 32767)
        RuntimeError::raise(RuntimeError::Overflow);
    QByteArray bytes;
    bytes.reserve(psText.size());
    for (const QChar c : psText) {
        const QChar taken = (pbSpacesToPlus && c == u' ') ? QChar(u'+') : c;
        const QByteArray code = Win1252::encode(QString(taken));
        // A character the code page lacks comes back as a stand-in: it has no byte of its own.
        if (code.size() != 1 || Win1252::decode(code) != QString(taken))
            RuntimeError::raise(RuntimeError::Overflow);
        bytes.append(code[0]);
    }
    pbytArray = bytes;
}

} // namespace app
