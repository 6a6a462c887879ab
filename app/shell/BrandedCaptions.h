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

// The Help menu's About entry: "&About", the company name when there is one, the application
// name (or the product name) and "...".
QString AboutMenuCaption(const CPrivateLabel& poPrivateLabel);

} // namespace BrandedCaptions
} // namespace app
