#include "ProductUpdateRequest.h"

#include "EditionSettings.h"
#include "LinkPolicy.h"
#include "Module1.h"
#include "RunningProgram.h"
#include "VersionInfo.h"

#include "ProgramFolder.h"
#include "TableArray.h"
#include "Trap.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTemporaryFile>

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

} // namespace

ProductUpdateRequest::ProductUpdateRequest(RunningProgram& program) : m_program(program) {}

ProductUpdateRequest::~ProductUpdateRequest() = default;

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

        if (!m_pages)
            m_pages = std::make_unique<QTemporaryDir>();
        if (!m_pages->isValid())
            RuntimeError::raise(RuntimeError::PathFileAccess);
        QTemporaryFile page(m_pages->filePath(QStringLiteral("update-XXXXXX.html")));
        page.setAutoRemove(false);
        if (!page.open() || page.write(FormPage(psCaption, target, fields).toUtf8()) < 0 ||
            !page.flush())
            RuntimeError::raise(RuntimeError::PathFileAccess);
        page.close();
        page.setPermissions(QFile::ReadOwner | QFile::WriteOwner);
        Module1::OpenOnDesktop(QUrl::fromLocalFile(page.fileName()),
                               QStringLiteral("The update page"), LinkPolicy::ShownAddress(target),
                               Module1::kLinkNotOpened);
    });
}

} // namespace app
