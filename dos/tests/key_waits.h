#pragma once
// The ways the programs on the stand-in wait for keys, each met with an extended key followed by the
// key it waits for: a prompt that polls and reads one code at a time until Enter, an entry that does
// the same until a digit, and a wait that only watches for a key and leaves it to the prompt after it.
#include <algorithm>
#include <functional>
#include <vector>

#include "dos/dos.h"
#include "dos/keys.h"

namespace dos::test {

struct KeyWait {
    const char* name;
    KeyStroke first, second;
    bool watchFirst;        // a wait for any key comes before the prompt
    std::vector<int> codes; // what the prompt reads, its last code the one it waits for
};

inline const KeyWait kKeyWaits[] = {
    {"Up then Enter at a prompt", keys::Up, keys::Enter, false, {0, 72, 13}},
    {"Up then a digit in an entry", keys::Up, keys::plain('1'), false, {0, 72, '1'}},
    {"F1 then Enter at a wait", keys::F1, keys::Enter, true, {0, 59, 13}},
};

// Runs the wait until it reads its last code, or one of `alsoEnd` (the way out of a test that would
// otherwise wait on); `beforeRead` is called before each code is read. Returns the codes read.
inline std::vector<int> runKeyWait(const KeyWait& w, std::vector<int> alsoEnd = {},
                                   const std::function<void()>& beforeRead = {}) {
    if (w.watchFirst)
        while (!KeyPressed()) {
        }
    std::vector<int> codes;
    const auto ends = [&](int c) {
        return c == w.codes.back() || std::find(alsoEnd.begin(), alsoEnd.end(), c) != alsoEnd.end();
    };
    do {
        while (!KeyPressed()) {
        }
        if (beforeRead) beforeRead();
        codes.push_back(ReadKey());
    } while (!ends(codes.back()));
    return codes;
}

} // namespace dos::test
