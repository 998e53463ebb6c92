#include "platform/Beeper.h"
#include "platform/SingleInstances.h"

#include <gtest/gtest.h>

namespace {
// Silences the speaker for the whole run, and deletes the shared windows while the
// application object still exists, as the program's closing pass does.
class SupportTestEnvironment : public testing::Environment
{
public:
    void SetUp() override { Beeper::setSilentForTests(true); }
    void TearDown() override { SingleInstances::releaseAll(); }
};

[[maybe_unused]] testing::Environment* const environment =
    testing::AddGlobalTestEnvironment(new SupportTestEnvironment);
} // namespace
