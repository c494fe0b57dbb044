#include "pamlab/entries.h"

#include <cstdlib>
#include <string>
#include <string_view>

#include "dos/crt.h"
#include "dos/dos.h"
#include "pamlab/bench_screen.h"
#include "pamlab/bench_state.h"

namespace pamlab {
namespace {

// The number at the start of a line: what stands before the first blank after it.
std::string_view LeadingField(std::string_view line) {
    const auto from = line.find_first_not_of(' ');
    if (from == std::string_view::npos) return {};
    line.remove_prefix(from);
    return line.substr(0, line.find(' '));
}

} // namespace

std::int16_t ReadCodeEntry() {
    for (;;) {
        ClearCodeBox();
        dos::TextColor(Green);
        dos::GotoXY(12, 17);
        const std::string line = dos::ReadLnText(kCodeLength);
        const auto code = dos::parseInteger(LeadingField(line));
        if (code && *code >= -32768 && *code <= 32767) return static_cast<std::int16_t>(*code);
    }
}

void ReadRateEntry() {
    for (;;) {
        FillBox(245, 166, 313, 198, Black);
        dos::TextColor(LightCyan);
        dos::GotoXY(33, 12);
        const std::string field(LeadingField(dos::ReadLnText(kRateLength)));
        if (!dos::parseReal(field)) continue;
        // The text as an extended value, stored into the 6-byte real as the bench stores it.
        const Real48 rate(std::strtold(field.c_str(), nullptr));
        if (!SampleRateAccepted(rate)) continue;
        Model.SampleRate = rate;
        return;
    }
}

} // namespace pamlab
