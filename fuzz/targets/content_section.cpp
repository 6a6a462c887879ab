// Test content files: the check that a file is whole, every section reader, then an insert and
// the write-back of the caches.
#include "CFileAccess.h"
#include "FuzzInput.h"

// Writes each input to the same scratch path and opens it with three separate CFileAccess objects,
// and wraps every call so that only AppError is tolerated.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString path = writeFuzzInput(data, size, QStringLiteral("input.zuv"));
    // Completeness is checked by its own object, and because its error is swallowed, the readers
    // below still run on a file that fails the check.
    CFileAccess checked;
    checked.Initialize(path, enuOpen);
    expectingAppErrors([&] { checked.IncompleteContent(); });

    CFileAccess access;
    access.Initialize(path, enuOpen);
    expectingAppErrors([&] { access.RetrieveTest(1); });
    expectingAppErrors([&] { access.GetNumberofFreeQuestions(1); });
    expectingAppErrors([&] { access.GetTestXMLContentTypes(1); });
    expectingAppErrors([&] {
        access.RetrieveQuestions({{QStringLiteral("1")}, {QStringLiteral("Q1")}});
    });
    expectingAppErrors([&] { access.RetrieveAnswers(QStringLiteral("1")); });
    expectingAppErrors([&] { access.RetrieveObjectives(1, false); });
    expectingAppErrors([&] { access.RetrieveSubObjectives(QStringLiteral("1")); });
    expectingAppErrors([&] { access.RetrieveReferenceProducts(1); });
    expectingAppErrors(
        [&] { access.RetrieveReferences(QStringLiteral("1"), QStringLiteral("QUESTION")); });
    expectingAppErrors(
        [&] { access.RetrieveReferences(QStringLiteral("1"), QStringLiteral("OBJECTIVE")); });
    expectingAppErrors([&] { access.RetrieveRecommendations(1); });
    expectingAppErrors([&] { access.RetrieveCaseStudys(1); });
    expectingAppErrors([&] { access.RetrieveCaseStudyQuestionLink(1); });
    expectingAppErrors(
        [&] { access.RetrieveRecord(QStringLiteral("Test"), QStringLiteral("1"), {}); });
    expectingAppErrors([&] { access.GetNextAvailableKey(QStringLiteral("Answers")); });

    // A six-column answer row with every cell "9", so that the later re-read can look the answers
    // up under that ID.
    TableArray answer(6, 1);
    for (int column = 1; column <= 6; ++column)
        answer(column, 1) = QStringLiteral("9");
    expectingAppErrors([&] { access.InsertAnswer(answer, true); });
    expectingAppErrors([&] { access.DeleteRow(QStringLiteral("Questions"), QStringLiteral("1")); });

    // A fresh object reads the file as it stands on disk after the insert and delete, rather than
    // from the first object's state.
    CFileAccess reread;
    reread.Initialize(path, enuOpen);
    expectingAppErrors([&] { reread.RetrieveAnswers(QStringLiteral("9")); });
    return 0;
}
