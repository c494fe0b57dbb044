/*
 * Runs the ten-question tests: draws variants without repeats, judges answers and keeps the tally.
 * A run begins with TestState::Start; each accepted Answer moves TestStep on and sets one error
 * flag, and the tenth one calls CountWrong. The count texts read what CountWrong stored, so they
 * belong after the tenth answer.
 */
#include "coderlab/model/test_engine.h"

#include <algorithm>
#include <cassert>

namespace coderlab {

bool IsRight(const Question& q, const Given& given) {
    switch (q.kind) {
    case AnswerKind::Choice:
        // Compares texts, so the result does not depend on the order in which the options were
        // shown.
        return q.rightOption >= 1 && q.rightOption <= 3 && given.choice == q.options[q.rightOption - 1];
    case AnswerKind::Typed:
        return given.typed == q.rightText;
    case AnswerKind::Number:
        return given.number == q.rightNumber;
    }
    return false;
}

namespace {

int digitValue(char c, int base) {
    int v = -1;
    if (c >= '0' && c <= '9')
        v = c - '0';
    else if (c >= 'a' && c <= 'f')
        v = c - 'a' + 10;
    else if (c >= 'A' && c <= 'F')
        v = c - 'A' + 10;
    // Letters are decoded for either base and cut off here: 'a' is 10, valid in base 16 but -1 in
    // base 10.
    return v < base ? v : -1;
}

} // namespace

// Reads leading blanks, a sign, an optional hexadecimal prefix and then digits up to the end, so
// "-$1F" gives -31. A trailing blank makes the text unreadable.
std::optional<std::int32_t> StrToInt(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && text[i] == ' ')
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    int base = 10;
    if (i < text.size() && (text[i] == '$' || text[i] == 'x' || text[i] == 'X')) {
        base = 16;
        ++i;
    } else if (i + 1 < text.size() && text[i] == '0' && (text[i + 1] == 'x' || text[i + 1] == 'X')) {
        base = 16;
        i += 2;
    }
    // Reached by empty text, a lone sign or a bare prefix.
    if (i == text.size()) return std::nullopt; // no digit at all
    // The magnitude, kept within what a signed 32-bit value can take with the sign.
    const std::int64_t limit = negative ? std::int64_t{1} << 31 : (std::int64_t{1} << 31) - 1;
    std::int64_t magnitude = 0;
    for (; i < text.size(); ++i) {
        const int d = digitValue(text[i], base);
        if (d < 0) return std::nullopt;
        magnitude = magnitude * base + d;
        // Checking after each digit keeps the 64-bit magnitude from overflowing, however long the
        // text is.
        if (magnitude > limit) return std::nullopt;
    }
    return static_cast<std::int32_t>(negative ? -magnitude : magnitude);
}

// Draws one value per entry of `tries`, each entry being the most attempts for that value. If they
// run out, the last value stays even though it repeats an earlier one.
std::vector<std::int32_t> DrawDistinct(lab::RandomGenerator& random, std::int32_t n, std::int32_t offset,
                                       std::span<const int> tries) {
    std::vector<std::int32_t> drawn;
    drawn.reserve(tries.size());
    for (const int k : tries) {
        assert(k >= 1);
        std::int32_t v = 0;
        for (int t = 0; t < k; ++t) {
            v = random.FreshRandom(n) + offset;
            if (std::find(drawn.begin(), drawn.end(), v) == drawn.end()) break;
        }
        drawn.push_back(v);
    }
    return drawn;
}

std::array<int, 3> ShuffleThree(lab::RandomGenerator& random) {
    static constexpr int kTries[] = {1, 10001, 100001};
    // Two of three values are taken at the last draw, which is why it gets the most tries.
    const std::vector<std::int32_t> p = DrawDistinct(random, 3, 1, kTries);
    return {p[0], p[1], p[2]};
}

std::array<std::string, 3> OptionsInOrder(const Question& q, const std::array<int, 3>& order) {
    std::array<std::string, 3> out;
    // order[i] names the bank option shown at place i: {3, 1, 2} shows option 3 first.
    for (std::size_t i = 0; i < 3; ++i)
        out[i] = q.options.at(static_cast<std::size_t>(order[i] - 1));
    return out;
}

void TestState::Start() {
    // CountWrong appends to this list, so without clearing, a repeated test would also show the
    // previous run's errors.
    WrongList.clear();
    ErrorFlags.fill(0);
    TestStep = 1;
}

PressOutcome TestState::Answer(const Question& q, const Given& given) {
    if (TestStep < 1 || TestStep > 10) return PressOutcome::Rejected; // no question on screen
    // From here s is one past the question being answered: the first answer makes it 2 and sets
    // flag 1, the tenth makes it 11. TestStep then stays at 11, which rejects further presses
    // until Start.
    const std::int32_t s = ++TestStep;
    if (q.digitOnly && !StrToInt(given.typed)) {
        // Takes the step back, so the same question can be answered again and no flag changes.
        --TestStep;
        return PressOutcome::Rejected;
    }
    ErrorFlags[static_cast<std::size_t>(s - 1)] = IsRight(q, given) ? 0 : 1;
    if (s <= 10) return PressOutcome::Next;
    CountWrong();
    return PressOutcome::Result;
}

void TestState::CountWrong() {
    WrongCount = 0;
    for (int k = 1; k <= 10; ++k)
        if (ErrorFlags[static_cast<std::size_t>(k)] == 1) ++WrongCount;
    for (int k = 1; k <= 10; ++k)
        if (ErrorFlags[static_cast<std::size_t>(k)] == 1) {
            // Each number brings its own leading blank: errors in 3 and 7 give " 3 7".
            WrongList += ' ';
            WrongList += std::to_string(k);
        }
}

std::string TestState::RightCountText() const {
    return "Правильных ответов: " + std::to_string(10 - WrongCount);
}

std::string TestState::WrongCountText() const {
    return "Неправильных ответов: " + std::to_string(WrongCount);
}

std::string QuestionCaption(int n) {
    return "Вопрос " + std::to_string(n);
}

} // namespace coderlab
