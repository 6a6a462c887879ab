// The question window's keys over every kind of question of the shipped sample test: the Alt
// letter of each window button reaches that button alone from wherever in the question and answer
// area the focus stands, and no answer control takes the key for itself. A letter that nothing
// shown claims (a hidden menu's among them) types nothing and loses no typing, and the letters act
// again once a menu is closed.
#include "QuestionWindowSupport.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeySequence>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QShortcutEvent>
#include <QTest>
#include <QTextEdit>
#include <map>
#include <vector>

namespace {

// Takes the shortcut events of the window's buttons and writes down which button got one, so
// that a key is seen to reach its button without running the button's command.
class ShortcutRecorder : public QObject {
public:
    struct Delivery {
        QAbstractButton* button;
        bool ambiguous;
    };

    explicit ShortcutRecorder(const std::vector<QAbstractButton*>& buttons)
    {
        for (QAbstractButton* button : buttons)
            button->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Shortcut)
            return false;
        deliveries.push_back({static_cast<QAbstractButton*>(watched),
                              static_cast<QShortcutEvent*>(event)->isAmbiguous()});
        return true;
    }

    std::vector<Delivery> deliveries;
};

class QuestionWindowKeys : public QuestionWindowFixture {
protected:
    QuestionWindowKeys() { copySample(); }

    // What the widget holds that a key typed into it would change.
    static QString typed(const QWidget& widget)
    {
        if (const auto* text = qobject_cast<const QPlainTextEdit*>(&widget))
            return text->toPlainText();
        if (const auto* text = qobject_cast<const QTextEdit*>(&widget))
            return text->toPlainText();
        if (const auto* line = qobject_cast<const QLineEdit*>(&widget))
            return line->text();
        return {};
    }

    // The widgets of the question and answer area the candidate can put the focus in.
    std::vector<QWidget*> focusable()
    {
        std::vector<QWidget*> widgets;
        for (QWidget* widget : control<QWidget>(QStringLiteral("vsTop"))->findChildren<QWidget*>())
            if (widget->isVisible() && widget->isEnabled() &&
                (widget->focusPolicy() & Qt::ClickFocus) == Qt::ClickFocus && !widget->focusProxy())
                widgets.push_back(widget);
        return widgets;
    }

    // The window's buttons, each with the Alt key of its caption.
    std::map<QAbstractButton*, QKeySequence> buttonKeys()
    {
        std::map<QAbstractButton*, QKeySequence> keys;
        for (QAbstractButton* button : window->Window()->findChildren<QAbstractButton*>())
            if (button->objectName().startsWith(u"btn"))
                keys[button] = QKeySequence::mnemonic(button->text());
        return keys;
    }
};

