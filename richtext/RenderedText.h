#pragma once

#include "TagLanguage.h"

#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

// The character formatting of one run of rendered text.
struct TextRunFormat {
    uint32_t colour = TagLanguage::kBlack; // &H00BBGGRR
    bool bold = false;
    bool italic = false;
    bool strike = false;
    bool underline = false;
    QString fontName = TagLanguage::kBaseFontName;
    int pointSize = TagLanguage::kBaseFontSize;

    bool operator==(const TextRunFormat&) const = default;
};

struct TextRun {
    QString text;
    TextRunFormat format;
};

// A tagged text turned into what the box shows: the visible text in runs of one format each, and
// the background colour that a "[bgcolor]" pair asked for, if any.
struct RenderedText {
    std::vector<TextRun> runs;
    std::optional<uint32_t> background;
};
