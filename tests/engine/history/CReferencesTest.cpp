/*
 * Checks a references collection for test "T1" that is bound to a content file on disk. Retrieve
 * selects the references of a question or objective, optionally by publisher, and joins each with
 * its reference product. The access object must have retrieved those products first, which
 * referencesFile does. keys() lists the held references in enumeration order, and severeLog reads
 * the log from a program folder. Calls given kProgramCallerMarker raise their failures, while the
 * Retrieve calls made without it record the failure in severe.log and return.
 */
#include "CReferences.h"
#include "CFileAccess.h"
#include "ErrorCodes.h"
#include "TestDoubles.h"
#include "Trap.h"

#include <QDir>
#include <QFile>
#include <functional>
#include <gtest/gtest.h>

namespace {

std::shared_ptr<CFileAccess> referencesFile()
{
    auto access = std::make_shared<CFileAccess>();
    // Opens the file in place with enuOpen, so the test data on disk is what every test reads.
    access->Initialize(QStringLiteral(KV_TEST_DATA_DIR "/history/references.zuv"), enuOpen);
    // The join takes each reference's product from the products read before.
    access->RetrieveReferenceProducts(QVariant(1));
    return access;
}

std::shared_ptr<CReferences> initialized()
{
    auto references = std::make_shared<CReferences>();
    // With the marker as caller, failures in Initialize raise instead of being logged.
    references->Initialize(referencesFile(), QStringLiteral("T1"), kProgramCallerMarker);
    return references;
}

QStringList keys(const CReferences& references)
{
    QStringList result;
    // Keys are reference IDs as text, listed in the order the collection holds them.
    for (const auto& reference : references.NewEnum())
        result << reference->Key();
    return result;
}

QString severeLog(const QString& folder)
{
    QFile file(QDir(folder).filePath(QStringLiteral("severe.log")));
    // An absent log reads as an empty string, so a contains() check on it simply fails.
    return file.open(QIODevice::ReadOnly) ? QString::fromLatin1(file.readAll()) : QString();
}

} // namespace

TEST(CReferences, RetrieveJoinsEachReferenceWithItsProduct)
{
    auto references = initialized();
    references->Retrieve(QStringLiteral("Q1"), QStringLiteral("QUESTION"), QVariant(),
                         kProgramCallerMarker);
    // The order is the order of retrieval, not sorted by ID.
    EXPECT_EQ(keys(*references), QStringList({"2", "1", "3"}));

    const auto volumes = references->Item(QStringLiteral("2"));
    EXPECT_EQ(volumes->ReferenceID(), 2);
    EXPECT_EQ(volumes->ReferenceProductID(), 5);
    EXPECT_EQ(volumes->Reference(), QStringLiteral("Volumes"));
    EXPECT_EQ(volumes->FurtherInfoLink(), QStringLiteral("https://example.invalid/ref2"));
    EXPECT_EQ(volumes->FurtherInfoDescription(), QStringLiteral("More"));
    EXPECT_EQ(volumes->PageStart(), QStringLiteral("10"));
    EXPECT_EQ(volumes->PageEnd(), QStringLiteral("20"));
    EXPECT_EQ(volumes->Chapter(), QStringLiteral("Chapter 2"));
    // The product fields come from the join with product 5, not from the reference row.
    EXPECT_EQ(volumes->ReferenceProduct(), QStringLiteral("Storage Handbook"));
    EXPECT_EQ(volumes->Publisher(), QStringLiteral("Northwind Press"));
    EXPECT_EQ(volumes->PublisherKey(), QStringLiteral("SH"));
    EXPECT_EQ(volumes->MediaType(), 1);
    EXPECT_EQ(volumes->RefProductDescription(), QStringLiteral("A handbook"));
    EXPECT_EQ(volumes->RefProductFurtherInfoLink(), QStringLiteral("https://example.invalid/book"));

    // A number is a position, a text the reference ID.
    EXPECT_EQ(references->Item(2)->ReferenceID(), 1);
    EXPECT_EQ(references->Item(QStringLiteral("1"))->Reference(), QStringLiteral("Disks"));
}

TEST(CReferences, PublisherAndObjectiveFilters)
{
    auto byPublisher = initialized();
    // Only the reference whose product has this publisher remains.
    byPublisher->Retrieve(QStringLiteral("Q1"), QStringLiteral("QUESTION"),
                          QStringLiteral("Blue Course"), kProgramCallerMarker);
    EXPECT_EQ(keys(*byPublisher), QStringList({"1"}));

    auto objective = initialized();
    // The type is given in lower case and still selects the objective's references.
    objective->Retrieve(QStringLiteral("OBJ1"), QStringLiteral("objective"), QVariant(),
                        kProgramCallerMarker);
    EXPECT_EQ(keys(*objective), QStringList({"1"}));
}

