#include "ReadOnlyText.h"

#include "FocusMark.h"

#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextEdit>

namespace {

void takeFocusWhileScrolling(QAbstractScrollArea& poBox)
{
    new FocusMark(poBox);
    QScrollBar* vertical = poBox.verticalScrollBar();
    QScrollBar* horizontal = poBox.horizontalScrollBar();
    const auto followScrolling = [&poBox, vertical, horizontal] {
        const bool scrolls = vertical->maximum() > 0 || horizontal->maximum() > 0;
        poBox.setFocusPolicy(scrolls ? Qt::StrongFocus : Qt::ClickFocus);
    };
    for (QScrollBar* bar : {vertical, horizontal})
        QObject::connect(bar, &QScrollBar::rangeChanged, &poBox, followScrolling);
    followScrolling();
}

} // namespace

void makeReadOnlyText(QTextEdit& poBox)
{
    poBox.setReadOnly(true);
    takeFocusWhileScrolling(poBox);
}

void makeReadOnlyText(QPlainTextEdit& poBox)
{
    poBox.setReadOnly(true);
    takeFocusWhileScrolling(poBox);
}
