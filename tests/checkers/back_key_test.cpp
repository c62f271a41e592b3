// Back in a checkers match leaves it as the home button does, from the difficulty panel and from
// the board.
#include <gtest/gtest.h>

#include "checkers_fixture.h"
#include "support/back_key_checks.h"

namespace {

using namespace checkers_test;

TEST(CheckersBackKey, LeavesAsTheHomeButtonDoes) {
    testsupport::ExpectBackLeavesAsTheHomeButtonDoes<Match>("Damas/Confirmar");
}

}  // namespace
