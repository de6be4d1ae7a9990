// The main of every test program: GoogleTest's, with the run's state put
// back as the program starts with it after each test (commun/etat_execution.hpp),
// so that the tests of a program pass whole, one by one and in any order.
#include <gtest/gtest.h>

#include "commun/etat_execution.hpp"

namespace {

class remise_etat_execution : public ::testing::EmptyTestEventListener {
  void OnTestEnd(const ::testing::TestInfo&) override { remettre_etat_execution(); }
};

}  // namespace

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  ::testing::UnitTest::GetInstance()->listeners().Append(new remise_etat_execution);
  return RUN_ALL_TESTS();
}
