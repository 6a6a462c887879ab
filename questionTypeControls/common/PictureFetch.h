#pragma once

#include <QString>

// Fetches a question picture that is missing from its folder, as the hot-spot and select-and-place
// controls do before they load it. The address is the location immediately followed by the file
// name, as test files have always given them; only http and https addresses are fetched.
namespace PictureFetch {

inline constexpr qint64 kMaxBytes = 20 * 1024 * 1024;
inline constexpr int kTimeoutMs = 20000;
inline constexpr int kDeadlineMs = 20000;

// Reads the address and writes what it returns into the folder under the last component of the
// name, through a temporary file renamed into place; at most kMaxBytes, and kept only when it
// decodes as a picture. True when the file is now there. Waits for the transfer in a local event
// loop, at most kTimeoutMs without progress and at most piDeadlineMs in all, however steadily a
// slow server sends.
bool DownloadImage(const QString& psLocation, const QString& psFileName, const QString& psFolder,
                   int piDeadlineMs = kDeadlineMs);

// The picture's path inside the folder (see ControlPicture::PathIn), fetched first when the file
// is not there and the location is a web address. "" when the name may not be used.
QString FetchIfMissing(const QString& psLocation, const QString& psFileName,
                       const QString& psFolder);

} // namespace PictureFetch
