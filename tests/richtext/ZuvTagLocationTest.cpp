/*
 * Tests ZuvTagLocation, which stores a tag's positions and values and splits a tag's raw attribute
 * text into name and value pairs. attributesOf passes raw text through setRawAttributes and reads
 * GetAttributes back as plain pairs, so whole lists can be compared.
 */
#include "ZuvTagLocation.h"

#include <gtest/gtest.h>
#include <utility>
#include <vector>

namespace {

using Attributes = std::vector<std::pair<QString, QString>>;

// Keeps the order in which GetAttributes yields the attributes, so the tests below can check the
// order they were written in.
Attributes attributesOf(const QString& raw)
{
    ZuvTagLocation location;
    location.setRawAttributes(raw);
    Attributes result;
    for (const ZuvTagAttribute& attribute : location.GetAttributes())
        result.emplace_back(attribute.AttributeName(), attribute.AttributeValue());
    return result;
}

// A new location is all zero and empty, and setters keep what they are given unchanged: a negative
// position stays negative, and blanks around a value stay.
TEST(ZuvTagLocation, StartsEmptyAndStoresWhatItIsGiven)
{
    ZuvTagLocation location;
    EXPECT_EQ(location.BeginTagPos(), 0);
    EXPECT_EQ(location.LengthOfEndTag(), 0);
    EXPECT_TRUE(location.RawAttributes().isEmpty());
    EXPECT_TRUE(location.ValueBetweenTags().isEmpty());
    location.setNewEndPosOfValueBetweenTags(-7);
    location.setValueBetweenTags(" #FF ");
    EXPECT_EQ(location.NewEndPosOfValueBetweenTags(), -7);
    EXPECT_EQ(location.ValueBetweenTags(), " #FF ");
}

TEST(ZuvTagLocation, AttributesInTheOrderWritten)
{
    EXPECT_EQ(attributesOf(" color=\"green\" face='Arial' size=\"12\""),
              (Attributes{{"color", "green"}, {"face", "Arial"}, {"size", "12"}}));
    // The name comes back lower case while the value keeps its case: "COLOR='Red'" gives color and
    // Red.
    EXPECT_EQ(attributesOf(" COLOR='Red'"), (Attributes{{"color", "Red"}}));
}

TEST(ZuvTagLocation, AttributeParsingEdges)
{
    // Without quotes there is no value at all.
    EXPECT_EQ(attributesOf(" color=green"), Attributes{});
    // What stands between "=" and the opening quote belongs to the value.
    EXPECT_EQ(attributesOf(" face= 'Arial'"), (Attributes{{"face", " Arial"}}));
    // Either quote closes; the rest flows into the next name.
    EXPECT_EQ(attributesOf(" face=\"Bob's\" size='9'"),
              (Attributes{{"face", "Bob"}, {"s\" size", "9"}}));
    // A comma between attributes is not skipped; it becomes the start of the next name.
    EXPECT_EQ(attributesOf(" face=\"a\", size='9'"), (Attributes{{"face", "a"}, {", size", "9"}}));
    // Empty or blank-only raw text yields no attributes.
    EXPECT_EQ(attributesOf(""), Attributes{});
    EXPECT_EQ(attributesOf("    "), Attributes{});
}

} // namespace
