/*
 * Writes the session's test record; a RecordFileTrouble is reported through err as an application
 * error, with one sentence naming the file's trouble, and any other exception passes through.
 */
#include "RecordAtStart.h"

#include "engine/common/CError.h"
#include "engine/common/ErrorCodes.h"
#include "engine/history/RecordFileTrouble.h"
#include "engine/session/CTest.h"

void app::WriteRecordAtStart(::CError& err, const QString& className, CTest& test)
{
    try {
        test.WriteTestRecord();
    } catch (const RecordFileTrouble& trouble) {
        err.RaiseApplicationErr(
            className, QStringLiteral("WriteTestRecord"), errNotInitialized,
            trouble.Sentence(QStringLiteral("The test cannot be started because the record file")));
    }
}
