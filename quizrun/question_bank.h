#pragma once
// The quiz's question bank "system.db": a Windows-1251 text file of questions, each its text lines up
// to the line "end of question", then its accepted answers up to the line "end".
#include <array>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace quizrun {

inline constexpr const char* kBankFile = "system.db";
inline constexpr int kTextSlots = 10;
inline constexpr int kAnswerSlots = 50;
inline constexpr int kAnswerLines = 49; // answer lines read at most, "end" included
inline constexpr int kMaxQuestions = 100;
inline constexpr int kFullTest = 10;
// Written into the slot of "end" and every later slot.
inline constexpr std::string_view zapolnitel = "482957";

// One question; its strings are Windows-1251 lines without their line ends.
struct tvse_voprosy {
    std::array<std::string, kTextSlots> tekst;
    std::array<std::string, kAnswerSlots> otvety;
    // The answer lines actually read from the file: only slots 1 to kol_otvetov are answers, so
    // neither the filler nor the slots a file that ends early never reached can score.
    int kol_otvetov = 0;
};

enum class BankStatus { Read, Missing, Unreadable };

struct Bank {
    BankStatus status = BankStatus::Read;
    std::vector<tvse_voprosy> voprosy; // the questions read, at most kMaxQuestions
};

// Parses the bytes of a bank. A question cut off among its text lines by the end of the file is
// dropped; questions after the hundredth are ignored.
std::vector<tvse_voprosy> parseBank(std::string_view bytes);
// Reads `file`: Missing when there is no such file, Unreadable when it cannot be opened or read.
Bank readBank(const std::filesystem::path& file);

} // namespace quizrun
