/*
 * Builds the final test's questions from constant tables, using the numbers already drawn into the
 * state. Block variants count from 0 and listed variants from 1, so the two kinds of draw cannot
 * be exchanged. FinalQuestion does not use the generator and can be called again for the same
 * state with the same result. Question numbers without an entry are refused with
 * std::out_of_range, mostly through listedOf, which the draw and the count share.
 */
#include "coderlab/model/final_test_bank.h"

#include <stdexcept>
#include <string>

namespace coderlab {
namespace {

struct Block {
    const char* text;
    // IsRight compares this with the typed text exactly, so any levelling of case or blanks has to
    // happen before the answer is judged.
    const char* key;
};

// clang-format off
constexpr Block kBlocks[6] = {
    {"Блок в котором происходит потактовое сравнение UАИМ-2гр с набором эталонных напряжений по алгоритму нелинейного кодирования? (прописью)",
     "компаратор"},
    {"Блок вырабатывающий 11 эталонов с номиналами от 1 delta до 1024 delta отрицательной или положительной полярности? (прописью)",
     "генератор эталонных напряжений"},
    {"Блок при помощи которого происходит подключение или отключение основных и дополнительных эталонов соответствующих сегменту, в котором происходит кодирование амплитуды UАИМ-2гр? (прописью)",
     "блок коммутации эталонов"},
    {"Блок при помощи которого определяется основной эталон в сегменте и набор дополнительных эталонов? (прописью)",
     "блок выбора сегмента"},
    {"Блок при помощи которого происходит потактовая реализация процедуры нелинейного кодирования и формируется 8-ми разрядная канальная кодовая комбинация в параллельном коде? (прописью)",
     "цифровой регистр"},
    {"Блок осуществляющий преобразование сигнала в параллельном коде в последовательный во времени код? (прописью)",
     "преобразователь кода"},
};
// clang-format on

// A listed question: the text around the value shown, the value and the key of each variant.
struct Listed {
    const char* before;
    const char* after;
    // Filled places, 4 to 6 depending on the question; the places beyond it hold null pointers.
    int count;
    // Text rather than numbers, because some questions show a bit pattern or a whole phrase with
    // two quantities.
    std::array<const char*, 6> values;
    // Signed keys such as "-400" also get past the digit check, as StrToInt accepts a leading
    // sign.
    std::array<const char*, 6> keys;
};

// Questions 3 to 6 and 8 to 10, in that order.
// clang-format off
constexpr Listed kListed[7] = {
    {"Комбинация на выходе нелинейного кодера ", ". Какова амплитуда отсчета на входе(UАИМ),В?", 5,
     {"10101111", "11000101", "11110011", "10111111", "10001111"}, {"62", "168", "1216", "124", "15"}},
    {"Амплитуда отсчета (UАИМ) равна ", " В. Указать комбинацию на выходе нелинейного кодера.", 5,
     {"654", "322", "488", "47", "92"}, {"11100100", "11010100", "11011110", "10100111", "10110111"}},
    {"Комбинация на выходе нелинейного кодера ", ". Какова амплитуда отсчета на входе(UАИМ)?", 5,
     {"01011001", "01110011", "00011100", "01011100", "00111000"}, {"-400", "-1216", "-28", "-448", "-96"}},
    {"Амплитуда отсчета (UАИМ) равна ", " В. Указать комбинацию на выходе нелинейного кодера.", 5,
     {"-567", "-434", "-54", "-981", "-37"}, {"01100001", "01011011", "00101011", "01101110", "00100010"}},
    {"Кодовая группа на выходе нелинейного кодера для Uаим=", "мВ, если Umax =2048мВ, delta=1 мВ:", 6,
     {"430", "312", "90", "-900", "-390", "-1456"},
     {"11011010", "11010011", "10110110", "01101100", "01011000", "01110110"}},
    {"Амплитуда сигнала на выходе нелинейного декодера для кодовой группы ", ", если Uаим max =Uогр = 4096мВ(с учетом коррекции):", 5,
     {"11101010", "11011010", "10110110", "01011000", "00110110"}, {"1728", "876", "184", "-796", "-184"}},
    {"Определить структуру 8-ми разрядной кодовой группы на выходе нелинейного кодера, соответствующей передаваемому сигналу ", "", 4,
     {"U0(t)=31,2 мВ; delta=0,4 мВ", "U0(t)=62,4 мВ; delta=0,8 мВ", "U0(t)=15,6 мВ; delta=0,2 мВ", "U0(t)=124,8 мВ; delta=1,6 мВ"},
     {"10110011", "10110011", "10110011", "10110011"}},
};

constexpr const char* kOrderText =
    "Выберите последовательность блоков нелинейного кодера используемых в процессе кодирования на 1 такте.";
constexpr std::array<const char*, 3> kOrderOptions{
    "Компаратор; Цифровой регистр; Блок выбора сегмента; Блок коммутации эталонов; Генератор эталонных напряжений; Компаратор …",
    "Компаратор; Цифровой регистр; Блок коммутации эталонов; Генератор эталонных напряжений; Компаратор …",
    "Цифровой регистр; Блок выбора сегмента; Блок коммутации эталонов; Генератор эталонных напряжений; Компаратор …",
};
// Counts from 1 in the order of the table above, before any shuffling.
constexpr int kOrderRight = 2;
// clang-format on

const Listed& listedOf(int n) {
    // Question 7 must be stopped here: the index formula below would give it entry 3, which
    // belongs to question 6.
    if (n < 3 || n > 10 || n == kBlockOrderQuestion)
        throw std::out_of_range("the final test lists variants for questions 3 to 6 and 8 to 10");
    // The table has no entry for question 7, so the numbers after it shift by one more: 6 gives
    // entry 3, 8 gives entry 4 and 10 gives entry 6.
    return kListed[static_cast<std::size_t>(n < kBlockOrderQuestion ? n - 3 : n - 4)];
}

} // namespace

std::array<std::int32_t, 2> DrawBlockVariants(lab::RandomGenerator& random) {
    // Offset 0 gives 0..5, which FinalQuestion uses directly as the index into kBlocks.
    const std::vector<std::int32_t> v = DrawDistinct(random, 6, 0, kBlockTries);
    return {v[0], v[1]};
}

int FinalVariantCount(int n) {
    // Throws for question 7 and for the block questions, which have no listed variants.
    return listedOf(n).count;
}

std::int32_t DrawFinalVariant(int n, lab::RandomGenerator& random) {
    // The count is looked up first, so a question without variants throws before the generator is
    // used.
    return random.FreshRandom(FinalVariantCount(n)) + 1;
}

// Takes the block questions and the order question first; whatever is left goes to listedOf, which
// refuses numbers outside the test.
Question FinalQuestion(int n, const TestState& state) {
    Question q;
    if (n == 1 || n == 2) {
        const std::int32_t v = state.BlockVariants[static_cast<std::size_t>(n - 1)];
        if (v < 0 || v > 5) throw std::out_of_range("block variant out of range");
        const Block& b = kBlocks[static_cast<std::size_t>(v)];
        q.kind = AnswerKind::Typed;
        q.text = b.text;
        q.rightText = b.key;
        return q;
    }
    // Has to come before the call of listedOf, which throws for this question. CurrentVariant is
    // not read here, so a value left from an earlier question does no harm.
    if (n == kBlockOrderQuestion) {
        q.kind = AnswerKind::Choice;
        q.text = kOrderText;
        for (std::size_t i = 0; i < 3; ++i)
            q.options[i] = kOrderOptions[i];
        q.rightOption = kOrderRight;
        return q;
    }
    const Listed& l = listedOf(n);
    const std::int32_t v = state.CurrentVariant;
    // Protects the lookup from a variant drawn for another question: 6 is valid for question 8,
    // but not for question 10 with its four variants.
    if (v < 1 || v > l.count) throw std::out_of_range("listed variant out of range");
    const auto i = static_cast<std::size_t>(v - 1);
    q.kind = AnswerKind::Typed;
    q.digitOnly = true;
    q.deltaMark = n == 3;
    q.text = std::string(l.before) + l.values[i] + l.after;
    // Question 8 with variant 1 shows 430 and expects "11011010": sign 1, segment 5 (101) with
    // base 256, then (430 - 256) / 16 = 10 whole steps (1010).
    q.rightText = l.keys[i];
    return q;
}

} // namespace coderlab
