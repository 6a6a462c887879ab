#include "LearningPlanBuilder.h"

#include "CQuestion.h"
#include "CReferences.h"
#include "ChapterList.h"
#include "ObjectRef.h"
#include "ReferenceType.h"
#include "VbConvert.h"

#include <QString>
#include <algorithm>

namespace {

// One row of the plan as it is built.
struct PlanRow {
    QString objectiveID;
    QVariant objectiveName;
    int16_t percent;
    QString scoreText;
    int32_t productID;
    int32_t mediaType;
    QString reference;
    QString description;
    QString link;
    QString product;
    ChapterList chapters;
};

// The objective columns that every row of one objective repeats.
struct ObjectiveScore {
    QString id;
    QVariant name;
    int16_t percent;
    QString scoreText;
};

ObjectiveScore objectiveScore(const TableArray& scores, int row)
{
    const int16_t correct = Vb::toInt16(scores(4, row));
    const int16_t total = Vb::toInt16(scores(5, row));
    // Halves go to the even neighbour: 1 of 8 gives 12, 3 of 8 gives 38.
    const int16_t percent =
        total == 0 ? int16_t(0) : Vb::toInt16(double(correct) / double(total) * 100.0);
    return {Vb::textForm(scores(1, row)), scores(2, row), percent,
            QString::number(correct) + u'/' + QString::number(total)};
}

// Types 11 and 12 make one row per objective and product and merge the chapters into it.
bool mergesChapters(int32_t mediaType)
{
    return mediaType == enuCourse || mediaType == enuHalvord;
}

// A chapter as a book's row lists it: "Chapter 4" and "Chapters 4" become "4".
QString bookChapter(const QString& chapter)
{
    QString text = chapter.toLower();
    text.remove(QStringLiteral("chapters"));
    text = text.toLower();
    text.remove(QStringLiteral("chapter"));
    return Vb::ltrim(text);
}

QString rowChapter(const CReference& reference)
{
    return reference.MediaType() == enuHalvord ? bookChapter(reference.Chapter())
                                               : reference.Chapter();
}

bool entersPlan(const CReference& reference)
{
    const int32_t type = reference.MediaType();
    if (type == enuInternal || type == enuExternal)
        return false;
    return type != enuUnspecified || !Vb::trim(reference.Chapter()).isEmpty();
}

// Merges the reference into the rows that already stand for it, or finds the row that repeats
// it. False when the reference needs a row of its own.
bool coveredByRows(std::vector<PlanRow>& rows, const QString& objectiveID,
                   const CReference& reference)
{
    const int32_t type = reference.MediaType();
    bool absorbed = false;
    for (PlanRow& row : rows) {
        if (row.objectiveID != objectiveID)
            continue;
        if (mergesChapters(type)) {
            if (row.productID == reference.ReferenceProductID()) {
                row.chapters.merge(rowChapter(reference));
                absorbed = true;
            }
            continue;
        }
        const bool sameChapter = row.chapters.text().toLower() == reference.Chapter().toLower();
        const bool sameResource = type == enuUnspecified
                                      ? row.productID == reference.ReferenceProductID()
                                      : row.reference.toLower() == reference.Reference().toLower();
        if (sameResource && sameChapter)
            return true;
    }
    return absorbed;
}

// The row's link: the reference's own, else its product's, else the default of its kind.
QString rowLink(const CReference& reference, const LearningPlanLinks& defaults)
{
    QString link = reference.FurtherInfoLink();
    if (link.isEmpty())
        link = reference.RefProductFurtherInfoLink();
    if (link.isEmpty())
        link = defaults.forMediaType(reference.MediaType());
    link.remove(u'<');
    link.remove(u'>');
    return link;
}

// Where a row stands within its objective: the kinds come in the order of their sort words, each
// ordered by its sort text.
struct SortKey {
    QString word;
    QString text;
};

SortKey sortKey(const PlanRow& row)
{
    const QString referenceOrDescription =
        row.reference.isEmpty() ? row.description : row.reference;
    switch (row.mediaType) {
    case enuUnspecified:
        return {QStringLiteral("ZZZOther"), row.product};
    case enuCourse:
        return {QStringLiteral("Course"), row.product};
    case enuHalvord:
        return {QStringLiteral("Quillet"), row.product};
    case enuVandrel:
        return {QStringLiteral("Vandrel"),
                referenceOrDescription + QStringLiteral(":  ") + row.chapters.text()};
    case enuOskary:
        return {QStringLiteral("Oskary"),
                referenceOrDescription + QStringLiteral(":  ") + row.chapters.text()};
    default:
        // Guides, and kinds this engine does not know, which are rowed like guides: last, by
        // their text.
        return {QStringLiteral("ZZZOther"), referenceOrDescription};
    }
}

int compareText(const QString& a, const QString& b)
{
    return QString::compare(a, b, Qt::CaseInsensitive);
}

} // namespace

LearningPlanBuilder::LearningPlanBuilder(LearningPlanLinks defaultLinks)
    : m_defaultLinks(std::move(defaultLinks))
{
}

QVariant LearningPlanBuilder::Build(const TableArray& scoreByObjective,
                                    const std::vector<std::shared_ptr<CQuestion>>& questions) const
{
    std::vector<PlanRow> rows;
    for (int k = 1; k <= scoreByObjective.upperBound(2); ++k) {
        const ObjectiveScore objective = objectiveScore(scoreByObjective, k);
        for (const std::shared_ptr<CQuestion>& question : questions) {
            if (objectRef(question).ObjectiveID() != objective.id)
                continue;
            for (const std::shared_ptr<CReference>& item :
                 objectRef(question->References()).NewEnum()) {
                const CReference& reference = objectRef(item);
                if (!entersPlan(reference) || coveredByRows(rows, objective.id, reference))
                    continue;
                rows.push_back(
                    {objective.id, objective.name, objective.percent, objective.scoreText,
                     reference.ReferenceProductID(), reference.MediaType(), reference.Reference(),
                     reference.RefProductDescription(), rowLink(reference, m_defaultLinks),
                     reference.ReferenceProduct(), ChapterList(rowChapter(reference))});
            }
        }
    }
    if (rows.empty())
        return QVariant();

    struct Sorted {
        const PlanRow* row;
        SortKey key;
    };
    std::vector<Sorted> order;
    for (const PlanRow& row : rows)
        order.push_back({&row, sortKey(row)});
    std::stable_sort(order.begin(), order.end(), [](const Sorted& a, const Sorted& b) {
        if (int c = compareText(a.row->objectiveID, b.row->objectiveID))
            return c < 0;
        if (int c = compareText(a.key.word, b.key.word))
            return c < 0;
        return compareText(a.key.text, b.key.text) < 0;
    });

    TableArray plan(11, int(rows.size()));
    for (int j = 1; j <= int(order.size()); ++j) {
        const PlanRow& row = *order[size_t(j - 1)].row;
        plan(1, j) = row.objectiveID;
        plan(2, j) = row.objectiveName;
        plan(3, j) = row.percent;
        plan(4, j) = row.scoreText;
        plan(5, j) = row.productID;
        plan(6, j) = row.mediaType;
        plan(7, j) = row.reference;
        plan(8, j) = row.description;
        plan(9, j) = row.link;
        plan(10, j) = row.product;
        plan(11, j) = ChapterList::sorted(row.chapters.text());
    }
    return QVariant::fromValue(plan);
}
