// Graphics start, registration and their failures.
#include "dos_test.h"

namespace dos::test {
namespace {

using GraphStartTest = DosTest;

TEST_F(GraphStartTest, DetectFindsTheVgaAndItsHighMode) {
    EXPECT_GE(RegisterBGIdriver(), 0);
    EXPECT_GE(RegisterBGIfont(), 0);
    int driver = Detect, mode = 0;
    InitGraph(driver, mode, "");
    EXPECT_EQ(GraphResult(), grOk);
    EXPECT_EQ(driver, VGA);
    EXPECT_EQ(mode, VGAHi);
    EXPECT_TRUE(m.graphicsOn);
    CloseGraph();
    EXPECT_FALSE(m.graphicsOn);
}

// One switched-on fault with the results expected from registering the driver, registering the
// font and starting graphics, in that order.
struct FaultCase {
    PlatformFaults faults;
    int driverResult, fontResult, startResult;
};

class GraphFaultTest : public ::testing::TestWithParam<FaultCase> {};

TEST_P(GraphFaultTest, SwitchesMakeThePlatformFail) {
    const FaultCase& c = GetParam();
    // The faults are fixed when the backend is built, so this test makes its own machine instead
    // of using the fixture's.
    HeadlessBackend backend(c.faults);
    Machine m(backend);
    const int d = RegisterBGIdriver();
    // A successful registration may return any number from 0 up; these are folded to 0 to compare
    // with grOk.
    EXPECT_EQ(d < 0 ? d : 0, c.driverResult);
    EXPECT_EQ(GraphResult(), c.driverResult);
    const int f = RegisterBGIfont();
    EXPECT_EQ(f < 0 ? f : 0, c.fontResult);
    // A failed driver registration must not show up in the font's result.
    EXPECT_EQ(GraphResult(), c.fontResult);
    int driver = Detect, mode = 0;
    InitGraph(driver, mode, "");
    EXPECT_EQ(GraphResult(), c.startResult);
    if (c.startResult != grOk) {
        // A failed start also hands its error code back through the driver variable.
        EXPECT_EQ(driver, c.startResult);
    }
    EXPECT_FALSE(GraphErrorMsg(c.startResult).empty());
}

// The names follow the order of the cases below, so a new case needs its name at the same
// position.
std::string faultName(const ::testing::TestParamInfo<FaultCase>& i) {
    static const char* const names[] = {"Driver", "Font", "Start", "NotVga"};
    return names[i.index];
}

INSTANTIATE_TEST_SUITE_P(
    Faults, GraphFaultTest,
    ::testing::Values(FaultCase{{.driverRegistration = true}, grInvalidDriver, grOk, grOk},
                      FaultCase{{.fontRegistration = true}, grOk, grInvalidFont, grOk},
                      FaultCase{{.graphicsStart = true}, grOk, grOk, grNotDetected},
                      FaultCase{{.notVga = true}, grOk, grOk, grOk}),
    faultName);

} // namespace
} // namespace dos::test
