/*
 * Builds the main menu bar from a constant table in a single pass. Each entry becomes a menu,
 * command or separator under the menu it names, and menus made so far are kept in a hash by name.
 * Every action gets the entry's name as object name, so later code can find each entry by that
 * name.
 */
#include "MainMenuTree.h"

#include <QAction>
#include <QHash>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

namespace app::MainMenuTree {
namespace {

// Order matters: a menu must come before every entry that names it as parent, since Build looks
// parents up only among menus already made. Commands and separators must name a parent, because ""
// gives no menu for them. Order within a menu is display order.
constexpr Entry kEntries[] = {
    {"mnuTest", Kind::Menu, "", "&Test", true, false},
    {"mnuOpen", Kind::Command, "mnuTest", "&Start New Test", true, false},
    {"mnuScore", Kind::Command, "mnuTest", "&Score Test", true, false},
    {"mnuPrint", Kind::Command, "mnuTest", "&Print...", true, false},
    {"mnuSep2", Kind::Separator, "mnuTest", "-", true, false},
    {"mnuLogoff", Kind::Command, "mnuTest", "&Logoff", false, false},
    {"mnuExit", Kind::Command, "mnuTest", "E&xit", true, false},
    {"mnuEdit", Kind::Menu, "", "E&dit", false, false},
    {"mnuCopyCell", Kind::Command, "mnuEdit", "&Copy Cell", true, false},
    {"mnuNavigation", Kind::Menu, "", "&Navigation", true, false},
    {"mnuPrevious", Kind::Command, "mnuNavigation", "&Previous", true, false},
    {"mnuNext", Kind::Command, "mnuNavigation", "&Next", true, false},
    {"mnuGoTo", Kind::Command, "mnuNavigation", "&Go To...", false, false},
    {"mnuQuestionList", Kind::Command, "mnuNavigation", "Display Question &List", false, false},
    {"mnuAnswer", Kind::Command, "mnuNavigation", "Display &Answer", true, false},
    {"mnuSort", Kind::Menu, "mnuNavigation", "&Sort", false, false},
    {"mnuSortQuestions", Kind::Command, "mnuSort", "by Questions", true, true},
    {"mnuSortObjectives", Kind::Command, "mnuSort", "by Objectives", true, true},
    {"mnuReviewMarked", Kind::Command, "mnuNavigation", "&Review Marked Questions", true, false},
    {"mnuOptions", Kind::Menu, "", "Option&s", false, false},
    {"mnuTestOptions", Kind::Command, "mnuOptions", "&Test Options...", true, false},
    {"mnuUserProfile", Kind::Command, "mnuOptions", "&User Profile...", false, false},
    {"mnuHelp", Kind::Menu, "", "&Help", true, false},
    {"mnuContents", Kind::Command, "mnuHelp", "&Contents...", true, false},
    {"mnuSep3", Kind::Separator, "mnuHelp", "-", true, false},
    // Its caption names the branding firm and comes from the private-label file at load.
    {"mnuAbout", Kind::Command, "mnuHelp", "", true, false},
    {"mnuAboutTest", Kind::Command, "mnuHelp", "About Current &Test", false, false},
    // The private-label entries mnuPrivateLabel1, 2 ... are made at load and stand here.
    {"mnuSep4", Kind::Separator, "mnuHelp", "-", false, false},
    {"mnuMsgBoardPolicy", Kind::Command, "mnuHelp", "&Tolvane Message Board and Chat Room Policy",
     false, false},
};

} // namespace

std::span<const Entry> Entries()
{
    return kEntries;
}

void Build(QMainWindow& poWindow)
{
    QMenuBar* bar = poWindow.menuBar();
    QHash<QString, QMenu*> menus;
    for (const Entry& entry : kEntries) {
        const QString name = QString::fromLatin1(entry.name);
        const QString caption = QString::fromLatin1(entry.caption);
        // A missing or empty parent name yields nullptr, which for a Menu entry means a title on
        // the menu bar.
        QMenu* parent = menus.value(QString::fromLatin1(entry.parent));
        QAction* action = nullptr;
        switch (entry.kind) {
        case Kind::Menu: {
            // A submenu is owned by its parent menu and a title by the bar, so each is destroyed
            // with its owner.
            auto* menu = new QMenu(caption, parent ? static_cast<QWidget*>(parent) : bar);
            menus.insert(name, menu);
            action = parent ? parent->addMenu(menu) : bar->addMenu(menu);
            break;
        }
        case Kind::Command:
            action = parent->addAction(caption);
            break;
        case Kind::Separator:
            action = parent->addSeparator();
            break;
        }
        // For a menu this names the action addMenu returned, so hiding it by name hides the whole
        // submenu.
        action->setObjectName(name);
        action->setVisible(entry.shownAtStart);
        action->setCheckable(entry.checkable);
    }
}

} // namespace app::MainMenuTree
