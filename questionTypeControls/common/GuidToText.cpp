/*
 * Formats the 16 bytes at an address as a braced, upper-case identifier text by copying them into
 * the in-memory field layout and handing the fields to QUuid.
 */
#include "GuidToText.h"

#include <QUuid>
#include <cstdint>
#include <cstring>

QString GuidToText(const void* pGuid)
{
    if (!pGuid)
        return {};
    struct {
        uint32_t data1;
        uint16_t data2;
        uint16_t data3;
        uint8_t data4[8];
    } guid;
    static_assert(sizeof(guid) == 16);
    std::memcpy(&guid, pGuid, sizeof(guid));
    const QUuid id(guid.data1, guid.data2, guid.data3, guid.data4[0], guid.data4[1],
                   guid.data4[2], guid.data4[3], guid.data4[4], guid.data4[5], guid.data4[6],
                   guid.data4[7]);
    // QUuid writes lower-case hex digits, and the registry form is upper case.
    return id.toString(QUuid::WithBraces).toUpper();
}
