#include <gtest/gtest.h>

#include <fcntl.h>
#include <grp.h>
#include <linux/fs.h>
#include <sched.h>
#include <sys/ioctl.h>
#include <sys/mount.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "commun/capture.hpp"
#include "commun/fichiers_test.hpp"
#include "platform/chaine.hpp"
#include "platform/unites.hpp"

namespace fs = std::filesystem;

namespace {

class Unites : public ::testing::Test {
 protected:
  void TearDown() override {
    for (int u : {1, 2, 50, 99, 1500}) plt_fermer(u);
  }
  std::string chemin(const char* nom) const { return rep_.chemin(nom); }
  static std::string contenu(const std::string& p) { return lire_fichier(p); }
  static void poser(const std::string& p, const std::string& texte) { ecrire_fichier(p, texte); }
  repertoire_temporaire rep_{"vek_unites"};
  const fs::path& dir_ = rep_.racine();
};

TEST_F(Unites, EcritureLignesOuvertesEtBlancsFinaux) {
  const std::string p = chemin("a.txt");
  ASSERT_EQ(plt_ouvrir(1500, p, plt_mode::remplacer), 0);
  EXPECT_TRUE(plt_est_ouverte(1500));
  plt_ecrire(1500, "ab  ");
  plt_ecrire_suite(1500, "c");
  plt_ecrire_suite(1500, "d");
  plt_ecrire(1500, "e");
  plt_ecrire(1500, "\xE9t\xE9");  // Latin-1 bytes pass unchanged
  plt_ecrire_suite(1500, "ouverte");
  EXPECT_EQ(plt_fermer(1500), 0);  // an open line is ended at the close
  EXPECT_FALSE(plt_est_ouverte(1500));
  EXPECT_EQ(contenu(p), "ab  \ncde\n\xE9t\xE9\nouverte\n");
}

TEST_F(Unites, EcritureSurUneUniteFermeeEstIgnoree) {
  plt_ecrire(77, "perdu");
  EXPECT_FALSE(plt_est_ouverte(77));
  EXPECT_EQ(plt_fermer(77), plt_err_non_ouverte);
}

TEST_F(Unites, LectureEnregistrements) {
  const std::string p = chemin("in.vek");
  poser(p, "VEK  \r\nligne 2\n\n\xE9\r\r\nfin sans LF");
  ASSERT_EQ(plt_ouvrir(50, p, plt_mode::lecture), 0);
  std::string s;
  EXPECT_EQ(plt_lire(50, s), 0);
  EXPECT_EQ(s, "VEK  ");  // one CR dropped, blanks kept
  EXPECT_EQ(plt_lire(50, s), 0);
  EXPECT_EQ(s, "ligne 2");
  EXPECT_EQ(plt_lire(50, s), 0);
  EXPECT_EQ(s, "");
  EXPECT_EQ(plt_lire(50, s), 0);
  EXPECT_EQ(s, "\xE9\r");  // only one CR is dropped
  chaine<4> c;
  EXPECT_EQ(plt_lire(50, c.mutable_vue()), 0);
  EXPECT_EQ(c.vue(), "fin ");  // cut to the length
  EXPECT_EQ(plt_enregistrements_lus(50), 5);
  EXPECT_EQ(plt_lire(50, s), plt_fin_fichier);
  EXPECT_EQ(plt_enregistrements_lus(50), 5);  // the end of the file is no record
  plt_rembobiner(50);
  EXPECT_EQ(plt_enregistrements_lus(50), 0);
  chaine<8> d;
  EXPECT_EQ(plt_lire(50, d.mutable_vue()), 0);
  EXPECT_EQ(d.vue(), "VEK     ");  // padded to the length
  EXPECT_EQ(plt_enregistrements_lus(50), 1);
  // A new connection counts from its own first record; a unit not read from counts none.
  ASSERT_EQ(plt_ouvrir(50, p, plt_mode::lecture), 0);
  EXPECT_EQ(plt_enregistrements_lus(50), 0);
  EXPECT_EQ(plt_enregistrements_lus(plt_unite_console), 0);
  EXPECT_EQ(plt_enregistrements_lus(77), 0);
}

TEST_F(Unites, ModesOuverture) {
  const std::string p = chemin("m.txt");
  EXPECT_EQ(plt_ouvrir(1, p, plt_mode::lecture), plt_err_fichier_absent);
  EXPECT_EQ(plt_ouvrir(1, p, plt_mode::nouveau), 0);
  plt_ecrire(1, "un");
  plt_fermer(1);
  EXPECT_EQ(plt_ouvrir(1, p, plt_mode::nouveau), plt_err_fichier_present);
  EXPECT_EQ(plt_ouvrir(1, p, plt_mode::ajout), 0);
  plt_ecrire(1, "deux");
  plt_fermer(1);
  EXPECT_EQ(contenu(p), "un\ndeux\n");
  // Written from the start: the old content stays until the first write.
  EXPECT_EQ(plt_ouvrir(1, p, plt_mode::debut), 0);
  plt_fermer(1);
  EXPECT_EQ(contenu(p), "un\ndeux\n");
  EXPECT_EQ(plt_ouvrir(1, p, plt_mode::debut), 0);
  plt_ecrire(1, "trois");
  plt_fermer(1);
  EXPECT_EQ(contenu(p), "trois\n");
  // Rewinding a written unit loses what was there at the next write.
  EXPECT_EQ(plt_ouvrir(1, p, plt_mode::remplacer), 0);
  plt_ecrire(1, "quatre");
  plt_rembobiner(1);
  plt_ecrire(1, "5");
  plt_fermer(1);
  EXPECT_EQ(contenu(p), "5\n");
  // A directory is not a file to read.
  EXPECT_NE(plt_ouvrir(2, dir_.string(), plt_mode::lecture), 0);
  EXPECT_FALSE(plt_fichier_existe(dir_.string()));
  EXPECT_TRUE(plt_fichier_existe(p));
}

// Opening a unit that is connected to a file closes that file first: what was
// written stays in it, an open line ended, and the unit then writes the new file.
TEST_F(Unites, OuvrirUneUniteConnecteeFermeSonFichier) {
  const std::string a = chemin("a.svg");
  const std::string b = chemin("b.svg");
  ASSERT_EQ(plt_ouvrir(1, a, plt_mode::remplacer), 0);
  plt_ecrire(1, "<svg>");
  plt_ecrire_suite(1, "</svg>");  // left open
  ASSERT_EQ(plt_ouvrir(1, b, plt_mode::remplacer), 0);
  EXPECT_EQ(plt_nom_fichier(1), b);
  plt_ecrire(1, "second");
  EXPECT_EQ(contenu(a), "<svg>\n</svg>\n");
  EXPECT_EQ(plt_fermer(1), 0);
  EXPECT_EQ(contenu(b), "second\n");
  // A read unit is reconnected too, and the same file may be opened again.
  ASSERT_EQ(plt_ouvrir(2, a, plt_mode::lecture), 0);
  std::string s;
  EXPECT_EQ(plt_lire(2, s), 0);
  ASSERT_EQ(plt_ouvrir(2, a, plt_mode::lecture), 0);
  EXPECT_EQ(plt_lire(2, s), 0);
  EXPECT_EQ(s, "<svg>");  // from the start again
  // The new file cannot be opened: the old one is closed all the same.
  ASSERT_EQ(plt_ouvrir(2, chemin("absent"), plt_mode::lecture), plt_err_fichier_absent);
  EXPECT_FALSE(plt_est_ouverte(2));
  ASSERT_EQ(plt_ouvrir(1, a, plt_mode::ajout), 0);
  EXPECT_EQ(plt_ouvrir(1, a, plt_mode::nouveau), plt_err_fichier_present);
  EXPECT_FALSE(plt_est_ouverte(1));
  // Only the console units refuse.
  EXPECT_EQ(plt_ouvrir(plt_unite_console, a, plt_mode::remplacer), plt_err_deja_ouverte);
  EXPECT_EQ(plt_ouvrir(plt_unite_erreur_standard, a, plt_mode::remplacer), plt_err_deja_ouverte);
  EXPECT_TRUE(plt_est_ouverte(plt_unite_console));
  EXPECT_EQ(contenu(a), "<svg>\n</svg>\n");
}

TEST_F(Unites, GrandsNumerosEtUniteConsole) {
  EXPECT_TRUE(plt_est_ouverte(plt_unite_console));
  EXPECT_TRUE(plt_est_ouverte(plt_unite_erreur_standard));
  const std::string p = chemin("t.tra");
  ASSERT_EQ(plt_ouvrir(99, p, plt_mode::debut), 0);
  EXPECT_EQ(plt_nom_fichier(99), p);
  for (int i = 0; i < 100000; ++i) plt_ecrire(99, "ligne de trace");
  EXPECT_EQ(plt_fermer(99), 0);
  EXPECT_EQ(fs::file_size(p), 100000u * 15u);
}

// A file to read must be a regular file, refused at once otherwise: a FIFO
// that nothing writes to (an opening that would wait for ever; the child
// stops on its alarm if it waits), a directory. A refusal keeps the system's
// reason.
TEST_F(Unites, LectureRefuseSansAttendreCeQuiNEstPasUnFichier) {
  const std::string tube = chemin("cas.vek");
  ASSERT_EQ(::mkfifo(tube.c_str(), 0600), 0);
  const resultat_processus r = executer_dans_processus([&] {
    ::alarm(20);
    if (plt_ouvrir(50, tube, plt_mode::lecture) != plt_err_systeme || plt_est_ouverte(50)) plt_arreter(2);
    if (plt_fichier_existe(tube)) plt_arreter(3);
  });
  EXPECT_EQ(r.statut, 0);
  EXPECT_EQ(plt_ouvrir(50, dir_.string(), plt_mode::lecture), plt_err_systeme);
  EXPECT_EQ(plt_raison_echec_ouverture(), std::strerror(EISDIR));
  EXPECT_EQ(plt_ouvrir(1, dir_.string(), plt_mode::remplacer), plt_err_systeme);
  EXPECT_EQ(plt_raison_echec_ouverture(), std::strerror(EISDIR));
  EXPECT_EQ(plt_ouvrir(1, chemin("absent/a.svg"), plt_mode::debut), plt_err_systeme);
  EXPECT_EQ(plt_raison_echec_ouverture(), std::strerror(ENOENT));
}

// A file of the run that cannot be written: its name and the reason of the
// failed opening on the console and in the run's error file, status 1.
TEST_F(Unites, FichierQuiNePeutEtreEcritArreteLeCalcul) {
  const std::string err = chemin("cas.err");
  const resultat_processus r = executer_dans_processus([&] {
    plt_ouvrir(2, err, plt_mode::remplacer);
    plt_ecrire(2, "avant");
    plt_fixer_unite_erreurs(2);
    plt_ouvrir(1, dir_.string(), plt_mode::debut);
    plt_arreter_ecriture_impossible("cas.tra");
  });
  const std::string message =
      std::string(" ERREUR : ecriture impossible dans le fichier cas.tra : ") + std::strerror(EISDIR);
  EXPECT_EQ(r.statut, 1);
  EXPECT_EQ(r.sortie, message + "\n");
  EXPECT_EQ(contenu(err), "avant\n" + message + "\n");
}

// The drawing folder is emptied where it stands, its links followed: its
// files and folders go, and a link it holds (not what the link names); a link
// to a folder stays, and the folder it names is emptied, or made when the
// link dangles; a missing folder is made, one level only.
TEST_F(Unites, RepertoireVide) {
  const std::string r = chemin("Svg_cas");
  fs::create_directories(r + "/sous");
  poser(r + "/sous/a.svg", "x");
  poser(r + "/vieux.svg", "x");
  poser(chemin("garde.txt"), "garde\n");
  fs::create_symlink("../garde.txt", r + "/lien.svg");
  ASSERT_EQ(plt_vider_repertoire(r), 0);
  EXPECT_TRUE(fs::is_directory(r));
  EXPECT_TRUE(fs::is_empty(r));
  EXPECT_EQ(contenu(chemin("garde.txt")), "garde\n");

  fs::create_directory(chemin("ailleurs"));
  poser(chemin("ailleurs/b.svg"), "x");
  fs::create_directory_symlink("ailleurs", chemin("Svg_lien"));
  ASSERT_EQ(plt_vider_repertoire(chemin("Svg_lien")), 0);
  EXPECT_TRUE(fs::is_symlink(chemin("Svg_lien")));
  EXPECT_TRUE(fs::is_empty(chemin("ailleurs")));

  fs::create_directory_symlink("fait", chemin("Svg_pendant"));
  ASSERT_EQ(plt_vider_repertoire(chemin("Svg_pendant")), 0);
  EXPECT_TRUE(fs::is_directory(chemin("fait")));

  ASSERT_EQ(plt_vider_repertoire(chemin("Svg_neuf")), 0);
  EXPECT_TRUE(fs::is_directory(chemin("Svg_neuf")));
  EXPECT_EQ(plt_vider_repertoire(chemin("absent/Svg_x")), plt_err_systeme);
  EXPECT_EQ(plt_raison_echec_ouverture(), std::strerror(ENOENT));
  EXPECT_FALSE(fs::exists(chemin("absent")));
}

// Checks the outputs of the case's folder `d` with plt_verifier_sorties
// (cas.err, cas.txt, cas.html, cas.tra and the drawing folder Svg_cas, the
// command file cas.vek read on unit 50), which must change nothing there:
// the first refused is output `rang` (-1: none; 4: the folder), `refus` in
// the case's folder, for `raison` ("<d>/" standing for the case's folder).
void verifier_sorties_du_cas(const fs::path& d, const char* nom, int rang, const char* refus, std::string raison) {
  // Every name under the case's folder, with the size of each regular file.
  const auto etat = [&] {
    std::string e;
    for (const auto& f : fs::recursive_directory_iterator(d)) {
      e += f.path().string();
      if (fs::is_regular_file(f.symlink_status())) {
        e += ' ';
        e += std::to_string(fs::file_size(f.path()));
      }
      e += "\n";
    }
    return e;
  };
  const std::string avant = etat();
  const std::string base = d.string() + "/";
  const std::string sorties[] = {base + "cas.err", base + "cas.txt", base + "cas.html", base + "cas.tra"};
  ASSERT_EQ(plt_ouvrir(50, base + "cas.vek", plt_mode::lecture), 0) << nom;
  const auto refuse = plt_verifier_sorties(sorties, base + "Svg_cas", 50);
  plt_fermer(50);
  EXPECT_EQ(etat(), avant) << nom;
  if (rang < 0) {
    EXPECT_FALSE(refuse.has_value()) << nom << ": " << (refuse ? refuse->nom : "");
    return;
  }
  if (!refuse) {
    ADD_FAILURE() << nom << ": accepted";
    return;
  }
  EXPECT_EQ(refuse->rang, static_cast<std::size_t>(rang)) << nom;
  EXPECT_EQ(refuse->nom, base + refus) << nom;
  if (const std::size_t p = raison.find("<d>/"); p != std::string::npos) raison.replace(p, 4, base);
  EXPECT_EQ(plt_raison_echec_ouverture(), raison) << nom;
}

// The outputs of a run are checked together and nothing is touched: no
// output is the command file or another output, links followed (a hard link,
// a link to a file yet to be made); the null device takes several; the
// drawing folder is a folder (its links followed) through which the path of
// neither the command file nor an output passes. Each case in a folder of
// its own, with the command file cas.vek read on unit 50; the first output
// refused, or none.
TEST_F(Unites, SortiesVerifieesEnsemble) {
  const struct {
    const char* nom;
    void (*preparer)(const fs::path& d);
    int rang;             // -1: accepted; 4: the folder
    const char* refus;    // the name refused, in the case's folder
    std::string raison;   // "<d>/" stands for the case's folder
  } table[] = {
      {"rien", [](const fs::path&) {}, -1, "", ""},
      {"trace_donnees", [](const fs::path& d) { fs::create_symlink("cas.vek", d / "cas.tra"); }, 3, "cas.tra",
       "c est aussi le fichier <d>/cas.vek"},
      {"erreurs_lien_dur", [](const fs::path& d) { fs::create_hard_link(d / "cas.vek", d / "cas.err"); }, 0,
       "cas.err", "c est aussi le fichier <d>/cas.vek"},
      {"txt_html",
       [](const fs::path& d) {
         ecrire_fichier((d / "cas.html").string(), "note\n");
         fs::create_symlink("cas.html", d / "cas.txt");
       },
       2, "cas.html", "c est aussi le fichier <d>/cas.txt"},
      {"a_faire_deux_fois",
       [](const fs::path& d) {
         fs::create_symlink("x", d / "cas.txt");
         fs::create_symlink("./x", d / "cas.html");
       },
       2, "cas.html", "c est aussi le fichier <d>/cas.txt"},
      {"nul_deux_fois",
       [](const fs::path& d) {
         fs::create_symlink("/dev/null", d / "cas.txt");
         fs::create_symlink("/dev/null", d / "cas.html");
         fs::create_symlink("/dev/null", d / "cas.tra");
       },
       -1, "", ""},
      {"dossier_absent", [](const fs::path& d) { fs::create_symlink("sous/x.txt", d / "cas.txt"); }, 1, "cas.txt",
       std::strerror(ENOENT)},
      {"nom_trop_long",
       [](const fs::path& d) { fs::create_symlink(std::string(300, 'n'), d / "cas.tra"); }, 3, "cas.tra",
       std::strerror(ENAMETOOLONG)},
      {"boucle", [](const fs::path& d) { fs::create_symlink("cas.tra", d / "cas.tra"); }, 3, "cas.tra",
       std::strerror(ELOOP)},
      {"dessins_fichier", [](const fs::path& d) { ecrire_fichier((d / "Svg_cas").string(), "x"); }, 4, "Svg_cas",
       std::strerror(ENOTDIR)},
      {"dessins_lien_fichier", [](const fs::path& d) { fs::create_symlink("cas.vek", d / "Svg_cas"); }, 4,
       "Svg_cas", std::strerror(ENOTDIR)},
      {"dessins_boucle", [](const fs::path& d) { fs::create_symlink("Svg_cas", d / "Svg_cas"); }, 4, "Svg_cas",
       std::strerror(ELOOP)},
      {"dessins_ici", [](const fs::path& d) { fs::create_directory_symlink(".", d / "Svg_cas"); }, 0, "cas.err",
       "il est dans le dossier <d>/Svg_cas"},
      {"trace_dans_dessins",
       [](const fs::path& d) {
         fs::create_directories(d / "Svg_cas/sous");
         fs::create_symlink("Svg_cas/sous/t.tra", d / "cas.tra");
       },
       4, "Svg_cas", "il contient le fichier <d>/cas.tra"},
      {"dessins_lien_dossier",
       [](const fs::path& d) {
         fs::create_directories(d / "ailleurs/sous");
         ecrire_fichier((d / "ailleurs/sous/a.svg").string(), "x");
         fs::create_directory_symlink("ailleurs", d / "Svg_cas");
       },
       -1, "", ""},
      // The error file, in which any other refusal is said, is refused at a
      // clash with any output, even one checked after it.
      {"erreurs_lien_txt",
       [](const fs::path& d) {
         ecrire_fichier((d / "cas.txt").string(), "note\n");
         fs::create_symlink("cas.txt", d / "cas.err");
       },
       0, "cas.err", "c est aussi le fichier <d>/cas.txt"},
      {"erreurs_lien_dur_trace",
       [](const fs::path& d) {
         ecrire_fichier((d / "cas.tra").string(), "trace\n");
         fs::create_hard_link(d / "cas.tra", d / "cas.err");
       },
       0, "cas.err", "c est aussi le fichier <d>/cas.tra"},
      {"html_vers_erreurs_txt_dossier",
       [](const fs::path& d) {
         fs::create_directory(d / "cas.txt");
         fs::create_symlink("cas.err", d / "cas.html");
       },
       0, "cas.err", "c est aussi le fichier <d>/cas.html"},
      {"dessins_vers_erreurs", [](const fs::path& d) { fs::create_symlink("cas.err", d / "Svg_cas"); }, 0, "cas.err",
       "c est aussi le fichier <d>/Svg_cas"},
      {"dessins_vers_erreurs_presente",
       [](const fs::path& d) {
         ecrire_fichier((d / "cas.err").string(), "erreurs\n");
         fs::create_symlink("./cas.err/", d / "Svg_cas");
       },
       0, "cas.err", "c est aussi le fichier <d>/Svg_cas"},
      {"erreurs_vers_dessins", [](const fs::path& d) { fs::create_symlink("Svg_cas", d / "cas.err"); }, 0, "cas.err",
       "c est aussi le fichier <d>/Svg_cas"},
      // The folder yet to be made where an output is to be made.
      {"dessins_vers_trace", [](const fs::path& d) { fs::create_symlink("cas.tra", d / "Svg_cas"); }, 4, "Svg_cas",
       "c est aussi le fichier <d>/cas.tra"},
      {"dessins_vers_html_barre", [](const fs::path& d) { fs::create_symlink("cas.html/", d / "Svg_cas"); }, 4,
       "Svg_cas", "c est aussi le fichier <d>/cas.html"},
      {"dessins_et_trace_vers_x",
       [](const fs::path& d) {
         fs::create_symlink("x", d / "Svg_cas");
         fs::create_symlink("x", d / "cas.tra");
       },
       4, "Svg_cas", "c est aussi le fichier <d>/cas.tra"},
      {"txt_vers_dessins", [](const fs::path& d) { fs::create_symlink("Svg_cas", d / "cas.txt"); }, 4, "Svg_cas",
       "c est aussi le fichier <d>/cas.txt"},
  };
  for (const auto& c : table) {
    const fs::path d = dir_ / c.nom;
    fs::create_directory(d);
    ecrire_fichier((d / "cas.vek").string(), "VEK\nFIN_VEK\n");
    c.preparer(d);
    verifier_sorties_du_cas(d, c.nom, c.rang, c.refus, c.raison);
  }
}

// A name of the command file or of an output whose path, walked as the
// system walks it, passes through the drawing folder, which emptying it
// would cut: a link of the folder out of it (relative or absolute, to a
// file or to a name yet to be made), a link into it, the parent of a folder
// within it, the folder itself a link. The folder is refused, or the error
// file itself, on its own; paths beside the folder pass. Each case made of
// folders, files and links in a folder of its own ("<d>/" in a target
// stands for that folder), with the command file cas.vek unless a link
// takes its name.
TEST_F(Unites, SortiesParLeDossierDesDessins) {
  using paires = std::vector<std::pair<const char*, const char*>>;
  const std::vector<const char*> lien_sortant = {"Svg_cas", "ailleurs"};
  const struct {
    const char* nom;
    std::vector<const char*> dossiers;
    std::vector<const char*> fichiers;
    paires liens;  // made in order: name, target
    int rang;      // -1: accepted; 4: the folder
    const char* refus;
    const char* raison;
  } table[] = {
      {"txt_par_lien_sortant", lien_sortant, {"ailleurs/note.txt"},
       paires{{"Svg_cas/l", "../ailleurs"}, {"cas.txt", "Svg_cas/l/note.txt"}}, 4, "Svg_cas",
       "il est sur le chemin du fichier <d>/cas.txt"},
      {"html_par_lien_sortant_a_faire", lien_sortant, {},
       paires{{"Svg_cas/l", "../ailleurs"}, {"cas.html", "Svg_cas/l/neuf.html"}}, 4, "Svg_cas",
       "il est sur le chemin du fichier <d>/cas.html"},
      {"trace_absolue_par_lien_sortant_absolu", lien_sortant, {},
       paires{{"Svg_cas/l", "<d>/ailleurs"}, {"cas.tra", "<d>/Svg_cas/l/t.tra"}}, 4, "Svg_cas",
       "il est sur le chemin du fichier <d>/cas.tra"},
      {"trace_par_deux_liens", lien_sortant, {},
       paires{{"Svg_cas/l", "../ailleurs"}, {"t", "Svg_cas/l/t.tra"}, {"cas.tra", "t"}}, 4, "Svg_cas",
       "il est sur le chemin du fichier <d>/cas.tra"},
      {"txt_par_lien_du_dossier_vers_ici", {"Svg_cas"}, {},
       paires{{"Svg_cas/r", "../vrai.txt"}, {"cas.txt", "Svg_cas/r"}}, 4, "Svg_cas",
       "il est sur le chemin du fichier <d>/cas.txt"},
      {"txt_par_parent_d_un_sous_dossier", {"Svg_cas/sous"}, {}, paires{{"cas.txt", "Svg_cas/sous/../../vrai.txt"}},
       4, "Svg_cas", "il est sur le chemin du fichier <d>/cas.txt"},
      {"donnees_par_lien_sortant", lien_sortant, {"ailleurs/vrai.vek"},
       paires{{"Svg_cas/l", "../ailleurs"}, {"cas.vek", "Svg_cas/l/vrai.vek"}}, 4, "Svg_cas",
       "il est sur le chemin du fichier <d>/cas.vek"},
      {"html_dans_dessins", {"Svg_cas"}, {"Svg_cas/S1.svg"}, paires{{"cas.html", "Svg_cas/S1.svg"}}, 4, "Svg_cas",
       "il contient le fichier <d>/cas.html"},
      {"txt_dans_dessins_par_sa_cible", {"ailleurs"}, {},
       paires{{"Svg_cas", "<d>/ailleurs"}, {"cas.txt", "<d>/ailleurs/x.txt"}}, 4, "Svg_cas",
       "il contient le fichier <d>/cas.txt"},
      {"txt_par_parent_du_dossier_lien_dans_sous_dossier", {"sous/ailleurs/anciens"}, {},
       paires{{"Svg_cas", "sous/ailleurs"}, {"cas.txt", "Svg_cas/anciens/../../x.txt"}}, 4, "Svg_cas",
       "il est sur le chemin du fichier <d>/cas.txt"},
      {"erreurs_par_lien_sortant", lien_sortant, {},
       paires{{"Svg_cas/l", "../ailleurs"}, {"cas.err", "Svg_cas/l/e.err"}}, 0, "cas.err",
       "son chemin passe par le dossier <d>/Svg_cas"},
      {"erreurs_dans_dessins", {"Svg_cas"}, {"Svg_cas/S1.svg"}, paires{{"cas.err", "Svg_cas/S1.svg"}}, 0, "cas.err",
       "il est dans le dossier <d>/Svg_cas"},
      {"erreurs_dans_dessins_a_faire", {"Svg_cas/sous"}, {}, paires{{"cas.err", "Svg_cas/sous/neuf.err"}}, 0,
       "cas.err", "il est dans le dossier <d>/Svg_cas"},
      // Beside the folder: where a link of the folder leads, a folder whose
      // name begins as the folder's, the folder's parent reached from it
      // (the folder stays).
      {"txt_la_ou_mene_un_lien_du_dossier", lien_sortant, {"ailleurs/note.txt"},
       paires{{"Svg_cas/l", "../ailleurs"}, {"cas.txt", "ailleurs/note.txt"}}, -1, "", ""},
      {"dans_un_dossier_voisin", {"Svg_cas", "Svg_cas2"}, {},
       paires{{"cas.txt", "Svg_cas2/x.txt"}, {"cas.err", "<d>/Svg_cas2/e.err"}}, -1, "", ""},
      {"par_parent_du_dossier", {"sous/ailleurs"}, {},
       paires{{"Svg_cas", "sous/ailleurs"}, {"cas.txt", "Svg_cas/../x.txt"}, {"cas.err", "Svg_cas/./../e.err"}}, -1,
       "", ""},
  };
  for (const auto& c : table) {
    const fs::path d = dir_ / c.nom;
    for (const char* dossier : c.dossiers) fs::create_directories(d / dossier);
    for (const char* fichier : c.fichiers) ecrire_fichier(d / fichier, "x\n");
    for (const auto& [nom, cible] : c.liens) {
      std::string vers = cible;
      if (vers.starts_with("<d>/")) vers.replace(0, 3, d.string());
      fs::create_symlink(vers, d / nom);
    }
    if (!fs::is_symlink(d / "cas.vek")) ecrire_fichier(d / "cas.vek", "VEK\nFIN_VEK\n");
    verifier_sorties_du_cas(d, c.nom, c.rang, c.refus, c.raison);
  }
}

// Every name under the folder `d`, one a line.
std::string noms(const fs::path& d) {
  std::string n;
  for (const auto& f : fs::recursive_directory_iterator(d)) n += f.path().string() + "\n";
  return n;
}

// Makes the entry `nom` of the folder `d`: a folder when it ends with "/",
// a file else. Its path.
fs::path poser_entree(const fs::path& d, const std::string& nom) {
  const fs::path p = d / (nom.ends_with('/') ? nom.substr(0, nom.size() - 1) : nom);
  if (nom.ends_with('/'))
    fs::create_directory(p);
  else
    ecrire_fichier(p, "x\n");
  return p;
}

// A folder shared by all (sticky, as /tmp) keeps the entries of another
// owner from the run unless the folder is the run's: the drawing folder is
// refused at the first such entry, named (a subfolder's too), before
// anything is removed; the run's own entries, or any entry of a folder that
// is the run's or not sticky, pass. The run is the user nobody, the other
// user root: the test needs root to make their files.
TEST_F(Unites, DossierCollantGardeLesEntreesDAutrui) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs root, to make the files of two users";
  constexpr uid_t moi = 65534;
  constexpr uid_t autrui = 0;
  struct entree {
    const char* nom;  // a folder when it ends with "/"
    uid_t proprietaire;
    mode_t mode;
  };
  const struct {
    const char* nom;
    std::vector<entree> entrees;  // made in order in the case's folder
    const char* refus;            // empty: accepted
    int erreur;
  } table[] = {
      {"collant_d_autrui",
       {{"Svg_cas/", autrui, 01777}, {"Svg_cas/A.svg", moi, 0644}, {"Svg_cas/M.svg", autrui, 0644},
        {"Svg_cas/Z.svg", moi, 0644}},
       "Svg_cas/M.svg", EPERM},
      {"collant_d_autrui_sans_ses_fichiers", {{"Svg_cas/", autrui, 01777}, {"Svg_cas/A.svg", moi, 0644}}, "", 0},
      {"collant_a_moi", {{"Svg_cas/", moi, 01777}, {"Svg_cas/M.svg", autrui, 0644}}, "", 0},
      {"ordinaire", {{"Svg_cas/", autrui, 0777}, {"Svg_cas/M.svg", autrui, 0644}}, "", 0},
      {"sous_dossier_collant",
       {{"Svg_cas/", moi, 0755}, {"Svg_cas/anciens/", autrui, 01777}, {"Svg_cas/anciens/a.svg", moi, 0644},
        {"Svg_cas/anciens/r.svg", autrui, 0644}},
       "Svg_cas/anciens/r.svg", EPERM},
      {"sous_dossier_d_autrui_dans_collant", {{"Svg_cas/", autrui, 01777}, {"Svg_cas/anciens/", autrui, 0777}},
       "Svg_cas/anciens", EPERM},
      {"sous_dossier_protege",
       {{"Svg_cas/", moi, 0755}, {"Svg_cas/anciens/", autrui, 0755}, {"Svg_cas/anciens/r.svg", autrui, 0644}},
       "Svg_cas/anciens", EACCES},
  };
  for (const auto& c : table) {
    const fs::path d = dir_ / c.nom;
    fs::create_directory(d);
    ecrire_fichier(d / "cas.vek", "VEK\nFIN_VEK\n");
    for (const fs::path& p : {d, d / "cas.vek"}) ASSERT_EQ(::chown(p.c_str(), moi, moi), 0);
    for (const entree& e : c.entrees) {
      const fs::path p = poser_entree(d, e.nom);
      ASSERT_EQ(::chown(p.c_str(), e.proprietaire, e.proprietaire), 0);
      ASSERT_EQ(::chmod(p.c_str(), e.mode), 0);
    }
    const std::string avant = noms(d);
    const resultat_processus r = executer_dans_processus([&] {
      // Relative names from the case's folder: the user may not search the
      // folders above it.
      if (::chdir(d.c_str()) != 0 || ::setgroups(0, nullptr) != 0 || ::setgid(moi) != 0 || ::setuid(moi) != 0) {
        plt_ecrire(plt_unite_console, "pas d autre utilisateur");
        plt_arreter(2);
      }
      ::prctl(PR_SET_DUMPABLE, 1);  // for the leak check of a sanitized build
      ASSERT_EQ(plt_ouvrir(50, "cas.vek", plt_mode::lecture), 0);
      const std::string sorties[] = {"cas.err", "cas.txt", "cas.html", "cas.tra"};
      const auto refus = plt_verifier_sorties(sorties, "Svg_cas", 50);
      plt_ecrire(plt_unite_console, refus ? refus->nom + " : " + plt_raison_echec_ouverture() : "0");
    });
    EXPECT_EQ(r.statut, 0) << c.nom;
    const std::string attendu = *c.refus == '\0' ? "0" : std::string(c.refus) + " : " + std::strerror(c.erreur);
    EXPECT_EQ(r.sortie, attendu + "\n") << c.nom;
    EXPECT_EQ(noms(d), avant) << c.nom;
  }
}

