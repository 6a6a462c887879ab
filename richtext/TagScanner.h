#pragma once

#include <QStringView>
#include <cstdint>
#include <vector>

// One tag of the language where it stands in the content.
struct TagToken {
    int32_t pos = 0;
    int32_t length = 0;
    // Index of its pair in TagLanguage::kPasses.
    int pass = 0;
    bool closing = false;
};

// Finds the tags of a content in one scan. A tag runs from "[" to the first "]" behind it and
// holds no other "[", so tags never overlap, and a bracket typed inside a tag's text turns the
// outer bracket back into plain text instead of letting one tag swallow another.
class TagScanner {
public:
    static std::vector<TagToken> Scan(QStringView content);
};
