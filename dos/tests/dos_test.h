#pragma once
// A fresh machine on the headless backend for each test case, and small pixel helpers; frames are
// compared with describeFrameDifference (dos/image_diff.h).
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "dos/dos.h"
#include "dos/headless_backend.h"
#include "dos/image_diff.h"
#include "dos/machine.h"
#include "dos/pacing.h"

namespace dos::test {

class DosTest : public ::testing::Test {
  protected:
    explicit DosTest(PlatformFaults faults = {}) : backend(faults), m(backend) {}

    // Number of pixels of colour c inside (x1,y1)-(x2,y2), or on the whole screen.
    int count(int c, int x1 = 0, int y1 = 0, int x2 = 639, int y2 = 479) const {
        int n = 0;
        for (int y = y1; y <= y2; ++y)
            for (int x = x1; x <= x2; ++x)
                n += m.screen.get(x, y) == c;
        return n;
    }
    // True when every pixel satisfies `inSet` exactly where its colour is c.
    bool exactly(int c, const std::function<bool(int, int)>& inSet) const {
        for (int y = 0; y < 480; ++y)
            for (int x = 0; x < 640; ++x)
                if ((m.screen.get(x, y) == c) != inSet(x, y)) {
                    ADD_FAILURE() << "pixel (" << x << "," << y << ") colour " << int(m.screen.get(x, y));
                    return false;
                }
        return true;
    }
    bool blank() const { return count(0) == 640 * 480; }

    HeadlessBackend backend;
    Machine m;
};

} // namespace dos::test
