// The exhibit window on a browser page: the picture file on a page of the program's own, sized
// to the stated size or three quarters of the screen, modal until Close; bitmaps that cannot be
// shown close the window at once.
#include "QuestionWindowSupport.h"

#include "question/PictureBrowser.h"
#include "question/frmGraphic.h"

#include <QScreen>
#include <QTextBlock>
#include <QTextFragment>
#include <QTextImageFormat>

namespace {

class ExhibitBrowserWindow : public MainWindowFixture {
protected:
    ExhibitBrowserWindow()
    {
        start();
        exhibit = std::make_unique<app::frmGraphic>(*program);
    }

    // Displays the picture and runs act while the window is open; true when it was open.
    bool display(int16_t height, int16_t width, const QString& file,
                 const std::function<void()>& act = {})
    {
        bool shown = false;
        // Display is expected to run its own event loop until the window closes, so this
        // zero-interval single shot fires while the window is up; that is the only point where act
        // and the Close click can run.
        QTimer whileOpen;
        whileOpen.setSingleShot(true);
        QObject::connect(&whileOpen, &QTimer::timeout, [&] {
            // shown stays false when the window was already gone by the first pass of that loop,
            // as with a bitmap that cannot be shown; act is then skipped.
            shown = exhibit->IsLoaded();
            if (!shown)
                return;
            if (act)
                act();
            // act may have closed the window itself, so Close is clicked only if it is still
            // loaded; the click is what lets Display return.
            if (exhibit->IsLoaded())
                QTest::mouseClick(control<QPushButton>("btnClose"), Qt::LeftButton);
        });
        whileOpen.start(0);
        exhibit->Display(QVariant(), height, width, file);
        // Display has returned, so every path must leave the window unloaded.
        EXPECT_FALSE(exhibit->IsLoaded());
        return shown;
    }
    template <class T> T* control(const char* name)
    {
        return exhibit->Control<T>(QString::fromLatin1(name));
    }
    app::PictureBrowser& page() { return *control<app::PictureBrowser>("ImgGraphic"); }
    // Converts a rectangle given in twips to the window's pixels, so the layout expectations below
    // can be written in twips.
    QRect twips(double left, double top, double width, double height)
    {
        return Twips::toPixels(*exhibit->Window(), {left, top, width, height});
    }

