#include "QtMessageBox.h"

#include "DialogDecorations.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>

namespace {

QMessageBox::StandardButtons buttonsFor(int code)
{
    switch (code & 0x0F) {
    case 1:
        return QMessageBox::Ok | QMessageBox::Cancel;
    case 2:
        return QMessageBox::Abort | QMessageBox::Retry | QMessageBox::Ignore;
    case 3:
        return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    case 4:
        return QMessageBox::Yes | QMessageBox::No;
    case 5:
        return QMessageBox::Retry | QMessageBox::Cancel;
    default:
        return QMessageBox::Ok;
    }
}

QMessageBox::Icon iconFor(int code)
{
    switch (code & 0x70) {
    case 16:
        return QMessageBox::Critical;
    case 32:
        return QMessageBox::Question;
    case 48:
        return QMessageBox::Warning;
    case 64:
        return QMessageBox::Information;
    default:
        return QMessageBox::NoIcon;
    }
}

// The answer of a box closed without a button: what its Escape key chooses.
int16_t closedResultFor(int code)
{
    switch (code & 0x0F) {
    case 1:
    case 3:
    case 5:
        return MessageBox::Cancel;
    case 2:
        return MessageBox::Abort;
    case 4:
        return MessageBox::No;
    default:
        return MessageBox::Ok;
    }
}

int16_t resultFor(int button)
{
    switch (button) {
    case QMessageBox::Cancel:
        return MessageBox::Cancel;
    case QMessageBox::Abort:
        return MessageBox::Abort;
    case QMessageBox::Retry:
        return MessageBox::Retry;
    case QMessageBox::Ignore:
        return MessageBox::Ignore;
    case QMessageBox::Yes:
        return MessageBox::Yes;
    case QMessageBox::No:
        return MessageBox::No;
    default:
        return MessageBox::Ok;
    }
}

} // namespace

int16_t QtMessageBox::Show(const QString& prompt, int16_t buttonsAndIcon, const QString& title)
{
    // The box stands over the active window, which may unload while the box is open (the
    // count-down closes the go-to dialog): the box then goes with it, and counts as closed.
    const QPointer<QMessageBox> box =
        new QMessageBox(iconFor(buttonsAndIcon), title, prompt, buttonsFor(buttonsAndIcon),
                        QApplication::activeWindow());
    box->setWindowFlags(DialogDecorations::Of(box->windowFlags()));
    // Prompts carry test names, links and file paths: shown as written, never as markup, and a
    // link in one never opens from the box.
    box->setTextFormat(Qt::PlainText);
    box->setTextInteractionFlags(Qt::TextSelectableByMouse);
    if (auto* text = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label")))
        text->setOpenExternalLinks(false);
    const int button = box->exec();
    if (!box)
        return closedResultFor(buttonsAndIcon);
    delete box.data();
    return resultFor(button);
}
