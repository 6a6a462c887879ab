#pragma once

#include <QString>

// The registry text of a 16-byte interface or class identifier as it lies in memory (a 32-bit, two
// 16-bit and eight 8-bit fields, the first three in the machine's order): braces, upper case, 38
// characters, as in "{00020400-0000-0000-C000-000000000046}". A null address gives "".
QString GuidToText(const void* pGuid);
