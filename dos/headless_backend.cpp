/*
 * Runs a program without a display, on an emulated clock and a script of keystrokes. Polls,
 * retraces and waits for timed keys move the clock forward, so timing does not depend on the host.
 * Keys leave the script strictly in order, through pollKeys or waitKey, and ScriptEnded stops a
 * program that goes on asking once the script is empty. Screens are read from the attached
 * Surface.
 */
#include "dos/headless_backend.h"

#include <cstdlib>
#include <filesystem>

#include "common/codepage.h"
#include "dos/frame.h"
#include "dos/pacing.h"
#include "dos/png.h"
#include "dos/surface.h"

namespace dos {

HeadlessBackend::HeadlessBackend(PlatformFaults faults) : faults_(faults) {}

void HeadlessBackend::attach(const Surface* screen, const Vga* vga) {
    screen_ = screen;
    vga_ = vga;
}

void HeadlessBackend::type(std::string_view utf8) {
    for (char c : lab::encodeFromUtf8(lab::CodePage::Cp866, utf8))
        press(keys::plain(static_cast<std::uint8_t>(c)));
}

void HeadlessBackend::press(KeyStroke key) {
    script_.push_back({key, Trigger::Asked, 0});
}
void HeadlessBackend::pressAt(std::uint64_t ns, KeyStroke key) {
    script_.push_back({key, Trigger::AtTime, ns});
}
void HeadlessBackend::pressAfterPolls(std::uint64_t polls, KeyStroke key) {
    script_.push_back({key, Trigger::AfterPolls, polls});
}

void HeadlessBackend::waitRetrace() {
    clock_ = nextRetrace(clock_);
    retraces_.push_back(clock_);
}

// A key that is not yet due holds back those behind it. An Asked key needs a call in which nothing
// was delivered before it, so typed "ab" takes two polls, while several timed keys may come out
// together.
void HeadlessBackend::deliverDue(std::vector<KeyStroke>& out) {
    bool delivered = false;
    while (!script_.empty()) {
        const Scripted& s = script_.front();
        const bool due = s.trigger == Trigger::Asked    ? !delivered
                         : s.trigger == Trigger::AtTime ? clock_ >= s.value
                                                        : pollsSinceKey_ >= s.value;
        if (!due) break;
        out.push_back(s.key);
        script_.pop_front();
        // AfterPolls counts from the last delivered key: with a value of 3, the key arrives on the
        // third poll after it.
        pollsSinceKey_ = 0;
        delivered = true;
    }
}

void HeadlessBackend::pollKeys(std::vector<KeyStroke>& out) {
    clock_ += kKeyPollCostNs;
    ++polls_;
    ++pollsSinceKey_;
    const auto before = out.size();
    deliverDue(out);
    // Only empty polls after the script has run out count as idle. From zero with a limit of 2,
    // the third throws.
    if (out.size() == before && script_.empty() && ++idlePolls_ > idleLimit_) throw ScriptEnded{polls_};
}

void HeadlessBackend::waitKey(std::vector<KeyStroke>& out) {
    if (script_.empty()) throw ScriptEnded{polls_};
    // Copied, since the entry is popped before its fields are read.
    const Scripted s = script_.front();
    script_.pop_front();
    // Skips ahead to the key's time but never back. A key set to follow a number of polls is
    // handed over at once.
    if (s.trigger == Trigger::AtTime && clock_ < s.value) clock_ = s.value;
    pollsSinceKey_ = 0;
    out.push_back(s.key);
}

TimeOfDay HeadlessBackend::timeOfDay() {
    const std::uint64_t startCs =
        ((static_cast<std::uint64_t>(start_.hour) * 60 + start_.minute) * 60 + start_.second) * 100 +
        start_.hundredths;
    // Counts in hundredths and wraps at midnight: 23:59:59.50 plus 0.75 s is 8640025, which leaves
    // 25, or 00:00:00.25.
    const std::uint64_t cs = (startCs + clock_ / 10'000'000) % (24ull * 60 * 60 * 100);
    return {static_cast<int>(cs / 360000), static_cast<int>(cs / 6000 % 60), static_cast<int>(cs / 100 % 60),
            static_cast<int>(cs % 100)};
}

std::vector<std::uint8_t> HeadlessBackend::frame() const {
    if (!screen_) return {};
    return {screen_->data(), screen_->data() + Surface::kWidth * Surface::kHeight};
}

bool HeadlessBackend::snapshot(std::string_view name) const {
    const char* dir = std::getenv("LAB_SNAPSHOT_DIR");
    if (!dir || !*dir || !screen_ || !vga_) return false;
    std::vector<std::uint8_t> rgb(static_cast<std::size_t>(Surface::kWidth) * Surface::kHeight * 3);
    convertFrameRgb(*screen_, *vga_, rgb.data());
    std::error_code ec;
    // ec is not examined; passing it keeps a file system error from being thrown.
    std::filesystem::create_directories(dir, ec);
    const std::string path = std::string(dir) + "/" + std::string(name) + ".png";
    return writePngRgb(path, Surface::kWidth, Surface::kHeight, rgb.data());
}

} // namespace dos
