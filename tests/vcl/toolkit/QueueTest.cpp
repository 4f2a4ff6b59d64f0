// Tests of the calls queued for the message loop, over the recording back end,
// whose loop runs one posted message at each wait.
#include "tests/vcl/fake/FakeToolkit.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(QueuedCalls, RunFromTheLoopInTheOrderQueuedAndOneQueuedByACallWaitsForTheNextWait)
{
    Fake().Reset();
    std::vector<int> ran;
    Toolkit().Queue([&] {
        ran.push_back(1);
        Toolkit().Queue([&] { ran.push_back(3); });
    });
    Toolkit().Queue([&] { ran.push_back(2); });
    EXPECT_TRUE(ran.empty()) << "a queued call ran inside the caller";

    Fake().WaitForMessage();
    EXPECT_EQ(ran, (std::vector<int>{1, 2}));
    Fake().WaitForMessage();
    EXPECT_EQ(ran, (std::vector<int>{1, 2, 3}));
    while (Fake().PendingMessages() > 0) {
        Fake().WaitForMessage();
    }
    EXPECT_EQ(ran, (std::vector<int>{1, 2, 3})) << "a call ran twice";
}

} // namespace
