/*
 * Draws a question, cuts its text for display and checks an answer, keeping no state between
 * calls. The caller owns the generator and the list of asked positions, and must store each drawn
 * index for later draws to avoid it. Bank strings stay in Windows-1251 until decode makes them
 * UTF-8.
 */
#include "quizrun/quiz_run.h"

#include "common/codepage.h"

#include <algorithm>

namespace quizrun {
namespace {

bool taken(const Positions& zadannye, int upTo, int r) {
    return std::find(zadannye.begin() + 1, zadannye.begin() + 1 + upTo, r) != zadannye.begin() + 1 + upTo;
}

bool anyLeft(const Positions& zadannye, int upTo, int kol) {
    for (int r = 1; r <= kol; ++r)
        if (!taken(zadannye, upTo, r)) return true;
    return false;
}

std::string decode(std::string_view cp1251) {
    return lab::decodeToUtf8(lab::CodePage::Cp1251, cp1251);
}

} // namespace

int drawQuestion(lab::RandomGenerator& rng, int kol, const Positions& zadannye, int nomer) {
    rng.Reseed();
    int upTo = nomer;
    // With 3 questions and 1, 2, 3 at positions 1 to 3, a draw for position 3 looks at positions 1
    // and 2 only and gives 3.
    if (!anyLeft(zadannye, upTo, kol)) upTo = nomer - 1;
    if (kol < 1 || !anyLeft(zadannye, upTo, kol)) return 0;
    // Some index is free, and the generator runs through every value, so this ends.
    int r;
    do
        r = rng.Draw(kol) + 1;
    while (taken(zadannye, upTo, r));
    return r;
}

std::vector<std::string> questionLines(const tvse_voprosy& q) {
    std::vector<std::string> lines;
    // Cutting comes before decoding, while one byte is one character: 130 give pieces of 63, 63
    // and 4.
    for (const std::string& slot : q.tekst)
        for (std::size_t from = 0; from <= slot.size(); from += dlina_stroki)
            lines.push_back(decode(std::string_view(slot).substr(from, dlina_stroki)));
    return lines;
}

bool isAccepted(const tvse_voprosy& q, std::string_view typed) {
    for (int i = 0; i < q.kol_otvetov; ++i)
        if (decode(q.otvety[i]) == typed) return true;
    return false;
}

std::string resultText(int right, int wrong, std::int32_t launches) {
    return "Вы закончили тест\n\nправильно " + std::to_string(right) + "\n\nнеправильно " +
           std::to_string(wrong) + "\n\nЗапусков теста " + std::to_string(launches);
}

} // namespace quizrun
