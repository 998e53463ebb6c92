#include "support/Windows1252.h"

namespace {
// Bytes 0x80 to 0x9F; every other byte is the Latin-1 character of the same code. The five
// bytes the set leaves unassigned keep their C1 control character, as Windows does.
constexpr char16_t k_0x80_0x9F[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, // 80-87
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F, // 88-8F
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, // 90-97
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178, // 98-9F
};
} // namespace

QString Windows1252::decode(const QByteArray& bytes)
{
    QString text;
    text.reserve(bytes.size());
    for (const char byte : bytes) {
        const auto code = static_cast<unsigned char>(byte);
        text += (code >= 0x80 && code <= 0x9F) ? QChar(k_0x80_0x9F[code - 0x80]) : QChar(code);
    }
    return text;
}
