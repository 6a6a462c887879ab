#pragma once

#include <QString>

namespace app::TestsPicture {

// The file of a picture that test content names: psFileName in the test's picture folder
// psGraphicsLocation ("\" or "/" separated) below the Tests folder of psProgramFolder. Test content
// is outside input, so a name that is rooted or climbs with "..", and a file that lies outside the
// Tests folder once links are followed, give the empty text, which loads as the missing picture.
QString PathOf(const QString& psProgramFolder, const QString& psGraphicsLocation,
               const QString& psFileName);

// The test's picture folder below the Tests folder of psProgramFolder, without a trailing "/":
// the folder that the picture controls read from. "" when the location is rooted or climbs.
QString FolderOf(const QString& psProgramFolder, const QString& psGraphicsLocation);

} // namespace app::TestsPicture
