/*
 * Reads a shipped analysis file, splits it into key and text entries as the index builder does,
 * and checks them with gtest expectations. ParseAnalysisEntries works on the bytes ReadShippedFile
 * returns, and the two Expect functions add a failure for each fault they find, so one run lists
 * every bad key and text.
 */
#include "AnalysisFileEntries.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <map>

namespace velmora::testing {

std::vector<AnalysisEntry> ParseAnalysisEntries(const std::string& bytes) {
    std::vector<AnalysisEntry> entries;
    // Anything before the first backslash belongs to no entry and is skipped.
    size_t pos = bytes.find('\\');
    // A backslash as the very last byte has nothing after it and starts no entry.
    while (pos != std::string::npos && pos + 1 < bytes.size()) {
        size_t cursor = pos + 1;
        std::string key;
        // A key stops after seven characters, and the next byte is then text even if it is a
        // blank: "\3.10.44 seven" gives key "3.10.44" and text " seven". A blank or tab that ends
        // a shorter key is dropped.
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

std::string ReadShippedFile(const std::string& name) {
    std::ifstream in(std::string(VELMORA_DATA_DIR) + "/" + name, std::ios::binary);
    // A file that fails to open yields no bytes, so the caller gets an empty string.
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void ExpectExactlyTheseKeys(const std::vector<AnalysisEntry>& entries,
                            const std::set<std::string>& expected) {
    std::map<std::string, int> seen;
    for (const AnalysisEntry& entry : entries) ++seen[entry.key];
    for (const auto& [key, count] : seen) EXPECT_EQ(count, 1) << "key " << key;
    for (const std::string& key : expected) EXPECT_EQ(seen.count(key), 1u) << "missing " << key;
    for (const auto& [key, count] : seen) EXPECT_EQ(expected.count(key), 1u) << "extra " << key;
}

void ExpectWellFormedText(const AnalysisEntry& entry) {
    const std::string& text = entry.text;
    SCOPED_TRACE("key " + entry.key);
    EXPECT_NE(text.find_first_not_of(" \r\n"), std::string::npos) << "empty text";
    EXPECT_LT(text.size(), 4096u) << "text would be cut by the reading buffer";
    // This check is fatal, so the substr below never runs on a text shorter than two bytes.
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
        if (c == '\r') {
            EXPECT_TRUE(i + 1 < text.size() && text[i + 1] == '\n')
                << "bare carriage return at " << i;
        }
        if (c < 32) {
            EXPECT_TRUE(c == '\r' || c == '\n') << "control byte " << int(c);
        }
        // Bytes that CP1252 leaves undefined.
        EXPECT_TRUE(c != 0x81 && c != 0x8D && c != 0x8F && c != 0x90 && c != 0x9D);
        // A CR or LF resets the count, so the 848 limit applies to each paragraph on its own.
        lineLength = (c == '\r' || c == '\n') ? 0 : lineLength + 1;
        EXPECT_LT(lineLength, 848u) << "paragraph longer than one report line";
    }
    EXPECT_EQ(depth, 0) << "unclosed block";
}

}  // namespace velmora::testing
