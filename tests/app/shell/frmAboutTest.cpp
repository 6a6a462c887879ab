// The about box of the loaded test and its application-wide form: texts, layout below the texts,
// and closing by button, Escape and Enter.
#include "ShellWindowSupport.h"

#include "Twips.h"

namespace {

// Each test starts the program through ShellWindowFixture; some load the session fixture test
// before opening the box.
class AboutBox : public ShellWindowFixture {
protected:
    app::frmAbout& about() { return dialogs().About; }

    // Opens the box from the Help menu and runs check while it is shown.
    void openForTest(const std::function<void()>& check)
    {
        // Queued before the box opens. HelpAboutCurrentTest then waits in the box's modal loop,
        // where this step runs. The check is captured by reference, which is valid because the
        // loop ends before openForTest returns. The box is unloaded if the check did not close it;
        // otherwise the call would never return.
        whenModal([&] {
            ASSERT_TRUE(about().IsLoaded());
            check();
            if (about().IsLoaded())
                about().Unload();
        });
        main().HelpAboutCurrentTest();
    }

    // Replaces the description field of the fixture's header.
    static std::function<void(QByteArray&)> description(const QByteArray& text)
    {
        // Edits the header text before loadTest writes it. If the fixture lacks the exact
        // delimited description, the edit changes nothing.
        return [text](QByteArray& content) {
            content.replace("<z|>A test for whole sessions<z|>", "<z|>" + text + "<z|>");
        };
    }
};

TEST_F(AboutBox, WithNoTestLoadedNothingIsShown)
{
    // With no current test, the menu choice shows neither the box nor a message.
    program->CurrentTest.reset();
    main().HelpAboutCurrentTest();
    EXPECT_FALSE(about().IsLoaded());
    EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(AboutBox, ShowsTheTestsNameVersionUpdateDescriptionAndCommentAddress)
{
    loadTest();
    openForTest([&] {
        EXPECT_EQ(about().Window()->windowTitle(), "Korsa Learning KV Practice Tests");
        // The version is a number, shown in the candidate's locale ("2,5" under Albanian, with
        // Arabic-Indic digits and their decimal mark under Egyptian Arabic).
        EXPECT_EQ(labelText(about(), "lblLine1"),
                  QStringLiteral("Session Fixture Test  Version: %1\nLast Updated: Second edition")
                      .arg(QLocale::system().toString(2.5)));
        EXPECT_EQ(labelText(about(), "lblLine2"),
                  "A test for whole sessions\n\nSend comments or questions about this test to the "
                  "following email address(es): tests@korsa.example");
        // Plain text, so markup inside a description is shown literally.
        EXPECT_EQ(about().Control<QLabel>("lblLine2")->textFormat(), Qt::PlainText);
    });
}

TEST_F(AboutBox, WithoutDescriptionOrAddressOnlyTheNoticeStandsBelow)
{
    // Rewrites the menu file without a company name and starts again, so the new settings are
    // read.
    writeFile(path("korsa.plf"), "[General]\r\nAppName=Tally Prep\r\n");
    start();
    loadTest(description(""));
    openForTest([&] {
        // The space between the names stands also without a company name.
        EXPECT_EQ(about().Window()->windowTitle(), " Tally Prep");
        EXPECT_EQ(labelText(about(), "lblLine2"),
                  "No further information is available about this test.");
    });
}

TEST_F(AboutBox, TheButtonsStandBelowTheTextAndTheHomePageButtonIsNeverShown)
{
    int shortHeight = 0;
    for (const QByteArray& text :
         {QByteArray("Short."), QByteArray(60, 'x').replace('x', "word ")}) {
        SCOPED_TRACE(text.size());
        loadTest(description(text));
        openForTest([&] {
            QWidget& box = *about().Window();
            const QWidget& line2 = *about().Control<QWidget>("lblLine2");
            const QWidget& ok = *about().Control<QWidget>("btnClose");
            // geometry().bottom() is the label's last pixel row, so +1 reaches the row just below
            // it. The button sits 200 twips under that.
            EXPECT_EQ(ok.y(), line2.geometry().bottom() + 1 + Twips::toPixels(box, 200));
            EXPECT_FALSE(about().Control<QWidget>("btnHomePage")->isVisible());
            EXPECT_FALSE(about().Control<QWidget>("lblInternalVersion")->isVisible());
            const QWidget& frame = *about().Control<QWidget>("Frame1");
            // The box ends 100 twips below the frame.
            EXPECT_EQ(box.height(), frame.geometry().bottom() + 1 + Twips::toPixels(box, 100));
            // The first pass records the short box's height; the long text must give a taller box.
            if (shortHeight == 0)
                shortHeight = box.height();
            else
                EXPECT_GT(box.height(), shortHeight);
        });
    }
}

TEST_F(AboutBox, ClosesWithItsButtonEscapeAndEnter)
{
    loadTest();
    const std::function<void()> closers[] = {
        [&] { click(about(), "btnClose"); },
        [&] { QTest::keyClick(about().Window(), Qt::Key_Escape); },
        [&] { QTest::keyClick(about().Control<QWidget>("btnClose"), Qt::Key_Return); },
    };
    for (const auto& close : closers) {
        bool closed = false;
        // closed is read inside the modal loop, where the box is still open or already gone.
        whenModal([&] {
            close();
            closed = !about().IsLoaded();
        });
        main().HelpAboutCurrentTest();
        EXPECT_TRUE(closed);
    }
}

TEST_F(AboutBox, TheApplicationFormOffersTheHomePageOfThePrivateLabel)
{
    RecordingShell shell;
    whenModal([&] {
        EXPECT_EQ(about().Window()->windowTitle(), "Korsa Learning KV Practice Tests");
        EXPECT_EQ(labelText(about(), "lblLine1"), "KV Practice Tests  Version: 7.9");
        QPushButton& home = *about().Control<QPushButton>("btnHomePage");
        EXPECT_TRUE(home.isVisible());
        EXPECT_EQ(home.text(), "Korsa Learning &Home Page");
        click(about(), "btnHomePage");
        click(about(), "btnClose");
    });
    // The application-wide form needs no loaded test. The recording shell captures the home page
    // instead of the desktop opening it.
    about().DisplayForApplication();
    ASSERT_EQ(shell.opened.size(), 1u);
    EXPECT_EQ(shell.opened[0], QUrl("https://www.korsa.example/"));
}

TEST_F(AboutBox, TheSplashAboutBoxClosesWithEscapeAndEnterToo)
{
    for (const Qt::Key key : {Qt::Key_Escape, Qt::Key_Return}) {
        bool closed = false;
        // If the key did not close the splash, it is unloaded so that HelpAbout returns and the
        // next key can be tried.
        whenModal([&] {
            QTest::keyClick(program->Splash().Window(), key);
            closed = !program->Splash().IsLoaded();
            if (!closed)
                program->Splash().Unload();
        });
        main().HelpAbout();
        EXPECT_TRUE(closed) << key;
    }
}

} // namespace
