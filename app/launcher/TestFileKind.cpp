/*
 * Classifies test files by their name prefix, and strips a review prefix from vendor codes.
 */
#include "TestFileKind.h"

namespace app {

TestFileKind KindOfTestFile(const QString& psFileName)
{
    // The "__" check must come first, since every such name also starts with "_".
    if (psFileName.startsWith(QStringLiteral("__")))
        return TestFileKind::LessonReview;
    if (psFileName.startsWith(u'_'))
        return TestFileKind::Demo;
    return TestFileKind::Practice;
}

QString WithoutReviewPrefix(const QString& psVendorCode)
{
    if (psVendorCode.startsWith(QStringLiteral("OR-")) ||
        psVendorCode.startsWith(QStringLiteral("OR_")))
        return psVendorCode.mid(3);
    return psVendorCode;
}

} // namespace app
