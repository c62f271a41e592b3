// Back in a morris match leaves it as the home button does, from the difficulty panel and from
// the board.
#include <gtest/gtest.h>

#include "morris_fixture.h"
#include "support/back_key_checks.h"

namespace {

using namespace morris_test;

TEST(MorrisBackKey, LeavesAsTheHomeButtonDoes) {
    testsupport::ExpectBackLeavesAsTheHomeButtonDoes<Match>("Molino/Confirmar");
}

}  // namespace
