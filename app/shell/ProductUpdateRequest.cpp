#include "ProductUpdateRequest.h"

#include "EditionSettings.h"
#include "LinkPolicy.h"
#include "Module1.h"
#include "RunningProgram.h"
#include "VersionInfo.h"

#include "MessageBox.h"
#include "PathTrouble.h"
#include "ProgramFolder.h"
#include "TableArray.h"
#include "Trap.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace app {
namespace {

const QString kClass = QStringLiteral("frmMain");

QString escaped(const QString& text)
{
    return text.toHtmlEscaped();
}

// An https address with a host, as the link rules read it.
QUrl httpsPage(const QString& target)
{
    const LinkPolicy::Decision decision =
        LinkPolicy::Check(target, Service<ProgramFolder>::get().path());
    const QUrl& url = decision.url;
    return url.scheme().compare(QStringLiteral("https"), Qt::CaseInsensitive) == 0 ? url : QUrl();
}

// The folder for temporary files as the environment names it, also one that is not there: Qt's
// own answer is then empty, and would turn the page's path into one in the root folder.
QString temporaryFolder()
{
    const QString named = qEnvironmentVariable("TMPDIR");
    return named.isEmpty() ? QDir::tempPath() : QDir::cleanPath(named);
}

} // namespace

ProductUpdateRequest::ProductUpdateRequest(RunningProgram& program) : m_program(program) {}

ProductUpdateRequest::~ProductUpdateRequest()
{
    for (const QString& page : std::as_const(m_pages))
        QFile::remove(page);
}

bool ProductUpdateRequest::IsUpdateCaption(const QString& psCaption, const QStringList& poPhrases)
{
    const QString caption = QString(psCaption).remove(u'&').toLower();
    for (const QString& phrase : poPhrases)
        if (!phrase.isEmpty() && caption.contains(phrase))
            return true;
    return false;
}

bool ProductUpdateRequest::IsOffered(const PrivateLabelMenu& poEntry)
{
    // An entry whose caption names no update stays in the menu and sends nothing when chosen.
    return poEntry.extra.trimmed().isEmpty() || !httpsPage(poEntry.target).isEmpty();
}

ProductUpdateRequest::Fields ProductUpdateRequest::RequestFields(const EditionSettings& poEdition,
                                                                 const TableArray& poTestList,
                                                                 const QString& psAppExe)
{
    const QStringList version = VersionInfo::Version.split(u'.');
    const auto part = [&](int index) { return QString::number(version.value(index).toInt()); };
    Fields fields = {
        {QStringLiteral("AccessKey"), poEdition.UpdateAccessKey.reveal()},
        {QStringLiteral("AppTitle"), VersionInfo::ProductName},
        {QStringLiteral("AppExe"), psAppExe},
        {QStringLiteral("AppVerMajor"), part(0)},
        {QStringLiteral("AppVerMinor"), part(1)},
        {QStringLiteral("AppVerRevision"), part(2)},
    };
    const int rows = poTestList.upperBound(2);
    if (rows >= 1) {
        QStringList codes;
        for (int row = 1; row <= rows; ++row)
            codes << poTestList(2, row).toString();
        fields.emplace_back(QStringLiteral("VendorNums"), codes.join(u','));
    }
    return fields;
}

QString ProductUpdateRequest::FormPage(const QString& psCaption, const QUrl& poTarget,
                                       const Fields& poFields)
{
    QString inputs;
    for (const auto& [name, value] : poFields)
        inputs += QStringLiteral("<input type=\"hidden\" name=\"") + escaped(name) +
                  QStringLiteral("\" value=\"") + escaped(value) + QStringLiteral("\">\n");
    return QStringLiteral("<!DOCTYPE html>\n<html>\n<head>\n<meta charset=\"utf-8\">\n<title>") +
           escaped(QString(psCaption).remove(u'&')) +
           QStringLiteral("</title>\n</head>\n<body onload=\"document.forms[0].submit()\">\n"
                          "<form method=\"post\" action=\"") +
           escaped(poTarget.toString(QUrl::FullyEncoded)) +
           QStringLiteral("\" enctype=\"application/x-www-form-urlencoded\" "
                          "accept-charset=\"windows-1252\">\n") +
           inputs +
           QStringLiteral("<noscript><input type=\"submit\" value=\"Continue\"></noscript>\n"
                          "</form>\n</body>\n</html>\n");
}

void ProductUpdateRequest::Post(const QString& psCaption, const QString& psTarget,
                                const QString& psExtra)
{
    passApplicationErrors(m_err, kClass, QStringLiteral("PostProductUpdateRequest"), [&] {
        if (psExtra.trimmed().isEmpty() ||
            !IsUpdateCaption(psCaption, m_program.Edition().UpdatePhrases))
            return;
        const QUrl target = httpsPage(psTarget);
        if (target.isEmpty())
            return;
        const Fields fields =
            RequestFields(m_program.Edition(), m_program.TestListCache,
                          QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName());
        // The page posts in the Windows code page: a character outside it cannot be sent.
        QString body;
        for (const auto& [name, value] : fields)
            body += (body.isEmpty() ? QString() : QStringLiteral("&")) + name + u'=' + value;
        QByteArray bytes;
        Module1::StringToPostBytes(bytes, body, true);

        const QString page = NewPagePath();
        if (const FailedCall failed =
                WritePage(page, FormPage(psCaption, target, fields).toUtf8())) {
            // The cause is what the failed call answered; a failure nothing outside explains is
            // told without one.
            const QString cause = PathTrouble::CallCause(page, failed);
            Service<MessageBox>::get().Show(
                PathTrouble::Sentence(QStringLiteral("The update page"), page,
                                      cause.isEmpty() ? QStringLiteral("could not be written")
                                                      : cause),
                48, Module1::kLinkNotOpened);
            return;
        }
        m_pages << page;
        Module1::OpenOnDesktop(QUrl::fromLocalFile(page), QStringLiteral("The update page"),
                               LinkPolicy::ShownAddress(target), Module1::kLinkNotOpened);
    });
}

QString ProductUpdateRequest::NewPagePath()
{
    // The name is known before the page is made, so that a page that cannot be written is named.
    const QString pattern = temporaryFolder() + QStringLiteral("/kvtest-update-%1-%2.html");
    for (;;) {
        const QFileInfo page(pattern.arg(QCoreApplication::applicationPid()).arg(++m_pagesMade));
        if (!page.exists() && !page.isSymLink())
            return page.filePath();
    }
}

FailedCall ProductUpdateRequest::WritePage(const QString& psPath, const QByteArray& poHtml)
{
    // Made anew, never through a file or link another account put there, and readable by the
    // candidate alone from the start.
    QFile page(psPath);
    if (const FailedCall refused = FailedCall::Of(FailedCall::Step::Make, [&] {
            return page.open(QIODevice::WriteOnly | QIODevice::NewOnly,
                             QFile::ReadOwner | QFile::WriteOwner);
        }))
        return refused;
    const FailedCall cutShort = FailedCall::Of(FailedCall::Step::Write, [&] {
        return page.write(poHtml) == poHtml.size() && page.flush();
    });
    if (!cutShort)
        return {};
    // Part of a page holds the key but posts nothing. Closing it fails once more on what is left
    // to write, and the file itself would then refuse to remove it.
    page.close();
    QFile::remove(psPath);
    return cutShort;
}

} // namespace app
