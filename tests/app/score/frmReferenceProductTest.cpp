// The reference-product window: the product's details, its link, and links that may not open.
#include "ScoreFixture.h"

#include "score/frmReferenceProduct.h"

#include "engine/history/CReferenceProduct.h"
#include "engine/history/CReferenceProducts.h"

#include <QTest>
#include <QTimer>

namespace {

class ReferenceProduct : public ScoreReportTest {
protected:
    ReferenceProduct() { startSession(scoredFixtureContent()); }

    CReferenceProduct& product(const QString& id)
    {
        return *program.CurrentTest->ReferenceProducts()->Item(id);
    }

    // The captions of the labels while the window shows; empty when it never showed.
    QStringList shownLabels(const QString& id, int clickLabel = -1)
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
            if (clickLabel >= 0) {
                auto* label =
                    window.Control<QLabel>(QStringLiteral("lblReferenceProduct%1").arg(clickLabel));
                QTest::mouseClick(label, Qt::LeftButton);
            }
            window.Unload();
        });
        whileShown.start(0);
        windows->ReferenceProduct->Display(id);
        return captions;
    }
};

TEST_F(ReferenceProduct, ShowsTheProductWithItsLink)
{
    EXPECT_EQ(shownLabels("1", 1),
              (QStringList{"Halvord Storage Handbook", "Handbook page", "Publisher: Halvord Press",
                           "Copyright Year: 2023", "Description: The handbook", "Cost: 49"}));
    ASSERT_EQ(desktop.opened.size(), 1u);
    EXPECT_EQ(desktop.opened[0], QUrl("https://books.test/handbook"));
    // A link without a caption gets the default one.
    EXPECT_EQ(shownLabels("2").at(1), "Click here for more details.");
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
    EXPECT_EQ(shownLabels("2", 1).size(), 5);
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

} // namespace
