// Question texts with bracket tags: rendering into runs and stripping for print take any text.
// What is shown is never more than what was typed, and no run is empty.
#include "FormatTagStripping.h"
#include "TaggedTextRenderer.h"

#include <QString>
#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    qsizetype shown = 0;
    for (const TextRun& run : TaggedTextRenderer::Render(text).runs) {
        if (run.text.isEmpty())
            __builtin_trap();
        shown += run.text.size();
    }
    if (shown > text.size() || RemoveSpecialZuvFormatTags(text).size() > text.size())
        __builtin_trap();
    return 0;
}
