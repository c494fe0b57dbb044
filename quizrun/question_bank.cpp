/*
 * Turns the bytes of a bank into question records in one pass from top to bottom. readBank tells a
 * missing file from an unreadable one before parseBank sees the bytes; parseBank skips blanks and
 * has readQuestion take one question at a time from the shared line reader. Each call must leave
 * that reader where the next question begins.
 */
#include "quizrun/question_bank.h"

#include "quizrun/text_file.h"

namespace quizrun {
namespace {

constexpr std::string_view kEndOfQuestion = "end of question";
constexpr std::string_view kEnd = "end";

// Fills `q` with one question; false when the file ends before its "end of question".
bool readQuestion(TextLines& in, tvse_voprosy& q) {
    int n = 0;
    for (;;) {
        const auto line = in.next();
        if (!line) return false;
        if (*line == kEndOfQuestion) break;
        // Text lines past the tenth are read but not stored, so the marker is still found.
        if (n < kTextSlots) q.tekst[n] = *line;
        ++n;
    }
    for (int i = 0; i < kAnswerLines; ++i) {
        const auto line = in.next();
        if (!line) break;
        if (*line == kEnd) {
            // The count stays at `i`, so this filler is not an answer.
            for (int j = i; j < kAnswerSlots; ++j)
                q.otvety[j] = zapolnitel;
            break;
        }
        q.otvety[i] = *line;
        q.kol_otvetov = i + 1;
    }
    return true;
}

} // namespace

std::vector<tvse_voprosy> parseBank(std::string_view bytes) {
    std::vector<tvse_voprosy> out;
    TextLines in(bytes);
    while (static_cast<int>(out.size()) < kMaxQuestions && in.skipBlanks()) {
        tvse_voprosy q;
        if (!readQuestion(in, q)) break;
        out.push_back(std::move(q));
    }
    return out;
}

Bank readBank(const std::filesystem::path& file) {
    std::error_code ec;
    if (!std::filesystem::exists(file, ec)) return {BankStatus::Missing, {}};
    const FileBytes f = readFileBytes(file);
    if (f.error != lab::FileError::None) return {BankStatus::Unreadable, {}};
    return {BankStatus::Read, parseBank(f.bytes)};
}

} // namespace quizrun
