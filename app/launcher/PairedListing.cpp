/*
 * Holds a fixed table of test pairs, each pair being two vendor codes shown as one launcher entry,
 * and looks rows up by code. Find takes one code and FindPair takes two codes from the same row.
 * Both scan the table in order and return a pointer into it, or nullptr.
 */
#include "PairedListing.h"

namespace app {
namespace {

bool holds(const PairedListingRow& row, const QString& code)
{
    // Only the two installed codes are compared; the shown code is never matched, so a stem such
    // as "ACC-BKP1" finds no row.
    return row.firstCode == code || row.secondCode == code;
}

} // namespace

const std::vector<PairedListingRow>& PairedListing::Rows()
{
    // As a function-local static, the table is built on the first call and kept for the program's
    // life, so the pointers that Find and FindPair return stay valid.
    static const std::vector<PairedListingRow> rows = {
        {"ACC-NSS1", "ACC-NSS1U", "ACC-NSS1", "Network Storage Security Practice Test", "Full exam",
         "Upgrade exam for NSA1 holders"},
        {"ACC-NSA2", "ACC-NSA2U", "ACC-NSA2", "Network Storage Administration II Practice Test",
         "Full exam", "Upgrade exam for NSA1 holders"},
        {"ACC-BKP1A", "ACC-BKP1B", "ACC-BKP1", "Backup and Recovery Practice Test", "Version A",
         "Version B"},
        {"ACC-SRV3", "ACC-SRV3U", "ACC-SRV3", "Server Administration Practice Test", "Full exam",
         "Upgrade exam for SRV2 holders"},
        {"ACC-VIR1", "ACC-VIR1U", "ACC-VIR1", "Virtualization Administration Practice Test",
         "Full exam", "Upgrade exam for SRV3 holders"},
        {"ACC-NET2-2024", "ACC-NET2-2025", "ACC-NET2", "Network Infrastructure Practice Test",
         "2024 edition", "2025 edition"},
        {"ACC-DBA1", "ACC-DBA1U", "ACC-DBA1", "Database Storage Administration Practice Test",
         "Full exam", "Upgrade exam for NSA1 holders"},
        {"ACC-CLD1A", "ACC-CLD1B", "ACC-CLD1", "Cloud Storage Practice Test", "Version A",
         "Version B"},
        {"ACC-SEC2", "ACC-SEC2U", "ACC-SEC2", "Security Operations Practice Test", "Full exam",
         "Upgrade exam for NSS1 holders"},
        {"ACC-ARC1-EN", "ACC-ARC1-INT", "ACC-ARC1", "Storage Architecture Practice Test",
         "English edition", "International edition"},
        {"ACC-MON1", "ACC-MON1U", "ACC-MON1", "Monitoring and Performance Practice Test",
         "Full exam", "Upgrade exam for NSA1 holders"},
        {"ACC-DR1A", "ACC-DR1B", "ACC-DR1", "Disaster Recovery Planning Practice Test", "Version A",
         "Version B"},
    };
    return rows;
}

const PairedListingRow* PairedListing::Find(const QString& psCode)
{
    for (const PairedListingRow& row : Rows())
        if (holds(row, psCode))
            return &row;
    return nullptr;
}

const PairedListingRow* PairedListing::FindPair(const QString& psCode, const QString& psOtherCode)
{
    // Example: ("ACC-BKP1A", "ACC-BKP1B") finds the backup row; the same code given twice finds
    // the row that holds it; two codes from different rows give nullptr.
    for (const PairedListingRow& row : Rows())
        if (holds(row, psCode) && holds(row, psOtherCode))
            return &row;
    return nullptr;
}

} // namespace app
