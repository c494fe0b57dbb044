#pragma once
// What one press of the coding practice checks: the boxes of a phase, in the order in which they
// are judged, each with the entry it must hold. The expected entries are those of the phase's
// CoderImage; which boxes a phase asks for, and in which order, depends on the phase and on the
// decision of its clock.
#include "coderlab/model/weighing_coder.h"

#include <string_view>
#include <vector>

namespace coderlab {

enum class BoxKind {
    Sign,       // code bit 1, Edit14
    Comparator, // the comparator's output, Edit22
    CodeBit,    // code bits 2 to 8, Edit15 to Edit21
    Key,        // a reference key of БКЭ on the active side
    SelectOut,  // an output of БВС, Edit43 to Edit53
    Uet,        // Uэт, the numeric box
};

struct Check {
    BoxKind kind;
    int index;    // the code bit 2..8 or the reference weight 1..1024; 0 for the others
    int expected; // the digit 0 or 1, or the signed Uэт

    bool operator==(const Check&) const = default;
};

// The checks of the phase that `after` has just applied (a copy of the practice's coder, advanced
// by ApplyPhase, which gave `image`).
std::vector<Check> PhaseChecks(const WeighingCoder& after, const CoderImage& image);

// The number of the practice's box that a check reads (EditN); 0 stands for the Uэт box.
// The keys are those of the active side: ГЭН2 (Edit23..Edit33) for U > 0, ГЭН1 (Edit3..Edit13) otherwise.
int BoxNumber(const Check& check, Side active);

// The message that reports a wrong entry in a box of this kind (UTF-8).
std::string_view WrongEntryMessage(BoxKind kind);

} // namespace coderlab
