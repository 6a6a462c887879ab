/*
 * Decides whether a candidate's click answer hits the stored hot area of a hot-spot question. For
 * a single hot spot, one "XxY" click is tested against one "x1,y1xx2,y2" rectangle. For a multiple
 * hot spot, the clicks and the areas parsed from the stored XML are split on "|^", and
 * AnswerMatching::coverOneToOne looks for a pairing. Malformed stored text raises a run-time
 * error, which wrapErrors reports under CAnswer; a click without an x only yields false.
 */
#include "CAnswer.h"

#include "AnswerMatching.h"
#include "CXMLParser.h"
#include "EngineTypes.h"
#include "Trap.h"
#include "VbConvert.h"

#include <QStringList>

namespace {

const QString kPointSeparator = QStringLiteral("|^");

int16_t number(const QString& text)
{
    return Vb::toInt16(text);
}

// 1-based position of the first letter x, in either case, at or after start; 0 when none.
int findX(const QString& text, int start = 1)
{
    const int lower = Vb::instr(text, QStringLiteral("x"), start);
    const int upper = Vb::instr(text, QStringLiteral("X"), start);
    // When only one case occurs, the sum with the other's 0 is its position; when both occur, the
    // earlier one wins.
    if (lower == 0 || upper == 0)
        return lower + upper;
    return std::min(lower, upper);
}

// A separator the stored rectangle cannot do without.
int required(int position)
{
    if (position == 0)
        RuntimeError::raise(RuntimeError::InvalidProcedureCall);
    return position;
}

// The click "XxY"; false when it holds no letter x.
bool readPoint(const QString& text, AnswerMatching::Point& point)
{
    const int q = findX(text);
    if (q == 0)
        return false;
    // Example: "120x45" has its x at position 4, giving x 120 and y 45.
    point.x = number(text.left(q - 1));
    point.y = number(text.mid(q));
    return true;
}

// The stored rectangle "x1,y1xx2,y2". The corners are not reordered: a first corner right of or
// below the second gives an area that holds no point.
AnswerMatching::Area readRectangle(const QString& text)
{
    // Example: in "10,20x30,40" the comma is at 3, the x (searched from 3) at 6 and the next comma
    // at 9. This gives left 10, top 20, right 30 and bottom 40.
    const int p1 = required(Vb::instr(text, QStringLiteral(",")));
    const int p2 = required(findX(text, p1));
    const int p3 = required(Vb::instr(text, QStringLiteral(","), p2));
    AnswerMatching::Area area;
    area.left = number(text.left(p1 - 1));
    area.top = number(text.mid(p1, p2 - p1 - 1));
    area.right = number(text.mid(p2, p3 - p2 - 1));
    area.bottom = number(text.mid(p3));
    return area;
}

// One hot area "left,top,width,height".
AnswerMatching::Area readHotArea(const QString& text)
{
    const QStringList pieces = Vb::split(text, QStringLiteral(","));
    if (pieces.size() < 4)
        RuntimeError::raise(RuntimeError::SubscriptOutOfRange);
    AnswerMatching::Area area;
    area.left = number(pieces[0]);
    area.top = number(pieces[1]);
    // Width and height become the right and bottom edges, summed in 64 bits before checkedInt16.
    // Example: "10,20,30,40" covers x from 10 to 40 and y from 20 to 60.
    area.right = Vb::checkedInt16(int64_t(area.left) + number(pieces[2]));
    area.bottom = Vb::checkedInt16(int64_t(area.top) + number(pieces[3]));
    return area;
}

bool inRectangle(const QString& stored, const QString& click)
{
    const AnswerMatching::Area area = readRectangle(stored);
    AnswerMatching::Point point;
    return readPoint(click, point) && area.holds(point);
}

bool coversHotAreas(const QString& stored, const QString& clicks)
{
    CXMLParser parser;
    std::vector<AnswerMatching::Area> areas;
    const QStringList areaTexts =
        Vb::split(parser.ParseXMLMultiMarlixAnswer(stored), kPointSeparator);
    const QStringList pointTexts = Vb::split(clicks, kPointSeparator);
    // A different number of clicks and areas fails before any area text is read by readHotArea.
    if (pointTexts.size() != areaTexts.size())
        return false;
    std::vector<AnswerMatching::Point> points;
    for (const QString& text : pointTexts) {
        AnswerMatching::Point point;
        // Clicks are read before areas, so an answer with a click lacking an x returns false
        // without reaching readHotArea's errors.
        if (!readPoint(text, point))
            return false;
        points.push_back(point);
    }
    for (const QString& text : areaTexts)
        areas.push_back(readHotArea(text));
    return AnswerMatching::coverOneToOne(points, areas);
}

} // namespace

bool CAnswer::IsInAnswerCoordinates(const QVariant& pvUserAnswer, int32_t plQuestionType)
{
    return wrapErrors(m_err, QStringLiteral("CAnswer"), QStringLiteral("IsInAnswerCoordinates"),
                      [&] {
                          switch (plQuestionType) {
                          case enuQuesMarlix:
                              return inRectangle(m_answer, Vb::textForm(pvUserAnswer));
                          case enuQuesMultipleMarlix:
                              return coversHotAreas(m_answer, Vb::textForm(pvUserAnswer));
                          default:
                              // Any other kind answers false without looking at the stored text.
                              return false;
                          }
                      });
}