// Sets (or takes off) the file system's flags `drapeaux` of `p`
// (FS_IMMUTABLE_FL, FS_APPEND_FL), its others kept: 0, or the system's error
// (EPERM without the right, ENOTTY or EOPNOTSUPP on a file system that keeps
// none, or another).
int poser_drapeaux(const fs::path& p, int drapeaux, bool mettre) {
  const int fd = ::open(p.c_str(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) return errno;
  int tous = 0;
  int erreur = ::ioctl(fd, FS_IOC_GETFLAGS, &tous) == 0 ? 0 : errno;
  tous = mettre ? tous | drapeaux : tous & ~drapeaux;
  if (erreur == 0 && ::ioctl(fd, FS_IOC_SETFLAGS, &tous) != 0) erreur = errno;
  ::close(fd);
  return erreur;
}

// The file system keeps an immutable or append-only entry, and the entries
// of an append-only folder, whatever the permissions, root's too: the
// drawing folder is refused at the first entry it keeps, named (the folder
// itself when it is append-only, a folder within it, or an entry of it),
// before anything is removed, the folder a link or not; an append-only
// folder that holds nothing passes (the drawings are made in it), an
// immutable one does not (nothing can be made in it). Setting the flags
// needs root and a file system that keeps them.
TEST_F(Unites, DossierGardeParSesAttributs) {
  constexpr int immuable = FS_IMMUTABLE_FL;
  constexpr int ajout = FS_APPEND_FL;
  struct entree {
    const char* nom;  // a folder when it ends with "/"
    int drapeaux;
  };
  const struct {
    const char* nom;
    std::vector<entree> entrees;  // made in order in the case's folder, then their flags set
    bool lien;                    // Svg_cas a link to the folder "ailleurs" of the entries
    const char* refus;            // empty: accepted
  } table[] = {
      {"fichier_immuable", {{"Svg_cas/", 0}, {"Svg_cas/A.svg", 0}, {"Svg_cas/M.svg", immuable}, {"Svg_cas/Z.svg", 0}},
       false, "Svg_cas/M.svg"},
      {"fichier_ajout_seul", {{"Svg_cas/", 0}, {"Svg_cas/M.svg", ajout}}, false, "Svg_cas/M.svg"},
      {"dossier_ajout_seul", {{"Svg_cas/", ajout}, {"Svg_cas/A.svg", 0}}, false, "Svg_cas"},
      {"dossier_ajout_seul_vide", {{"Svg_cas/", ajout}}, false, ""},
      {"dossier_immuable_vide", {{"Svg_cas/", immuable}}, false, "Svg_cas"},
      {"sous_dossier_immuable", {{"Svg_cas/", 0}, {"Svg_cas/anciens/", immuable}, {"Svg_cas/anciens/a.svg", 0}},
       false, "Svg_cas/anciens"},
      {"sous_dossier_ajout_seul_vide", {{"Svg_cas/", 0}, {"Svg_cas/anciens/", ajout}}, false, "Svg_cas/anciens"},
      {"dans_sous_dossier", {{"Svg_cas/", 0}, {"Svg_cas/anciens/", 0}, {"Svg_cas/anciens/a.svg", ajout}}, false,
       "Svg_cas/anciens/a.svg"},
      {"dossier_lien", {{"ailleurs/", 0}, {"ailleurs/M.svg", immuable}}, true, "Svg_cas/M.svg"},
      {"sans_drapeau", {{"Svg_cas/", 0}, {"Svg_cas/anciens/", 0}, {"Svg_cas/anciens/a.svg", 0}}, false, ""},
  };
  for (const auto& c : table) {
    const fs::path d = dir_ / c.nom;
    fs::create_directory(d);
    ecrire_fichier(d / "cas.vek", "VEK\nFIN_VEK\n");
    std::vector<std::pair<fs::path, int>> drapeaux;
    for (const entree& e : c.entrees) drapeaux.emplace_back(poser_entree(d, e.nom), e.drapeaux);
    if (c.lien) fs::create_directory_symlink("ailleurs", d / "Svg_cas");
    // The flags once every entry is made: an immutable folder takes none.
    std::vector<std::pair<fs::path, int>> poses;
    int erreur = 0;
    for (auto e = drapeaux.begin(); e != drapeaux.end() && erreur == 0; ++e)
      if (e->second != 0 && (erreur = poser_drapeaux(e->first, e->second, true)) == 0) poses.push_back(*e);
    if (erreur == 0) verifier_sorties_du_cas(d, c.nom, *c.refus == '\0' ? -1 : 4, c.refus, std::strerror(EPERM));
    for (const auto& [p, f] : poses) poser_drapeaux(p, f, false);
    if (erreur != 0) GTEST_SKIP() << "the file system's flags cannot be set here: " << std::strerror(erreur);
  }
}

// Nothing mounted within the drawing folder can be removed by the run: the
// folder is refused at a mount point, a folder or a file, named ("Device or
// resource busy"), before anything is removed; and an output reached by
// another name the folder is mounted at lies in it. The mounts are made in a
// mount namespace of a child process; skipped where the process may not make
// one.
TEST_F(Unites, DossierAvecPointDeMontage) {
  const struct {
    const char* nom;
    const char* de;    // mounted onto `sur`, both in the case's folder
    const char* sur;
    const char* lien;  // cas.txt's target, or nothing
    const char* attendu;
  } table[] = {
      {"dossier_monte", "source", "Svg_cas/m", nullptr, "Svg_cas/m : Device or resource busy"},
      {"fichier_monte", "source.svg", "Svg_cas/S1.svg", nullptr, "Svg_cas/S1.svg : Device or resource busy"},
      {"dossier_monte_ailleurs", "Svg_cas", "autre", "autre/x.txt", "Svg_cas : il contient le fichier cas.txt"},
  };
  for (const auto& c : table) {
    const fs::path d = dir_ / c.nom;
    fs::create_directories(d / "Svg_cas/m");
    fs::create_directories(d / "source");
    fs::create_directory(d / "autre");
    ecrire_fichier(d / "Svg_cas/S1.svg", "x\n");
    ecrire_fichier(d / "source.svg", "x\n");
    ecrire_fichier(d / "cas.vek", "VEK\nFIN_VEK\n");
    if (c.lien != nullptr) fs::create_symlink(c.lien, d / "cas.txt");
    const resultat_processus r = executer_dans_processus([&] {
      if (::chdir(d.c_str()) != 0 || ::unshare(CLONE_NEWNS) != 0 ||
          ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
          ::mount(c.de, c.sur, nullptr, MS_BIND, nullptr) != 0) {
        plt_ecrire(plt_unite_console, "sans montage");
        plt_arreter(0);
      }
      ASSERT_EQ(plt_ouvrir(50, "cas.vek", plt_mode::lecture), 0);
      const std::string sorties[] = {"cas.err", "cas.txt", "cas.html", "cas.tra"};
      const auto refus = plt_verifier_sorties(sorties, "Svg_cas", 50);
      plt_ecrire(plt_unite_console, refus ? refus->nom + " : " + plt_raison_echec_ouverture() : "0");
    });
    if (r.sortie == "sans montage\n") GTEST_SKIP() << "no mount namespace here";
    EXPECT_EQ(r.statut, 0) << c.nom;
    EXPECT_EQ(r.sortie, std::string(c.attendu) + "\n") << c.nom;
    EXPECT_TRUE(fs::exists(d / "Svg_cas/S1.svg")) << c.nom;
  }
}

TEST(ListeDirigee, Elements) {
  using v = std::vector<std::optional<std::string>>;
  EXPECT_EQ(plt_elements_liste("  'C:/app/' suite", 1), v{"C:/app/"});
  EXPECT_EQ(plt_elements_liste("C:/app/", 1), v{"C:"});  // a slash ends an unquoted list
  EXPECT_EQ(plt_elements_liste("a, b ,, 'd''e' \"f g\"", 5),
            (v{"a", "b", std::nullopt, "d'e", "f g"}));
  EXPECT_EQ(plt_elements_liste("3*1.5 x", 5), (v{"1.5", "1.5", "1.5", "x"}));
  EXPECT_EQ(plt_elements_liste("1 2 / 3", 5), (v{"1", "2"}));
  EXPECT_EQ(plt_elements_liste("", 2), v{});
  EXPECT_EQ(plt_elements_liste("a b c", 2), (v{"a", "b"}));
}

TEST(Chaine, LongueurFixe) {
  chaine<6> a = "AB";
  EXPECT_EQ(a.vue(), "AB    ");
  EXPECT_EQ(a.trim(), "AB");
  EXPECT_TRUE(a == "AB  ");
  EXPECT_TRUE(a == "AB");
  EXPECT_FALSE(a == "ABC");
  a = "ABCDEFGH";
  EXPECT_EQ(a.vue(), "ABCDEF");
  chaine<3> b = "AB";
  chaine<6> c = "AB";
  EXPECT_TRUE(b == c);
  EXPECT_EQ(c + "|", "AB    |");  // concatenation keeps the blanks
  chaine<2> e = "\xE9";
  chaine<2> z = "z";
  EXPECT_TRUE(z < e);  // unsigned bytes
  EXPECT_TRUE(chaine<4>("A") < chaine<4>("A!"));  // blank pads below '!'
  char buf[5] = {'x', 'x', 'x', 'x', 'x'};
  chaine_vue vu{buf, 5};
  vu.affecter("ab");
  EXPECT_EQ(std::string(buf, 5), "ab   ");
  EXPECT_EQ(vu.trim(), "ab");
}

}  // namespace

