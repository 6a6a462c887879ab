/*
 * Answers a container's safety questions by turning the asked interface identifier into text and
 * comparing it with four known identifiers. The setter accepts everything and stores nothing, so
 * the getter's answers never change.
 */
#include "ObjectSafety.h"

#include "GuidToText.h"

#include <QString>

namespace ObjectSafety {
namespace {

const QString kIDispatch = QStringLiteral("{00020400-0000-0000-C000-000000000046}");
const QString kIPersistStorage = QStringLiteral("{0000010A-0000-0000-C000-000000000046}");
const QString kIPersistStream = QStringLiteral("{00000109-0000-0000-C000-000000000046}");
const QString kIPersistPropertyBag = QStringLiteral("{37D84F60-42CB-11CE-8135-00AA004BB851}");

} // namespace

int32_t GetInterfaceSafetyOptions(const void* riid, uint32_t* pdwSupportedOptions,
                                  uint32_t* pdwEnabledOptions)
{
    // Supported options are written before the identifier is looked at, so even a refused
    // interface reports both.
    if (pdwSupportedOptions)
        *pdwSupportedOptions = kSafeForUntrustedCaller | kSafeForUntrustedData;
    // A null riid gives an empty text, matches none of the four and ends in kNoInterface.
    const QString id = GuidToText(riid);
    if (id == kIDispatch) {
        if (pdwEnabledOptions)
            *pdwEnabledOptions = kSafeForUntrustedData;
        return kSuccess;
    }
    if (id == kIPersistStorage || id == kIPersistStream || id == kIPersistPropertyBag) {
        if (pdwEnabledOptions)
            *pdwEnabledOptions |= kSafeForUntrustedCaller;
        return kSuccess;
    }
    return kNoInterface;
}

int32_t SetInterfaceSafetyOptions(const void*, uint32_t, uint32_t)
{
    return kSuccess;
}

} // namespace ObjectSafety
