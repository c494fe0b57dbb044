/*
 * Turns one phase of the coder into an ordered list of expected entries, and maps each entry to
 * its box and its error text. PhaseChecks chains calls on a local Checks collector, and the order
 * of the calls is the order of the list. The coder copy supplies the decisions that choose a
 * branch, while the expected values are read from the image, so both must belong to the same
 * phase.
 */
#include "coderlab/model/practice_checks.h"

#include "coderlab/model/segment_table.h"
#include "coderlab/pictures/diagram_numbers.h"

#include <cassert>

namespace coderlab {
namespace {

// Position in the largest-first table, so 1024 gives 0 and 128 gives 3. Zero or a sum of weights
// trips the assertion, and with assertions disabled it gives 0, the place of 1024.
int weightIndex(int weight) {
    for (int i = 0; i < static_cast<int>(ReferenceWeights.size()); ++i)
        if (ReferenceWeights[i] == weight) return i;
    assert(false && "not a reference weight");
    return 0;
}

// Collects the checks of one phase; the expected entries come from the phase's image.
class Checks {
  public:
    explicit Checks(const CoderImage& img) : img_(img) {}

    Checks& S() { return add(BoxKind::Sign, 0, digit(1)); }
    // Dereferences the optional comparator, so it may be asked for at start phases only.
    Checks& C() { return add(BoxKind::Comparator, 0, *img_.comparator - '0'); }
    Checks& bit(int n) { return add(BoxKind::CodeBit, n, digit(n)); }
    Checks& K(int w) { return add(BoxKind::Key, w, img_.referenceOn(w) ? 1 : 0); }
    Checks& V(int w) { return add(BoxKind::SelectOut, w, img_.referenceOn(w) ? 1 : 0); }
    // K(w) then V(w), the order most phases ask for them in.
    Checks& KV(int w) { return K(w).V(w); }
    Checks& E() { return add(BoxKind::Uet, 0, img_.uet); }

    // Moves the list out, so it has to be the last call of a chain.
    std::vector<Check> done() { return std::move(list_); }

  private:
    int digit(int n) const { return img_.digits[n - 1] - '0'; }
    Checks& add(BoxKind k, int i, int e) {
        list_.push_back({k, i, e});
        return *this;
    }

    // Held by reference: the image must outlive the collector.
    const CoderImage& img_;
    std::vector<Check> list_;
};

} // namespace

std::vector<Check> PhaseChecks(const WeighingCoder& after, const CoderImage& img) {
    Checks c(img);
    const int p = img.phase;
    // Both phases of a clock give its number: 5 and 6 give 3.
    const int clock = (p + 1) / 2;
    const int decided = after.bit(clock);
    switch (p) {
    case 1:
        return c.S().C().done();
    case 2:
        return c.S().done();
    case 3:
        return c.C().bit(2).KV(128).E().done();
    case 4:
        if (decided) return c.bit(2).V(128).E().K(128).done();
        return c.E().bit(2).V(128).K(128).done();
    case 5:
        return c.bit(3).KV(128).C().KV(img.appliedRef).E().done();
    case 6: {
        // With bit 2 at 0 the box pair is 32 whatever clock 3 decided; with bit 2 at 1, a decision
        // of 0 adds 128 ahead of 512.
        if (after.bit(2) == 0) return c.bit(3).KV(32).E().done();
        if (decided) return c.bit(3).KV(512).E().done();
        return c.bit(3).KV(128).KV(512).E().done();
    }
    case 7:
        return c.bit(4).KV(32).KV(512).KV(128).C().KV(img.appliedRef).E().done();
    case 8: {
        const int base = img.appliedRef; // RunningRef: the segment base
        if (decided) return c.bit(4).KV(base).E().done();
        // Zero is not a reference weight, so base 0 asks for 16 instead; base 32 asks for 32 and
        // then 64.
        if (base == 0) return c.bit(4).KV(16).E().done();
        return c.bit(4).KV(base).KV(2 * base).E().done();
    }
    default: {
        // Clocks 5 to 8: the step under trial is the smallest reference of the trial sum.
        const int trial = static_cast<int>(after.TrialRef());
        // Isolates the lowest set bit: a trial of 192 (128 + 64) gives 64.
        const int step = trial & -trial;
        if (img.startPhase()) return c.bit(clock).C().KV(step).E().done();
        if (decided) return c.bit(clock).E().done();
        return c.bit(clock).KV(step).E().done();
    }
    }
}

int BoxNumber(const Check& check, Side active) {
    switch (check.kind) {
    case BoxKind::Sign:
        return pictures::kSign;
    case BoxKind::Comparator:
        return pictures::kComparator;
    case BoxKind::CodeBit:
        // Bit 2 lands on the box right after the sign's.
        return pictures::kSign - 1 + check.index;
    case BoxKind::Key:
        // Side::None falls to the ГЭН1 keys, like Negative.
        return (active == Side::Positive ? pictures::kGen2Key : pictures::kGen1Key) +
               weightIndex(check.index);
    case BoxKind::SelectOut:
        return pictures::kSelect + weightIndex(check.index);
    case BoxKind::Uet:
        return 0;
    }
    return 0;
}

std::string_view WrongEntryMessage(BoxKind kind) {
    switch (kind) {
    case BoxKind::Sign:
        return "Не правильно введено значение знака входного сигнала";
    case BoxKind::Comparator:
        return "Не правильно введено значение сигнала из компаратора";
    case BoxKind::CodeBit:
        return "Не правильно введено значение номера сегмента амплитудной характеристики";
    case BoxKind::Key:
        return "Не правильно введено значение из БКЭ";
    case BoxKind::SelectOut:
        return "Не правильно введено значение из БВС";
    case BoxKind::Uet:
        return "Не правильно введено значение Uэт";
    }
    return {};
}

} // namespace coderlab
