/*
 * Checks the RC4 stream, the Base64 coder and CipherText, which joins them: seal encrypts and then
 * encodes, open goes the other way. Results are held against known vectors and against the
 * separate code in the reference namespace. A round trip alone would not notice a mistake made the
 * same way in both directions.
 */
#include <gtest/gtest.h>

#include "ReferenceCipher.h"
#include "core/Base64.h"
#include "core/CipherText.h"
#include "core/RC4.h"

namespace {

// Writes two lower-case digits per byte with a space between bytes. The loop variable is unsigned
// because a negative char would give a negative index after the shift.
std::string hex(const std::string& bytes) {
    static const char* digits = "0123456789abcdef";
    std::string out;
    for (unsigned char c : bytes) {
        if (!out.empty()) out += ' ';
        out += digits[c >> 4];
        out += digits[c & 15];
    }
    return out;
}

TEST(RC4, KnownVectors) {
    EXPECT_EQ(hex(RC4::crypt("Key", "Plaintext")), "bb f3 16 e8 d9 40 af 0a d3");
    EXPECT_EQ(hex(RC4::crypt("Wiki", "pedia")), "10 21 bf 04 20");
    EXPECT_EQ(hex(RC4::crypt("Secret", "Attack at dawn")), "45 a0 1f 64 5f c3 5b 38 35 52 54 4b 9b f5");
}

// RC4 combines the text with a key stream by exclusive or, so the same call encrypts and decrypts.
// An object keeps its place in the stream: "Plain" and then "text" give the same bytes as one call
// for both.
TEST(RC4, DecryptsWhatItEncryptsAndContinuesItsStream) {
    std::string text = "{\"time\":1700000000,\"name\":\"小美\"}";
    EXPECT_EQ(RC4::crypt("k", RC4::crypt("k", text)), text);
    RC4 stream("Key");
    std::string joined = stream.process("Plain");
    joined += stream.process("text");
    EXPECT_EQ(joined, RC4::crypt("Key", "Plaintext"));
}

TEST(RC4, BuildKeysHaveTheirDefaults) {
    EXPECT_EQ(CipherText::storeKey(), "mortlek2851639");
    EXPECT_EQ(CipherText::dataKey(), "Kq3wTzRb8mYsLpVa");
    // Longer than the 256 entries of the cipher's state, so the index into it wraps around during
    // the comparison.
    std::string text(300, 'x');
    EXPECT_EQ(RC4::crypt(CipherText::storeKey(), text), reference::rc4(reference::kStoreKey, text));
}

// Three bytes make four characters, so 54 bytes fill a line of 72 and the line feed makes 73. The
// 55th byte opens a second line of four characters and its own line feed, 78 in all. For 108 bytes
// it is 2 * 73 = 146.
TEST(Base64, EncodesWithLinesOf72AndAFinalLineFeed) {
    EXPECT_EQ(Base64::encode("f"), "Zg==\n");
    EXPECT_EQ(Base64::encode("fo"), "Zm8=\n");
    EXPECT_EQ(Base64::encode("foobar"), "Zm9vYmFy\n");
    std::string line54 = Base64::encode(std::string(54, 'a'));
    EXPECT_EQ(line54.size(), 73u);
    EXPECT_EQ(line54.find('\n'), 72u);
    std::string line55 = Base64::encode(std::string(55, 'a'));
    ASSERT_EQ(line55.size(), 78u);
    EXPECT_EQ(line55[72], '\n');
    EXPECT_EQ(line55.substr(73), "YQ==\n");
    std::string twoLines = Base64::encode(std::string(108, 'a'));
    EXPECT_EQ(twoLines.size(), 146u);
    EXPECT_EQ(twoLines.substr(145), "\n") << "an exact multiple of 72 ends with one line feed";
    EXPECT_EQ(twoLines[72], '\n');
}

// Line breaks are skipped, and the characters that remain must form whole groups of four. An
// incomplete group gives nullopt, while an empty input is valid and gives an empty text.
TEST(Base64, DecodesSkippingForeignBytes) {
    EXPECT_EQ(Base64::decode("Zm9v\r\nYmFy\n"), "foobar");
    EXPECT_EQ(Base64::decode("Zg==\n"), "f");
    EXPECT_EQ(Base64::decode("Zm8=\n"), "fo");
    EXPECT_EQ(Base64::decode(""), "");
    EXPECT_EQ(Base64::decode("Zm9"), std::nullopt) << "three characters are not a group";
    EXPECT_EQ(Base64::decode("Zm9vY"), std::nullopt);
}

TEST(Base64, RoundTripsEveryByteAgainstTheReference) {
    std::string bytes;
    for (int n = 0; n < 256; ++n) bytes += static_cast<char>(n);
    // The lengths lie around the edges of a group of three and of a full line of 54 bytes.
    for (size_t length : {0u, 1u, 2u, 3u, 53u, 54u, 55u, 256u}) {
        std::string part = bytes.substr(0, length);
        std::string encoded = Base64::encode(part);
        // The empty text is left out of the comparison with the reference and checked by its round
        // trip alone.
        if (length) { EXPECT_EQ(encoded, reference::base64(part)) << length; }
        EXPECT_EQ(Base64::decode(encoded), part) << length;
    }
}

TEST(CipherText, SealsAsTheReferenceDoes) {
    std::string text = "说明\r\nnumber,name\r\n\n1,裙子\r\n";
    EXPECT_EQ(CipherText::seal(text, "Kq3wTzRb8mYsLpVa"), reference::seal(text, reference::kDataKey));
    EXPECT_EQ(CipherText::open(reference::seal(text, reference::kDataKey), CipherText::dataKey()), text);
    // The 0 asks the reference for Base64 without line breaks.
    EXPECT_EQ(CipherText::open(reference::base64(RC4::crypt(CipherText::dataKey(), text), 0), CipherText::dataKey()),
              text)
        << "a file written as one long line reads the same";
}

}  // namespace
