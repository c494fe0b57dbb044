// The bank that ships with the tree: CR LF lines shorter than 63 characters (a line of 63 would show
// an empty line after it), at least fifteen questions of at most ten text lines, and each question's
// first accepted answer is one of its numbered options.
#include "common/codepage.h"
#include "quizrun/question_bank.h"
#include "quizrun/text_file.h"

#include <gtest/gtest.h>

using namespace quizrun;

TEST(ShippedBank, FormAndSize) {
    const FileBytes file = readFileBytes(QUIZRUN_SHIPPED_BANK);
    ASSERT_EQ(file.error, lab::FileError::None);
    int textLines = 0;
    bool inText = true;
    for (std::size_t from = 0; from < file.bytes.size();) {
        const std::size_t lf = file.bytes.find('\n', from);
        ASSERT_NE(lf, std::string::npos) << "last line without its line end";
        ASSERT_GT(lf, from);
        ASSERT_EQ(file.bytes[lf - 1], '\r') << "line without CR LF at byte " << lf;
        const std::string_view line(file.bytes.data() + from, lf - 1 - from);
        EXPECT_LT(line.size(), 63u) << line;
        if (line == "end of question") {
            EXPECT_LE(textLines, kTextSlots);
            inText = false;
        } else if (line == "end") {
            inText = true;
            textLines = 0;
        } else if (inText && !line.empty()) {
            ++textLines;
        }
        from = lf + 1;
    }

    const Bank bank = readBank(QUIZRUN_SHIPPED_BANK);
    ASSERT_EQ(bank.status, BankStatus::Read);
    EXPECT_GE(bank.voprosy.size(), 15u);
    for (const tvse_voprosy& q : bank.voprosy) {
        ASSERT_GE(q.kol_otvetov, 1) << q.tekst[0];
        const std::string option = q.otvety[0] + ". ";
        bool found = false;
        for (const std::string& line : q.tekst)
            found = found || line.starts_with(option);
        EXPECT_TRUE(found) << lab::decodeToUtf8(lab::CodePage::Cp1251, q.tekst[0]);
    }
    EXPECT_EQ(lab::decodeToUtf8(lab::CodePage::Cp1251, bank.voprosy[1].tekst[0]),
              "С какой частотой дискретизируют телефонный сигнал в ИКМ?");
}
