// The test history lists the candidate's sessions from the tests' record files, by kind of test,
// and names a record file it cannot read.
#include "ScoreFixture.h"

#include "score/frmTestHistory.h"

#include <QLocale>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>

namespace {

class TestHistory : public ScoreReportTest {
protected:
    // Runs one scored session of content saved as name.
    void recordSession(const QString& name, QChar how)
    {
        startSession(scoredFixtureContent(), name);
        for (const QString id : {"a11", "a12", "a13", "a21", "a22", "a23", "a31", "a32", "a33",
                                 "b11", "b12", "b13", "b21", "b22", "b23", "b31", "b32", "b33"})
            answer(id, how);
        ASSERT_EQ(program.CurrentTest->EndTest(false, kProgramCallerMarker), enuSUCCESS);
        program.CurrentTest.reset();
    }

    // Opens the window and reads its tree (root, test, record texts indented by level) while it
    // is shown; an empty list when it never showed.
    QStringList shownTree()
    {
        QStringList lines;
        // A timer of the call's own, so that it dies with the call when no window showed.
        QTimer whileShown;
        whileShown.setSingleShot(true);
        QObject::connect(&whileShown, &QTimer::timeout, [&] {
            // The wait box lets events through before the window is shown.
            QWidget* window = windows->TestHistory->Window();
            if (!window || !window->isVisible()) {
                whileShown.start(0);
                return;
            }
            auto* tree = windows->TestHistory->Control<QTreeWidget>("treTestHistory");
            const std::function<void(QTreeWidgetItem*, int)> walk = [&](QTreeWidgetItem* item,
                                                                        int depth) {
                lines << QString(depth * 2, u' ') + item->text(0);
                for (int child = 0; child < item->childCount(); ++child)
                    walk(item->child(child), depth + 1);
            };
            for (int index = 0; index < tree->topLevelItemCount(); ++index)
                walk(tree->topLevelItem(index), 0);
            windows->TestHistory->Control<QPushButton>("btnClose")->click();
        });
        whileShown.start(0);
        windows->TestHistory->Display();
        return lines;
    }
};

TEST_F(TestHistory, ListsTheCandidatesSessionsByKindOfTest)
{
    recordSession("fixture.zuv", u'R');
    recordSession("fixture.zuv", u'W');
    recordSession("_demo fixture.zuv", u'R');
    // The start as the record keeps it; the score in the candidate's own digits.
    const QString all = QLocale::system().toString(100);
    const QString none = QLocale::system().toString(0);
    EXPECT_EQ(shownTree(), (QStringList{"Practice Tests", "  (FX-100) Session Fixture Test",
                                        "    3/14/2026 9:30:00 AM--" + all + "%--PASS--Study",
                                        "    3/14/2026 9:30:00 AM--" + none + "%--FAIL--Study",
                                        "Demo Tests", "  (FX-100) Session Fixture Test",
                                        "    3/14/2026 9:30:00 AM--" + all + "%--PASS--Study"}));
    EXPECT_TRUE(program.TestHistoryExists);
    EXPECT_TRUE(boxes.shown.empty()) << boxes.shown[0].prompt.toStdString();
}

TEST_F(TestHistory, NoSessionSaysSoAndShowsNoWindow)
{
    installTest(scoredFixtureContent(), "fixture.zuv");
    EXPECT_TRUE(shownTree().isEmpty());
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].prompt, "Test history not found.");
    EXPECT_EQ(boxes.shown[0].title, "Test Records");
    EXPECT_FALSE(program.TestHistoryExists);
}

TEST_F(TestHistory, ARecordFileThatCannotBeReadIsNamed)
{
    recordSession("fixture.zuv", u'R');
    startSession(scoredFixtureContent(), "broken.zuv");
    program.CurrentTest.reset();
    const QString records = folder.file("Tests/broken.zuv.tst");
    QFile::remove(records);
    QDir().mkpath(records);
    EXPECT_EQ(shownTree().size(), 3);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_TRUE(boxes.shown[0].prompt.contains("broken.zuv"))
        << boxes.shown[0].prompt.toStdString();
    EXPECT_NE(boxes.shown[0].prompt, "Test history not found.");
}

} // namespace
