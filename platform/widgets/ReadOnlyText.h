#pragma once

class QPlainTextEdit;
class QTextEdit;

// A text box that is there to be read: read-only, and a Tab stop only while it holds more than it
// shows, so that the keys can scroll it; then a mark shows that it has the focus, which a
// read-only text draws nowhere of its own. Grown to show whole, it hands the focus the keys gave
// it on to the next stop. A click still gives it the focus, for copying.
void makeReadOnlyText(QTextEdit& poBox);
void makeReadOnlyText(QPlainTextEdit& poBox);
