#pragma once

#include <QString>
#include <vector>

namespace app {

// Two versions of one test, installed as two files with two vendor codes, that the launcher
// shows as one entry and the paired-test chooser splits again.
struct PairedListingRow {
    QString firstCode;
    QString secondCode;
    // The code of the launcher's entry: the first code or the stem both codes share.
    QString shownCode;
    QString title;
    // The version labels of the chooser's options.
    QString firstLabel;
    QString secondLabel;
};

// The built-in table of paired listings. Codes compare exactly (letter case counts); rows are
// searched in table order and the first match wins.
class PairedListing {
public:
    static const std::vector<PairedListingRow>& Rows();
    // The first row with psCode as its first or second code, or nullptr.
    static const PairedListingRow* Find(const QString& psCode);
    // The first row holding both codes (each as its first or second code), or nullptr.
    static const PairedListingRow* FindPair(const QString& psCode, const QString& psOtherCode);
};

} // namespace app
