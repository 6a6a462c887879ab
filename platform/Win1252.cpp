#include "Win1252.h"

#include <QStringEncoder>
#include <array>

namespace Win1252 {
namespace {

// The characters of the bytes 0x80 to 0x9F; every other byte is the character of its own value.
// The five bytes the code page leaves unassigned stand for the control characters of their value,
// as the system's converter decodes them.
constexpr char16_t kHighControls[32] = {
    0x20ac, 0x0081, 0x201a, 0x0192, 0x201e, 0x2026, 0x2020, 0x2021, 0x02c6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008d, 0x017d, 0x008f, 0x0090, 0x2018, 0x2019, 0x201c, 0x201d, 0x2022,
    0x2013, 0x2014, 0x02dc, 0x2122, 0x0161, 0x203a, 0x0153, 0x009d, 0x017e, 0x0178};

constexpr std::array<char16_t, 256> characters()
{
    std::array<char16_t, 256> table{};
    for (int byte = 0; byte < 256; ++byte)
        table[size_t(byte)] = byte >= 0x80 && byte < 0xa0 ? kHighControls[byte - 0x80]
                                                         : char16_t(byte);
    return table;
}

constexpr std::array<char16_t, 256> kCharacters = characters();

} // namespace

// Every byte is one character: decoded through the table into a text of the final size, in one
// pass, as a test file of many megabytes is read whole.
QString decode(QByteArrayView bytes)
{
    QString text(bytes.size(), Qt::Uninitialized);
    char16_t* out = reinterpret_cast<char16_t*>(text.data());
    for (const char byte : bytes)
        *out++ = kCharacters[static_cast<unsigned char>(byte)];
    return text;
}

QByteArray encode(const QString& text)
{
    QStringEncoder encoder("windows-1252");
    return encoder(text);
}

} // namespace Win1252
