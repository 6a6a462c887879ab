/*
 * Starts the program: the Qt application gets its name, version and icon, a Qt message box serves
 * as the MessageBox service, then Program starts and the event loop runs.
 */
#include "Program.h"
#include "shell/EditionSettings.h"
#include "shell/VersionInfo.h"

#include "ProgramFolder.h"
#include "QtMessageBox.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(app::VersionInfo::ProductName);
    QApplication::setApplicationVersion(app::VersionInfo::Version);
    // The program's icon stands on every window, the main window's children included.
    QApplication::setWindowIcon(
        QIcon(Service<ProgramFolder>::get().path() + QStringLiteral("/Images/splashlogo.png")));

    QtMessageBox messageBox;
    Service<MessageBox>::install(messageBox);

    // The arguments after the program's own path, joined by single blanks: "a" and "b c" arrive as
    // "a b c".
    app::Program program(app::EditionSettings::FromBuild(),
                         QApplication::arguments().mid(1).join(u' '));
    program.Start();
    return QApplication::exec();
}
