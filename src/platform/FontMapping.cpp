/*
 * Maps a stored font description onto a QFont, and 8-bit text onto the characters to draw. Face
 * names are compared case-insensitively and replaced by families to request, each followed by a
 * fallback. Heights become Qt pixel sizes through a cell-to-em ratio that is measured once per
 * family and weight and then kept in a static cache. FontFromLogFont copies the options' font
 * record into a description and takes the same path.
 */
#include "platform/FontMapping.h"

#include <QFontInfo>
#include <QFontMetricsF>
#include <QHash>
#include <QStringList>
#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>

#include "platform/AnsiText.h"

namespace velmora {

namespace {

constexpr int kDefaultCellHeight = 16;  // device pixels, for a height of 0
constexpr unsigned char kFirstZodiacCode = 94;
constexpr unsigned char kLastZodiacCode = 105;
constexpr char16_t kAriesSymbol = 0x2648;

// Compares byte by byte with ASCII case folding, so "courier new" matches "Courier New"; strings
// of different lengths never match.
bool SameFace(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(a[i])) !=
            std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    }
    return true;
}

QStringList FamiliesForFace(std::string_view face) {
    if (SameFace(face, "Courier New") || SameFace(face, "Courier"))
        return {QStringLiteral("Liberation Mono"), QStringLiteral("DejaVu Sans Mono")};
    // The symbol face gets a general family, because TextForFont turns the zodiac codes into
    // Unicode signs rather than relying on the face's own glyphs.
    if (SameFace(face, "Wingdings") || face.empty()) return {QStringLiteral("DejaVu Sans")};
    // Any other face is requested by name, with a fallback family behind it.
    return {FromAnsi(face), QStringLiteral("DejaVu Sans")};
}

// Cell height (ascent + descent) per pixel of em size, measured once per family.
double CellPerEm(const QFont& font) {
    // The key joins the family list with the weight, so a bold and a regular font of one family
    // are measured separately.
    static QHash<QString, double> cache;
    const QString key = font.families().join(u',') + QString::number(font.weight());
    auto it = cache.constFind(key);
    if (it != cache.constEnd()) return *it;
    QFont probe(font);
    // Measuring at 1000 pixels keeps the rounding of the metrics small. A ratio outside 0.5 to 3.0
    // is replaced by 1.0, so odd metrics cannot produce an absurd size.
    probe.setPixelSize(1000);
    const double ratio = QFontMetricsF(probe).height() / 1000.0;
    const double value = ratio > 0.5 && ratio < 3.0 ? ratio : 1.0;
    cache.insert(key, value);
    return value;
}

}  // namespace

bool IsSymbolFont(const FontDescription& font) {
    return font.charSet == 2 || SameFace(font.Face(), "Wingdings");
}

QFont FontFromDescription(const FontDescription& font) {
    QFont qfont;
    qfont.setFamilies(FamiliesForFace(font.Face()));
    if (SameFace(font.Face(), "Courier New")) qfont.setStyleHint(QFont::Monospace);
    // Weight 0 keeps Qt's default weight; other values are clamped to 100..900, so 1000 becomes
    // 900.
    if (font.weight > 0)
        qfont.setWeight(
            static_cast<QFont::Weight>(std::clamp(static_cast<int>(font.weight), 100, 900)));
    qfont.setItalic(font.italic != 0);
    qfont.setUnderline(font.underline != 0);
    qfont.setStrikeOut(font.strikeOut != 0);
    int pixels = kDefaultCellHeight;
    // A positive height is a cell height: with a cell of 1.2 em, a height of 24 gives a pixel size
    // of 20. A negative height is used directly as the pixel size, and 0 takes a 16-pixel cell
    // through the same ratio.
    if (font.height > 0) {
        pixels = static_cast<int>(std::lround(font.height / CellPerEm(qfont)));
    } else if (font.height < 0) {
        pixels = -static_cast<int>(font.height);
    } else {
        pixels = static_cast<int>(std::lround(kDefaultCellHeight / CellPerEm(qfont)));
    }
    // Rounding can give 0 for very small heights, so the pixel size is kept at 1 or more.
    qfont.setPixelSize(std::max(1, pixels));
    return qfont;
}

QFont FontFromLogFont(const LogFont& font) {
    FontDescription description;
    description.height = font.height;
    description.width = font.width;
    description.weight = font.weight;
    description.italic = font.italic;
    description.underline = font.underline;
    description.strikeOut = font.strikeOut;
    description.charSet = font.charSet;
    description.pitchAndFamily = font.pitchAndFamily;
    description.faceName = font.faceName;
    return FontFromDescription(description);
}

QString TextForFont(std::string_view text, const FontDescription& font) {
    // In a symbol font each byte becomes the code point of the same value, except in the zodiac
    // range: code 96 becomes U+2648 + 2, which is U+264A.
    if (!IsSymbolFont(font)) return FromAnsi(text);
    QString result;
    result.reserve(static_cast<qsizetype>(text.size()));
    for (char c : text) {
        const auto code = static_cast<unsigned char>(c);
        if (code >= kFirstZodiacCode && code <= kLastZodiacCode)
            result.append(QChar(static_cast<char16_t>(kAriesSymbol + (code - kFirstZodiacCode))));
        else
            result.append(QChar(static_cast<char16_t>(code)));
    }
    return result;
}

}  // namespace velmora
