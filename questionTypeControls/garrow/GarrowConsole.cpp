#include "GarrowConsole.h"

#include <QKeyEvent>
#include <QMimeData>
#include <QTextBlock>

GarrowConsole::GarrowConsole(QWidget* parent) : QPlainTextEdit(parent)
{
    // Undo would take back output, and a dropped text could land inside it.
    setUndoRedoEnabled(false);
    setAcceptDrops(false);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    // Tab and Shift+Tab move on through the window, as from every other text box: a typed tab
    // would only look like a blank in the command and keep the keyboard in the console.
    setTabChangesFocus(true);
}

namespace {

// Wrapping a line takes time that grows faster than its length: a line longer than this is shown
// unwrapped, with a scroll bar, rather than keep the window waiting.
constexpr qsizetype kLongestWrappedLine = 4096;

bool holdsLongLine(const QString& text)
{
    qsizetype start = 0;
    for (qsizetype end = text.indexOf(u'\n');; end = text.indexOf(u'\n', start)) {
        if ((end < 0 ? text.size() : end) - start > kLongestWrappedLine)
            return true;
        if (end < 0)
            return false;
        start = end + 1;
    }
}

} // namespace

void GarrowConsole::AppendOutput(const QString& text)
{
    fitLongLines(text);
    moveCaretToEnd();
    textCursor().insertText(text);
    m_protectedLength = int(toPlainText().size());
    moveCaretToEnd();
}

QString GarrowConsole::TypedText() const
{
    return toPlainText().mid(m_protectedLength);
}

void GarrowConsole::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        if (!isReadOnly())
            emit enterPressed();
        event->accept();
        return;
    }
    if (isReadOnly()) {
        QPlainTextEdit::keyPressEvent(event);
        return;
    }
    const bool backward =
        event->key() == Qt::Key_Backspace || event->matches(QKeySequence::DeleteStartOfWord);
    const bool deletes = backward || event->key() == Qt::Key_Delete ||
                         event->matches(QKeySequence::Cut) ||
                         event->matches(QKeySequence::DeleteEndOfWord);
    if (deletes && touchesOutput(backward)) {
        event->accept();
        return;
    }
    const bool types = !event->text().isEmpty() && event->text()[0].isPrint();
    if ((types || event->matches(QKeySequence::Paste)) && touchesOutput(false))
        moveCaretToEnd();
    QPlainTextEdit::keyPressEvent(event);
}

void GarrowConsole::fitLongLines(const QString& text)
{
    if (lineWrapMode() == QPlainTextEdit::NoWrap || !holdsLongLine(text))
        return;
    setLineWrapMode(QPlainTextEdit::NoWrap);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
}

void GarrowConsole::insertFromMimeData(const QMimeData* source)
{
    if (source->hasText())
        fitLongLines(source->text());
    if (touchesOutput(false))
        moveCaretToEnd();
    QPlainTextEdit::insertFromMimeData(source);
}

bool GarrowConsole::touchesOutput(bool backward) const
{
    const QTextCursor caret = textCursor();
    const int start = caret.selectionStart();
    if (caret.hasSelection())
        return start < m_protectedLength;
    return backward ? start <= m_protectedLength : start < m_protectedLength;
}

void GarrowConsole::moveCaretToEnd()
{
    QTextCursor caret = textCursor();
    caret.movePosition(QTextCursor::End);
    setTextCursor(caret);
}
