#pragma once

#include "ConnectControlDriver.h"
#include "ListControlDriver.h"
#include "TreeControlDriver.h"

#include "DunmereControl.h"
#include "QuestionControl.h"
#include "TheDControl.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

// The right answers to the interactive questions of the shipped Administration sample, given in
// the candidate's copy of each control with the mouse and keys, as a candidate gives them.
namespace SampleRightAnswers {

// A press at a pixel of a hot-spot picture, inside its one-pixel border.
inline void clickPicture(QuestionControl& control, QPoint pixel)
{
    QTest::mouseClick(control.findChild<QLabel*>(QStringLiteral("Picture1")), Qt::LeftButton, {},
                      pixel + QPoint(1, 1));
}

// Question 46: the drive with the amber LED.
inline void hotSpot(QuestionControl& control)
{
    clickPicture(control, {140, 158});
}

// Question 55: the unused port and the switch of the other fabric.
inline void multipleHotSpot(QuestionControl& control)
{
    clickPicture(control, {470, 91});
    clickPicture(control, {410, 192});
}

// Question 47: each host to its storage over its protocol.
inline void dragAndConnect(QuestionControl& control)
{
    ConnectControlDriver d(static_cast<TheDControl&>(control));
    d.connect("DB01", "Fibre Channel", "Block array");
    d.connect("APP01", "iSCSI", "Block array");
    d.connect("WEB01", "NFS", "NAS filer");
}

// Question 48: each item under its type of storage.
inline void tree(QuestionControl& control)
{
    TreeControlDriver d(static_cast<DunmereControl&>(control));
    d.hang("iSCSI LUN", "Storage types~Block storage");
    d.hang("Fibre Channel LUN", "Storage types~Block storage");
    d.hang("NFS export", "Storage types~File storage");
    d.hang("SMB share", "Storage types~File storage");
    d.hang("Bucket", "Storage types~Object storage");
}

// Drags the numbered picture of the list onto the numbered spot.
inline void placePicture(QuestionControl& control, int item, int spot)
{
    auto* list = control.findChild<QListWidget*>(QStringLiteral("ListView1"));
    QTest::mousePress(list->viewport(), Qt::LeftButton, {},
                      list->visualItemRect(list->item(item - 1)).center());
    auto* target =
        control.findChild<QLabel*>(QStringLiteral("ctlATVMarlix1") + QString::number(spot));
    QTest::mouseMove(target, QPoint(3, 3));
    QTest::mouseRelease(target, Qt::LeftButton, {}, QPoint(3, 3));
}

// Question 49: each drive type on its workload.
inline void selectAndPlace(QuestionControl& control)
{
    placePicture(control, 1, 1);
    placePicture(control, 3, 2);
    placePicture(control, 4, 3);
}

inline void moveIn(QuestionControl& control, const QStringList& texts)
{
    ListControlDriver d(control);
    for (const QString& text : texts)
        d.move("List2", text, "btnMoveIn");
}

// Question 50: the steps that bring a new LUN to host DB02, in order.
inline void buildList(QuestionControl& control)
{
    moveIn(control, {"Rescan the disks on DB02", "Create the LUN in a storage pool",
                     "Zone the host port with the array ports",
                     "Add the LUN to the initiator group of DB02"});
}

// Question 51: the steps of a drive replacement, in their right order.
inline const QStringList kReorderSteps = {
    "Identify the failed drive from the fault LED and the event log",
    "Remove the failed drive from its bay", "Insert the replacement drive in the same bay",
    "Wait for the rebuild onto the new drive to finish",
    "Confirm that the RAID set reports healthy"};

// Question 51: the steps put in order with "Up".
inline void reorderList(QuestionControl& control)
{
    ListControlDriver d(control);
    for (int place = 0; place < kReorderSteps.size(); ++place) {
        d.pick("List1", kReorderSteps[place]);
        while (d.list("List1").selectedPosition() > place)
            d.press("btnMoveUp");
    }
}

// Question 52: the steps that restore a file from a snapshot.
inline void buildAndReorder(QuestionControl& control)
{
    moveIn(control, {"Find the latest snapshot taken before the file was overwritten",
                     "Browse that snapshot to the file", "Copy the file back to the share",
                     "Ask the user to check the restored file"});
}

// Question 53: the volume's dialog set on both tabs, then Apply.
inline void console(QuestionControl& control)
{
    const auto child = [&](const char* name) {
        return control.findChild<QWidget*>(QString::fromLatin1(name));
    };
    QTest::mouseClick(child("txtVolumeName"), Qt::LeftButton);
    static_cast<QComboBox*>(child("cboProvisioning"))->setCurrentIndex(1);
    static_cast<QCheckBox*>(child("chkDeduplication"))->setChecked(true);
    QTest::mouseClick(child("Tab2"), Qt::LeftButton);
    static_cast<QCheckBox*>(child("chkScheduled"))->setChecked(true);
    static_cast<QComboBox*>(child("cboFrequency"))->setCurrentIndex(1);
    auto* retain = static_cast<QLineEdit*>(child("txtRetain"));
    retain->selectAll();
    QTest::keyClicks(retain, QStringLiteral("14"));
    for (QPushButton* apply : control.findChildren<QPushButton*>(QStringLiteral("ApplyButton")))
        if (apply->isVisible()) {
            QTest::mouseClick(apply, Qt::LeftButton);
            return;
        }
    ADD_FAILURE() << "no Apply button on screen";
}

inline const QString kCreateVolume =
    QStringLiteral("volume create vol_logs -pool pool1 -size 500GB -thin");
inline const QString kMapLun = QStringLiteral("lun map vol_logs -igroup ig_db01 -lun 3");

// Types the command at the console's prompt and enters it with the Enter key.
inline void enterCommand(QuestionControl& control, const QString& command)
{
    auto* console = control.findChild<QPlainTextEdit*>(QStringLiteral("Textbox1"));
    QTest::keyClicks(console, command);
    QTest::keyClick(console, Qt::Key_Return);
}

// Question 54: the volume created and mapped on the command line.
inline void commandLine(QuestionControl& control)
{
    enterCommand(control, kCreateVolume);
    enterCommand(control, kMapLun);
}

// Taking the answers back as the candidate does, until the control holds nothing he put in.

// Delete All from the menu of a shown marker; the confirmation that follows is the caller's to
// answer.
inline void deleteAllMarkers(QuestionControl& control)
{
    QLabel* marker = nullptr;
    for (QLabel* label : control.findChildren<QLabel*>())
        if (label->objectName().startsWith(u"Label2") && label->objectName() != u"Label20" &&
            label->isVisible())
            marker = label;
    ASSERT_NE(marker, nullptr);
    QTest::mouseClick(marker, Qt::RightButton, {}, marker->rect().center());
    auto* menu = control.findChild<QMenu*>(QStringLiteral("mnuPopupDelete"));
    ASSERT_TRUE(menu->isVisible());
    QAction* deleteAll = menu->findChild<QAction*>(QStringLiteral("mnuDeleteAll"));
    const QPoint entry = menu->actionGeometry(deleteAll).center();
    QTest::mouseMove(menu, entry);
    QTest::mouseClick(menu, Qt::LeftButton, {}, entry);
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

// Question 47: Delete on each relation's menu.
inline void takeBackDragAndConnect(QuestionControl& control)
{
    ConnectControlDriver d(static_cast<TheDControl&>(control));
    for (int k = 1; k <= 3; ++k)
        d.menu(k, "Delete");
}

// Question 48: each item hung on the tree removed again.
inline void takeBackTree(QuestionControl& control)
{
    TreeControlDriver d(static_cast<DunmereControl&>(control));
    for (const char* node :
         {"Block storage~iSCSI LUN", "Block storage~Fibre Channel LUN", "File storage~NFS export",
          "File storage~SMB share", "Object storage~Bucket"}) {
        d.clickNode(QStringLiteral("Storage types~") + QString::fromLatin1(node));
        d.press("cmdRemoveNode");
    }
}

// Question 49: Delete on the menu of every spot.
inline void takeBackSelectAndPlace(QuestionControl& control)
{
    for (int spot = 1;; ++spot) {
        auto* target =
            control.findChild<QLabel*>(QStringLiteral("ctlATVMarlix1") + QString::number(spot));
        if (!target)
            return;
        QTest::mouseClick(target, Qt::RightButton, {}, QPoint(3, 3));
        auto* menu = control.findChild<QMenu*>(QStringLiteral("Menu"));
        menu->findChild<QAction*>(QStringLiteral("Delete"))->trigger();
        menu->hide();
    }
}

// Questions 50 and 52: every answer item moved back with ">>".
inline void takeBackList(QuestionControl& control)
{
    ListControlDriver d(control);
    while (d.list("List1").count() > 0)
        d.move("List1", d.list("List1").text(0), "btnMoveOut");
}

} // namespace SampleRightAnswers
