// The question window's keys over every kind of question of the shipped sample test: the Alt
// letter of each window button reaches that button alone from wherever in the question and answer
// area the focus stands, and no answer control takes the key for itself. An Alt chord that nothing
// shown claims (a hidden menu's letter among them) types nothing and loses no typing, in the
// fill-in box and the command line alike, while AltGr characters arrive. Escape that closes a menu
// gives the typing back, and the letters act again once a menu is closed.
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

// The boxes an answer is typed into: the fill-in box and the command line's console.
struct TypingPlace {
    int16_t kind;
    QString box;
};
const TypingPlace kTypingPlaces[] = {{enuQuesBlank, QStringLiteral("txtAnswer")},
                                     {enuQuesGarrow, QStringLiteral("Textbox1")}};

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

    // The shown widget of that name: the fill-in box or the command line's console.
    QWidget* shown(const QString& name)
    {
        for (QWidget* widget : window->Window()->findChildren<QWidget*>(name))
            if (widget->isVisible())
                return widget;
        ADD_FAILURE() << "no " << name.toStdString() << " on screen";
        return nullptr;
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

TEST_F(QuestionWindowKeys, AnAltChordNothingShownClaimsLosesNoTyping)
{
    const std::map<int16_t, QString> firstOfKind =
        startSampleOfEveryKind(ansrWhenComplete, timrOff);
    auto* top = qobject_cast<QMainWindow*>(window->Window()->window());
    std::vector<QAbstractButton*> buttons;
    for (const auto& [button, key] : buttonKeys())
        buttons.push_back(button);
    ShortcutRecorder recorder(buttons);
    for (const TypingPlace& place : kTypingPlaces) {
        SCOPED_TRACE(place.box.toStdString());
        showQuestion(firstOfKind.at(place.kind));
        QApplication::setActiveWindow(top);
        QWidget* box = shown(place.box);
        ASSERT_NE(box, nullptr);
        box->setFocus();
        QTest::keyClicks(box, QStringLiteral("ab"));
        // The letters that a shown, enabled button or menu underlines; every other letter is
        // swept, the ones only the hidden Edit and Options menus underline (D and S) among them.
        QString claimed;
        for (const auto& [button, key] : buttonKeys())
            if (!key.isEmpty() && button->isVisible() && button->isEnabled())
                claimed += QKeySequence(key[0].key()).toString();
        for (const QAction* menu : top->menuBar()->actions())
            if (menu->isVisible() && menu->isEnabled())
                claimed += QKeySequence(QKeySequence::mnemonic(menu->text())[0].key()).toString();
        ASSERT_FALSE(claimed.contains(u'D'));
        ASSERT_FALSE(claimed.contains(u'S'));
        std::vector<QKeyCombination> chords;
        for (char letter = 'A'; letter <= 'Z'; ++letter)
            if (!claimed.contains(QChar::fromLatin1(letter)))
                chords.emplace_back(Qt::AltModifier, Qt::Key(letter));
        // Shifted letters, Next's among them, and punctuation: no button underlines them.
        for (const Qt::Key letter : {Qt::Key_B, Qt::Key_X, Qt::Key_Q})
            chords.emplace_back(Qt::AltModifier | Qt::ShiftModifier, letter);
        chords.emplace_back(Qt::AltModifier, Qt::Key_Minus);
        chords.emplace_back(Qt::AltModifier, Qt::Key_Period);
        QString expected = typed(*box);
        recorder.deliveries.clear();
        for (const QKeyCombination chord : chords) {
            SCOPED_TRACE(QKeySequence(chord).toString().toStdString());
            QTest::keyClick(QApplication::focusWidget(), chord.key(), chord.keyboardModifiers());
            EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
            ASSERT_EQ(QApplication::focusWidget(), box);
            QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("c"));
            expected += u'c';
        }
        EXPECT_TRUE(recorder.deliveries.empty());
        // The characters of a German layout's AltGr key arrive, reported with Ctrl and Alt or
        // with the group switch.
        const struct {
            Qt::Key key;
            QString text;
            Qt::KeyboardModifiers modifiers;
        } altGr[] = {
            {Qt::Key_At, QStringLiteral("@"), Qt::ControlModifier | Qt::AltModifier},
            {Qt::Key_Backslash, QStringLiteral("\\"), Qt::ControlModifier | Qt::AltModifier},
            {Qt::Key_unknown, QStringLiteral("\u20AC"), Qt::ControlModifier | Qt::AltModifier},
            {Qt::Key_BraceLeft, QStringLiteral("{"), Qt::GroupSwitchModifier},
            {Qt::Key_AsciiTilde, QStringLiteral("~"), Qt::GroupSwitchModifier},
        };
        for (const auto& character : altGr) {
            QTest::sendKeyEvent(QTest::Click, QApplication::focusWidget(), character.key,
                                character.text, character.modifiers);
            expected += character.text;
        }
        EXPECT_EQ(typed(*box), expected);
    }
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

// Escape that closes a menu gives the keys back where the candidate typed: in the fill-in box and
// in the command line, after a menu opened by its letter or with the mouse, the typing goes on, and
// no letter typed after it opens a menu or acts unseen.
TEST_F(QuestionWindowKeys, EscapeThatClosesAMenuGivesTheTypingBack)
{
    const std::map<int16_t, QString> firstOfKind =
        startSampleOfEveryKind(ansrWhenComplete, timrOff);
    auto* top = qobject_cast<QMainWindow*>(window->Window()->window());
    QMenuBar* bar = top->menuBar();
    // Keys as the platform hands them on: to the open menu, else to the window.
    const auto press = [top](Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
        QWidget* menu = QApplication::activePopupWidget();
        QTest::keyClick((menu ? menu : top)->windowHandle(), key, modifiers);
    };
    const auto type = [top](const QString& letters) {
        for (const QChar letter : letters)
            QTest::keyClick(top->windowHandle(), char(letter.unicode()));
    };
    for (const TypingPlace& place : kTypingPlaces) {
        showQuestion(firstOfKind.at(place.kind));
        QApplication::setActiveWindow(top);
        QWidget* box = shown(place.box);
        ASSERT_NE(box, nullptr);
        box->setFocus();
        QString expected = typed(*box) + QStringLiteral("ab");
        type(QStringLiteral("ab"));
        QList<QKeySequence> claimed;
        for (const auto& [button, key] : buttonKeys())
            if (button->isVisible() && button->isEnabled())
                claimed.push_back(key);
        for (const bool byMouse : {false, true}) {
            for (QAction* title : bar->actions()) {
                const QKeySequence letter = QKeySequence::mnemonic(title->text());
                // A button's letter hides a menu's.
                if (!title->isVisible() || !title->isEnabled() || letter.isEmpty() ||
                    (!byMouse && claimed.contains(letter)))
                    continue;
                SCOPED_TRACE(QStringLiteral("%1, menu %2 %3")
                                 .arg(place.box, title->text(),
                                      byMouse ? QStringLiteral("clicked") : letter.toString())
                                 .toStdString());
                if (byMouse)
                    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(title).center());
                else
                    press(letter[0].key(), letter[0].keyboardModifiers());
                // The platform shows the menu in its own time.
                QCoreApplication::processEvents();
                ASSERT_EQ(QApplication::activePopupWidget(), title->menu());
                press(Qt::Key_Escape);
                ASSERT_EQ(QApplication::activePopupWidget(), nullptr);
                EXPECT_EQ(QApplication::focusWidget(), box);
                EXPECT_EQ(bar->activeAction(), nullptr);
                // The menu's own letter, and Exit's of the Test menu.
                const QString letters =
                    QKeySequence(letter[0].key()).toString().toLower() + QStringLiteral("x");
                type(letters);
                expected += letters;
                ASSERT_EQ(QApplication::activePopupWidget(), nullptr);
                ASSERT_TRUE(boxes.shown.empty());
            }
        }
        // A further Escape loses nothing typed after it.
        press(Qt::Key_Escape);
        type(QStringLiteral("ef"));
        expected += QStringLiteral("ef");
        EXPECT_EQ(typed(*box), expected);
    }
}

} // namespace
