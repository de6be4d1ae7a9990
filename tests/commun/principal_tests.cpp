// The main of every test program: GoogleTest's, with the run's state put
// back as the program starts with it after each test (commun/etat_execution.hpp),
// so that the tests of a program pass whole, one by one and in any order; or,
// started with option_execution_vek, a run of vek (commun/execution_vek.hpp).
#include <gtest/gtest.h>

#include <string_view>

#include "commun/etat_execution.hpp"
#include "commun/execution_vek.hpp"
#include "vek_principal.hpp"

namespace {

class remise_etat_execution : public ::testing::EmptyTestEventListener {
  void OnTestEnd(const ::testing::TestInfo&) override { remettre_etat_execution(); }
};

}  // namespace

int main(int argc, char** argv) {
  if (argc > 2 && std::string_view(argv[1]) == option_execution_vek) vek_principal(argc - 2, argv + 2);
  ::testing::InitGoogleTest(&argc, argv);
  ::testing::UnitTest::GetInstance()->listeners().Append(new remise_etat_execution);
  return RUN_ALL_TESTS();
}
