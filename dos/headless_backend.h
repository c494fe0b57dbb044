#pragma once
// The backend of the tests: a virtual clock that only delays, retrace waits, tones and the emulated
// cost of busy work move on; keys from a script; logs of tones, DAC writes and retraces; snapshots
// of the screen; the program's end as an exception; switches that make the platform fail.
#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "dos/backend.h"

namespace dos {

// Thrown by exit(): the program ended with `code`. Not a std::exception, so that no handler of the
// program's own takes it for an error.
struct ExitRequest {
    int code;
};

// Thrown when the program waits for a key that the script does not hold: a blocking read with the
// script used up, or a poll loop that has gone on for the idle-poll limit since then.
struct ScriptEnded {
    std::uint64_t polls;
};

class HeadlessBackend : public Backend {
  public:
    explicit HeadlessBackend(PlatformFaults faults = {});

    // The key script, in order. A key is delivered when the program asks for one (a key-pressed
    // poll or a read), or not before a virtual time, or at the n-th poll after the previous key.
    void type(std::string_view utf8); // plain keys of the text's CP866 codes; "\r" is Enter
    void press(KeyStroke key);
    void pressAt(std::uint64_t ns, KeyStroke key);
    void pressAfterPolls(std::uint64_t polls, KeyStroke key);
    bool scriptDone() const { return script_.empty(); }
    void setIdlePollLimit(std::uint64_t polls) { idleLimit_ = polls; }

    void setTimeOfDay(TimeOfDay start) { start_ = start; }

    // Logs.
    struct Tone {
        std::uint64_t at;
        unsigned hz; // 0: silence
    };
    struct DacWrite {
        std::uint64_t at;
        int index;
        Rgb6 colour;
    };
    const std::vector<Tone>& tones() const { return tones_; }
    const std::vector<DacWrite>& dacWrites() const { return dacWrites_; }
    const std::vector<std::uint64_t>& retraces() const { return retraces_; }
    const std::string& console() const { return console_; }
    const std::string& errors() const { return errors_; }
    std::uint64_t polls() const { return polls_; }

    // The indexed screen as it is now, and a PNG of it through the current palette registers and
    // DAC, written as NAME.png to the folder that LAB_SNAPSHOT_DIR names (false when unset or unwritable).
    std::vector<std::uint8_t> frame() const;
    bool snapshot(std::string_view name) const;

    // Backend.
    void attach(const Surface* screen, const Vga* vga) override;
    std::uint64_t now() override { return clock_; }
    void spend(std::uint64_t ns) override { clock_ += ns; }
    void delay(std::uint64_t ns) override { clock_ += ns; }
    void waitRetrace() override;
    void pollKeys(std::vector<KeyStroke>& out) override;
    void waitKey(std::vector<KeyStroke>& out) override;
    void tone(unsigned hz) override { tones_.push_back({clock_, hz}); }
    void consoleWrite(std::string_view utf8) override { console_ += utf8; }
    void errorWrite(std::string_view utf8) override { errors_ += utf8; }
    TimeOfDay timeOfDay() override;
    [[noreturn]] void exit(int code) override { throw ExitRequest{code}; }
    PlatformFaults faults() const override { return faults_; }
    void dacWritten(int index, Rgb6 c) override { dacWrites_.push_back({clock_, index, c}); }

  private:
    enum class Trigger { Asked, AtTime, AfterPolls };
    struct Scripted {
        KeyStroke key;
        Trigger trigger;
        std::uint64_t value;
    };
    void deliverDue(std::vector<KeyStroke>& out);

    PlatformFaults faults_;
    const Surface* screen_ = nullptr;
    const Vga* vga_ = nullptr;
    std::uint64_t clock_ = 0;
    std::deque<Scripted> script_;
    std::uint64_t polls_ = 0, pollsSinceKey_ = 0, idlePolls_ = 0, idleLimit_ = 1'000'000;
    TimeOfDay start_{12, 0, 0, 0};
    std::vector<Tone> tones_;
    std::vector<DacWrite> dacWrites_;
    std::vector<std::uint64_t> retraces_;
    std::string console_, errors_;
};

} // namespace dos
