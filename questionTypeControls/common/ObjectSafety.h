#pragma once

#include <cstdint>

// The safety answers every question control gives a container that asks whether it may be
// scripted and fed data from untrusted sources. riid is the address of a 16-byte interface
// identifier (see GuidToText).
namespace ObjectSafety {

inline constexpr uint32_t kSafeForUntrustedCaller = 1;
inline constexpr uint32_t kSafeForUntrustedData = 2;
inline constexpr int32_t kSuccess = 0;
inline constexpr int32_t kNoInterface = int32_t(0x80004002u);

// Supported options are always both; IDispatch is safe for untrusted data (enabled becomes 2);
// the three persistence interfaces add "untrusted caller" to what the caller passed; any other
// interface is refused and enabled stays as it was.
int32_t GetInterfaceSafetyOptions(const void* riid, uint32_t* pdwSupportedOptions,
                                  uint32_t* pdwEnabledOptions);
// Changes nothing and succeeds for every interface.
int32_t SetInterfaceSafetyOptions(const void* riid, uint32_t dwOptionsSetMask,
                                  uint32_t dwEnabledOptions);

} // namespace ObjectSafety
