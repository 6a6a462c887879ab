#pragma once

#include <QPlainTextEdit>

// The console text box of the command line: everything up to the protected length is output and
// cannot be edited; the candidate types the command after it. Enter asks for the command to be
// entered instead of breaking the line; Tab moves the focus on.
class GarrowConsole : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit GarrowConsole(QWidget* parent = nullptr);

    // The text up to here is output.
    void SetProtectedLength(int length) { m_protectedLength = length; }
    int ProtectedLength() const { return m_protectedLength; }
    // Appends output and protects the whole text, with the caret at its end.
    void AppendOutput(const QString& text);
    // The text typed after the output.
    QString TypedText() const;

signals:
    void enterPressed();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void insertFromMimeData(const QMimeData* source) override;

private:
    // Whether the selection, or the character before the caret for a backward deletion, lies in
    // the output.
    bool touchesOutput(bool backward) const;
    void moveCaretToEnd();
    // Turns wrapping off before a line too long to wrap in good time is shown.
    void fitLongLines(const QString& text);

    int m_protectedLength = 0;
};
