// The reference-product window: the product's details, its link, and links that may not open.
#include "MainWindowSupport.h"
#include "ScoreFixture.h"

#include "score/frmReferenceProduct.h"

#include "engine/history/CReferenceProduct.h"
#include "engine/history/CReferenceProducts.h"

#include "CentredOn.h"
#include "TabWalk.h"

#include <QApplication>
#include <QMainWindow>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <functional>

namespace {

class ReferenceProduct : public ScoreReportTest {
protected:
    ReferenceProduct() { startSession(scoredFixtureContent()); }

    CReferenceProduct& product(const QString& id)
    {
        return *program.CurrentTest->ReferenceProducts()->Item(id);
    }

    // The captions of the labels while the window shows; empty when it never showed. act, if
    // given, is done on the shown window before it closes.
    QStringList shownLabels(const QString& id,
                            const std::function<void(app::frmReferenceProduct&)>& act = {})
    {
        QStringList captions;
        // A timer of the call's own, so that it dies with the call when no window showed.
        QTimer whileShown;
        whileShown.setSingleShot(true);
        QObject::connect(&whileShown, &QTimer::timeout, [&] {
            app::frmReferenceProduct& window = *windows->ReferenceProduct;
            for (int index = 0;; ++index) {
                auto* label =
                    window.Control<QLabel>(QStringLiteral("lblReferenceProduct%1").arg(index));
                if (!label)
                    break;
                captions << label->text();
            }
            if (act)
                act(window);
            window.Unload();
        });
        whileShown.start(0);
        windows->ReferenceProduct->Display(id);
        return captions;
    }

    static void clickLink(app::frmReferenceProduct& window)
    {
        QTest::mouseClick(window.Control<QLabel>(QStringLiteral("lblReferenceProduct1")),
                          Qt::LeftButton);
    }
};

TEST_F(ReferenceProduct, ShowsTheProductWithItsLink)
{
    EXPECT_EQ(shownLabels("1", clickLink),
              (QStringList{"Halvord Storage Handbook", "Handbook page", "Publisher: Halvord Press",
                           "Copyright Year: 2023", "Description: The handbook", "Cost: 49"}));
    ASSERT_EQ(desktop.opened.size(), 1u);
    EXPECT_EQ(desktop.opened[0], QUrl("https://books.test/handbook"));
    // A link without a caption gets the default one.
    EXPECT_EQ(shownLabels("2").at(1), "Click here for more details.");
}

// The link is a Tab stop that shows its focus, and Return, Enter and Space open it as a click does.
TEST_F(ReferenceProduct, TheKeyboardReachesTheLinkAndOpensIt)
{
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space}) {
        desktop.opened.clear();
        shownLabels("1", [key](app::frmReferenceProduct& window) {
            QWidget& close = *window.Control<QPushButton>(QStringLiteral("btnClose"));
            QApplication::setActiveWindow(close.window());
            const std::vector<TabStop> stops = walkWithTab(close);
            auto* link = window.Control<QLabel>(QStringLiteral("lblReferenceProduct1"));
            EXPECT_TRUE(std::any_of(stops.begin(), stops.end(),
                                    [&](const TabStop& stop) { return stop.widget == link; }))
                << chainOf(stops).toStdString();
            expectEveryStopShowsItsFocus(stops);
            link->setFocus(Qt::TabFocusReason);
            QTest::keyClick(link, key);
        });
        EXPECT_EQ(desktop.opened, std::vector<QUrl>{QUrl("https://books.test/handbook")});
    }
}

TEST_F(ReferenceProduct, APlainWebLinkOpensAtOnce)
{
    product("1").setFurtherInfoLink("http://books.test/plain");
    EXPECT_TRUE(shownLabels("1").isEmpty());
    ASSERT_EQ(desktop.opened.size(), 1u);
    EXPECT_EQ(desktop.opened[0], QUrl("http://books.test/plain"));
}

TEST_F(ReferenceProduct, AFileOfTheTestMustLieInItsPictureFolder)
{
    program.CurrentTest->setGraphicsLocation("Fixture Pictures");
    QDir().mkpath(folder.file("Tests/Fixture Pictures"));
    QFile inside(folder.file("Tests/Fixture Pictures/cover.pdf"));
    ASSERT_TRUE(inside.open(QIODevice::WriteOnly));
    inside.close();
    QFile outside(folder.file("secret.txt"));
    ASSERT_TRUE(outside.open(QIODevice::WriteOnly));
    outside.close();

    product("2").setReferenceType(1);
    product("2").setFurtherInfoLink("cover.pdf");
    EXPECT_EQ(shownLabels("2", clickLink).size(), 5);
    ASSERT_EQ(desktop.opened.size(), 1u);
    EXPECT_TRUE(desktop.opened[0].toLocalFile().endsWith("Tests/Fixture Pictures/cover.pdf"));

    product("2").setFurtherInfoLink("..\\..\\secret.txt");
    EXPECT_EQ(shownLabels("2").size(), 4); // no link label
}

TEST_F(ReferenceProduct, AnUnknownProductIsPassedOnAndLeavesNoWindow)
{
    EXPECT_THROW(windows->ReferenceProduct->Display("99"), AppError);
    EXPECT_FALSE(windows->ReferenceProduct->IsLoaded());
}

// The window over the running program, whose main window owns it: it stands centred on its owner,
// for every product of the sample test (windows of their own heights), over the maximised main
// window as the program starts and over a smaller one moved off the middle of the screen.
class ReferenceProductOverProgram : public MainWindowFixture {
protected:
    struct Places {
        QRect window;
        QRect owner;
    };
    // The places of the window and its owner while the window shows; empty when it never showed.
    std::optional<Places> shownPlaces(const QString& id)
    {
        std::optional<Places> places;
        QTimer whileShown;
        whileShown.setSingleShot(true);
        QObject::connect(&whileShown, &QTimer::timeout, [&] {
            app::frmReferenceProduct& form = *program->Scores().ReferenceProduct;
            if (form.IsLoaded() && form.Window()->isVisible())
                places = Places{form.Window()->geometry(), window()->geometry()};
            form.Unload();
        });
        whileShown.start(0);
        program->ReferenceProductDisplay(id);
        return places;
    }
};

TEST_F(ReferenceProductOverProgram, StandsCentredOnTheMainWindow)
{
    start();
    main().RetrieveTest(path(kSampleTest), false);
    const auto products = program->CurrentTest->ReferenceProducts()->NewEnum();
    ASSERT_FALSE(products.empty());
    QMainWindow& owner = *window();
    const std::function<void()> ownerStates[] = {
        [&] { ASSERT_TRUE(owner.isMaximized()); },
        [&] {
            owner.showNormal();
            owner.move(40, 70);
        },
    };
    for (const auto& putOwner : ownerStates) {
        putOwner();
        QCoreApplication::processEvents();
        for (const auto& product : products) {
            SCOPED_TRACE("product " + product->Key().toStdString());
            const std::optional<Places> places = shownPlaces(product->Key());
            ASSERT_TRUE(places.has_value()) << "not shown";
            EXPECT_TRUE(centredOn(places->window, places->owner));
        }
    }
    EXPECT_TRUE(boxes.shown.empty());
}

} // namespace
