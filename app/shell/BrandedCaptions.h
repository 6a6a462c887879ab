#pragma once

#include <QString>
#include <optional>

class QMdiArea;

namespace app {

class CPrivateLabel;

// The captions that carry the private label's names.
namespace BrandedCaptions {

// The main window's caption: the application name (the product name while no private label has
// been read or it names no application), followed by "  -  " and the text when one is given.
QString MainCaption(const CPrivateLabel* poPrivateLabel, const std::optional<QString>& pvText);

// The main window's caption as the windows on screen make it: the caption, and " - [title]" as Qt
// names a maximised child, while the child on top of the workspace stands maximised with a title.
// Made from the windows alone, never from the caption shown before: Qt composes its own from the
// caption it found when the child was maximised, and puts that back when the child goes, though
// it may name another child or a test removed since.
QString ShownMainCaption(const QString& caption, const QMdiArea* poWorkspace);

// The Help menu's About entry: "&About", the company name when there is one, the application
// name (or the product name) and "...".
QString AboutMenuCaption(const CPrivateLabel& poPrivateLabel);

} // namespace BrandedCaptions
} // namespace app
