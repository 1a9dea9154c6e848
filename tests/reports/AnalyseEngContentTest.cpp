// Checks the shipped English analysis file: it parses as the index builder reads it, holds every
// key that a chart under the default options can look up exactly once, and no text is empty,
// cut by the 4096-byte text buffer or unbalanced in its {man|woman} blocks.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace velmora {
namespace {

struct Entry {
    std::string key;
    std::string text;
};

// Splits the file the way the index is built: a backslash starts an entry, its key runs up to
// a blank or a tab, or ends after seven characters; the text runs to the next backslash.
std::vector<Entry> ParseEntries(const std::string& bytes) {
    std::vector<Entry> entries;
    size_t pos = bytes.find('\\');
    while (pos != std::string::npos && pos + 1 < bytes.size()) {
        size_t cursor = pos + 1;
        std::string key;
        while (cursor < bytes.size() && key.size() < 7) {
            char c = bytes[cursor++];
            if (c == ' ' || c == '\t') break;
            key += c;
        }
        size_t next = bytes.find('\\', cursor);
        entries.push_back({key, bytes.substr(cursor, next == std::string::npos ? std::string::npos
                                                                               : next - cursor)});
        pos = next;
    }
    return entries;
}

std::set<std::string> ExpectedKeys() {
    std::set<std::string> keys = {"0.", "1.", "2.", "3.", "4."};
    auto key = [](int section, int a, int b) {
        return std::to_string(section) + "." + std::to_string(a) + "." + std::to_string(b);
    };
    for (int planet = 1; planet <= 10; ++planet)
        for (int sign = 1; sign <= 12; ++sign) keys.insert(key(1, planet, sign));
    for (int point = 1; point <= 12; ++point)
        for (int house = 1; house <= 12; ++house) keys.insert(key(2, point, house));
    for (int cusp = 1; cusp <= 12; ++cusp)
        for (int sign = 1; sign <= 12; ++sign) keys.insert(key(4, cusp, sign));
    // Points aspected by default: Sun .. Pluto, the ascendant (13) and the midheaven (22).
    const int aspected[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 13, 22};
    for (int first : aspected)
        for (int second : aspected)
            if (first < second) {
                keys.insert(key(3, first, 2 * second - 1));  // harmonious
                keys.insert(key(3, first, 2 * second));      // tense
            }
    return keys;
}

std::string ReadShippedFile() {
    std::ifstream in(std::string(VELMORA_DATA_DIR) + "/analyse.ENG", std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST(AnalyseEngContentTest, HoldsEveryDefaultKeyExactlyOnce) {
    const std::vector<Entry> entries = ParseEntries(ReadShippedFile());
    ASSERT_FALSE(entries.empty()) << "data/analyse.ENG missing or empty";

    std::map<std::string, int> seen;
    for (const Entry& entry : entries) ++seen[entry.key];
    for (const auto& [key, count] : seen) EXPECT_EQ(count, 1) << "key " << key;

    const std::set<std::string> expected = ExpectedKeys();
    EXPECT_EQ(expected.size(), 5u + 120u + 144u + 144u + 132u);
    for (const std::string& key : expected) EXPECT_EQ(seen.count(key), 1u) << "missing " << key;
    for (const auto& [key, count] : seen) EXPECT_EQ(expected.count(key), 1u) << "extra " << key;
}

TEST(AnalyseEngContentTest, EveryTextIsWholeReadableAndBalanced) {
    for (const Entry& entry : ParseEntries(ReadShippedFile())) {
        const std::string& text = entry.text;
        SCOPED_TRACE("key " + entry.key);
        EXPECT_NE(text.find_first_not_of(" \r\n"), std::string::npos) << "empty text";
        EXPECT_LT(text.size(), 4096u) << "text would be cut by the reading buffer";
        ASSERT_GE(text.size(), 2u);
        EXPECT_EQ(text.substr(text.size() - 2), "\r\n") << "last paragraph must end in CR LF";

        int depth = 0;
        size_t lineLength = 0;
        for (size_t i = 0; i < text.size(); ++i) {
            const unsigned char c = static_cast<unsigned char>(text[i]);
            if (c == '{') ++depth;
            if (c == '}') --depth;
            EXPECT_GE(depth, 0) << "closing brace without block at " << i;
            EXPECT_LE(depth, 1) << "nested block at " << i;
            if (c == '|') {
                EXPECT_EQ(depth, 1) << "bar outside a block at " << i;
            }
            if (c == '\n') {
                EXPECT_TRUE(i > 0 && text[i - 1] == '\r') << "bare line feed at " << i;
            }
            if (c < 32) {
                EXPECT_TRUE(c == '\r' || c == '\n') << "control byte " << int(c);
            }
            // Bytes that CP1252 leaves undefined.
            EXPECT_TRUE(c != 0x81 && c != 0x8D && c != 0x8F && c != 0x90 && c != 0x9D);
            lineLength = (c == '\r' || c == '\n') ? 0 : lineLength + 1;
            EXPECT_LT(lineLength, 848u) << "paragraph longer than one report line";
        }
        EXPECT_EQ(depth, 0) << "unclosed block";
    }
}

}  // namespace
}  // namespace velmora
