// The main program: command line, files of a run, command loop and end of run.
#pragma once

// Runs vek on the command line given; never returns.
[[noreturn]] void vek_principal(int argc, char** argv);
