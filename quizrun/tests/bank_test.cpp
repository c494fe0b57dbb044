/*
 * Feeds the bank parser short texts and checks the questions, answers and filler that come out.
 * The tests call parseBank on bytes in memory, except the last, which goes through readBank and
 * real files to tell the three statuses apart. The helpers build a regular bank and pick out the
 * answers that count, so whole lists can be compared.
 */
#include "common/codepage.h"
#include "quizrun/question_bank.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

using namespace quizrun;

namespace {

// `n` questions "Qk" with the one answer "k".
std::string questions(int n, const char* eol = "\r\n") {
    std::string s;
    const auto line = [&](std::string_view text) { (s += text) += eol; };
    for (int k = 1; k <= n; ++k) {
        const std::string number = std::to_string(k);
        line("Q" + number);
        line("end of question");
        line(number);
        line("end");
    }
    return s;
}

std::vector<std::string> answers(const tvse_voprosy& q) {
    return {q.otvety.begin(), q.otvety.begin() + q.kol_otvetov};
}

} // namespace

// What matters for a cut file is how far the last question got: without its marker it is dropped,
// with the marker it stands even though it has no answers.
TEST(BankReader, QuestionCounts) {
    struct Case {
        const char* what;
        std::string bytes;
        std::size_t count;
    } cases[] = {
        {"ten", questions(10), 10},
        {"nine", questions(9), 9},
        {"line feeds alone", questions(12, "\n"), 12},
        {"more than a hundred: the rest ignored", questions(101), 100},
        {"empty file", "", 0},
        {"blanks only", " \t\r\n\r\n", 0},
        {"end of file among text lines: dropped", questions(2) + "Q3\r\nmore text", 2},
        {"end of file right after the text marker", questions(2) + "Q3\r\nend of question", 3},
    };
    for (const Case& c : cases)
        EXPECT_EQ(parseBank(c.bytes).size(), c.count) << c.what;
}

// The end mark must match byte for byte. In the first question it comes at once, so all 50 slots
// hold the filler; in the second, the near misses and the empty line are ordinary answers, which
// makes six in slots 0 to 5 and filler from 6 to 49.
TEST(BankReader, AnswerLinesAndFiller) {
    const auto bank = parseBank("A\r\nend of question\r\nend\r\n"
                                "B\r\nend of question\r\n1\r\n2\r\nEnd\r\nend \r\n end\r\n\r\nend\r\n");
    ASSERT_EQ(bank.size(), 2u);
    EXPECT_EQ(bank[0].kol_otvetov, 0);
    for (const auto& slot : bank[0].otvety)
        EXPECT_EQ(slot, zapolnitel);
    EXPECT_EQ(answers(bank[1]), (std::vector<std::string>{"1", "2", "End", "end ", " end", ""}));
    EXPECT_EQ(bank[1].otvety[6], zapolnitel);
    EXPECT_EQ(bank[1].otvety[49], zapolnitel);
}

TEST(BankReader, TextLines) {
    std::string eleven;
    for (int i = 1; i <= 11; ++i)
        ((eleven += "line") += std::to_string(i)) += "\r\n";
    // Blank lines and indentation are skipped only in front of a question: "  first" loses its
    // blanks, "  second" keeps them. The next question has no text at all, and the last has eleven
    // lines for ten slots.
    const auto bank = parseBank("\r\n \t\r\n  first\r\n  second\r\n\r\nlast\r\nend of question\r\nend\r\n"
                                "end of question\r\nend\r\n" +
                                eleven + "end of question\r\nx\r\nend\r\n");
    ASSERT_EQ(bank.size(), 3u);
    EXPECT_EQ(bank[0].tekst[0], "first");
    EXPECT_EQ(bank[0].tekst[1], "  second");
    EXPECT_EQ(bank[0].tekst[2], "");
    EXPECT_EQ(bank[0].tekst[3], "last");
    for (const auto& slot : bank[1].tekst)
        EXPECT_EQ(slot, "");
    EXPECT_EQ(bank[2].tekst[9], "line10");
    EXPECT_EQ(answers(bank[2]), std::vector<std::string>{"x"});
}

// The answer loop stops after 49 lines without having met "end", so no filler is written and slot
// 49 stays empty. The reader then stands at "Q2", which opens the next question.
TEST(BankReader, FortyNineAnswersEndTheQuestion) {
    std::string s = "Q1\r\nend of question\r\n";
    for (int i = 1; i <= 49; ++i)
        ((s += "a") += std::to_string(i)) += "\r\n";
    s += "Q2\r\nend of question\r\nend\r\n";
    const auto bank = parseBank(s);
    ASSERT_EQ(bank.size(), 2u);
    EXPECT_EQ(bank[0].kol_otvetov, 49);
    EXPECT_EQ(bank[0].otvety[48], "a49");
    EXPECT_EQ(bank[0].otvety[49], "");
    EXPECT_EQ(bank[1].tekst[0], "Q2");
}

// Unlike a cut in the text, a cut among the answers keeps the question with what was read. A final
// line end opens no further line, so "1" and a blank line give two answers, not three.
TEST(BankReader, EndOfFileAmongAnswers) {
    const auto withLineEnd = parseBank("Q\r\nend of question\r\n1\r\n\r\n");
    ASSERT_EQ(withLineEnd.size(), 1u);
    EXPECT_EQ(answers(withLineEnd[0]), (std::vector<std::string>{"1", ""}));
    const auto withoutLineEnd = parseBank("Q\nend of question\n1");
    ASSERT_EQ(withoutLineEnd.size(), 1u);
    EXPECT_EQ(answers(withoutLineEnd[0]), std::vector<std::string>{"1"});
    for (const auto& slot : withoutLineEnd[0].otvety)
        EXPECT_NE(slot, zapolnitel);
}

TEST(BankReader, FilesOnDisk) {
    const auto dir = std::filesystem::path(::testing::TempDir()) / "quizrun_bank_files";
    std::filesystem::create_directories(dir);
    EXPECT_EQ(readBank(dir / "system.db").status, BankStatus::Missing);
    std::ofstream(dir / "system.db", std::ios::binary) << lab::encodeFromUtf8(
        lab::CodePage::Cp1251, "Какова длительность одного КИ?\r\nend of question\r\n1\r\nend\r\n");
    const Bank bank = readBank(dir / "system.db");
    EXPECT_EQ(bank.status, BankStatus::Read);
    ASSERT_EQ(bank.voprosy.size(), 1u);
    EXPECT_EQ(lab::decodeToUtf8(lab::CodePage::Cp1251, bank.voprosy[0].tekst[0]),
              "Какова длительность одного КИ?");
    // A folder stands at the name: it exists but cannot be read as a file (even for root).
    std::filesystem::create_directories(dir / "folder.db");
    EXPECT_EQ(readBank(dir / "folder.db").status, BankStatus::Unreadable);
    std::filesystem::remove_all(dir);
}
