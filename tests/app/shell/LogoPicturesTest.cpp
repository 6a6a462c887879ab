/*
 * Checks that LogoPictures hands out, through Take, pictures that Prefetch decoded ahead, and that
 * starting the program fills the private label's four logos unless /nologo is given. The first
 * Take of a prefetched path returns what was decoded ahead; a later Take reads the file again, so
 * a change on disk shows then. Missing, undecodable and empty paths give a null picture. No
 * message box may appear during the start.
 */
#include "shell/LogoPictures.h"
#include "Program.h"

#include "ShellTestSupport.h"

#include <QBuffer>
#include <QImage>
#include <gtest/gtest.h>
#include <optional>

namespace {

// Writes a 12 by 8 picture of one colour as PNG into memory, so the pixel at (0,0) tells which
// file a picture came from.
QByteArray png(const QColor& colour)
{
    QImage image(12, 8, QImage::Format_ARGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

QRgb colourOf(const QPixmap& picture)
{
    return picture.toImage().pixel(0, 0);
}

} // namespace

TEST(LogoPictures, APictureDecodedAheadIsTheFilesAndServesOneTaking)
{
    TempProgramFolder folder;
    const QString red = folder.file("red.png");
    const QString blue = folder.file("blue.png");
    writeFile(red, png(Qt::red));
    writeFile(blue, png(Qt::blue));
    writeFile(folder.file("broken.png"), "no picture");

    app::LogoPictures pictures;
    // The list holds a missing file, a file that is no picture and an empty path beside the two
    // real ones; each of the three must give a null picture when taken.
    pictures.Prefetch(
        {red, blue, folder.file("missing.png"), folder.file("broken.png"), QString()});
    // Changed after the decode began: the picture decoded ahead stands for the first taking only.
    writeFile(red, png(Qt::green));
    // This first taking uses the red decoded ahead and is thrown away; the next one must read the
    // green now on disk.
    pictures.Take(red);
    EXPECT_EQ(colourOf(pictures.Take(red)), QColor(Qt::green).rgb());

    struct Case {
        QString path;
        std::optional<QColor> colour;
    };
    const Case cases[] = {
        {blue, QColor(Qt::blue)},
        {folder.file("missing.png"), std::nullopt},
        {folder.file("broken.png"), std::nullopt},
        {QString(), std::nullopt},
        // Never asked for ahead: read when taken.
        {red, QColor(Qt::green)},
    };
    for (const Case& c : cases) {
        const QPixmap picture = pictures.Take(c.path);
        ASSERT_EQ(picture.isNull(), !c.colour) << c.path.toStdString();
        if (c.colour) {
            EXPECT_EQ(colourOf(picture), c.colour->rgb()) << c.path.toStdString();
        }
    }
}

TEST(LogoPictures, TheStartDecodesTheLogosThatTheMainWindowShows)
{
    TempProgramFolder folder;
    ScriptedBoxes boxes;
    for (const char* file :
         {"korsa.plf", "Images/splash.png", "Images/splashlogo.png", "Images/korsa-large.png",
          "Images/korsa-small.png", "Images/korsa-practice.png", "Images/korsa-review.png"})
        copyShipped(folder, file);
    struct Case {
        QString commandLine;
        bool logos;
    };
    // With no command line each logo must equal the picture at its file path; with /nologo each
    // must be null.
    for (const Case& c : {Case{QString(), true}, Case{"/nologo", false}}) {
        app::Program program(testEdition(), c.commandLine);
        program.Start();
        // Fired by hand so the start goes past the splash before the private label is looked at.
        program.Splash().Timer1_Timer();
        ASSERT_NE(program.PrivateLabel, nullptr);
        const app::CPrivateLabel& label = *program.PrivateLabel;
        const std::pair<QPixmap, QString> logos[] = {
            {label.LargeLogo(), label.LargeLogoFilePath()},
            {label.SmallLogo(), label.SmallLogoFilePath()},
            {label.PracticeLogo(), label.PracticeLogoFilePath()},
            {label.ObjReviewLogo(), label.ObjReviewLogoFilePath()},
        };
        for (const auto& [logo, path] : logos) {
            ASSERT_EQ(logo.isNull(), !c.logos) << path.toStdString();
            if (c.logos) {
                // The file is converted to the logo's pixel format first, since a decode of the
                // file may give another format.
                EXPECT_EQ(logo.toImage(), QImage(path).convertToFormat(logo.toImage().format()))
                    << path.toStdString();
            }
        }
    }
    EXPECT_TRUE(boxes.shown.empty());
}
