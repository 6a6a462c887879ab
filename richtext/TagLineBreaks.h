#pragma once

#include "TagScanner.h"

#include <QString>
#include <vector>

// Line breaks that stand next to the tags of a text, where an author broke the line only to set a
// tag apart.
namespace TagLineBreaks {

// The text without the line break right behind each opening tag and right in front of each
// closing tag of every pair that the text opens; tags are those the scanner found in it. The long
// and short forms of a tag ("[bold]" and "[b]") count as one pair. A line break is a carriage
// return with a line feed, or either alone, as the box holds it; one at most goes at each tag.
QString DropNextToTags(const QString& text, const std::vector<TagToken>& tags);

} // namespace TagLineBreaks
