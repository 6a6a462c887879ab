#include "shell/EditionSettings.h"
#include "shell/Program.h"
#include "shell/VersionInfo.h"

#include "QtMessageBox.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(app::VersionInfo::ProductName);
    QApplication::setApplicationVersion(app::VersionInfo::Version);

    QtMessageBox messageBox;
    Service<MessageBox>::install(messageBox);

    app::Program program(app::EditionSettings::FromBuild(),
                         QApplication::arguments().mid(1).join(u' '));
    program.Start();
    return QApplication::exec();
}