TEST_F(QuestionWindowKeys, AltLettersReachTheirButtonsFromEveryKindsAnswerArea)
{
    // Every question of the sample.
    const std::map<int16_t, QString> firstOfKind =
        startSampleOfEveryKind(ansrWhenComplete, timrOff);
    QWidget* top = window->Window()->window();
    ASSERT_TRUE(firstOfKind.count(enuQuesGarrow));
    ASSERT_TRUE(firstOfKind.count(enuQuesConsole));

    const std::map<QAbstractButton*, QKeySequence> keys = buttonKeys();
    std::vector<QAbstractButton*> buttons;
    for (const auto& [button, key] : keys)
        buttons.push_back(button);
    ShortcutRecorder recorder(buttons);
    for (const auto& [kind, id] : firstOfKind) {
        showQuestion(id);
        QApplication::setActiveWindow(top);
        const std::vector<QWidget*> places = focusable();
        ASSERT_FALSE(places.empty()) << "kind " << kind;
        for (QWidget* place : places) {
            place->setFocus();
            ASSERT_EQ(QApplication::focusWidget(), place);
            for (const auto& [button, key] : keys) {
                if (key.isEmpty() || !button->isVisible() || !button->isEnabled())
                    continue;
                SCOPED_TRACE(QStringLiteral("kind %1, focus in %2 %3, key %4 of %5")
                                 .arg(kind)
                                 .arg(QString::fromLatin1(place->metaObject()->className()),
                                      place->objectName(), key.toString(), button->objectName())
                                 .toStdString());
                const QString before = typed(*place);
                recorder.deliveries.clear();
                QTest::keyClick(place, key[0].key(), key[0].keyboardModifiers());
                ASSERT_EQ(recorder.deliveries.size(), 1u);
                EXPECT_EQ(recorder.deliveries[0].button, button);
                EXPECT_FALSE(recorder.deliveries[0].ambiguous);
                EXPECT_EQ(typed(*place), before);
            }
        }
    }
    EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(QuestionWindowKeys, ALetterNothingShownClaimsLosesNoTyping)
{
    const std::map<int16_t, QString> firstOfKind =
        startSampleOfEveryKind(ansrWhenComplete, timrOff);
    showQuestion(firstOfKind.at(enuQuesBlank));
    QApplication::setActiveWindow(window->Window()->window());
    auto* blank = control<QLineEdit>(QStringLiteral("txtAnswer"));
    blank->setFocus();
    QTest::keyClicks(blank, QStringLiteral("ab"));
    // The letters that a shown, enabled button or menu underlines; every other letter is swept,
    // the ones only the hidden Edit and Options menus underline (D and S) among them.
    QString claimed;
    for (const auto& [button, key] : buttonKeys())
        if (!key.isEmpty() && button->isVisible() && button->isEnabled())
            claimed += QKeySequence(key[0].key()).toString();
    auto* top = qobject_cast<QMainWindow*>(window->Window()->window());
    for (const QAction* menu : top->menuBar()->actions())
        if (menu->isVisible() && menu->isEnabled())
            claimed += QKeySequence(QKeySequence::mnemonic(menu->text())[0].key()).toString();
    ASSERT_FALSE(claimed.contains(u'D'));
    ASSERT_FALSE(claimed.contains(u'S'));
    QString expected = QStringLiteral("ab");
    for (char letter = 'A'; letter <= 'Z'; ++letter) {
        if (claimed.contains(QChar::fromLatin1(letter)))
            continue;
        SCOPED_TRACE(std::string("Alt+") + letter);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(letter), Qt::AltModifier);
        EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
        ASSERT_EQ(QApplication::focusWidget(), blank);
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("c"));
        expected += u'c';
    }
    EXPECT_EQ(blank->text(), expected);
    EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(QuestionWindowKeys, TheWindowsLettersActOnceAMenuOpenedWithTheMouseIsClosed)
{
    startSampleOfEveryKind(ansrWhenComplete, timrOff);
    auto* top = qobject_cast<QMainWindow*>(window->Window()->window());
    QMenuBar* bar = top->menuBar();
    control<QPushButton>(QStringLiteral("btnNext"))->setFocus();
    const QString first = window->ShownQuestionID();
    for (QAction* title : bar->actions()) {
        if (!title->isVisible() || !title->isEnabled())
            continue;
        SCOPED_TRACE(title->text().toStdString());
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(title).center());
        // The platform shows the menu in its own time.
        QCoreApplication::processEvents();
        QWidget* menu = QApplication::activePopupWidget();
        ASSERT_NE(menu, nullptr);
        QTest::keyClick(menu, Qt::Key_Escape);
        QCoreApplication::processEvents();
        ASSERT_EQ(QApplication::activePopupWidget(), nullptr);
        ASSERT_EQ(QApplication::activeWindow(), top);

        // Qt lets go of a button pressed by its letter a moment later.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_X, Qt::AltModifier);
        EXPECT_TRUE(QTest::qWaitFor([&] { return window->ShownQuestionID() != first; }));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_V, Qt::AltModifier);
        EXPECT_TRUE(QTest::qWaitFor([&] { return window->ShownQuestionID() == first; }));
        // The keys go on in the question window.
        EXPECT_TRUE(window->Window()->isAncestorOf(QApplication::focusWidget()));
    }
    EXPECT_TRUE(boxes.shown.empty());
}

} // namespace
