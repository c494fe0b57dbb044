/*
 * Checks the conversions between UTF-8 and the two code pages, both for whole texts and for single
 * characters, including input that cannot be converted.
 */
#include "common/codepage.h"

#include <gtest/gtest.h>

using lab::CodePage;

TEST(CodePage, RoundTripsCyrillic) {
    const std::string text = "Проверка знаний: ЁёЯя №1";
    for (CodePage cp : {CodePage::Cp1251, CodePage::Cp866}) {
        const std::string bytes = lab::encodeFromUtf8(cp, text);
        EXPECT_EQ(lab::decodeToUtf8(cp, bytes), text);
    }
}

// Code page 866 splits the small letters, so п at 0xAF is followed by р at 0xE0, while 1251 keeps
// А to я together from 0xC0 to 0xFF.
TEST(CodePage, KnownPlaces) {
    EXPECT_EQ(lab::fromUnicode(CodePage::Cp866, U'А'), 0x80);
    EXPECT_EQ(lab::fromUnicode(CodePage::Cp866, U'п'), 0xAF);
    EXPECT_EQ(lab::fromUnicode(CodePage::Cp866, U'р'), 0xE0);
    EXPECT_EQ(lab::fromUnicode(CodePage::Cp866, U'Ё'), 0xF0);
    EXPECT_EQ(lab::fromUnicode(CodePage::Cp1251, U'А'), 0xC0);
    EXPECT_EQ(lab::fromUnicode(CodePage::Cp1251, U'я'), 0xFF);
    EXPECT_EQ(lab::fromUnicode(CodePage::Cp1251, U'№'), 0xB9);
    EXPECT_EQ(lab::fromUnicode(CodePage::Cp1251, U'€'), 0x88);
    EXPECT_EQ(lab::fromUnicode(CodePage::Cp1251, U'中'), -1);
}

// A character without a place gives one replacement, however many UTF-8 bytes it has, and so does
// a lead byte cut off at the end.
TEST(CodePage, UnmappableAndMalformedInput) {
    EXPECT_EQ(lab::encodeFromUtf8(CodePage::Cp866, "a中b"), "a?b");
    EXPECT_EQ(lab::encodeFromUtf8(CodePage::Cp866, std::string("a\xD0", 2)), "a?");
    EXPECT_EQ(lab::decodeToUtf8(CodePage::Cp1251, "\x98"), "\xEF\xBF\xBD"); // undefined byte
}
