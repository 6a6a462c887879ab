#pragma once

#include <QString>
#include <optional>

namespace app {

class CPrivateLabel;

// The captions that carry the private label's names.
namespace BrandedCaptions {

// The main window's caption: the application name (the product name while no private label has
// been read or it names no application), followed by "  -  " and the text when one is given.
QString MainCaption(const CPrivateLabel* poPrivateLabel, const std::optional<QString>& pvText);

// The main window's caption as it should read when the window shows shown: Qt adds a maximised
// child's title as " - [title]", and when a maximised child closes it puts back the caption it
// found when the child was maximised, which may name a test removed since. The caption set last
// is kept, with the child's part of shown when there is one.
QString KeptMainCaption(const QString& shown, const QString& caption);

// The Help menu's About entry: "&About", the company name when there is one, the application
// name (or the product name) and "...".
QString AboutMenuCaption(const CPrivateLabel& poPrivateLabel);

} // namespace BrandedCaptions
} // namespace app
