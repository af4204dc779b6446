#include "eng/Utf8.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using eng::Utf8;

TEST(Utf8, CharactersTakeTheLengthTheirLeadByteGives) {
    struct Case {
        std::string text;
        std::vector<std::string> characters;
        std::vector<char32_t> codes;
    };
    const Case cases[] = {
        {"aB", {"a", "B"}, {U'a', U'B'}},
        {"é中𝄞", {"é", "中", "𝄞"}, {0xE9, 0x4E2D, 0x1D11E}},
        {"a\xE4\xB8", {"a", "\xE4\xB8"}, {U'a', 0x138}},  // cut short at the end
        {"\x80x", {"\x80x"}, {0x38}},                     // a stray byte leads two
        {"", {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(Utf8::characters(c.text), c.characters);
        std::vector<char32_t> codes;
        for (size_t at = 0; at < c.text.size(); at += Utf8::length(c.text, at))
            codes.push_back(Utf8::code(c.text, at, Utf8::length(c.text, at)));
        EXPECT_EQ(codes, c.codes);
    }
}

TEST(Utf8, OnlyWellFormedTextIsValid) {
    for (const char* good : {"", "plain", "第一行,金币", "é𝄞"}) EXPECT_TRUE(Utf8::isValid(good)) << good;
    for (const char* bad : {"\x80", "\xE4\xB8", "\xE4xx", "\xF8\x80\x80\x80\x80", "ok\xFF"})
        EXPECT_FALSE(Utf8::isValid(bad)) << bad;
    EXPECT_TRUE(Utf8::isContinuation('\x80'));
    EXPECT_FALSE(Utf8::isContinuation('a'));
    EXPECT_FALSE(Utf8::isContinuation('\xE4'));
}

}  // namespace
