#include "StudyReferences.h"

#include "CFileAccess.h"
#include "CReferences.h"
#include "ObjectRef.h"
#include "Trap.h"

namespace StudyReferences {

QVariant fullReferencesArray(const std::shared_ptr<CFileAccess>& dataAccess, int32_t testID,
                             const QVariant& pvID, const QString& psType,
                             const QString& psPublisher, const QString& errorKey)
{
    // Read for their side effect: the store holds the products, which its reference rows join.
    objectRef(dataAccess).RetrieveReferenceProducts(testID);
    // With the program's marker each step raises, for the caller's own trap to report.
    CReferences references;
    references.Initialize(dataAccess, errorKey, kProgramCallerMarker);
    references.Retrieve(pvID, psType, psPublisher.isEmpty() ? QVariant() : QVariant(psPublisher),
                        kProgramCallerMarker);
    return references.ReturnFullReferencesArray(kProgramCallerMarker);
}

} // namespace StudyReferences
