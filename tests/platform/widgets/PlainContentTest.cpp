// Content from test files reaches message boxes and tool tips: it is shown as written, never as
// markup, and a link inside it never opens from there.
#include "PlainToolTip.h"
#include "QtMessageBox.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QTextDocument>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// The sample mixes a link to a local file, an image, a heading and a bare ampersand, so any
// reading of it as markup would change the text that reaches the reader.
const QString kMarkedUp = QStringLiteral(
    "Score information not found for <a href=\"file:///etc/passwd\">Net</a> <img src=\"x.png\"> "
    "<h1>Test</h1> & more");

TEST(PlainContent, AMessageBoxShowsItsPromptAsWrittenAndOpensNoLink)
{
    QString shownText;
    Qt::TextFormat format = Qt::AutoText;
    bool opensLinks = true;
    // A zero-delay timer fires only once the box's own modal loop runs, so the lambda sees the
    // live box. It must close the box with done(), or Show would never return. A failed ASSERT
    // here only leaves the lambda.
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        shownText = box->text();
        // The label is found by the object name QMessageBox gives its text label. It counts as
        // opening links if it opens external links itself or lets the mouse reach them.
        const auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
        ASSERT_NE(label, nullptr);
        opensLinks = label->openExternalLinks() ||
                     label->textInteractionFlags().testFlag(Qt::LinksAccessibleByMouse);
        format = label->textFormat();
        box->done(QMessageBox::Ok);
    });
    QtMessageBox messages;
    // The title carries markup too; only the prompt's text, format and link handling are checked.
    EXPECT_EQ(messages.Show(kMarkedUp, 48, QStringLiteral("<b>Title</b>")), MessageBox::Ok);
    EXPECT_EQ(shownText, kMarkedUp);
    EXPECT_EQ(format, Qt::PlainText);
    EXPECT_FALSE(opensLinks);
}

TEST(PlainContent, AToolTipShowsItsContentAsWritten)
{
    for (const QString& content :
         {kMarkedUp, QStringLiteral("https://example.test/a?b=<b>c</b>&d=1"),
          QStringLiteral("plain words")}) {
        const QString tip = PlainToolTip::of(content);
        QTextDocument rendered;
        // The tip is rendered the way a tool tip chooses: HTML when mightBeRichText says so, plain
        // text otherwise. Either way, its plain text must read back as the original content.
        if (Qt::mightBeRichText(tip))
            rendered.setHtml(tip);
        else
            rendered.setPlainText(tip);
        EXPECT_EQ(rendered.toPlainText(), content) << content.toStdString();
    }
    // An empty content maps to an empty tip.
    EXPECT_EQ(PlainToolTip::of(QString()), QString());
}

} // namespace