namespace {

// The stop ends every open line, the console's too, and writes out every buffer.
TEST_F(Unites, ArretVideToutesLesUnites) {
  const std::string p = chemin("arret.txt");
  const resultat_processus r = executer_dans_processus([&] {
    plt_ouvrir(1, p, plt_mode::remplacer);
    plt_ecrire(1, "a");
    plt_ecrire_suite(1, "b");
    plt_ecrire_suite(plt_unite_console, "console");
    plt_arreter(3);
  });
  EXPECT_EQ(r.statut, 3);
  EXPECT_EQ(r.sortie, "console\n");
  EXPECT_EQ(contenu(p), "a\nb\n");
}

// The end of the run runs first, once, given the stop's status; the stop
// that ends it (or any stop inside it) goes on to the end of the process
// without running it again, then the writer's held-back lines.
TEST_F(Unites, ArretPasseParLaFinDuRunUneFois) {
  const std::string p = chemin("arret.txt");
  EXPECT_EXIT(
      {
        plt_ouvrir(1, p, plt_mode::remplacer);
        plt_avant_arret([] { plt_ecrire(1, "retenu"); });
        plt_fixer_fin_arret([](int statut) {
          plt_ecrire(1, "fin du run " + std::to_string(statut));
          plt_arreter(statut + 1);
        });
        plt_arreter(10);
      },
      ::testing::ExitedWithCode(11), "");
  EXPECT_EQ(contenu(p), "fin du run 10\nretenu\n");
}

// The message of a file that refuses a write, with the system's reason.
std::string ecriture_impossible(const std::string& fichier, int erreur) {
  return " ERREUR : ecriture impossible dans le fichier " + fichier + " : " + std::strerror(erreur) + "\n";
}

// A file that refuses a write is said once, with the system's reason, on the
// console and in the run's error file, and let go (what is written to it
// later is dropped); the run then ends through its end, which finishes the
// other files, with status 1, whether the file fails within the run (a
// buffer filled) or only at the stop's last flush (the end then ran with the
// run's status, the stop's status becomes 1).
TEST_F(Unites, EcritureRefuseeDiteEtFinDuRunSansLeFichier) {
  if (!fs::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
  const struct {
    int lignes;
    std::string fin;  // what the end of the run wrote in the error file
  } table[] = {{100000, "fin du run 1\n"}, {1, "fin du run 0\n"}};
  for (const auto& c : table) {
    const std::string err = chemin("cas.err");
    const int lignes = c.lignes;
    const resultat_processus r = executer_dans_processus([&] {
      plt_ouvrir(2, err, plt_mode::remplacer);
      plt_fixer_unite_erreurs(2);
      plt_ouvrir(1, "/dev/full", plt_mode::remplacer);
      plt_fixer_fin_arret([](int statut) {
        plt_ecrire(1, "perdu");
        plt_ecrire(2, "fin du run " + std::to_string(statut));
        plt_arreter(statut);
      });
      for (int i = 0; i < lignes; ++i) plt_ecrire(1, "ligne");
      plt_arreter(0);
    });
    const std::string message = ecriture_impossible("/dev/full", ENOSPC);
    EXPECT_EQ(r.statut, 1) << lignes;
    EXPECT_EQ(r.sortie, message) << lignes;
    EXPECT_EQ(contenu(err), lignes > 1 ? message + c.fin : c.fin + message) << lignes;
  }
}

// The error file itself refuses: the console alone says it.
TEST_F(Unites, FichierDErreursRefuseDitSurLaConsole) {
  if (!fs::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
  const resultat_processus r = executer_dans_processus([&] {
    plt_ouvrir(8, "/dev/full", plt_mode::remplacer);
    plt_fixer_unite_erreurs(8);
    plt_ecrire(8, "echo");
    plt_arreter(0);
  });
  EXPECT_EQ(r.statut, 1);
  EXPECT_EQ(r.sortie, ecriture_impossible("/dev/full", ENOSPC));
}

// Once the end of the run has begun, a file that refuses is said and let go,
// and the end goes on: the files after it are written, the stop's status is 1.
TEST_F(Unites, DansLaFinUneEcritureRefuseeLaisseLaFinContinuer) {
  if (!fs::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
  const std::string apres = chemin("apres.txt");
  const resultat_processus r = executer_dans_processus([&] {
    plt_ouvrir(1, "/dev/full", plt_mode::remplacer);
    plt_ouvrir(3, apres, plt_mode::remplacer);
    plt_commencer_fin();
    plt_ecrire(1, "ligne");
    plt_vider_tout();
    plt_ecrire(3, plt_ecriture_echouee() ? "echec dit" : "rien");
    plt_arreter(0);
  });
  EXPECT_EQ(r.statut, 1);
  EXPECT_EQ(r.sortie, ecriture_impossible("/dev/full", ENOSPC));
  EXPECT_EQ(contenu(apres), "echec dit\n");
}

// A file that grows past the process's file-size limit is cut there and said
// ("File too large"), the process not ended by the signal the system sends.
TEST_F(Unites, LimiteDeTailleDite) {
  const std::string p = chemin("cas.tra");
  const resultat_processus r = executer_dans_processus([&] {
    plt_preparer_processus();
    const struct rlimit limite {1000, 1000};
    ::setrlimit(RLIMIT_FSIZE, &limite);
    plt_ouvrir(1, p, plt_mode::debut);
    for (int i = 0; i < 200; ++i) plt_ecrire(1, "ligne de trace");
    plt_arreter(0);
  });
  EXPECT_EQ(r.statut, 1);
  EXPECT_EQ(r.sortie, ecriture_impossible(p, EFBIG));
  EXPECT_EQ(fs::file_size(p), 1000u);
}

// An output must be a regular file, or the null or full device: anything
// else under its name is refused at once, in every mode of writing, with the
// reason (a FIFO is not waited on, with or without a reader). The null device
// takes every write, from its start too (nothing to truncate); the full one
// is opened, and refuses the writes.
TEST_F(Unites, SortiesQuiNeSontPasDesFichiers) {
  const std::string non_ordinaire = "n est pas un fichier ordinaire";
  const std::string tube = chemin("tube");
  ASSERT_EQ(::mkfifo(tube.c_str(), 0600), 0);
  const std::string tube_lu = chemin("tube_lu");
  ASSERT_EQ(::mkfifo(tube_lu.c_str(), 0600), 0);
  const int lecteur = ::open(tube_lu.c_str(), O_RDONLY | O_NONBLOCK);
  ASSERT_GE(lecteur, 0);
  const std::string prise = chemin("prise");
  const int s = ::socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un adresse{};
  adresse.sun_family = AF_UNIX;
  std::strncpy(adresse.sun_path, prise.c_str(), sizeof adresse.sun_path - 1);
  ASSERT_EQ(::bind(s, reinterpret_cast<const sockaddr*>(&adresse), sizeof adresse), 0);
  for (const char* appareil : {"/dev/null", "/dev/full", "/dev/zero"})
    if (fs::exists(appareil)) fs::create_symlink(appareil, chemin(appareil + 5));
  const struct {
    std::string nom;
    std::string raison;  // empty: accepted
  } table[] = {
      {tube, non_ordinaire}, {tube_lu, non_ordinaire},      {prise, non_ordinaire},
      {dir_.string(), std::strerror(EISDIR)}, {chemin("zero"), non_ordinaire}, {chemin("null"), ""},
      {chemin("full"), ""},
  };
  for (const auto& c : table) {
    if (!fs::exists(fs::symlink_status(c.nom)) || !fs::exists(c.nom)) continue;  // no such device here
    for (const plt_mode mode : {plt_mode::remplacer, plt_mode::debut, plt_mode::ajout}) {
      const resultat_processus r = executer_dans_processus([&] {
        ::alarm(20);
        const int code = plt_ouvrir(1, c.nom, mode);
        if (code != 0) {
          plt_ecrire(plt_unite_console, std::to_string(code) + " " + plt_raison_echec_ouverture());
          plt_arreter(0);
        }
        plt_ecrire(1, "ligne");
        plt_ecrire(plt_unite_console, "fermeture " + std::to_string(plt_fermer(1)));
      });
      const bool plein = c.nom == chemin("full");
      const std::string attendu = !c.raison.empty() ? std::to_string(plt_err_systeme) + " " + c.raison + "\n"
                                  : plein           ? ecriture_impossible(c.nom, ENOSPC)
                                                    : "fermeture 0\n";
      EXPECT_EQ(r.sortie, attendu) << c.nom << " mode " << static_cast<int>(mode);
      EXPECT_EQ(r.statut, plein ? 1 : 0) << c.nom << " mode " << static_cast<int>(mode);
    }
  }
  ::close(lecteur);
  ::close(s);
}


// The lowest descriptor on which this process holds the file `p` open (the
// one it was opened on, before any copy of it), -1 for none, found as the
// system lists the process's descriptors.
int descripteur_de(const std::string& p) {
  const fs::path cible = fs::canonical(p);
  int plus_bas = -1;
  for (const auto& e : fs::directory_iterator("/proc/self/fd")) {
    std::error_code ec;
    const int fd = std::stoi(e.path().filename().string());
    if (fs::read_symlink(e.path(), ec) == cible && (plus_bas < 0 || fd < plus_bas)) plus_bas = fd;
  }
  return plus_bas;
}

// A file whose close fails after a good flush (its descriptor closed
// underneath the unit: EBADF) is said with the system's reason on the console
// and in the error file, and the run ends with status 1.
TEST_F(Unites, FermetureRefuseeApresUnVidageReussi) {
  const std::string err = chemin("cas.err");
  const std::string txt = chemin("cas.txt");
  const resultat_processus r = executer_dans_processus([&] {
    plt_ouvrir(8, err, plt_mode::remplacer);
    plt_fixer_unite_erreurs(8);
    plt_ouvrir(9, txt, plt_mode::remplacer);
    plt_ecrire(9, "note");
    plt_vider_tout();
    ::close(descripteur_de(txt));
    plt_arreter(0);
  });
  const std::string message = ecriture_impossible(txt, EBADF);
  EXPECT_EQ(r.statut, 1);
  EXPECT_EQ(r.sortie, message);
  EXPECT_EQ(contenu(err), message);
  EXPECT_EQ(contenu(txt), "note\n");
}

// The end of the run's files: every other file is closed first, then the
// normal end goes last into the error file, and stands only when its writes,
// its flush and the error file's close succeed; where one fails, the error
// file is cut back to what it held before it, the failure said on the
// console alone; after another file failed, it is not written at all.
TEST_F(Unites, FinNormaleDuFichierDErreursSeulementSiToutEstEcrit) {
  if (!fs::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
  enum class panne { aucune, autre_fichier, limite_taille, fermeture };
  const std::string err = chemin("cas.err");
  const std::string txt = chemin("cas.txt");
  const std::string fin = "  \n  \n Execution de Vek terminee\n";  // 33 bytes
  const std::string echo(299, 'e');                                 // and its line end: 300 bytes
  const struct {
    panne p;
    std::string err;     // the error file at the end
    std::string sortie;  // the console
    int statut;
  } table[] = {
      {panne::aucune, echo + "\n" + fin, "", 0},
      {panne::autre_fichier, echo + "\n" + ecriture_impossible("/dev/full", ENOSPC),
       ecriture_impossible("/dev/full", ENOSPC), 1},
      // The limit falls inside the normal end: cut back to what was there.
      {panne::limite_taille, echo + "\n", ecriture_impossible(err, EFBIG), 1},
      {panne::fermeture, echo + "\n", ecriture_impossible(err, EBADF), 1},
  };
  for (const auto& c : table) {
    const resultat_processus r = executer_dans_processus([&] {
      plt_preparer_processus();
      plt_ouvrir(8, err, plt_mode::remplacer);
      plt_fixer_unite_erreurs(8);
      plt_ecrire(8, echo);
      plt_ouvrir(9, txt, plt_mode::remplacer);
      plt_ecrire_suite(9, "note sans fin de ligne");
      if (c.p == panne::autre_fichier) {
        plt_ouvrir(10, "/dev/full", plt_mode::remplacer);
        plt_ecrire(10, "perdu");
      }
      if (c.p == panne::limite_taille) {
        // Room for the note and the console's message, not for the error
        // file and its end (300 + 33 bytes).
        const struct rlimit limite {320, 320};
        ::setrlimit(RLIMIT_FSIZE, &limite);
      }
      plt_commencer_fin();
      const std::string lignes[] = {"  ", "  ", " Execution de Vek terminee"};
      plt_clore_fichiers(lignes);
      // Every other file is closed by then, its open line ended.
      if (plt_est_ouverte(9) || plt_est_ouverte(10) || contenu(txt) != "note sans fin de ligne\n") plt_arreter(3);
      if (c.p == panne::fermeture) ::close(descripteur_de(err));
      plt_arreter(0);
    });
    const int cas = static_cast<int>(c.p);
    EXPECT_EQ(r.statut, c.statut) << cas;
    EXPECT_EQ(r.sortie, c.sortie) << cas;
    EXPECT_EQ(contenu(err), c.err) << cas;
  }
}

// An output is checked as it would be opened, without waiting, emptying or
// making anything: a file is kept whole, a missing one is not made, nor the
// file a dangling link names, a link to the null device passes; a folder, a
// FIFO (nothing waited on) and a file in a missing folder are refused with
// the reason.
TEST_F(Unites, VerificationDUneSortieSansRienToucher) {
  const std::string present = chemin("cas.txt");
  poser(present, "note precedente\n");
  const std::string tube = chemin("tube");
  ASSERT_EQ(::mkfifo(tube.c_str(), 0600), 0);
  fs::create_symlink("/dev/null", chemin("nul"));
  fs::create_directory(chemin("o"));
  fs::create_symlink("o/x.txt", chemin("pendant"));
  const struct {
    std::string nom;
    std::string raison;  // empty: accepted
  } table[] = {
      {present, ""},
      {chemin("absent.txt"), ""},
      {chemin("nul"), ""},
      {chemin("pendant"), ""},
      {dir_.string(), std::strerror(EISDIR)},
      {tube, "n est pas un fichier ordinaire"},
      {chemin("dossier_absent/cas.txt"), std::strerror(ENOENT)},
  };
  for (const auto& c : table) {
    const resultat_processus r = executer_dans_processus([&] {
      ::alarm(20);
      plt_ecrire(plt_unite_console, plt_verifier_ecriture(c.nom) == 0 ? "0" : plt_raison_echec_ouverture());
    });
    EXPECT_EQ(r.statut, 0) << c.nom;
    EXPECT_EQ(r.sortie, (c.raison.empty() ? "0" : c.raison) + "\n") << c.nom;
  }
  EXPECT_EQ(contenu(present), "note precedente\n");
  EXPECT_FALSE(fs::exists(chemin("absent.txt")));
  EXPECT_FALSE(fs::exists(chemin("dossier_absent")));
  EXPECT_FALSE(fs::exists(chemin("o/x.txt")));
}

// A console whose reader went away (a pipe without a reader) refuses a write:
// the process is not ended by the system's signal, the console is dropped
// for the rest of the run, and nothing else changes: the files are written
// whole and the run ends with its own status. Standard output and standard
// error alike.
TEST_F(Unites, ConsoleSansLecteurAbandonnee) {
  const std::string txt = chemin("cas.txt");
  for (const int flux : {STDOUT_FILENO, STDERR_FILENO}) {
    const int unite = flux == STDOUT_FILENO ? plt_unite_console : plt_unite_erreur_standard;
    const resultat_processus r = executer_dans_processus([&] {
      plt_preparer_processus();
      int tube[2];
      if (::pipe(tube) != 0) plt_arreter(3);
      ::close(tube[0]);
      ::dup2(tube[1], flux);
      plt_ouvrir(9, txt, plt_mode::remplacer);
      for (int i = 0; i < 20000; ++i) {
        plt_ecrire(unite, "ligne de la console");
        plt_ecrire(9, "ligne " + std::to_string(i));
      }
      plt_vider_tout();
      plt_arreter(plt_ecriture_echouee() ? 4 : 0);
    });
    EXPECT_EQ(r.statut, 0) << flux;
    const std::string t = contenu(txt);
    EXPECT_EQ(std::count(t.begin(), t.end(), '\n'), 20000) << flux;
    EXPECT_TRUE(t.ends_with("ligne 19999\n")) << flux;
  }
}

// Closed standard streams are opened on the null device before anything
// else: the files opened then do not take their descriptors, and the
// console's lines go nowhere, never into one of them.
TEST_F(Unites, FluxStandardsFermesOuvertsSurLePeripheriqueNul) {
  const std::string fichiers[] = {chemin("cas.err"), chemin("cas.txt"), chemin("cas.html")};
  const resultat_processus r = executer_dans_processus([&] {
    for (const int flux : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) ::close(flux);
    plt_preparer_processus();
    for (int k = 0; k < 3; ++k) plt_ouvrir(8 + k, fichiers[k], plt_mode::remplacer);
    plt_ecrire(plt_unite_console, "console");
    plt_ecrire(plt_unite_erreur_standard, "erreur standard");
    for (int k = 0; k < 3; ++k) plt_ecrire(8 + k, "fichier " + std::to_string(k));
    struct stat nul {};
    ::stat("/dev/null", &nul);
    for (const int flux : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
      struct stat st {};
      if (::fstat(flux, &st) != 0 || st.st_rdev != nul.st_rdev || !S_ISCHR(st.st_mode)) plt_arreter(3);
    }
    plt_arreter(0);
  });
  EXPECT_EQ(r.statut, 0);
  EXPECT_EQ(r.sortie, "");
  for (int k = 0; k < 3; ++k) EXPECT_EQ(contenu(fichiers[k]), "fichier " + std::to_string(k) + "\n");
}

}  // namespace
