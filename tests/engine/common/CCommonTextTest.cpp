/*
 * Tests CCommon's text helpers: key filters, string replacement, slash handling, padding,
 * highlighting, date comparison and file existence. Table-driven cases each start from a fresh
 * CCommon and a copy of the input, because most of these members change their arguments in place.
 * Where a member also takes an optional position, the cases run the call both with and without it.
 * FakeTextBox gives HighLightSubText a fixed text and records the selection it sets.
 */
#include "CCommon.h"
#include "TestDoubles.h"
#include "TextBoxControl.h"

#include <QDir>
#include <QTemporaryFile>
#include <gtest/gtest.h>
#include <optional>

namespace {

// Holds one key code and whether each of the three filters should keep it.
struct KeyCase {
    int16_t code;
    bool numeric;
    bool currency;
    bool fileName;
};

// Calls one filter through a member pointer on a copy of code and returns that copy, which the
// filter zeroes to drop the key. The filter itself must return an invalid QVariant.
int16_t filtered(QVariant (CCommon::*filter)(int16_t&), int16_t code)
{
    CCommon common;
    const QVariant result = (common.*filter)(code);
    EXPECT_FALSE(result.isValid());
    return code;
}

class FakeTextBox : public TextBoxControl {
public:
    explicit FakeTextBox(QString text) : m_text(std::move(text)) {}
    QString Text() const override { return m_text; }
    void SetSelStart(int start) override { selStart = start; }
    void SetSelLength(int length) override { selLength = length; }

    // -1 marks a selection that was never set.
    int selStart = -1;
    int selLength = -1;

private:
    QString m_text;
};

} // namespace

TEST(CCommonKeyFilters, AcceptTheirCodesAndDropTheRest)
{
    // Backspace (8) and digits pass every filter. Letters pass only the file-name filter, except
    // lower-case n, which the currency filter also keeps while upper-case N is dropped. Comma and
    // period pass the currency filter only, and symbols, space and 0xB2 pass none.
    const KeyCase cases[] = {
        {'5', true, true, true},    {'0', true, true, true},    {'9', true, true, true},
        {8, true, true, true},      {'a', false, false, true},  {'Z', false, false, true},
        {'n', false, true, true},   {'N', false, false, true},  {',', false, true, false},
        {'.', false, true, false},  {'-', false, false, false}, {'+', false, false, false},
        {' ', false, false, false}, {'_', false, false, false}, {0xB2, false, false, false},
    };
    for (const KeyCase& c : cases) {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(filtered(&CCommon::RestrictToNumeric, c.code), c.numeric ? c.code : 0);
        EXPECT_EQ(filtered(&CCommon::RestrictToCurrency, c.code), c.currency ? c.code : 0);
        EXPECT_EQ(filtered(&CCommon::RestrictToSingleFileName, c.code), c.fileName ? c.code : 0);
    }
}

TEST(CCommonKeyFilters, CodesWithoutASingleByteCharacter)
{
    CCommon common;
    // For codes outside 0 to 255, the numeric and currency filters raise and leave the key as it
    // was, while the file-name filter just zeroes it.
    for (int16_t code : {int16_t(-1), int16_t(256)}) {
        int16_t key = code;
        EXPECT_EQ(raisedBy([&] { common.RestrictToNumeric(key); }).source,
                  "CCommon.RestrictToNumeric");
        EXPECT_EQ(raisedBy([&] { common.RestrictToCurrency(key); }).source,
                  "CCommon.RestrictToCurrency");
        EXPECT_EQ(key, code);
        common.RestrictToSingleFileName(key);
        EXPECT_EQ(key, 0);
    }
}

