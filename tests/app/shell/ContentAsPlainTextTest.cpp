// Every window that shows content from a test file, walked widget by widget with a test whose
// name, question, answer, objective, reference and links carry markup: no label, tool tip, text
// box, list, grid or caption may take that markup for formatting.
#include "MainWindowSupport.h"

#include "launcher/frmKvTestOptions.h"
#include "shell/Form.h"

#include "engine/history/CDbAccess.h"
#include "engine/questions/CQuestions.h"
#include "engine/session/CTest.h"

#include "Win1252.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QListWidget>
#include <QTabWidget>
#include <QTableWidget>
#include <QTextDocument>
#include <QTextEdit>
#include <QTimer>
#include <QTreeWidget>

namespace {

// The mark every marked-up value carries; shown as written it keeps its tags around it.
const QString kMark = QStringLiteral("MARKUP");
// A mark shown as plain text keeps its tags around it. When a mark is counted without its tags, a
// widget has formatted the markup away.
const QString kTagged = QStringLiteral("<b>MARKUP</b>");

// The shipped sample test with markup in each kind of content the windows show.
QByteArray markedUpSample()
{
    // The sample is decoded from Windows-1252, edited, and encoded back, so the file keeps its
    // original encoding.
    QString text = Win1252::decode(readFile(shippedFile(kSampleTest)));
    // Every original piece must be present, so a change to the shipped sample fails here instead
    // of silently dropping a case.
    const auto mark = [&](const QString& from, const QString& to) {
        EXPECT_TRUE(text.contains(from)) << from.toStdString();
        text.replace(from, to);
    };
    mark("Network Storage Administration Practice Test",
         "Network Storage <b>MARKUP</b> <a href=\"file:///etc/passwd\">Test</a>");
    mark("Which RAID level stripes data", "<b>MARKUP</b> <h1>Which</h1> RAID level stripes data");
    mark("1=1<z|>1<z|>RAID 0<z|>", "1=1<z|>1<z|><b>MARKUP</b> <img src=\"x.png\"><z|>");
    mark("Plan storage architecture and capacity", "Plan <b>MARKUP</b> <i>architecture</i>");
    // The reference's fields are separated by "<z|>", and both its text and its link get a mark.
    mark("1=1<z|>1<z|>RAID levels and their trade-offs<z|><z|>",
         "1=1<z|>1<z|><b>MARKUP</b> RAID levels<z|>https://www.example.com/<b>MARKUP</b>/raid<z|>");
    mark("https://www.example.com/halvord/storage-networking-fundamentals",
         "https://www.example.com/<b>MARKUP</b>/snf");
    return Win1252::encode(text);
}

// Mimics what a widget shows. Plain text, and AutoText that Qt does not take for rich text, come
// back unchanged; anything else is parsed as HTML. For example, "<b>MARKUP</b>" becomes "MARKUP",
// losing its tags.
QString rendered(const QString& text, Qt::TextFormat format)
{
    if (format == Qt::PlainText || (format == Qt::AutoText && !Qt::mightBeRichText(text)))
        return text;
    QTextDocument document;
    document.setHtml(text);
    return document.toPlainText();
}

class ContentAsPlainText : public MainWindowFixture {
protected:
    ContentAsPlainText()
    {
        writeFile(path(kSampleTest), markedUpSample());
        // Copies every shipped image, so logos load as they would in a real install.
        for (const QString& name : QDir(shippedFile("Images")).entryList(QDir::Files))
            copyShipped(folder, QStringLiteral("Images/") + name);
    }

    // What a widget that may interpret markup shows.
    void see(const QString& where, const QString& shown)
    {
        // Values without the mark are not test content and are ignored.
        if (!shown.contains(kMark))
            return;
        ++seen;
        // For example, "MARKUP" alone counts one mark and zero tagged marks, which is a fault.
        if (shown.count(kMark) != shown.count(kTagged))
            faults << where + QStringLiteral(": ") + shown;
    }
    // Item texts of lists, trees, grids, combo boxes, tabs and buttons are plain text in Qt:
    // they only count as shown content.
    void seePlain(const QString& shown)
    {
        if (shown.contains(kMark))
            ++seen;
    }