TEST(CReferences, FullReferencesArray)
{
    auto references = initialized();
    // An uninitialized or empty collection gives an invalid variant, not an empty table.
    EXPECT_FALSE(references->ReturnFullReferencesArray(kProgramCallerMarker).isValid())
        << "no references give Empty";

    references->Retrieve(QStringLiteral("Q1"), QStringLiteral("QUESTION"), QVariant(),
                         kProgramCallerMarker);
    const QVariant value = references->ReturnFullReferencesArray(kProgramCallerMarker);
    ASSERT_EQ(value.typeId(), qMetaTypeId<TableArray>());
    const TableArray array = value.value<TableArray>();
    // Columns 1 to 10 hold the fields and rows 1 to 3 the references; cell (0, 0) holds the count,
    // and the rest of row 0 is empty.
    EXPECT_EQ(array.upperBound(1), 10);
    EXPECT_EQ(array.upperBound(2), 3);
    EXPECT_EQ(array(0, 0), QVariant(3));
    const QVariantList first{2,
                             5,
                             "Volumes",
                             "https://example.invalid/ref2",
                             "More",
                             "10",
                             "20",
                             "Chapter 2",
                             "Storage Handbook",
                             "Northwind Press"};
    for (int column = 1; column <= 10; ++column)
        EXPECT_EQ(array(column, 1), first[column - 1]) << column;
    EXPECT_EQ(array(1, 3), QVariant(3));
    EXPECT_FALSE(array(1, 0).isValid());
}

TEST(CReferences, FailedRetrieveKeepsWhatWasRead)
{
    // The temporary program folder is where the log goes, which severeLog then reads.
    TempProgramFolder folder;
    auto references = initialized();
    // References 2 and 3 come before the one whose ID is no number.
    references->Retrieve(QStringLiteral("QX"), QStringLiteral("QUESTION"));
    EXPECT_EQ(keys(*references), QStringList({"2", "3"}));
    EXPECT_TRUE(severeLog(folder.path()).contains(QStringLiteral("CReferences.Retrieve")));

    auto twice = initialized();
    twice->Retrieve(QStringLiteral("Q2"), QStringLiteral("QUESTION"));
    // A second retrieve on a collection that already holds rows raises, and the rows from the
    // first read stay.
    const AppError error = raisedBy([&] {
        twice->Retrieve(QStringLiteral("Q2"), QStringLiteral("QUESTION"), QVariant(),
                        kProgramCallerMarker);
    });
    EXPECT_EQ(error.number, errUnanticipated);
    EXPECT_EQ(error.source, QStringLiteral("CReferences.Retrieve"));
    EXPECT_EQ(keys(*twice), QStringList({"3"}));
}

TEST(CReferences, GuardedMembersNeedInitialize)
{
    TempProgramFolder folder;
    CReferences references;
    EXPECT_EQ(references.Count(), 0);
    // Without the marker, Item on an uninitialized collection gives null, and the full array gives
    // an invalid variant.
    EXPECT_EQ(references.Item(1), nullptr);
    EXPECT_FALSE(references.ReturnFullReferencesArray().isValid());
    for (const auto& call : std::vector<std::function<void()>>{
             [&] { references.Item(1, kProgramCallerMarker); },
             [&] { references.Retrieve("Q1", "QUESTION", QVariant(), kProgramCallerMarker); },
             [&] { references.Remove(1, kProgramCallerMarker); },
             [&] { references.Clear(kProgramCallerMarker); },
         }) {
        const AppError error = raisedBy(call);
        EXPECT_TRUE(error.description.contains(QStringLiteral("Object not initialized.")));
        // The description of each guarded call names the IsInitialized check that refused it.
        EXPECT_TRUE(error.description.contains(QStringLiteral("CReferences.IsInitialized")));
    }
}

TEST(CReferences, ItemOfAMissingKeyAndClear)
{
    auto references = initialized();
    references->Retrieve(QStringLiteral("Q1"), QStringLiteral("QUESTION"), QVariant(),
                         kProgramCallerMarker);
    // A text key that no reference has raises under the Item source.
    EXPECT_EQ(raisedBy([&] { references->Item(QStringLiteral("9"), kProgramCallerMarker); }).source,
              QStringLiteral("CReferences.Item"));
    // Remove takes a position, so 1 removes the first held reference, "2".
    references->Remove(1, kProgramCallerMarker);
    EXPECT_EQ(keys(*references), QStringList({"1", "3"}));
    references->Clear(kProgramCallerMarker);
    // As with products, Clear releases the collection, so Count then raises error 91.
    EXPECT_EQ(raisedBy([&] { references->Count(); }).number, 91);
}
