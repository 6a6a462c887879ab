/*
 * Checks StudyReferences::fullReferencesArray, which reads the references of one question or
 * objective of test T1 and returns them as a TableArray, or an invalid QVariant when none match.
 * Failures surface as an AppError whose source or number is compared.
 */
#include "StudyReferences.h"
#include "CFileAccess.h"
#include "TableArray.h"
#include "TestDoubles.h"

#include <gtest/gtest.h>

namespace {

// A data-access object that has read nothing yet, as the test object holds it.
std::shared_ptr<CFileAccess> unreadFile()
{
    // A new object per call keeps each case from seeing what an earlier one read.
    auto access = std::make_shared<CFileAccess>();
    access->Initialize(QStringLiteral(KV_TEST_DATA_DIR "/history/references.zuv"), enuOpen);
    return access;
}

} // namespace

TEST(StudyReferences, FullReferencesArrayOfOneItem)
{
    struct Case {
        const char* id;
        const char* type;
        const char* publisher;
        int rows;
        const char* firstProduct;
    };
    // Q1 has three references unfiltered. Naming the publisher Blue Course narrows them to one,
    // and Q9 has none.
    const Case cases[] = {
        {"Q1", "QUESTION", "", 3, "Storage Handbook"},
        {"Q1", "QUESTION", "Blue Course", 1, "Storage Course"},
        {"OBJ1", "OBJECTIVE", "", 1, "Storage Course"},
        {"Q9", "QUESTION", "", 0, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.id) + " " + c.publisher);
        const QVariant value = StudyReferences::fullReferencesArray(
            unreadFile(), 1, QString::fromLatin1(c.id), QString::fromLatin1(c.type),
            QString::fromLatin1(c.publisher), QStringLiteral("T1"));
        // No match yields an invalid QVariant rather than an empty array.
        if (c.rows == 0) {
            EXPECT_FALSE(value.isValid());
            continue;
        }
        const TableArray array = value.value<TableArray>();
        // Cell (0, 0) holds the row count. It equals the upper bound because rows start at 1.
        EXPECT_EQ(array(0, 0), QVariant(c.rows));
        EXPECT_EQ(array.upperBound(2), c.rows);
        // The product's title comes from the products read first.
        EXPECT_EQ(array(9, 1), QVariant(c.firstProduct));
    }
}

TEST(StudyReferences, FailuresAreRaised)
{
    TempProgramFolder folder;
    // An unknown question ID fails inside the reference retrieval and is raised with that source.
    // A null access object is raised with number 91.
    const AppError error = raisedBy([] {
        StudyReferences::fullReferencesArray(unreadFile(), 1, QStringLiteral("QX"),
                                             QStringLiteral("QUESTION"), QString(), "T1");
    });
    EXPECT_EQ(error.source, "CReferences.Retrieve");
    EXPECT_EQ(raisedBy([] {
                  StudyReferences::fullReferencesArray(nullptr, 1, "Q1", "QUESTION", "", "T1");
              }).number,
              91);
}
