// The reference-product window as a candidate reaches it: from a product row of a question's
// references in a study session of the shipped sample test.
#include "QuestionWindowSupport.h"

#include "launcher/frmKvTestOptions.h"
#include "score/ScoreWindows.h"
#include "score/frmReferenceProduct.h"

#include "engine/history/CReferenceProduct.h"
#include "engine/history/CReferenceProducts.h"

#include "RandomSource.h"

#include "CentredOn.h"

#include <QApplication>
#include <QKeySequence>
#include <QMainWindow>
#include <QScrollArea>
#include <QTimer>
#include <optional>

namespace {

class ReferenceProductFromQuestion : public QuestionWindowFixture {
protected:
    // A study session of the sample, begun as the candidate begins it: the test loaded by the
    // main window (which reads its reference products), then the options window's Study tab.
    ReferenceProductFromQuestion()
    {
        start();
        main().RetrieveTest(path(kSampleTest), false);
        QWidget* options = program->KvTestOptions().Window();
        EXPECT_NE(options, nullptr);
        if (!options)
            return;
        QTest::mouseClick(
            options->findChild<QPushButton*>(QStringLiteral("btnStartTest%1").arg(tstStudy)),
            Qt::LeftButton);
        window = &program->Question();
    }

    // The first product row among the references on screen, after Explanation on each question
    // in turn until one shows such a row; null when none does.
    QLabel* productRowOnScreen()
    {
        for (int shown = 0; shown < 10; ++shown) {
            click(QStringLiteral("btnExplanation"));
            for (int index = 1;; ++index) {
                auto* row = control<QLabel>(QStringLiteral("lblReference%1").arg(index));
                if (!row)
                    break;
                if (row->isVisible() && row->property("Tag").toString().startsWith(u"RP:"))
                    return row;
            }
            click(QStringLiteral("btnNext"));
        }
        return nullptr;
    }

    // The visible top-level windows, by name.
    static QStringList visibleWindows()
    {
        QStringList names;
        for (const QWidget* widget : QApplication::topLevelWidgets())
            if (widget->isVisible())
                names << widget->objectName();
        names.sort();
        return names;
    }

    // What the reference-product window showed while it stood open.
    struct Seen {
        QRect place;
        QRect owner;
        QString title;
        bool modal = false;
    };

    // The session's questions come in the same order on every run.
    SeededRandom random{20260314};
    Service<RandomSource>::Scoped randomScope{random};
};

TEST_F(ReferenceProductFromQuestion, AProductRowOpensTheProductCentredOnTheMainWindow)
{
    ASSERT_TRUE(window && window->IsLoaded())
        << (boxes.shown.empty() ? std::string("no message")
                                : boxes.shown.back().prompt.toStdString());
    ASSERT_EQ(text(QStringLiteral("lblMode")), "Study Mode");
    QLabel* row = productRowOnScreen();
    ASSERT_NE(row, nullptr) << "no question of the sample shows a reference product";
    const QString id = row->property("Tag").toString().mid(3);
    const QString title = test().ReferenceProducts()->Item(id)->ReferenceProduct();
    ASSERT_FALSE(title.isEmpty());
    EXPECT_TRUE(row->text().contains(title)) << row->text().toStdString();
    const QString header = text(QStringLiteral("lblQuestionHeader"));
    const QStringList windowsBefore = visibleWindows();

    // The candidate scrolls the row into view and clicks the middle of what shows of it.
    control<QScrollArea>(QStringLiteral("scrTop"))->ensureWidgetVisible(row);
    const QRect visible = row->visibleRegion().boundingRect();
    ASSERT_FALSE(visible.isEmpty());

    app::frmReferenceProduct& form = *program->Scores().ReferenceProduct;
    std::optional<Seen> seen;
    bool closedByButton = false;
    // The window is modal: what it shows is read, and its Close button clicked, from inside its
    // own event loop.
    QTimer whileShown;
    whileShown.setSingleShot(true);
    QObject::connect(&whileShown, &QTimer::timeout, [&] {
        if (!form.IsLoaded())
            return;
        QWidget& shown = *form.Window();
        auto* titleLabel = form.Control<QLabel>(QStringLiteral("lblReferenceProduct0"));
        if (shown.isVisible())
            seen = Seen{shown.geometry(), program->Main().Window()->geometry(),
                        titleLabel ? titleLabel->text() : QString(),
                        QApplication::activeModalWidget() == &shown};
        if (auto* close = form.Control<QPushButton>(QStringLiteral("btnClose"))) {
            QTest::mouseClick(close, Qt::LeftButton);
            closedByButton = !form.IsLoaded();
        }
        if (form.IsLoaded())
            form.Unload();
    });
    whileShown.start(0);
    QTest::mouseClick(row, Qt::LeftButton, {}, visible.center());
    whileShown.stop();

    ASSERT_TRUE(seen.has_value()) << "the reference-product window did not show";
    EXPECT_EQ(seen->title, title);
    EXPECT_TRUE(seen->modal);
    EXPECT_TRUE(centredOn(seen->place, seen->owner));
    EXPECT_TRUE(closedByButton);

    // Back on the same question, and nothing else came up: no message, no page opened.
    EXPECT_TRUE(window->IsLoaded());
    EXPECT_TRUE(window->Window()->isVisible());
    EXPECT_EQ(text(QStringLiteral("lblQuestionHeader")), header);
    EXPECT_EQ(visibleWindows(), windowsBefore);
    EXPECT_TRUE(boxes.shown.empty());
    EXPECT_TRUE(shell.opened.empty());
}

// A product row on the keyboard's way opens the product on Return, Enter or Space as on a click.
TEST_F(ReferenceProductFromQuestion, AProductRowOpensTheProductFromTheKeyboard)
{
    ASSERT_TRUE(window && window->IsLoaded());
    QLabel* row = productRowOnScreen();
    ASSERT_NE(row, nullptr) << "no question of the sample shows a reference product";
    const QString id = row->property("Tag").toString().mid(3);
    const QString title = test().ReferenceProducts()->Item(id)->ReferenceProduct();
    app::frmReferenceProduct& form = *program->Scores().ReferenceProduct;
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space}) {
        // The question window is active again once the product's window closed.
        QCoreApplication::processEvents();
        QApplication::setActiveWindow(row->window());
        QString seenTitle;
        QTimer whileShown;
        whileShown.setSingleShot(true);
        QObject::connect(&whileShown, &QTimer::timeout, [&] {
            if (!form.IsLoaded())
                return;
            seenTitle = form.Control<QLabel>(QStringLiteral("lblReferenceProduct0"))->text();
            form.Unload();
        });
        whileShown.start(0);
        row->setFocus(Qt::TabFocusReason);
        ASSERT_EQ(QApplication::focusWidget(), row);
        QTest::keyClick(row, key);
        whileShown.stop();
        EXPECT_EQ(seenTitle, title) << QKeySequence(key).toString().toStdString();
    }
    EXPECT_TRUE(boxes.shown.empty());
}

} // namespace
