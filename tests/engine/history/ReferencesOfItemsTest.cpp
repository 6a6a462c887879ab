#include "ReferencesOfItems.h"
#include "CFileAccess.h"
#include "CReferences.h"
#include "TestDoubles.h"
#include "Trap.h"

#include <gtest/gtest.h>
#include <optional>

namespace {

std::shared_ptr<CFileAccess> sharedReferencesFile()
{
    auto access = std::make_shared<CFileAccess>();
    access->Initialize(QStringLiteral(KV_TEST_DATA_DIR "/history/shared-references.zuv"), enuOpen);
    access->RetrieveReferenceProducts(QVariant(1));
    return access;
}

// What a retrieve left: its failure, if any, and every field of every reference kept.
struct Outcome {
    std::optional<AppError> failure;
    QStringList references;
};

Outcome outcomeOf(CReferences& references, const std::function<void()>& retrieve)
{
    Outcome outcome;
    try {
        retrieve();
    } catch (const AppError& error) {
        outcome.failure = error;
    }
    for (const auto& r : references.NewEnum())
        outcome.references << QStringList{r->Key(),
                                          QString::number(r->ReferenceID()),
                                          QString::number(r->ReferenceProductID()),
                                          r->Reference(),
                                          r->FurtherInfoLink(),
                                          r->FurtherInfoDescription(),
                                          r->PageStart(),
                                          r->PageEnd(),
                                          r->Chapter(),
                                          r->ReferenceProduct(),
                                          r->Publisher(),
                                          r->PublisherKey(),
                                          QString::number(r->MediaType()),
                                          r->RefProductDescription(),
                                          r->RefProductFurtherInfoLink()}
                                  .join(u'|');
    return outcome;
}

} // namespace

// Every question's references read together match those read for it alone: the same references
// in the same order, and the same failure where one question's references cannot be read.
TEST(ReferencesOfItems, MatchesEachQuestionReadAlone)
{
    // Several links; a reference shared with other questions; a link given twice; an ID that is
    // no number, alone and after readable ones; a reference without a known product; a missing
    // reference; two references of one ID; more links than a short search takes, one repeated;
    // no links at all; an ID differing only in letter case.
    const QStringList ids{"Q1", "Q2", "Q3", "Q4", "Q5", "QX", "Q6",
                          "Q7", "Q8", "Q9", "Q0", "q2", "Q1"};
    const auto access = sharedReferencesFile();
    const ReferencesOfItems together(*access, ids, QStringLiteral("QUESTION"));

    for (qsizetype item = 0; item < ids.size(); ++item) {
        SCOPED_TRACE(ids[item].toStdString());
        CReferences alone;
        alone.Initialize(access, QStringLiteral("T1"), kProgramCallerMarker);
        const Outcome expected = outcomeOf(alone, [&] {
            alone.Retrieve(ids[item], QStringLiteral("QUESTION"), QVariant(), kProgramCallerMarker);
        });
        CReferences read;
        read.Initialize(access, QStringLiteral("T1"), kProgramCallerMarker);
        const Outcome actual =
            outcomeOf(read, [&] { read.Retrieve(together, item, kProgramCallerMarker); });

        EXPECT_EQ(actual.references, expected.references);
        ASSERT_EQ(actual.failure.has_value(), expected.failure.has_value());
        if (expected.failure) {
            EXPECT_EQ(actual.failure->number, expected.failure->number);
            EXPECT_EQ(actual.failure->source, expected.failure->source);
            EXPECT_EQ(actual.failure->description, expected.failure->description);
        }
    }
}

TEST(ReferencesOfItems, QuestionsShareTheReferencesTheyHaveInCommon)
{
    const auto access = sharedReferencesFile();
    const ReferencesOfItems together(*access, {"Q1", "Q2"}, QStringLiteral("QUESTION"));
    CReferences first;
    first.Initialize(access, QStringLiteral("T1"), kProgramCallerMarker);
    first.Retrieve(together, 0, kProgramCallerMarker);
    CReferences second;
    second.Initialize(access, QStringLiteral("T1"), kProgramCallerMarker);
    second.Retrieve(together, 1, kProgramCallerMarker);
    EXPECT_EQ(first.Item(QStringLiteral("3")), second.Item(QStringLiteral("3")));
}
