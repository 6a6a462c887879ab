#pragma once

#include <QString>
#include <cstdint>

namespace app {

// One picture answer of a choice question: the file and the size its answer text gives, in twips.
struct KvCSelectAPicInfo {
    QString GraphicName;
    int16_t GraphicWidth = 0;
    int16_t GraphicHeight = 0;
};

namespace PictureAnswer {

// A question has picture answers when its first answer text, left-trimmed, begins with "pic=" in
// any letter case.
bool IsPictureAnswer(const QString& psFirstAnswerText);

// "pic=" file "," size "," size, the sizes ending in "w" or "h" in either order. Raises an error
// for fewer than three fields, an empty size field or a size that is no 16-bit integer.
KvCSelectAPicInfo Parse(const QString& psAnswerText);

} // namespace PictureAnswer
} // namespace app
