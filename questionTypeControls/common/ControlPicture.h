#pragma once

#include <QByteArray>
#include <QPixmap>
#include <QString>

// The pictures of the hot-spot and select-and-place controls. Picture names come from test files,
// so a control reads a picture only from inside the folder the host gives it (which the host keeps
// inside the Tests folder), and shows the program's "missing.gif" for anything it cannot show.
namespace ControlPicture {

// A picture wider or higher than this many pixels is not decoded: it would take the memory of
// the whole program and no screen shows it.
inline constexpr int kMaxSide = 8192;

// The name as a file inside the folder: "\" read as "/", and "" for an empty name, a rooted one,
// one that climbs with "..", a file that lies outside the folder once links are followed, or a
// link that leads nowhere, which may lead out of the folder once something stands where it points.
QString PathIn(const QString& psFolder, const QString& psName);
// The same path where a fetched picture may be written: "" also for a link that leads into the
// folder, and for a folder or anything else but a plain file standing there. A write follows a
// link and lands where it points; it goes only to a plain file or to a place where nothing is.
QString WritablePathIn(const QString& psFolder, const QString& psName);
// True when the bytes decode as a picture of at most kMaxSide pixels a side.
bool Decodes(const QByteArray& pbytData);
// The picture at psPath; the program's "missing.gif" when there is none, it does not decode, or
// it is too large. pbLoaded tells which.
QPixmap Load(const QString& psPath, bool* pbLoaded = nullptr);

} // namespace ControlPicture
