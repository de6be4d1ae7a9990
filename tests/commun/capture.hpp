// Runs a piece of code in a child process and gives back what it wrote on
// standard output and standard error and how the process ended, so that a
// test can compare the exact console text of a stop of the run.
#pragma once

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

#include "platform/unites.hpp"

struct resultat_processus {
  std::string sortie;   // standard output
  std::string erreurs;  // standard error
  int statut = -1;      // exit status; -1 when the child did not exit normally
};

namespace capture_detail {
inline std::string lire_tout(int fd) {
  std::string s;
  char buf[4096];
  for (ssize_t n; (n = ::read(fd, buf, sizeof buf)) > 0;) s.append(buf, static_cast<std::size_t>(n));
  return s;
}
}  // namespace capture_detail

// Runs `f` in a child process; a child whose code returns ends with status 0
// after flushing the units. The units are flushed first, so that what this
// process holds back is not written a second time by the child.
inline resultat_processus executer_dans_processus(const std::function<void()>& f) {
  plt_vider_tout();
  std::fflush(stdout);
  std::fflush(stderr);
  const std::string dir = std::filesystem::temp_directory_path().string();
  std::string modele_out = dir + "/vek_capture_out_XXXXXX";
  std::string modele_err = dir + "/vek_capture_err_XXXXXX";
  const int fd_out = ::mkstemp(modele_out.data());
  const int fd_err = ::mkstemp(modele_err.data());
  resultat_processus r;
  const pid_t pid = ::fork();
  if (pid == 0) {
    ::dup2(fd_out, STDOUT_FILENO);
    ::dup2(fd_err, STDERR_FILENO);
    f();
    plt_arreter(0);
  }
  int etat = 0;
  ::waitpid(pid, &etat, 0);
  if (WIFEXITED(etat)) r.statut = WEXITSTATUS(etat);
  ::lseek(fd_out, 0, SEEK_SET);
  ::lseek(fd_err, 0, SEEK_SET);
  r.sortie = capture_detail::lire_tout(fd_out);
  r.erreurs = capture_detail::lire_tout(fd_err);
  ::close(fd_out);
  ::close(fd_err);
  ::unlink(modele_out.c_str());
  ::unlink(modele_err.c_str());
  return r;
}
