#include "quizrun/quiz_run.h"

#include <gtest/gtest.h>

using namespace quizrun;

// When no index is free at a position, the draw ignores the entry an earlier run left there, and
// when even then none is free it gives 0 instead of drawing for ever.
TEST(Draw, NeverLoopsWhenNoQuestionIsLeft) {
    lab::ClockSource clock;
    clock.counter = [] { return std::optional<std::uint64_t>(42); };
    lab::RandomGenerator rng(clock);
    const Positions asked{0, 1, 2, 3};
    EXPECT_EQ(drawQuestion(rng, 3, asked, 3), 3); // 3 is stale at position 3
    EXPECT_EQ(drawQuestion(rng, 2, asked, 3), 0);
    EXPECT_EQ(drawQuestion(rng, 3, asked, 4), 0);
    EXPECT_EQ(drawQuestion(rng, 0, Positions{}, 1), 0);
    EXPECT_EQ(drawQuestion(rng, 4, asked, 3), 4);
}
