/*
 * Builds the entry test's questions from constant tables and from numbers computed out of a draw.
 * The draw functions only return their numbers; EntryQuestion expects to find them in
 * TheoryVariants and CurrentVariant of the state and never uses the generator, so the same state
 * gives the same question each time. The ranges drawn and the ranges EntryQuestion checks must
 * therefore be changed together. A question or variant number outside them ends in
 * std::out_of_range.
 */
#include "coderlab/model/entry_test_bank.h"

#include "coderlab/model/segment_table.h"

#include <stdexcept>
#include <string>

namespace coderlab {
namespace {

// The place in kTheory plus one is the variant number, so moving the entry answered with a number
// also means changing kNumericTheoryVariant.
struct TheoryEntry {
    const char* text;
    std::array<const char*, 3> options;
    int right; // 1..3; 0 for the variant answered with a number
};

// clang-format off
constexpr TheoryEntry kTheory[7] = {
    {"Каковы функции компаратора?",
     {"Преобразование сигнала в параллельном коде в последовательный во времени код.",
      "Подключение или отключение основных и дополнительных эталонов.",
      "Потактовое сравнение UАИМ-2гр с набором эталонных напряжений по алгоритму нелинейного кодирования."},
     3},
    {"Каковы функции ГЭН?",
     {"Блок при помощи которого определяется основной эталон в сегменте и набор дополнительных эталонов.",
      "Вырабатывание 11 эталонов с номиналами от 1 delta до 1024 delta отрицательной и положительной полярности соответственно.",
      "Блок при помощи которого происходит подключение или отключение основных и дополнительных эталонов соответствующих сегменту, в котором происходит кодирование."},
     2},
    {"Каковы функции БКЭ?",
     {"Блок при помощи которого происходит подключение или отключение основных и дополнительных эталонов соответствующих сегменту, в котором происходит кодирование.",
      "Преобразование сигнала в параллельном коде в последовательный во времени код.",
      "В котором происходит потактовое сравнение UАИМ-2гр с набором эталонных напряжений по алгоритму."},
     1},
    {"Каковы функции ЦР?",
     {"Потактовая реализация процедуры нелинейного кодирования и формирование 8-ми разрядной канальной кодовой комбинации.",
      "Потактовое сравнение UАИМ-2гр с набором эталонных напряжений по алгоритму нелинейного кодирования.",
      "Вырабатывание 11 эталонов с номиналами от 1 delta до 1024 delta отрицательной и положительной полярности соответственно."},
     1},
    {"Каковы функции ПК?",
     {"Потактовая реализация процедуры нелинейного кодирования и формируется 8-ми разрядная канальная кодовая комбинация в параллельном коде.",
      "Преобразование сигнала в параллельном коде в последовательный во времени код.",
      "Передача кодовых канальных комбинаций в составе группового ИКМгр  по цифровому тракту."},
     2},
    {"С каким эталонным напряжением сравнивается U на первичном и вторичном такте нелинейного кодирования? (через запятую)",
     {"", "", ""},
     0},
    {"Как изменяется шаг квантования в сегментах характеристики компрессии типа А?",
     {"Не изменяется.", "Уменьшается в 2 раза.", "Увеличивается в 2 раза."},
     3},
};
// clang-format on

// The two references of the first and second clock, 0 and 128, written "0,128": read as a number.
constexpr double kNumericTheoryAnswer = 0.128;

// A listed question: the text around the amplitude or level shown, and the key of each variant.
struct Listed {
    const char* before;
    const char* after;
    // How many of the six places are filled. Where it is 5, the sixth value is 0 and the sixth key
    // is null, so no variant above the count may be looked up.
    int count;
    std::array<int, 6> values;
    std::array<const char*, 6> keys;
};

// clang-format off
constexpr Listed kListed[4] = {
    {"Записать отсчет с амплитудой ", " натуральным кодом", 5,
     {65, 58, 81, 34, 98}, {"1000001", "111010", "1010001", "100010", "1100010"}},
    {"Записать отсчет с амплитудой ", " симметричным 8-ми разрядным кодом", 5,
     {65, 58, 81, 34, 98}, {"11000001", "10111010", "11010001", "10100010", "11100010"}},
    {"Определить разрядность кодовой группы (m) при уровне квантования (M), равным ", "", 6,
     {17, 34, 61, 97, 140, 214}, {"5", "6", "6", "7", "8", "8"}},
    {"Записать отсчет с амплитудой ", " симметричным 8-ми разрядным кодом", 5,
     {-66, -53, -87, -41, -96}, {"01000010", "00110101", "01010111", "00101001", "01100000"}},
};
// clang-format on

const Listed& listedOf(int n) {
    // Question 7 maps to entry 0 and question 10 to entry 3. The index is not checked here: both
    // callers let only 7 to 10 through.
    return kListed[static_cast<std::size_t>(n - 7)];
}

// Copies one theory entry into a Question. The variant counts from 1, the table from 0.
Question TheoryQuestion(std::int32_t variant) {
    if (variant < 1 || variant > 7) throw std::out_of_range("theory variant out of range");
    const TheoryEntry& e = kTheory[static_cast<std::size_t>(variant - 1)];
    Question q;
    q.text = e.text;
    if (variant == kNumericTheoryVariant) {
        q.kind = AnswerKind::Number;
        // IsRight compares with ==, so the number handed over must be the very double that the
        // literal 0.128 gives.
        q.rightNumber = kNumericTheoryAnswer;
        return q;
    }
    q.kind = AnswerKind::Choice;
    for (std::size_t i = 0; i < 3; ++i)
        q.options[i] = e.options[i];
    // Counts in the bank's own order and stays valid when the options are shown shuffled, because
    // IsRight compares the chosen text with the option and not its place on screen.
    q.rightOption = e.right;
    return q;
}

} // namespace

std::array<std::int32_t, 4> DrawTheoryVariants(lab::RandomGenerator& random) {
    // Seven values from 1 upwards, one for each entry of kTheoryTries. That table has four
    // entries, so the four reads below stay in range.
    const std::vector<std::int32_t> v = DrawDistinct(random, 7, 1, kTheoryTries);
    return {v[0], v[1], v[2], v[3]};
}

// Each range here has to match the check for the same question in EntryQuestion. Questions 1 to 4
// have no current variant and end in the exception.
std::int32_t DrawEntryVariant(int n, lab::RandomGenerator& random) {
    switch (n) {
    case 5:
        // 0..9 moved up to the code widths 2..11.
        return random.FreshRandom(10) + 2;
    case 6:
        return random.FreshRandom(2048);
    case 7:
    case 8:
    case 9:
    case 10:
        // Listed variants count from 1, so a count of 5 gives 1..5.
        return random.FreshRandom(listedOf(n).count) + 1;
    }
    throw std::out_of_range("the entry test draws variants for questions 5 to 10");
}

Question EntryQuestion(int n, const TestState& state) {
    // Handled before CurrentVariant is read, since these questions depend only on their own entry
    // of TheoryVariants.
    if (n >= 1 && n <= 4) return TheoryQuestion(state.TheoryVariants[static_cast<std::size_t>(n - 1)]);
    const std::int32_t v = state.CurrentVariant;
    Question q;
    if (n == 5) {
        if (v < 2 || v > 11) throw std::out_of_range("code width out of range");
        q.kind = AnswerKind::Number;
        q.text = "Определить максимальное напряжение квантованного сигнала. Кодирующее устройство с линейной "
                 "шкалой квантования. Разрядность кода m=" +
                 std::to_string(v);
        // The largest number of v binary digits: width 5 gives 32 - 1 = 31, width 11 gives 2047.
        q.rightNumber = (1 << v) - 1;
        q.deltaMark = true;
        return q;
    }
    if (n == 6) {
        if (v < 0 || v > 2047) throw std::out_of_range("sample value out of range");
        q.kind = AnswerKind::Number;
        q.text =
            "Определить номер сегмента при нелинейном кодирование отсчета UАИМ-2гр =" + std::to_string(v);
        // The segment is the highest one whose base does not exceed the sample: 300 lies between
        // the bases 256 and 512, which gives segment 5.
        q.rightNumber = segmentOf(v).number;
        return q;
    }
    if (n >= 7 && n <= 10) {
        const Listed& l = listedOf(n);
        // The upper bound is the count and not the array size, which keeps the unfilled last place
        // out of reach.
        if (v < 1 || v > l.count) throw std::out_of_range("listed variant out of range");
        const auto i = static_cast<std::size_t>(v - 1);
        q.kind = AnswerKind::Typed;
        // Makes TestState::Answer turn down text that StrToInt cannot read, without counting it as
        // an error. The judgement itself still compares text, so "01000001" does not match the key
        // "1000001".
        q.digitOnly = true;
        q.text = l.before + std::to_string(l.values[i]) + l.after;
        // Value and key share one index: question 9 with variant 4 shows 97 and expects "7", as 97
        // lies between 64 and 127 and needs seven bits.
        q.rightText = l.keys[i];
        return q;
    }
    throw std::out_of_range("the entry test has questions 1 to 10");
}

} // namespace coderlab