TEST(CCommonReplaceString, ReplacesAllOrOneAtAPosition)
{
    struct Case {
        QString text;
        QString find;
        QString replacement;
        std::optional<int16_t> pos;
        QString expected;
        int16_t posAfter;
    };
    // A position of 0, or none at all, replaces every match. Matches formed by a replacement are
    // found again, so aabb ends as aa. A positive position overwrites the find text's length at
    // that 1-based place whatever is there: abcdef with xy at 3 gives abZef. Past the end, the
    // replacement is appended. The position itself never changes.
    const Case cases[] = {
        {"a<zEOL>b<zEOL>", "<zEOL>", "\r\n", 0, "a\r\nb\r\n", 0},
        {"a<zEOL>b<zEOL>", "<zEOL>", "\r\n", std::nullopt, "a\r\nb\r\n", 0},
        {"aabb", "ab", "a", 0, "aa", 0},
        {"abc", "b", "b", 2, "abc", 2},
        {"abc", "b", "b", 0, "abc", 0},
        {"abcdef", "xy", "Z", 3, "abZef", 3},
        {"abc", "c", "Z", 9, "abcZ", 9},
        {"", "x", "y", 0, "", 0},
        // A replacement holding the find text, and an empty find text, must still end.
        {"aXa", "a", "aa", 0, "aaXaa", 0},
        {"abc", "", "X", 0, "abc", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE((c.text + " / " + c.find).toStdString());
        CCommon common;
        QString text = c.text;
        if (c.pos) {
            int16_t pos = *c.pos;
            common.ReplaceString(text, c.find, c.replacement, pos);
            EXPECT_EQ(pos, c.posAfter);
        } else {
            common.ReplaceString(text, c.find, c.replacement);
        }
        EXPECT_EQ(text, c.expected);
    }
}

TEST(CCommonReplaceString, AMatchBeyond16BitsFailsKeepingEarlierReplacements)
{
    CCommon common;
    // The second x sits at index 40001, beyond a 16-bit position. The first x is therefore
    // replaced before the call fails, and that change stays.
    QString text = "x" + QString(40000, u'a') + "x";
    int16_t pos = 0;
    const AppError e = raisedBy([&] { common.ReplaceString(text, "x", "y", pos); });
    EXPECT_EQ(e.source, "CCommon.ReplaceString");
    EXPECT_EQ(text, "y" + QString(40000, u'a') + "x");
}

TEST(CCommonSlashes, TrimThenAddOrRemoveOneSlash)
{
    using Member = void (CCommon::*)(QString&);
    struct Case {
        Member member;
        QString text;
        QString expected;
    };
    // Each member trims spaces first, then adds or removes one slash of its own kind only.
    // AddBeginSlash puts a slash before a leading backslash. RemoveBeginSlash drops one of two
    // backslashes but leaves a forward slash. Tabs and newlines are not trimmed.
    const Case cases[] = {
        {&CCommon::AddEndSlash, "  images ", "images/"},
        {&CCommon::AddEndSlash, "images/", "images/"},
        {&CCommon::AddEndSlash, "", "/"},
        {&CCommon::AddDOSEndSlash, "  C:\\Tests  ", "C:\\Tests\\"},
        {&CCommon::AddDOSEndSlash, "C:\\Tests\\", "C:\\Tests\\"},
        {&CCommon::AddDOSEndSlash, "", "\\"},
        {&CCommon::AddBeginSlash, "images", "/images"},
        {&CCommon::AddBeginSlash, "  ", "/"},
        {&CCommon::AddBeginSlash, "\\images", "/\\images"},
        {&CCommon::AddDOSBeginSlash, " x", "\\x"},
        {&CCommon::AddDOSBeginSlash, "\\x", "\\x"},
        {&CCommon::RemoveBeginSlash, " \\\\share ", "\\share"},
        {&CCommon::RemoveBeginSlash, "/x", "/x"},
        {&CCommon::RemoveBeginSlash, "  ", ""},
        {&CCommon::RemoveBeginSlash, "\tx\n", "\tx\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        CCommon common;
        QString text = c.text;
        (common.*c.member)(text);
        EXPECT_EQ(text, c.expected);
    }
}

TEST(CCommonReplaceCharacter, OverwritesSingleCharactersKeepingTheLength)
{
    struct Case {
        QString text;
        QString find;
        QString replacement;
        QString expected;
    };
    // Only one-character find text is replaced, using the first character of the replacement. An
    // empty replacement or a longer find text leaves the text unchanged, and matching is
    // case-sensitive.
    const Case cases[] = {
        {"a/b/c", "/", "\\", "a\\b\\c"}, {"a<b>", "<", "", "a<b>"}, {"abab", "ab", "X", "abab"},
        {"a/b", "/", "xy", "axb"},       {"", "/", "\\", ""},       {"aAa", "a", "b", "bAb"},
    };
    for (const Case& c : cases) {
        CCommon common;
        const QString original = c.text;
        EXPECT_EQ(common.ReplaceCharacter(c.text, c.find, c.replacement), c.expected);
        // The argument itself is not modified; the result comes back only as the return value.
        EXPECT_EQ(c.text, original);
    }
}

TEST(CCommonPadString, PadsWithWholeCopiesAndNeverShortensOrFails)
{
    struct Case {
        QString text;
        bool fromLeft;
        QVariant pad;
        int16_t length;
        QString expected;
    };
    // Whole copies of the pad are added until the length is reached, so ab padding x to 4 gives
    // ababx, five characters. Longer text is left as it is, and a number pads as its digits. An
    // empty, invalid, list or Null pad changes nothing.
    const Case cases[] = {
        {"7", true, "0", 3, "007"},      {"7", false, "0", 3, "700"},
        {"x", true, "ab", 4, "ababx"},   {"12345", true, "0", 3, "12345"},
        {"7", true, 5, 3, "557"},        {"7", true, "", 3, "7"},
        {"7", true, QVariant(), 3, "7"}, {"7", true, QVariantList{1}, 3, "7"},
        {"7", true, Vb::Null(), 3, "7"},
    };
    for (const Case& c : cases) {
        CCommon common;
        EXPECT_EQ(common.PadString(c.text, c.fromLeft, c.pad, c.length), c.expected);
    }
}

TEST(CCommonHighLightSubText, SelectsWhereTheTextIsFoundOrWhereTheCallerSays)
{
    struct Case {
        QString subText;
        std::optional<int16_t> pos;
        int16_t posAfter;
        int selStart;
        int selLength;
    };
    // In abcdHello, Hello is found at 0-based index 4, and pos comes back as 5, its 1-based place.
    // A positive pos skips the search and selects the sub-text's length from pos - 1, so xyz at 2
    // selects from 1 for 3. No match, or a negative pos, leaves the selection unset.
    const Case cases[] = {
        {"Hello", 0, 5, 4, 5}, {"Hello", std::nullopt, 0, 4, 5}, {"zz", 0, 0, -1, -1},
        {"xyz", 2, 2, 1, 3},   {"Hello", -1, -1, -1, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.subText.toStdString());
        CCommon common;
        FakeTextBox box("abcdHello");
        if (c.pos) {
            int16_t pos = *c.pos;
            common.HighLightSubText(&box, c.subText, pos);
            EXPECT_EQ(pos, c.posAfter);
        } else {
            common.HighLightSubText(&box, c.subText);
        }
        EXPECT_EQ(box.selStart, c.selStart);
        EXPECT_EQ(box.selLength, c.selLength);
    }
}

TEST(CCommonCheckDates, EndOnOrAfterStart)
{
    CCommon common;
    // Equal dates pass, surrounding spaces are ignored, and month/day/year text compares correctly
    // with ISO text.
    EXPECT_TRUE(common.CheckDates("2024-03-01", "2024-03-01"));
    EXPECT_TRUE(common.CheckDates("2024-03-01", " 2024-03-02 "));
    EXPECT_FALSE(common.CheckDates("2024-03-02", "2024-03-01"));
    EXPECT_TRUE(common.CheckDates("12/31/2023", "2024-01-01"));
    EXPECT_FALSE(common.CheckDates("2024-01-01", "12/31/2023"));
}

TEST(CCommonFileExists, TrueForExistingPathsOnly)
{
    CCommon common;
    // A directory counts as existing, not only a file.
    EXPECT_TRUE(common.FileExists(QDir::tempPath()));
    QTemporaryFile file;
    ASSERT_TRUE(file.open());
    EXPECT_TRUE(common.FileExists(file.fileName()));
    EXPECT_FALSE(common.FileExists(""));
    EXPECT_FALSE(common.FileExists(QDir::tempPath() + "/no such file here"));
}
