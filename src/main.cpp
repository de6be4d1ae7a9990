// Entry point of vek.
#include "vek_principal.hpp"

int main(int argc, char** argv) { vek_principal(argc, argv); }
