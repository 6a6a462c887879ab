/*
 * Checks that each listed CCommon member raises errUnanticipated with its own Class.Member source
 * when given input it cannot handle. Every case builds a fresh CCommon and runs one call through
 * raisedBy, so a failure in one case leaves no state behind for the next.
 */
#include "CCommon.h"
#include "ErrorCodes.h"
#include "TestDoubles.h"

#include <functional>
#include <gtest/gtest.h>

TEST(CCommonFailures, AreRaisedAsUnanticipatedNamingTheMember)
{
    struct Case {
        QString source;
        std::function<void(CCommon&)> call;
    };
    const Case cases[] = {
        {"CCommon.ReplaceString",
         [](CCommon& c) {
             QString text = "abc";
             // Position -1 is outside what ReplaceString accepts.
             int16_t pos = -1;
             c.ReplaceString(text, "b", "x", pos);
         }},
        {"CCommon.IsInArray", [](CCommon& c) { c.IsInArray("x", "not a list"); }},
        {"CCommon.IsInArray", [](CCommon& c) { c.IsInArray("x", QVariantList{Vb::Null()}); }},
        {"CCommon.IsInArray",
         [](CCommon& c) {
             // The Null lies after a non-matching element but before the match, so the scan
             // reaches it and fails.
             c.IsInArray("y", QVariantList{"x", Vb::Null(), "y"});
         }},
        {"CCommon.IsIn2DimensionedArray",
         [](CCommon& c) {
             int16_t row = 0;
             // A plain one-dimensional list is refused where the member needs a table.
             c.IsIn2DimensionedArray("x", QVariantList{"x"}, 1, row);
         }},
        {"CCommon.IsIn2DimensionedArray",
         [](CCommon& c) {
             int16_t row = 0;
             // A negative third argument fails even with a real TableArray.
             c.IsIn2DimensionedArray("x", TableArray(2, 2), -1, row);
         }},
        {"CCommon.ParsePermittedModes",
         [](CCommon& c) {
             QString modes = "1,x";
             c.ParsePermittedModes(modes);
         }},
        {"CCommon.ParsePermittedModes",
         [](CCommon& c) {
             // 40000 does not fit in a 16-bit mode number.
             QString modes = "1,40000";
             c.ParsePermittedModes(modes);
         }},
        {"CCommon.ReturnRandom",
         [](CCommon& c) {
             std::vector<int16_t> order;
             // A count at the 16-bit maximum fails.
             c.ReturnRandom(order, 32767);
         }},
        {"CCommon.HighLightSubText", [](CCommon& c) { c.HighLightSubText(nullptr, "x"); }},
        {"CCommon.CheckDates", [](CCommon& c) { c.CheckDates("2024-01-01", "not a date"); }},
        {"CCommon.CheckDates", [](CCommon& c) { c.CheckDates("", "2024-01-01"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.source.toStdString());
        CCommon common;
        const AppError e = raisedBy([&] { c.call(common); });
        EXPECT_EQ(e.number, errUnanticipated);
        EXPECT_EQ(e.source, c.source);
    }
}
