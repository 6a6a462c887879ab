/*
 * Reads the private-label INI file into the branding members of CPrivateLabel. Retrieve reads the
 * file once through a single CIniFile. It resolves the four logo paths against the program folder
 * and loads each picture from the LogoPictures given to the constructor or from its file. It then
 * reads the texts and passes the same reader to GetMenus for the Help-menu entries. Each missing
 * or rejected item is logged through LogSkipped and the read goes on. LogoFilePaths repeats only
 * the path step, statically, so pictures can be decoded before Retrieve runs.
 */
#include "CPrivateLabel.h"

#include "CIniFile.h"
#include "ErrorCodes.h"
#include "LogoPictures.h"
#include "ProgramFolder.h"
#include "Trap.h"
#include "Twips.h"
#include "VbConvert.h"

#include <QFileInfo>
#include <QLabel>
#include <QSet>

namespace app {
namespace {

const QString kClass = QStringLiteral("CPrivateLabel");
const QString kGeneral = QStringLiteral("General");
const QString kMenus = QStringLiteral("Menus");

// A logo path is relative to the program folder unless it already holds the folder's path. Files
// written on Windows separate folders with "\".
QString resolvedLogoPath(QString value)
{
    // An empty path stays empty, with no folder put in front of it, so LoadLogoPicture later
    // returns a null picture.
    if (value.isEmpty())
        return value;
    const QString folder = Service<ProgramFolder>::get().path();
    // This is a substring test: a value that holds the folder's path anywhere is returned as
    // written, backslashes included.
    if (value.contains(folder))
        return value;
    value.replace(u'\\', u'/');
    // With folder "/opt/kv" and value "img\logo.png", the result is "/opt/kv/img/logo.png". A
    // folder that already ends in "/" gets no second slash.
    return folder + (folder.endsWith(u'/') ? QString() : QStringLiteral("/")) + value;
}

// The order is large, small, practice, objective review. Retrieve indexes 0 to 3 in this order and
// LogoFilePaths returns the paths in it, so reordering changes both.
const QString kLogoKeys[] = {
    QStringLiteral("LargeLogoFilePath"), QStringLiteral("SmallLogoFilePath"),
    QStringLiteral("PracticeLogoFilePath"), QStringLiteral("ObjReviewLogoFilePath")};

QString logoPath(const CIniFile& ini, const QString& key)
{
    return resolvedLogoPath(ini.ReadINISetting(kGeneral, key, {}));
}

QString quoted(const QString& text)
{
    return QStringLiteral("\"") + text + QStringLiteral("\"");
}

} // namespace

void CPrivateLabel::Retrieve(const QString& psFilePath, bool pbLogosDisabled)
{
    passApplicationErrors(m_err, kClass, QStringLiteral("Retrieve"), [&] {
        // Set first because LogSkipped reports this path with every message, including the
        // missing-file one just below.
        m_filePath = psFilePath;
        // A missing file is only logged. Every member below is still assigned from the reader,
        // which replaces the values of an earlier Retrieve.
        if (!QFileInfo(psFilePath).isFile())
            LogSkipped(RuntimeError::FileNotFound,
                       QStringLiteral("The private-label file ") + quoted(psFilePath) +
                           QStringLiteral(" was not found; the program runs without branding."));
        CIniFile ini;
        ini.Initialize(psFilePath);
        // Every setting from one reading of the file.
        ini.ReadOnce();
        m_largeLogoFilePath = logoPath(ini, kLogoKeys[0]);
        m_smallLogoFilePath = logoPath(ini, kLogoKeys[1]);
        m_practiceLogoFilePath = logoPath(ini, kLogoKeys[2]);
        m_objReviewLogoFilePath = logoPath(ini, kLogoKeys[3]);

        // With logos disabled, the resolved paths are still kept, but each picture becomes a null
        // QPixmap.
        const bool load = !pbLogosDisabled;
        m_largeLogo = load ? LoadLogoPicture(m_largeLogoFilePath) : QPixmap();
        m_smallLogo = load ? LoadLogoPicture(m_smallLogoFilePath) : QPixmap();
        m_practiceLogo = load ? LoadLogoPicture(m_practiceLogoFilePath) : QPixmap();
        m_objReviewLogo = load ? LoadLogoPicture(m_objReviewLogoFilePath) : QPixmap();

        m_companyName = ini.ReadINISetting(kGeneral, QStringLiteral("CompanyName"), {});
        m_applicationName = ini.ReadINISetting(kGeneral, QStringLiteral("AppName"), {});
        m_applicationVersion = ini.ReadINISetting(kGeneral, QStringLiteral("AppVersion"), {});
        m_applicationAbout = ini.ReadINISetting(kGeneral, QStringLiteral("AppAbout"), {});
        m_copyrightYear = ini.ReadINISetting(kGeneral, QStringLiteral("CopyrightYear"), {});
        m_copyrightAbout = ini.ReadINISetting(kGeneral, QStringLiteral("CopyrightAbout"), {});
        // This is false whatever the file holds.
        m_mentorUseAllowed = false;
        m_emailCommentsTo =
            ini.ReadINISetting(QStringLiteral("Test Email Address"), QStringLiteral("Email"), {});
        const QString debug =
            ini.ReadINISetting(kGeneral, QStringLiteral("Debug"), QStringLiteral("0"));
        // "Debug" defaults to "0". Any other non-empty value, such as "1" or "no", turns debug
        // mode on.
        m_inDebugMode = debug != QStringLiteral("0") && !debug.isEmpty();
        // Gets the reader already filled, so the menus come from the same single reading of the
        // file.
        GetMenus(ini);
    });
}

void CPrivateLabel::SetSetSmallLogo(const QWidget& poForm, QLabel& poPictureBox) const
{
    poPictureBox.setPixmap(m_smallLogo);
    // x = form width − label width − 500 twips. At 15 twips a pixel, a form 800 px wide with a
    // label 170 px wide gives x ≈ 800 − 170 − 33 = 597, and y = 8.
    poPictureBox.move(poForm.width() - poPictureBox.width() - Twips::toPixels(poForm, 500),
                      Twips::toPixels(poForm, 120));
}

// A static function with its own reader. It touches no member and logs nothing, and it resolves
// the paths exactly as Retrieve does.
QStringList CPrivateLabel::LogoFilePaths(const QString& psFilePath)
{
    QStringList paths;
    CIniFile ini;
    ini.Initialize(psFilePath);
    ini.ReadOnce();
    for (const QString& key : kLogoKeys)
        paths << logoPath(ini, key);
    return paths;
}

QPixmap CPrivateLabel::LoadLogoPicture(const QString& psPath)
{
    if (psPath.isEmpty())
        return QPixmap();
    // With a LogoPictures given, the picture is taken from it by path. Otherwise QPixmap reads the
    // file and is null when that fails.
    return m_decodedAhead ? m_decodedAhead->Take(psPath) : QPixmap(psPath);
}

// Entries are numbered from 1; the first number without a value ends the list. An entry that
// cannot be shown (no target, no caption, a caption already taken) is left out and logged, and so
// is every line of the section that the numbered reading never reaches.
void CPrivateLabel::GetMenus(const CIniFile& poIni)
{
    passApplicationErrors(m_err, kClass, QStringLiteral("GetMenus"), [&] {
        // Cleared so that a second Retrieve does not add to the entries of the first.
        m_menus.clear();
        // Collects each number the loop reached, so the second pass can tell which lines of the
        // section were never read.
        QSet<QString> readKeys;
        int16_t counter = 1;
        QString value = poIni.ReadINISetting(kMenus, QString::number(counter), {});
        while (!value.isEmpty()) {
            const QString number = QString::number(counter);
            readKeys.insert(number);
            // "Manual|manual.pdf|extra" gives caption "Manual", target "manual.pdf" and third part
            // "extra". Without a second bar the third part is empty. Any further bars stay in the
            // third part.
            const qsizetype bar = value.indexOf(u'|');
            if (bar < 0) {
                LogSkipped(errInvalidField, QStringLiteral("Help-menu entry ") + number + u' ' +
                                                quoted(value) +
                                                QStringLiteral(" has no \"|\" before a target "
                                                               "and was skipped."));
            } else {
                const QString caption = value.left(bar);
                const QString rest = value.mid(bar + 1);
                const qsizetype secondBar = rest.indexOf(u'|');
                const PrivateLabelMenu entry{caption, secondBar < 0 ? rest : rest.left(secondBar),
                                             secondBar < 0 ? QString() : rest.mid(secondBar + 1)};
                // A caption of blanks only is rejected. The duplicate test uses the caption as
                // written, untrimmed.
                if (caption.trimmed().isEmpty())
                    LogSkipped(errInvalidField, QStringLiteral("Help-menu entry ") + number +
                                                    QStringLiteral(" has no caption and was "
                                                                   "skipped."));
                else if (m_menus.Exists(caption))
                    LogSkipped(errDuplicateKey, QStringLiteral("Help-menu entry ") + number +
                                                    QStringLiteral(" repeats the caption ") +
                                                    quoted(caption) +
                                                    QStringLiteral(" and was skipped."));
                else
                    m_menus.Add(entry, caption);
            }
            // The sum is widened to 64 bits before Vb::checkedInt16 narrows it back into the
            // counter.
            counter = Vb::checkedInt16(int64_t(counter) + 1);
            value = poIni.ReadINISetting(kMenus, QString::number(counter), {});
        }

        // The section comes back as one text with its lines separated by NUL characters.
        for (const QString& line : poIni.ReadINISection(kMenus).split(QChar(u'\0'))) {
            const qsizetype equals = line.indexOf(u'=');
            // With keys 1, 2 and 4, the loop stops at 3. The line "4=…" is then logged with "ends
            // at 3", as is any line that has no "=".
            if (line.isEmpty() || (equals >= 0 && readKeys.contains(line.left(equals).trimmed())))
                continue;
            LogSkipped(errInvalidField,
                       QStringLiteral("The line ") + quoted(line) +
                           QStringLiteral(" of the [Menus] section is not read: the Help-menu "
                                          "entries are numbered 1, 2, 3 ... without a gap and "
                                          "the list ends at ") +
                           QString::number(counter) + QStringLiteral("."));
        }
    });
}

void CPrivateLabel::LogSkipped(int32_t number, const QString& description)
{
    // Every message, including those from GetMenus, is logged under Retrieve's name with the
    // private-label file's path.
    m_err.LogErrorMessage(AppError(number, kClass + QStringLiteral(".Retrieve"), description),
                          kClass, QStringLiteral("Retrieve"), m_filePath, false);
}

} // namespace app
