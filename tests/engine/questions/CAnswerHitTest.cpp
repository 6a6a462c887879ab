/*
 * Checks how CAnswer::IsInAnswerCoordinates decides whether a click text lies in a stored answer
 * area, for the enuQuesMarlix kind, the enuQuesMultipleMarlix kind and other kinds. Each case
 * table gives a stored answer, a click text and one of three outcomes. expectHits runs one case on
 * a fresh CAnswer: it compares the returned bool for a hit or a miss, or catches the raised error
 * and checks its source. hotAreas builds the XML form of stored areas that the multiple kind
 * reads, with one hotarea element per box.
 */
#include "CAnswer.h"
#include "CQuestion.h"
#include "TestDoubles.h"

#include <array>
#include <gtest/gtest.h>

namespace {

// The three outcomes a case can expect; Fails means the call raises instead of returning true or
// false.
enum class Hit { Yes, No, Fails };

// One row of the single-area table: the stored rectangle text, the click text and the outcome.
struct HitCase {
    const char* stored;
    const char* click;
    Hit expected;
};

// Each box gives left, top, width and height as text, in that order, and they are put in unchanged
// so that empty or out-of-range values can be tested; an empty list yields an answer element with
// no areas.
QString hotAreas(std::initializer_list<std::array<const char*, 4>> boxes)
{
    QString xml = QStringLiteral("<answer>");
    for (const auto& b : boxes)
        xml += QStringLiteral("<hotarea><left>%1</left><top>%2</top><width>%3</width>"
                              "<height>%4</height></hotarea>")
                   .arg(b[0], b[1], b[2], b[3]);
    return xml + QStringLiteral("</answer>");
}

// kind is passed straight through as the question type, and it decides how the stored text is
// read.
void expectHits(const QString& stored, const char* click, Hit expected, int32_t kind)
{
    CAnswer answer;
    answer.setAnswer(stored);
    const QVariant candidate = QString::fromUtf8(click);
    // The trace names both the stored text and the click, so a failing row inside a loop can be
    // told apart.
    SCOPED_TRACE(stored.toStdString() + " / " + click);
    if (expected == Hit::Fails) {
        // raisedBy gives back the error that the call raised; only its source is compared, because
        // the tables fix no error number.
        const AppError error = raisedBy([&] { answer.IsInAnswerCoordinates(candidate, kind); });
        EXPECT_EQ(error.source, QStringLiteral("CAnswer.IsInAnswerCoordinates"));
    } else {
        EXPECT_EQ(answer.IsInAnswerCoordinates(candidate, kind), expected == Hit::Yes);
    }
}

} // namespace

// The stored text is two corners, left,top x right,bottom. For 10,20x110,220 the clicks 10x20 and
// 110x220 hit because the edges count, while 111x100 and 9x100 miss. The x separator matches in
// either case, and fractional clicks compare as numbers (110.5 is inside, 111.5 is outside). A
// click with no x, or an empty click, is a miss, but one with nothing before the x fails.
TEST(CAnswerHitTest, HotSpotRectangleIncludesItsEdges)
{
    const HitCase cases[] = {
        {"10,20x110,220", "10x20", Hit::Yes},
        {"10,20x110,220", "110x220", Hit::Yes},
        {"10,20x110,220", "50X50", Hit::Yes},
        {"10,20x110,220", "111x100", Hit::No},
        {"10,20x110,220", "50x19", Hit::No},
        {"10,20x110,220", "50x221", Hit::No},
        {"10,20x110,220", "9x100", Hit::No},
        {"10,20x110,220", "5050", Hit::No},
        {"10,20x110,220", "", Hit::No},
        {"10,20x110,220", "x5", Hit::Fails},
        {"10,20x110,220", "110.5x220", Hit::Yes},
        {"10,20x110,220", "111.5x220", Hit::No},
        {"10,20X110,220", "110x220", Hit::Yes},
        // Corners are not reordered.
        {"110,220x10,20", "50x50", Hit::No},
        {"110,220x10,20", "10x20", Hit::No},
        // A stored text that cannot be cut into its four numbers fails, answered or not.
        {"10,20,30,40", "", Hit::Fails},
        {"10,20x110", "50x50", Hit::Fails},
        {"10,20xabc,220", "50x50", Hit::Fails},
    };
    for (const HitCase& c : cases)
        expectHits(QString::fromUtf8(c.stored), c.click, c.expected, enuQuesMarlix);
}

// Clicks are joined by |^ and each one must land in a different area, with as many clicks as there
// are areas. apart has two separate 100x100 boxes; nested puts a 50x50 box inside the first.
// 80x80|^90x90 misses because both clicks fit only the big box. No areas and no clicks is a hit.
// An empty height, a box with left 32000 and width 1000, and an area given as attributes all fail.
TEST(CAnswerHitTest, MultipleHotSpotPairsPointsWithAreasOneToOne)
{
    const QString apart = hotAreas({{"0", "0", "100", "100"}, {"200", "0", "100", "100"}});
    const QString nested = hotAreas({{"0", "0", "100", "100"}, {"0", "0", "50", "50"}});
    const struct {
        QString stored;
        const char* points;
        Hit expected;
    } cases[] = {
        {apart, "50x50|^250x50", Hit::Yes},
        {apart, "250x50|^50x50", Hit::Yes},
        {apart, "50x50|^60x60", Hit::No},
        {apart, "50x50", Hit::No},
        {apart, "50x50|^250x50|^", Hit::No},
        {apart, "50x50|^250x50|^260x50", Hit::No},
        {apart, "100x100|^300x100", Hit::Yes},
        {apart, "50x50|^301x50", Hit::No},
        {apart, "50x50|^2500", Hit::No},
        {apart, "", Hit::No},
        // Overlapping areas: any click order that can be paired is right.
        {nested, "10x10|^80x80", Hit::Yes},
        {nested, "80x80|^10x10", Hit::Yes},
        {nested, "80x80|^90x90", Hit::No},
        {hotAreas({}), "", Hit::Yes},
        {hotAreas({{"0", "0", "100", ""}}), "5x5", Hit::Fails},
        {hotAreas({{"32000", "0", "1000", "10"}}), "5x5", Hit::Fails},
        {QStringLiteral("<answer><hotarea left='0'/></answer>"), "5x5", Hit::Fails},
    };
    for (const auto& c : cases)
        expectHits(c.stored, c.points, c.expected, enuQuesMultipleMarlix);
}

// Any other question kind returns false, even for a click inside the rectangle, and does not
// raise.
TEST(CAnswerHitTest, OtherKindsNeverHit)
{
    expectHits(QStringLiteral("10,20x110,220"), "50x50", Hit::No, enuQuesSingle);
    expectHits(QStringLiteral("10,20x110,220"), "50x50", Hit::No, enuQuesDropAndConnect);
}
