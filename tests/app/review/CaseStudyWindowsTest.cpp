// The case-study and exhibit windows over the shipped case studies: the tabs, the sub-scenario
// options and texts, the "All" text, the exhibits and their scrolling, and how the windows
// follow the question window.
#include "ReviewTestSupport.h"

#include "engine/session/CCaseStudys.h"

#include <QImage>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScrollBar>
#include <QTabWidget>
#include <QTextBlock>
#include <QTextEdit>
#include <functional>
#include <utility>

namespace {

class CaseStudyWindows : public ReviewFixture {
protected:
    // The Administration test loaded and started, its case study CS1 shown as the question
    // window shows it: the session need not hold a question of it.
    void showAdministrationCaseStudy()
    {
        startTest(kAdminTest, tstStudy);
        program->questionCaseStudyID = [] { return QStringLiteral("CS1"); };
        program->CaseStudyDisplay();
        ASSERT_TRUE(showing(caseStudy()));
    }
    QWidget* activeChild() { return program->Main().Workspace()->activeSubWindow(); }
    QTabWidget& tabs(app::Form* form, const char* name)
    {
        return *in<QTabWidget>(form, QString::fromLatin1(name));
    }
    QStringList captions(QTabWidget& strip)
    {
        QStringList texts;
        for (int i = 0; i < strip.count(); ++i)
            texts << strip.tabText(i);
        return texts;
    }
    QRadioButton* option(int index)
    {
        return in<QRadioButton>(caseStudy(), QStringLiteral("optSubscenarioCtrl%1").arg(index));
    }
    QString text() { return in<QTextEdit>(caseStudy(), "rtxtText1")->toPlainText(); }
    // A caption as Qt draws it: "&&" is one "&", a single "&" marks the next letter and vanishes.
    static QString shownCaption(const QString& caption)
    {
        QString shown;
        for (qsizetype i = 0; i < caption.size(); ++i) {
            if (caption[i] == u'&' && ++i >= caption.size())
                break;
            shown += caption[i];
        }
        return shown;
    }
    void writePicture(const QString& name, int width, int height)
    {
        QImage image(width, height, QImage::Format_RGB32);
        image.fill(Qt::darkCyan);
        ASSERT_TRUE(image.save(path(name), "PNG"));
    }
};

TEST_F(CaseStudyWindows, ShowTheScenariosSubScenariosAndTheWholeCaseStudy)
{
    showAdministrationCaseStudy();
    app::frmCaseStudy& window = *caseStudy();
    EXPECT_EQ(window.Window()->windowTitle(), "Case Study: CS1");
    EXPECT_EQ(in<QTextEdit>(&window, "txtCaseDescription")->toPlainText(),
              "Harbourline Freight: two sites, one order database");
    QTabWidget& strip = tabs(&window, "tabstripCaseStudy");
    // A tab of the case study's XML that holds only a picture is no scenario.
    EXPECT_EQ(captions(strip), (QStringList{"Background", "Storage environment", "All  "}));
    EXPECT_EQ(window.LastTab(), 3);
    EXPECT_EQ(window.TopTab(), 1);
    EXPECT_TRUE(in<QPushButton>(&window, "btnExhibits")->isEnabled());
    EXPECT_FALSE(in<QPushButton>(&window, "btnCaseStudy")->isEnabled());

    // Two sub-scenarios: two options side by side, the first chosen and its text shown.
    ASSERT_NE(option(2), nullptr);
    EXPECT_EQ(option(1)->text(), "Company overview");
    EXPECT_EQ(option(2)->text(), "Business requirements");
    EXPECT_TRUE(option(1)->isVisible() && option(2)->isVisible());
    EXPECT_EQ(option(1)->width(), option(2)->width());
    EXPECT_EQ(option(1)->geometry().right() + 1, option(2)->x());
    EXPECT_TRUE(option(1)->isChecked());
    EXPECT_TRUE(text().startsWith(u"Harbourline Freight runs its head office"));
    option(2)->click();
    EXPECT_TRUE(text().startsWith(u"The order database DB01"));

    // One sub-scenario: its option hides, its text shows.
    strip.setCurrentIndex(1);
    EXPECT_EQ(window.TopTab(), 2);
    ASSERT_NE(option(1), nullptr);
    EXPECT_FALSE(option(1)->isVisible());
    EXPECT_EQ(option(2), nullptr);
    EXPECT_TRUE(text().startsWith(u"DB01 and APP01 each have two HBAs"));

    // Back on the first tab the sub-scenario chosen last is chosen again.
    strip.setCurrentIndex(0);
    EXPECT_TRUE(option(2)->isChecked());
    EXPECT_TRUE(text().startsWith(u"The order database DB01"));

    // All: each scenario's caption in bold; several sub-scenarios indented with their captions.
    strip.setCurrentIndex(2);
    EXPECT_EQ(window.TopTab(), 3);
    EXPECT_EQ(option(1), nullptr);
    const QString all = text();
    EXPECT_TRUE(all.startsWith(u"Background:\n\nCompany overview:\n\nHarbourline Freight"));
    EXPECT_TRUE(all.contains(u"Storage environment:\n\nDB01 and APP01"));
    QTextDocument& document = *in<QTextEdit>(&window, "rtxtText1")->document();
    const QTextBlock first = document.firstBlock();
    EXPECT_EQ(first.text(), "Background:");
    EXPECT_TRUE(first.charFormat().fontWeight() == QFont::Bold ||
                first.begin().fragment().charFormat().fontWeight() == QFont::Bold);
    EXPECT_EQ(first.blockFormat().leftMargin(), 0);
    const QTextBlock overview = document.findBlock(int(all.indexOf(u"Company overview:")));
    EXPECT_GT(overview.blockFormat().leftMargin(), 0);
    const QTextBlock environment = document.findBlock(int(all.indexOf(u"DB01 and APP01")));
    EXPECT_EQ(environment.blockFormat().leftMargin(), 0);
    EXPECT_TRUE(boxes.shown.empty());
}

// Captions from the test file keep every "&": none of them is a shortcut mark, and the scenario or
// exhibit behind a tab is still the one its caption names.
TEST_F(CaseStudyWindows, CaptionsFromTheTestShowTheirAmpersands)
{
    QByteArray content = readFile(path(QStringLiteral("Tests/") + kAdminTest));
    for (const auto& [from, to] :
         {std::pair{"tabdescription=\"Background\"", "tabdescription=\"Sites &amp; people\""},
          std::pair{"optiondescription=\"Company overview\"",
                    "optiondescription=\"Company &amp; overview\""},
          std::pair{"tabdescription=\"Site layout\"", "tabdescription=\"Site &amp; layout\""}}) {
        ASSERT_TRUE(content.contains(from)) << from;
        content.replace(from, to);
    }
    writeFile(path(QStringLiteral("Tests/") + kAdminTest), content);
    showAdministrationCaseStudy();
    click(caseStudy(), "btnExhibits");
    ASSERT_TRUE(showing(exhibit()));

    QTabWidget& scenarios = tabs(caseStudy(), "tabstripCaseStudy");
    QTabWidget& exhibits = tabs(exhibit(), "tabstripExhibit");
    struct Case {
        const char* where;
        std::function<QString()> caption;
        const char* shown;
    };
    const Case cases[] = {
        {"scenario tab", [&] { return scenarios.tabText(0); }, "Sites & people"},
        {"sub-scenario option", [&] { return option(1)->text(); }, "Company & overview"},
        {"exhibit tab", [&] { return exhibits.tabText(1); }, "Site & layout"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        EXPECT_EQ(shownCaption(c.caption()), QString::fromUtf8(c.shown));
    }

    // Chosen again, each tab still finds what it names.
    scenarios.setCurrentIndex(1);
    scenarios.setCurrentIndex(0);
    EXPECT_TRUE(text().startsWith(u"Harbourline Freight runs its head office"));
    exhibits.setCurrentIndex(1);
    EXPECT_EQ(exhibit()->TopTab(), 2);
    EXPECT_EQ(in<QLabel>(exhibit(), "picChild")->pixmap().size(),
              QImage(path(QStringLiteral("Tests/StorageAdmin/cs-site-layout.png"))).size());
    EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(CaseStudyWindows, ShowTheExhibitsAndScrollAnyPictureToItsEnd)
{
    // The first exhibit is 40,000 pixels wide; the second names a file outside the Tests folder.
    writePicture(QStringLiteral("Tests/StorageAdmin/cs-san-today.png"), 40000, 30);
    writePicture(QStringLiteral("outside.png"), 64, 64);
    QByteArray content = readFile(path(QStringLiteral("Tests/") + kAdminTest));
    content.replace("cs-site-layout.png", "../../outside.png");
    writeFile(path(QStringLiteral("Tests/") + kAdminTest), content);
    showAdministrationCaseStudy();

    click(caseStudy(), "btnExhibits");
    ASSERT_TRUE(showing(exhibit()));
    app::frmExhibit& window = *exhibit();
    EXPECT_EQ(window.Window()->windowTitle(), "Exhibits for Case Study: CS1");
    EXPECT_EQ(window.LastTab(), 2);
    QTabWidget& strip = tabs(&window, "tabstripExhibit");
    EXPECT_EQ(captions(strip).size(), 2);

    auto* picture = in<QLabel>(&window, "picChild");
    auto* viewport = in<QWidget>(&window, "picParent");
    auto* horizontal = in<QScrollBar>(&window, "HScroll1");
    auto* vertical = in<QScrollBar>(&window, "VScroll1");
    EXPECT_EQ(picture->pixmap().width(), 40000);
    EXPECT_TRUE(horizontal->isVisible());
    EXPECT_FALSE(vertical->isVisible());
    EXPECT_FALSE(in<QWidget>(&window, "picMask")->isVisible());
    EXPECT_EQ(horizontal->maximum(), 32767);
    EXPECT_EQ(horizontal->singleStep(), 100);
    horizontal->setValue(horizontal->maximum());
    // At the end the picture's right edge stands in view, with the margin of 1000 twips beyond.
    const int edge = picture->x() + picture->width();
    const int margin = Twips::toPixels(*viewport, 1000);
    EXPECT_LE(edge, viewport->width());
    EXPECT_GE(edge, viewport->width() - margin - 2);
    horizontal->setValue(100);
    EXPECT_LT(picture->x(), 0);

    // The picture named outside the Tests folder shows the missing picture instead.
    strip.setCurrentIndex(1);
    EXPECT_EQ(window.TopTab(), 2);
    const QImage missing(path(QStringLiteral("Images/missing.gif")));
    EXPECT_EQ(picture->pixmap().size(), missing.size());
    EXPECT_EQ(picture->pos(), QPoint(0, 0));
    EXPECT_EQ(horizontal->value(), 0);

    // The buttons lead back to the case study and to the question.
    click(&window, "btnCaseStudy");
    EXPECT_EQ(activeChild(), caseStudy()->Window());
    EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(CaseStudyWindows, FollowTheQuestionWindowIntoAndOutOfTheCaseStudy)
{
    startTest(kUpgradeTest, tstStudy);
    EXPECT_EQ(caseStudy(), nullptr);
    EXPECT_FALSE(in<QPushButton>(question(), "btnCaseStudy")->isVisible());
    // Next to the end of the first section, then on into the case study from the list.
    for (int guard = 0; guard < 20 && showing(question()); ++guard)
        click(question(), "btnNext");
    ASSERT_TRUE(showing(list()));
    EXPECT_EQ(caseStudy(), nullptr);
    click(list(), "btnNextCase");
    ASSERT_TRUE(showing(caseStudy()));
    EXPECT_EQ(caseStudy()->CaseStudyID(), "CS1");
    EXPECT_EQ(captions(tabs(caseStudy(), "tabstripCaseStudy")),
              (QStringList{"Background", "Environment", "All  "}));
    // No exhibit: no way to the exhibit window.
    EXPECT_FALSE(in<QPushButton>(caseStudy(), "btnExhibits")->isEnabled());

    // The next question of the same case study keeps the window as it is.
    QWidget* shown = caseStudy()->Window();
    tabs(caseStudy(), "tabstripCaseStudy").setCurrentIndex(1);
    click(question(), "btnNext");
    ASSERT_TRUE(showing(question()));
    EXPECT_EQ(caseStudy()->Window(), shown);
    EXPECT_EQ(caseStudy()->TopTab(), 2);

    // The question's Case Study button brings it back to the front, and its Question button
    // gives the question window the focus.
    click(caseStudy(), "btnQuestion");
    EXPECT_EQ(activeChild(), question()->Window());
    click(question(), "btnCaseStudy");
    EXPECT_EQ(activeChild(), caseStudy()->Window());

    // The question list closes it.
    main().NavigateQuestionList();
    EXPECT_EQ(caseStudy(), nullptr);
    EXPECT_TRUE(boxes.shown.empty());
}

} // namespace
