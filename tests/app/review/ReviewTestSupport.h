#pragma once

#include "MainWindowSupport.h"
#include "StandInProgram.h"

#include "launcher/frmKvOpen.h"
#include "launcher/frmKvTestOptions.h"
#include "question/frmQuestion.h"
#include "review/frmCaseStudy.h"
#include "review/frmExhibit.h"
#include "review/frmKvGoTo.h"
#include "review/frmQuestionList.h"
#include "shell/Form.h"

#include "engine/common/EngineTypes.h"
#include "engine/questions/CQuestion.h"
#include "engine/questions/CQuestions.h"
#include "engine/session/CTest.h"

#include "Clock.h"
#include "Service.h"
#include "TableArray.h"
#include "VbConvert.h"

#include <QCheckBox>
#include <QDirIterator>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>
#include <QTreeWidget>
#include <functional>

inline const QString kAdminTest = QStringLiteral("Storage Administration Practice.zuv");
inline const QString kUpgradeTest = QStringLiteral("Storage Security Upgrade Practice.zuv");

// The whole program on a program folder that holds the shipped tests, their pictures and the
// status pictures: sessions start from the test-options window as the candidate starts them, and
// the windows are reached as the program made them.
class ReviewFixture : public MainWindowFixtureFor<StandInProgram> {
protected:
    ReviewFixture()
    {
        for (const char* shipped : {"Images", "Tests"})
            copyShippedFolder(shipped);
    }

    // Puts every file of the shipped folder in its place in the program folder.
    void copyShippedFolder(const char* name)
    {
        QDirIterator files(shippedFile(QString::fromLatin1(name)), QDir::Files,
                           QDirIterator::Subdirectories);
        while (files.hasNext()) {
            const QString file = files.next();
            copyShipped(folder, file.mid(QStringLiteral(KV_SHIPPED_DATA_DIR "/").size()));
        }
    }

    ~ReviewFixture() override
    {
        program.reset();
        dropUnloadedWindows();
    }

    // Loads the test and presses the OK button of the mode's page in its options window.
    void startTest(const QString& file, int16_t mode)
    {
        if (!program)
            start();
        main().RetrieveTest(path(QStringLiteral("Tests/") + file), false);
        program->KvTestOptions()
            .Control<QPushButton>(QStringLiteral("btnStartTest%1").arg(mode))
            ->click();
        // The count-down is not part of these walks.
        timer()->stop();
    }

    // The count-down reaches zero at the next tick, which is fired as the timer fires it.
    void runOutOfTime()
    {
        const QDateTime now = Service<Clock>::get().now();
        test().setTimerStartTime(Vb::textForm(now.addSecs(-(test().TimerLength() * 60 + 1))));
        timer()->start();
        main().Timer1_Timer();
    }

    // A window of the program while it is loaded, else nullptr.
    template <class W> W* loaded(const char* name)
    {
        return dynamic_cast<W*>(app::Form::LoadedForm(QString::fromLatin1(name)));
    }
    app::frmQuestion* question() { return loaded<app::frmQuestion>("frmQuestion"); }
    app::frmQuestionList* list() { return loaded<app::frmQuestionList>("frmQuestionList"); }
    app::frmCaseStudy* caseStudy() { return loaded<app::frmCaseStudy>("frmCaseStudy"); }
    app::frmExhibit* exhibit() { return loaded<app::frmExhibit>("frmExhibit"); }
    bool showing(const app::Form* form) { return form && !form->Window()->isHidden(); }

    CTest& test() { return *program->CurrentTest; }
    CQuestions& questions() { return *test().Questions(); }

    template <class T> T* in(app::Form* form, const QString& name)
    {
        return form ? form->Control<T>(name) : nullptr;
    }
    void click(app::Form* form, const QString& name)
    {
        auto* button = in<QPushButton>(form, name);
        ASSERT_NE(button, nullptr) << name.toStdString();
        ASSERT_TRUE(button->isVisible() && button->isEnabled()) << name.toStdString();
        QTest::mouseClick(button, Qt::LeftButton);
    }

    // The Administration test chosen in the launcher, which opens its options.
    void chooseAdministrationTest()
    {
        auto& tree = *in<QTreeWidget>(&program->KvOpen(), QStringLiteral("treTestList"));
        const QList<QTreeWidgetItem*> nodes = tree.findItems(
            QStringLiteral("Administration"), Qt::MatchContains | Qt::MatchRecursive);
        ASSERT_FALSE(nodes.isEmpty());
        tree.setCurrentItem(nodes.first());
        click(&program->KvOpen(), QStringLiteral("btnOK"));
        ASSERT_TRUE(showing(&program->KvTestOptions()));
    }

    // The list's rows: for each, the number cell, or "" for a heading.
    QTableWidget& grid() { return *in<QTableWidget>(list(), QStringLiteral("grdQuestionList")); }
    QStringList listedNumbers()
    {
        QStringList numbers;
        for (int row = 0; row < grid().rowCount(); ++row)
            numbers << (grid().item(row, 2) ? grid().item(row, 2)->text() : QString());
        return numbers;
    }
    // Clicks a cell of the grid.
    void clickCell(int row, int column)
    {
        QTableWidget& table = grid();
        table.scrollToItem(table.item(row, column) ? table.item(row, column) : table.item(row, 3));
        const QRect cell = table.visualRect(table.model()->index(row, column));
        QTest::mouseClick(table.viewport(), Qt::LeftButton, {}, cell.center());
    }
    int rowOfNumber(int number)
    {
        return int(listedNumbers().indexOf(QString::number(number) + u'.'));
    }
    QString legend(int index)
    {
        return in<QLabel>(list(), QStringLiteral("lblLegendNumber%1").arg(index))->text();
    }

    // Answers the shown question with its first choice, when it is of a kind the window answers.
    bool answerShown()
    {
        if (auto* option = in<QRadioButton>(question(), QStringLiteral("optAnswer1"))) {
            option->click();
            return true;
        }
        if (auto* check = in<QCheckBox>(question(), QStringLiteral("chkAnswer1"))) {
            check->click();
            return true;
        }
        auto* blank = in<QLineEdit>(question(), QStringLiteral("txtAnswer"));
        if (blank && blank->isVisible()) {
            QTest::keyClicks(blank, QStringLiteral("x"));
            return true;
        }
        return false;
    }

    // Ends the test from the list, which asks first, and gives the number of questions scored.
    int scoreFromList()
    {
        click(list(), QStringLiteral("btnEndTest"));
        EXPECT_TRUE(test().TestOver());
        TableArray score;
        QVariant percent;
        test().GetScoreByTest(score, percent);
        return score(5, 1).toInt();
    }
};