    std::unique_ptr<app::frmGraphic> exhibit;
};

TEST_F(ExhibitBrowserWindow, ShowsThePictureFileOnItsOwnPageUntilClosed)
{
    // A file name that would be markup if it reached the page as it is.
    const QString file = path(QStringLiteral("Tests/Pics/a \"b\" <i>c</i> & 'd'.png"));
    writePicture(file, 40, 30, Qt::green);
    const bool shown = display(3000, 4500, file, [&] {
        QWidget& window = *exhibit->Window();
        EXPECT_EQ(window.windowTitle(), "Exhibit");
        EXPECT_EQ(window.windowModality(), Qt::ApplicationModal);
        EXPECT_FALSE(window.windowFlags() & Qt::WindowMaximizeButtonHint);
        EXPECT_FALSE(window.windowFlags() & Qt::WindowMinimizeButtonHint);

        // The page's location is the picture's file URL, so the awkward characters travel in URL
        // form.
        EXPECT_EQ(page().LocationURL(), QUrl::fromLocalFile(file).toString());
        // The page holds the one picture and no text of the file's name.
        EXPECT_EQ(page().toPlainText(), QString(QChar::ObjectReplacementCharacter));
        // The first fragment of the first block must be the image itself, and its name must be the
        // file's URL.
        const QTextFragment picture = page().document()->firstBlock().begin().fragment();
        ASSERT_TRUE(picture.charFormat().isImageFormat());
        const QUrl source(picture.charFormat().toImageFormat().name());
        EXPECT_EQ(source.toLocalFile(), file);
        EXPECT_EQ(page()
                      .document()
                      ->resource(QTextDocument::ImageResource, source)
                      .value<QImage>()
                      .size(),
                  QSize(40, 30));

        // display takes height before width, so Display(3000, 4500) gives a page 4500 twips wide
        // and 3000 high at a 50-twip margin.
        EXPECT_EQ(page().geometry(), twips(50, 50, 4500, 3000));
        EXPECT_EQ(control<QPushButton>("btnClose")->text(), "&Close");
        // The window is 4500 + 300 = 4800 twips wide, so a centred 1215-twip button starts at 2400
        // − 607.5 = 1792.5; its top is 50 + 3000 + 50 = 3100.
        EXPECT_EQ(control<QPushButton>("btnClose")->geometry(),
                  twips((4500 + 300) / 2.0 - 1215 / 2.0, 3100, 1215, 375));
        EXPECT_EQ(window.width(), Twips::toPixels(window, 4500 + 300));
    });
    EXPECT_TRUE(shown);
    EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(ExhibitBrowserWindow, APageLargerThanTheScreenTakesThreeQuartersOfIt)
{
    const QString file = path(QStringLiteral("Tests/Pics/wide.png"));
    writePicture(file, 10, 10, Qt::blue);
    struct Case {
        int16_t height;
        int16_t width;
        bool heightCapped;
        bool widthCapped;
    };
    const Case cases[] = {
        {2000, 2500, false, false}, {32767, 2500, true, false}, {2000, 32767, false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.height << " x " << c.width);
        display(c.height, c.width, file, [&] {
            QWidget& window = *exhibit->Window();
            const QRect screen = window.screen()->geometry();
            // A capped side is three quarters of the screen in twips, measured on the window's own
            // screen.
            const double height =
                c.heightCapped ? Twips::fromPixels(window, screen.height()) * 3 / 4 : c.height;
            const double width =
                c.widthCapped ? Twips::fromPixels(window, screen.width()) * 3 / 4 : c.width;
            EXPECT_EQ(page().geometry(), twips(50, 50, width, height));
            // Close sits 50 twips below the page in every case; for 2000 high that is 50 + 2000 +
            // 50 = 2100 twips.
            EXPECT_EQ(control<QPushButton>("btnClose")->y(),
                      Twips::toPixels(window, 50 + height + 50));
        });
    }
}

TEST_F(ExhibitBrowserWindow, ThePageLoadsNothingButItsPicture)
{
    const QString file = path(QStringLiteral("Tests/Pics/shown.png"));
    const QString other = path(QStringLiteral("Tests/Pics/other.png"));
    writePicture(file, 10, 10, Qt::blue);
    writePicture(other, 10, 10, Qt::red);
    display(2000, 2000, file, [&] {
        // Neither remote URL loads, even the one ending in the shown file's name, and neither does
        // another local picture; each is tried as an image and as a style sheet.
        for (const QUrl& elsewhere :
             {QUrl(QStringLiteral("https://example.test/x.png")),
              QUrl(QStringLiteral("http://example.test/shown.png")), QUrl::fromLocalFile(other)}) {
            EXPECT_FALSE(page().loadResource(QTextDocument::ImageResource, elsewhere).isValid())
                << elsewhere.toString().toStdString();
            EXPECT_FALSE(
                page().loadResource(QTextDocument::StyleSheetResource, elsewhere).isValid());
        }
        // Only the displayed file itself is expected to load.
        EXPECT_TRUE(
            page().loadResource(QTextDocument::ImageResource, QUrl::fromLocalFile(file)).isValid());
    });
}

TEST_F(ExhibitBrowserWindow, ABitmapThatCannotBeShownClosesTheWindowAtOnce)
{
    writePicture(path(QStringLiteral("Tests/Pics/real.bmp")), 8, 8, Qt::red);
    // Each pair gives the file and whether the window was still open when the timer fired.
    const std::pair<const char*, bool> cases[] = {
        {"Tests/Pics/real.bmp", true},
        {"Tests/Pics/absent.bmp", false},
        {"Tests/Pics/absent.bmp  ", false},
        // Only bitmaps are held back: another picture that cannot be shown leaves an empty page.
        {"Tests/Pics/absent.png", true}};
    for (const auto& [name, opens] : cases) {
        EXPECT_EQ(display(2000, 2000, path(QString::fromLatin1(name))), opens) << name;
    }
    // No case shows a message box: a bitmap that cannot be shown closes the window silently.
    EXPECT_TRUE(boxes.shown.empty());
}

} // namespace
