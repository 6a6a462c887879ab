#pragma once

#include "CError.h"
#include "KeyedList.h"
#include "PrivateLabelMenu.h"

#include <QPixmap>
#include <QString>
#include <cstdint>

class QLabel;
class QWidget;

namespace app {

class CIniFile;
class LogoPictures;

// The branding of the firm that distributes the program, read once at start-up from the
// private-label file and kept for the run. The file only adds to the program: a missing file, a
// missing key or a bad Help-menu entry leaves the defaults (empty texts, no pictures, no entry),
// and each skipped entry is written to the daily log.
class CPrivateLabel {
public:
    // Logos that poDecodedAhead already decodes are taken from it, the others read from their
    // files.
    explicit CPrivateLabel(LogoPictures* poDecodedAhead = nullptr) : m_decodedAhead(poDecodedAhead)
    {
    }

    // The size of the about box's logo image, in twips.
    int16_t SmallLogoHeight() const { return 690; }
    int16_t SmallLogoWidth() const { return 2550; }
    QString LargeLogoFilePath() const { return m_largeLogoFilePath; }
    QPixmap LargeLogo() const { return m_largeLogo; }
    QString SmallLogoFilePath() const { return m_smallLogoFilePath; }
    QPixmap SmallLogo() const { return m_smallLogo; }
    QString PracticeLogoFilePath() const { return m_practiceLogoFilePath; }
    QPixmap PracticeLogo() const { return m_practiceLogo; }
    QString ObjReviewLogoFilePath() const { return m_objReviewLogoFilePath; }
    QPixmap ObjReviewLogo() const { return m_objReviewLogo; }
    QString CompanyName() const { return m_companyName; }
    QString ApplicationName() const { return m_applicationName; }
    QString ApplicationVersion() const { return m_applicationVersion; }
    QString ApplicationAbout() const { return m_applicationAbout; }
    QString CopyrightYear() const { return m_copyrightYear; }
    QString CopyrightAbout() const { return m_copyrightAbout; }
    QString EmailCommentsTo() const { return m_emailCommentsTo; }
    // The Help-menu entries in the order of their numbers, by position from 1 or by caption.
    const KeyedList<PrivateLabelMenu>& Menus() const { return m_menus; }
    // Mentoring is never offered under this branding.
    bool MentorUseAllowed() const { return m_mentorUseAllowed; }
    bool InDebugMode() const { return m_inDebugMode; }

    // Reads the whole file. With logos disabled the logo paths are still read, but no picture is
    // loaded.
    void Retrieve(const QString& psFilePath, bool pbLogosDisabled);
    // Shows the small logo in poPictureBox, a control of poForm, at the form's top right corner:
    // 120 twips from the top, its right edge 500 twips from the form's.
    void SetSetSmallLogo(const QWidget& poForm, QLabel& poPictureBox) const;
    // The four logo paths of the file as Retrieve reads them (large, small, practice, objective
    // review), for decoding them ahead; empty ones for a missing file or key.
    static QStringList LogoFilePaths(const QString& psFilePath);

private:
    QPixmap LoadLogoPicture(const QString& psPath);
    void GetMenus(const CIniFile& poIni);
    void LogSkipped(int32_t number, const QString& description);

    QString m_largeLogoFilePath;
    QPixmap m_largeLogo;
    QString m_smallLogoFilePath;
    QPixmap m_smallLogo;
    QString m_practiceLogoFilePath;
    QPixmap m_practiceLogo;
    QString m_objReviewLogoFilePath;
    QPixmap m_objReviewLogo;
    QString m_companyName;
    QString m_applicationName;
    QString m_applicationVersion;
    QString m_applicationAbout;
    QString m_copyrightYear;
    QString m_copyrightAbout;
    QString m_emailCommentsTo;
    KeyedList<PrivateLabelMenu> m_menus;
    bool m_mentorUseAllowed = false;
    bool m_inDebugMode = false;
    QString m_filePath;
    LogoPictures* m_decodedAhead = nullptr;
    CError m_err;
};

} // namespace app
