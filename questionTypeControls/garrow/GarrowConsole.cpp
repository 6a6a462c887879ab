#include "GarrowConsole.h"

#include <QKeyEvent>
#include <QTextBlock>

GarrowConsole::GarrowConsole(QWidget* parent) : QPlainTextEdit(parent)
{
    // Undo would take back output, and a dropped text could land inside it.
    setUndoRedoEnabled(false);
    setAcceptDrops(false);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
}

void GarrowConsole::AppendOutput(const QString& text)
{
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

void GarrowConsole::insertFromMimeData(const QMimeData* source)
{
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