    // Walks every widget of every window there is, shown or not.
    void walk(const QString& step)
    {
        seen = 0;
        // allWidgets also includes hidden and unparented widgets, so windows that are not on
        // screen are walked as well.
        for (QWidget* widget : QApplication::allWidgets()) {
            const QString where = step + u' ' + widget->metaObject()->className() + u' ' +
                                  widget->objectName();
            seePlain(widget->windowTitle());
            see(where + QStringLiteral(" tool tip"), rendered(widget->toolTip(), Qt::AutoText));
            if (auto* label = qobject_cast<QLabel*>(widget))
                see(where, rendered(label->text(), label->textFormat()));
            if (auto* button = qobject_cast<QAbstractButton*>(widget))
                seePlain(button->text());
            if (auto* edit = qobject_cast<QTextEdit*>(widget))
                see(where, edit->toPlainText());
            if (auto* tree = qobject_cast<QTreeWidget*>(widget))
                for (QTreeWidgetItemIterator it(tree); *it; ++it)
                    for (int column = 0; column < tree->columnCount(); ++column) {
                        seePlain((*it)->text(column));
                        see(where + QStringLiteral(" tool tip"),
                            rendered((*it)->toolTip(column), Qt::AutoText));
                    }
            if (auto* table = qobject_cast<QTableWidget*>(widget))
                for (int row = 0; row < table->rowCount(); ++row)
                    for (int column = 0; column < table->columnCount(); ++column)
                        if (const QTableWidgetItem* item = table->item(row, column)) {
                            seePlain(item->text());
                            see(where + QStringLiteral(" tool tip"),
                                rendered(item->toolTip(), Qt::AutoText));
                        }
            if (auto* list = qobject_cast<QListWidget*>(widget))
                for (int row = 0; row < list->count(); ++row)
                    seePlain(list->item(row)->text());
            if (auto* combo = qobject_cast<QComboBox*>(widget))
                for (int row = 0; row < combo->count(); ++row)
                    seePlain(combo->itemText(row));
            if (auto* tabs = qobject_cast<QTabWidget*>(widget))
                for (int tab = 0; tab < tabs->count(); ++tab)
                    see(where, rendered(tabs->tabToolTip(tab), Qt::AutoText));
        }
        // Fails a step in which no marked content appeared at all, so an empty walk cannot pass
        // unnoticed.
        EXPECT_GT(seen, 0) << step.toStdString() << ": no marked-up content was shown";
    }

    // Walks a modal window while it is open, then closes it.
    void walkModal(const QString& step, const QString& form, const std::function<void()>& open)
    {
        bool walked = false;
        QTimer waiting;
        // A zero-interval timer fires from the event loop that the modal open() runs. It polls
        // until the named form is loaded, modal and visible.
        QObject::connect(&waiting, &QTimer::timeout, [&] {
            app::Form* shown = app::Form::LoadedForm(form);
            if (!shown || !shown->Window()->isModal() || !shown->Window()->isVisible())
                return;
            waiting.stop();
            walk(step);
            walked = true;
            // Unloading the form ends its modal loop, so open() returns and walked can be checked.
            shown->Unload();
        });
        waiting.start(0);
        open();
        EXPECT_TRUE(walked) << step.toStdString();
    }

    QStringList faults;
    int seen = 0;
};

TEST_F(ContentAsPlainText, NoWindowTakesTheMarkupOfATestFileForFormatting)
{
    start();
    walk("launcher");

    main().RetrieveTest(path(kSampleTest), false);
    ASSERT_TRUE(program->KvTestOptions().IsLoaded());
    walk("options");

    CTest& test = *program->CurrentTest;
    // Starts the test, which must succeed before a question can be displayed and scored.
    ASSERT_EQ(test.StartTest(tstStudy, true, ansrWhenPrompted, "False", QString(),
                             QVariant(QStringList{"1", "2", "3", "4", "5"}), test.TotalQuestions(),
                             0, timrOff, program->UserProfile->UniqueID(), 0, false),
              enuSUCCESS);
    test.WriteTestRecord();
    program->KvTestOptions().Unload();
    main().MenuEnable("STARTTEST");
    main().setTestInProgress(true);
    QVariant first = QStringLiteral("1");
    // Moves to question 1 and shows it in full, with its answer, explanation and references,
    // before the walk.
    test.Questions()->JumpToQuestionID(first);
    program->QuestionDisplayFull(true, true, QVariant(), true, false);
    walk("question with its answer, explanation and references");

    walkModal("reference product", "frmReferenceProduct",
              [&] { program->ReferenceProductDisplay(QStringLiteral("1")); });

    // Scoring asks once, and the answer is Ok.
    boxes.answers = {MessageBox::Ok};
    main().TestScoreTest();
    walk("score report");

    // The start time and name are kept to reopen this score report after the test ends.
    const QVariant started = test.TestStartTime();
    const QString name = test.Name();
    // Answers Yes to the question about ending the test.
    boxes.answers = {MessageBox::Yes};
    main().TestStartNewTest();
    walkModal("test history", "frmTestHistory", [&] { program->TestHistoryDisplay(); });
    main().RetrieveTestScoreInfo(started, name);
    walk("past score report");

    EXPECT_TRUE(faults.isEmpty()) << faults.join(u'\n').toStdString();
    // Only these two prompts may appear. Each shown prompt is compared by its first line.
    const QStringList asked = {"Are you sure you want to end your test?",
                               "Are you sure you want to close this test?"};
    for (const auto& box : boxes.shown)
        if (!asked.contains(box.prompt.section(QStringLiteral("\r\n"), 0, 0)))
            ADD_FAILURE() << "unexpected message: " << box.prompt.toStdString();
}

} // namespace
