#include "AnswerMatching.h"

#include "EngineTypes.h"
#include "VbConvert.h"

#include <QHash>
#include <QStringList>

namespace AnswerMatching {
namespace {

// How often each record occurs, records compared in upper case. The answer is split before it
// is upper-cased: the command-line separator "/s" holds a letter.
QHash<QString, int> recordCounts(const QString& answer, const QString& separator)
{
    QHash<QString, int> counts;
    for (const QString& record : Vb::split(answer, separator))
        ++counts[record.toUpper()];
    return counts;
}

// Augmenting path of Kuhn's algorithm: finds point i an area, moving earlier points if needed.
bool assign(size_t i, const std::vector<Point>& points, const std::vector<Area>& areas,
            std::vector<bool>& visited, std::vector<int>& owner)
{
    for (size_t a = 0; a < areas.size(); ++a) {
        if (visited[a] || !areas[a].holds(points[i]))
            continue;
        visited[a] = true;
        if (owner[a] < 0 || assign(size_t(owner[a]), points, areas, visited, owner)) {
            owner[a] = int(i);
            return true;
        }
    }
    return false;
}

} // namespace

bool sameRecords(const QString& psCandidate, const QString& psStored, const QString& psSeparator)
{
    if (psStored.isEmpty())
        return false;
    return recordCounts(psCandidate, psSeparator) == recordCounts(psStored, psSeparator);
}

bool holdsRecords(const QString& psCandidate, const QString& psStored, const QString& psSeparator)
{
    if (psStored.isEmpty())
        return false;
    const QHash<QString, int> candidate = recordCounts(psCandidate, psSeparator);
    const QHash<QString, int> stored = recordCounts(psStored, psSeparator);
    for (auto it = stored.cbegin(); it != stored.cend(); ++it)
        if (candidate.value(it.key()) < it.value())
            return false;
    return true;
}

bool coverOneToOne(const std::vector<Point>& points, const std::vector<Area>& areas)
{
    if (points.size() != areas.size())
        return false;
    std::vector<int> owner(areas.size(), -1);
    for (size_t i = 0; i < points.size(); ++i) {
        std::vector<bool> visited(areas.size(), false);
        if (!assign(i, points, areas, visited, owner))
            return false;
    }
    return true;
}

} // namespace AnswerMatching
