// The question window over the shipped sample test: an adaptive session and the study references.
#include "QuestionWindowSupport.h"

#include <QTextDocument>

namespace {

class SampleTestWindowTest : public QuestionWindowFixture {
protected:
    SampleTestWindowTest() { copyShipped(folder, kSampleTest); }

    void startSample(int16_t mode, int16_t displayMode, int16_t count)
    {
        startSession(mode, displayMode, timrText, true, kSampleTest,
                     QStringList{"1", "2", "3", "4", "5"}, count);
    }

    // The first study reference with a link of a question of the session, with the answer shown;
    // nullptr when none of ten questions has one.
    QLabel* firstReferenceLink()
    {
        for (int shown = 0; shown < 10; ++shown) {
            window->Display(true, true);
            for (auto* row : window->Window()->findChildren<QLabel*>()) {
                const QString tag = row->property("Tag").toString();
                if (row->isVisible() && row->objectName().startsWith(u"lblReference") &&
                    !tag.isEmpty() && !tag.startsWith(u"RP:"))
                    return row;
            }
            click(QStringLiteral("btnNext"));
        }
        return nullptr;
    }

    // Answers the shown question with its first row, or a typed entry.
    void answerSomething()
    {
        if (auto* option = control<QRadioButton>(QStringLiteral("optAnswer1")))
            option->click();
        else if (auto* check = control<QCheckBox>(QStringLiteral("chkAnswer1")))
            check->click();
        else
            QTest::keyClicks(control<QLineEdit>(QStringLiteral("txtAnswer")), QStringLiteral("x"));
    }
};

TEST_F(SampleTestWindowTest, AnAdaptiveTestCountsItsQuestionsAndWantsAnAnswer)
{
    startSample(tstAdaptive, ansrWhenComplete, 0);
    EXPECT_EQ(text("lblQuestionHeader"), "Question 1");
    EXPECT_EQ(text("lblMode"), "Adaptive Mode");
    EXPECT_FALSE(control<QWidget>(QStringLiteral("chkMark"))->isVisible());
    EXPECT_FALSE(control<QWidget>(QStringLiteral("btnPrevious"))->isVisible());
    EXPECT_EQ(control<QWidget>(QStringLiteral("btnNext"))->pos(),
              control<QWidget>(QStringLiteral("btnPrevious"))->pos());

    click(QStringLiteral("btnNext"));
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].prompt,
              "You must select at least 1 answer before proceeding to the next question.");
    EXPECT_EQ(boxes.shown[0].title, "Answer required");
    EXPECT_EQ(text("lblQuestionHeader"), "Question 1");

    answerSomething();
    click(QStringLiteral("btnNext"));
    EXPECT_EQ(text("lblQuestionHeader"), "Question 2");
}

TEST_F(SampleTestWindowTest, ReferencesFollowTheExplanationAndTheirLinksOpenAsAllowed)
{
    startSample(tstStudy, ansrWhenComplete, 10);
    QLabel* link = firstReferenceLink();
    ASSERT_NE(link, nullptr);
    EXPECT_TRUE(control<QWidget>(QStringLiteral("lblReferences"))->isVisible());
    const QString tag = link->property("Tag").toString();
    ASSERT_TRUE(tag.startsWith(u"http"));
    QTextDocument tip;
    tip.setHtml(link->toolTip());
    EXPECT_EQ(tip.toPlainText(), tag);
    QTest::mouseClick(link, Qt::LeftButton);
    ASSERT_EQ(shell.opened.size(), 1u);
    EXPECT_EQ(shell.opened[0].toString(), tag);
    EXPECT_TRUE(boxes.shown.empty());

    // The product row opens the reference-product window for its product.
    QStringList products;
    program->referenceProductDisplay = [&](const QString& id) { products << id; };
    window->Display(true, true);
    auto* product = control<QLabel>(QStringLiteral("lblReference2"));
    ASSERT_NE(product, nullptr);
    ASSERT_TRUE(product->property("Tag").toString().startsWith(u"RP:"));
    QTest::mouseClick(product, Qt::LeftButton);
    EXPECT_EQ(products, QStringList{product->property("Tag").toString().mid(3)});

    // A display without the answer takes the list away.
    window->Display(false, false);
    EXPECT_FALSE(control<QWidget>(QStringLiteral("lblReferences"))->isVisible());
    EXPECT_EQ(control<QLabel>(QStringLiteral("lblReference1")), nullptr);
}

// A study reference whose document in the Tests folder is gone, or whose page no program of the
// desktop opens, is told in one sentence naming it, and the question stays as it was.
TEST_F(SampleTestWindowTest, AReferenceLinkThatCannotBeOpenedIsToldInOneSentence)
{
    struct Case {
        const char* name;
        QByteArray target;
        bool desktopOpens;
        QString said;
    };
    const Case cases[] = {
        {"document gone from the Tests folder", "Tests\\Guides\\gone.pdf", true,
         "The document \"" + path("Tests/Guides/gone.pdf") + "\" is missing."},
        {"web page without a program to show it", "https://www.example.com/guide", false,
         "The link \"https://www.example.com/guide\" could not be opened: the desktop has no "
         "program that opens it."},
    };
    const QByteArray shipped = readFile(shippedFile(kSampleTest));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QByteArray content = shipped;
        for (const char* link : {"https://www.example.com/oskary/storage-access/episode-3",
                                 "https://www.example.com/vandrel/data-protection/snapshots",
                                 "https://www.example.com/aldermoor/nsa/labs/raid-rebuild"})
            content.replace(link, c.target);
        writeFile(path(kSampleTest), content);
        shell.takesRequests = c.desktopOpens;
        startSample(tstStudy, ansrWhenComplete, 10);
        QLabel* link = firstReferenceLink();
        ASSERT_NE(link, nullptr);
        const QString shown = window->ShownQuestionID();
        boxes.shown.clear();

        QTest::mouseClick(link, Qt::LeftButton);
        ASSERT_EQ(boxes.shown.size(), 1u);
        EXPECT_EQ(boxes.shown[0].prompt, c.said);
        EXPECT_EQ(boxes.shown[0].title, "Link not opened");
        EXPECT_EQ(window->ShownQuestionID(), shown);
        EXPECT_TRUE(window->AnswersShown());
    }
}

} // namespace
