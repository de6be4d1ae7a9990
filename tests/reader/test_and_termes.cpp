// Terms, queues and stacks of the analyser, its string routines, and the
// delivery of phrases by the engine.
#include <string>

#include "analyseur_test.hpp"
#include "commun/capture.hpp"
#include "platform/unites.hpp"
#include "reader/and_interne.hpp"

namespace {

// ---------------------------------------------------------------------------
// Terms made from lexemes
// ---------------------------------------------------------------------------

struct cas_termes {
  const char* texte;
  Termes attendu;
};

// Names come out in upper case, strings keep their case, and the D exponent alone makes a double:
// 12.D0 gives D12 but 1E3 gives R1000.
TEST_F(Analyseur, TableDesTermes) {
  const cas_termes cas[] = {
      {"abc Fin_Mate", {"NABC", "NFIN_MATE", "FIN"}},
      {"12 1.5 .5 1E3 0.1D0 12.D0", {"I12", "R1.5", "R0.5", "R1000", "D0.1", "D12", "FIN"}},
      {"'a''b' \"c\"", {"Sa'b", "Sc", "FIN"}},
      {"'' 'x'", {"S ", "Sx", "FIN"}},
      {"= : . ? **", {"O=", "O:", "O.", "O?", "O**", "FIN"}},
      // Delimiters never reach the readers: the next line follows.
      {"X ; Y\n\n$ note\nZ", {"NX", "NY", "NZ", "FIN"}},
      // A number decoded along its own lexeme, to the nearest single or double.
      {"0.3 0.3D0", {"R0.3", "D0.3", "FIN"}},
      {"", {"FIN"}},
  };
  for (const cas_termes& c : cas) EXPECT_EQ(termes(c.texte), c.attendu) << c.texte;
}

// Reads lexemes straight from unit 1, without the phrase engine, which would take these words as
// parts of a generator and refuse them. Case does not matter.
TEST_F(Analyseur, LesMotsARepIncDivSontDesOperateurs) {
  preparer("a Rep inc DIV");
  and_initialiser_structure(prefile, 1);
  int codes[4] = {};
  for (int& c : codes) {
    and_lecture_unite(1);
    EXPECT_EQ(and_type_terme, type_operateur);
    // The register is shared by integers and operator codes, so the type has to be checked before
    // the code means anything.
    c = and_var_entier_ou_operateur;
  }
  EXPECT_EQ(codes[0], op_a);
  EXPECT_EQ(codes[1], op_repeter);
  EXPECT_EQ(codes[2], op_increment);
  EXPECT_EQ(codes[3], op_diviser);
}

// The detail is what the error leaves in and_var_entier_ou_operateur, next to the type and the
// message text.
struct cas_erreur {
  const char* texte;
  int type;
  int detail;
  const char* message;
};

// The message starts with the part of the lexeme accepted so far, "12" for 12AB, and an overlong
// number is cut: 20 of its 30 digits are shown. For numbers out of range the detail follows the
// kind: 1 for an integer, 2 for a single, 3 for a double.
TEST_F(Analyseur, LexemesFautifsEtNombresIndecodables) {
  const cas_erreur cas[] = {
      {"12AB", 9, 5, "12 : TERME INCORRECT OU AMBIGU"},
      {"FIN_", 9, 3, "FIN_ : TERME INCORRECT OU AMBIGU"},
      {"'ab'c", 9, 9, "'ab' : TERME INCORRECT OU AMBIGU"},
      {"_X", 9, 0, "_ : TERME TROP LONG OU CARACTERE INCORRECT"},
      {"AB\xE9", 9, 2, "AB : TERME TROP LONG OU CARACTERE INCORRECT"},
      {"99999999999", 9, 1, "99999999999 : NUMERIQUE INCORRECT (LONGUEUR OU VALEUR EXCESSIVE)"},
      {"1E26", 9, 2, "1E26 : NUMERIQUE INCORRECT (LONGUEUR OU VALEUR EXCESSIVE)"},
      {"1.D287", 9, 3, "1.D287 : NUMERIQUE INCORRECT (LONGUEUR OU VALEUR EXCESSIVE)"},
      {"123456789012345678901234567890", 9, 1,
       "12345678901234567890 : NUMERIQUE INCORRECT (LONGUEUR OU VALEUR EXCESSIVE)"},
  };
  for (const cas_erreur& c : cas) {
    preparer(c.texte);
    capturer();
    bool erreur = false;
    and_lire_terme(erreur);
    console();
    EXPECT_TRUE(erreur) << c.texte;
    EXPECT_EQ(and_type_terme, c.type) << c.texte;
    EXPECT_EQ(and_var_entier_ou_operateur, c.detail) << c.texte;
    // Error texts fill 80 characters with trailing blanks, whatever their message, hence the
    // trimming before the comparison.
    EXPECT_EQ(and_lg_terme, 80) << c.texte;
    EXPECT_EQ(sans_blancs_fin(and_texte_terme()), c.message) << c.texte;
  }
}

// ---------------------------------------------------------------------------
// Queues
// ---------------------------------------------------------------------------

class Files : public Analyseur {
 protected:
  // The base set-up comes first, then the reading state is reset. Tests that enqueue without
  // calling and_initialiser_file themselves rely on this to find level 5 empty.
  void SetUp() override {
    Analyseur::SetUp();
    and_preparer_lecture();
  }
  // FILE level 5, used on its own.
  static and_controle_file& c() { return and_controle_files[file][5]; }
  // Queues exchange terms through the global registers: this loads them, then and_enfiler copies
  // them into the queue. They are emptied first, so nothing of the term handled before slips into
  // the new one. A real goes into both the single and the double register, and the type tells
  // which one counts.
  static void enfiler(int type, int entier, std::string_view texte = {}, double reel = 0) {
    and_vider_registres();
    and_type_terme = type;
    and_var_entier_ou_operateur = entier;
    and_var_reel = static_cast<float>(reel);
    and_var_reel_d = reel;
    and_fixer_texte(texte);
    and_enfiler(c(), and_debuts_files[file][5], and_debuts_chaines[file][5]);
  }
  // Removes the head term into the registers and describes it. On an empty queue the registers
  // receive type_fin_file, so the caller can read the type after the call.
  static std::string tete() {
    and_defiler_tete(c(), and_debuts_files[file][5], and_debuts_chaines[file][5]);
    return decrire();
  }
};

// A repeater is a slot in front of the term it repeats, so three values take two slots.
// f_nb_termes counts slots, not values still to come: it stays at 2 after the first copy.
TEST_F(Files, RepetiteurDeTrois) {
  enfiler(type_repetiteur, 3);
  enfiler(type_nom, 0, "AB");
  EXPECT_EQ(tete(), "NAB");
  EXPECT_EQ(c().f_nb_termes, 2);
  EXPECT_EQ(tete(), "NAB");
  EXPECT_EQ(c().f_nb_termes, 1);  // the third copy is left after the repeater slot has gone
  EXPECT_EQ(tete(), "NAB");
  EXPECT_EQ(c().f_nb_termes, 0);
  // Once the queue is empty its character area is free again, and the mark returns to 0.
  EXPECT_EQ(c().f_fin_chaine, 0);
  tete();
  EXPECT_EQ(and_type_terme, type_fin_file);
}

// Five slots: repeater and 7, then incrementer, start 5 and step 2. An incrementer holds a number
// of steps, and delivers one value more: with 0 steps the start value comes out alone and the step
// is never added.
TEST_F(Files, RepetiteurDUnEtIncrementateurDeZero) {
  enfiler(type_repetiteur, 1);
  enfiler(type_entier, 7, "7");
  enfiler(type_incrementateur, 0);
  enfiler(type_entier, 5);
  enfiler(type_entier, 2);
  EXPECT_EQ(tete(), "I7");
  EXPECT_EQ(c().f_nb_termes, 3);  // two slots freed
  EXPECT_EQ(tete(), "I5");
  EXPECT_EQ(and_lg_terme, 0);     // a generated value carries no text
  EXPECT_EQ(c().f_nb_termes, 0);  // three slots freed
}

// Two steps of 0.1 from 0.1 make three values. The three slots stay until the last of them is
// delivered.
TEST_F(Files, IncrementateurReelSommeEnDouble) {
  enfiler(type_incrementateur, 2);
  enfiler(type_reel, 0, {}, 0.1f);
  enfiler(type_reel, 0, {}, 0.1f);
  EXPECT_EQ(tete(), "R0.1");
  EXPECT_EQ(tete(), "R0.2");
  // 0.1f three times summed in double, then narrowed: the nearest single of 0.30000000447...
  EXPECT_EQ(tete(), joindre("R", fmt_court(static_cast<float>(3.0 * double(0.1f)))));
  EXPECT_EQ(c().f_nb_termes, 0);
}

// The mark counts characters plus one separator per text: ABC takes it to 3 + 1 = 4, the integer
// leaves it there, and D takes it to 4 + 1 + 1 = 6.
TEST_F(Files, MarqueDeFinEtPositionsDeTexte) {
  enfiler(type_nom, 0, "ABC");
  enfiler(type_entier, 4);  // no text: its position is the end mark plus 1
  EXPECT_EQ(c().f_fin_chaine, 4);
  EXPECT_EQ(and_files_termes[static_cast<std::size_t>(and_debuts_files[file][5] + 2)].position, 5);
  enfiler(type_nom, 0, "D");
  EXPECT_EQ(c().f_fin_chaine, 6);
  EXPECT_EQ(tete(), "NABC");
  EXPECT_EQ(c().f_fin_chaine, 6);  // head removals that leave terms do not free characters
  // Removal at the tail gives back D and its separator, 6 - 2 = 4, because they lie at the end of
  // the character area; ABC, at its start, could not be freed that way.
  and_defiler_queue(c(), and_debuts_files[file][5], and_debuts_chaines[file][5]);
  EXPECT_EQ(decrire(), "ND");
  EXPECT_EQ(c().f_fin_chaine, 4);  // the tail's characters and separator are freed
}

// Ten terms pass through a queue of 3 slots, two at a time, so the positions must wrap round the
// end of the ring several times.
TEST_F(Files, AnneauEtConsultation) {
  and_initialiser_file(c(), 3, 12);
  for (int tour = 0; tour < 5; ++tour) {
    enfiler(type_entier, tour);
    enfiler(type_entier, 10 + tour);
    EXPECT_EQ(tete(), joindre("I", std::to_string(tour)));
    EXPECT_EQ(tete(), joindre("I", std::to_string(10 + tour)));
  }
  enfiler(type_entier, 1);
  enfiler(type_entier, 2);
  // Consulting copies the term at this rank, counted from 1 at the head, into the registers and
  // removes nothing: two terms remain at the end. Without a position it reports type_fin_file
  // although the queue is not empty.
  c().f_position = 2;
  and_consulter_file(c(), and_debuts_files[file][5], and_debuts_chaines[file][5]);
  EXPECT_EQ(decrire(), "I2");
  c().f_position = file_depositionnee;
  and_consulter_file(c(), and_debuts_files[file][5], and_debuts_chaines[file][5]);
  EXPECT_EQ(and_type_terme, type_fin_file);
  EXPECT_EQ(c().f_nb_termes, 2);
}

// Unlike a direct removal in the tests above, the general read also checks out with a detail
// number and a message text that names the empty queue.
TEST_F(Files, LectureDUneFileVideNommeLaFile) {
  and_lecture(file, niveau_sortie, premier_terme);
  EXPECT_EQ(and_type_terme, type_fin_file);
  EXPECT_EQ(and_var_entier_ou_operateur, 301);
  EXPECT_EQ(and_texte_terme(), ajuster(" ERREUR DANS ANADON : TERME = TYPE_FIN_FILE", 80));
}

// Starts are absolute indices into arrays shared by the queues, laid end to end. Changing the
// length of one queue therefore moves the starts of those behind it, and these numbers with them.
TEST_F(Files, RepertoireDesFiles) {
  EXPECT_EQ(and_debuts_files[liste][operandes], 100001);
  EXPECT_EQ(and_debuts_chaines[liste][variables], 400401);
  EXPECT_EQ(and_debuts_files[file][1], 102110);
  EXPECT_EQ(and_debuts_files[prefile][1], 152110);
  EXPECT_EQ(and_debuts_files[file][3], 158110);
  EXPECT_EQ(and_debuts_chaines[prefile][10], 630437 + 4000 * 8);
  // Start plus length less 1 is the last slot of the last queue; it must fall exactly on the
  // total, with no slot left over or missing.
  EXPECT_EQ(and_debuts_files[prefile][10] + and_lg_files[prefile][10] - 1, and_nb_total_termes_files);
  EXPECT_EQ(and_noms_files[file][7].vue(), "     7  ");
}

// The 101st value sets the full flag and is dropped, so the top is still 99. Popping 100 times
// ends on 0, the first value pushed. A pop from the empty stack sets the empty flag and leaves the
// caller's variable as it was, here -1.
TEST_F(Files, Piles) {
  and_pile p;
  and_initialiser_pile(p, 100);
  bool plein = false;
  bool vide = false;
  for (int i = 0; i < 100; ++i) and_empiler(p, i, plein);
  EXPECT_FALSE(plein);
  and_empiler(p, 999, plein);
  EXPECT_TRUE(plein);
  int t = -1;
  and_sommet_pile(p, t, vide);
  EXPECT_EQ(t, 99);
  for (int i = 0; i < 100; ++i) and_depiler(p, t, vide);
  EXPECT_EQ(t, 0);
  EXPECT_TRUE(and_pile_vide(p));
  t = -1;
  and_depiler(p, t, vide);
  EXPECT_TRUE(vide);
  EXPECT_EQ(t, -1);
}

// ---------------------------------------------------------------------------
// String routines
// ---------------------------------------------------------------------------

TEST(Chaines, TableauxEnChainesFixes) {
  // Words are cut or padded with blanks to exactly four characters, variable names padded to their
  // own longer width.
  EXPECT_EQ(and_chaine_tableau_lg_mot("MATERI", 6).vue(), "MATE");
  EXPECT_EQ(and_chaine_tableau_lg_mot("TI", 2).vue(), "TI  ");
  EXPECT_EQ(and_nom_variable("ABC", 3).vue(), "ABC             ");
}

// The outer pair goes, and a doubled quote of the same kind becomes one; a quote of the other kind
// stays, as in "a'b". Both routines work in place on the text register, which has to be filled
// first.
TEST(Chaines, Guillemets) {
  const struct {
    const char* avant;
    const char* apres;
  } cas[] = {{"'It''s'", "It's"}, {"''", " "}, {"'a'", "a"}, {"\"a'b\"", "a'b"}, {"\"\"\"\"", "\""}};
  for (const auto& c : cas) {
    and_fixer_texte(c.avant);
    and_dequoter_chaine_donnee();
    EXPECT_EQ(and_texte_terme(), c.apres) << c.avant;
  }
  and_fixer_texte("ab");
  and_coter_chaine_donnee();
  EXPECT_EQ(and_texte_terme(), "'ab'");
}

// The inner quotes are dropped and one outer pair is kept: 'AB' and 'CD' make 'ABCD'. An appended
// integer goes inside the quotes, with the kind of quote of the string. The length comes back in
// lg, so the result is built from r and lg.
TEST(Chaines, Concatenations) {
  char r[10];
  int lg = 0;
  EXPECT_TRUE(and_concatener_chaines_cotees("'AB'", 4, "'CD'", 4, r, lg, 10));
  EXPECT_EQ(std::string(r, static_cast<std::size_t>(lg)), "'ABCD'");
  EXPECT_TRUE(and_concatener_chaine_c_entier("''", 2, 7, r, lg, 10));
  EXPECT_EQ(std::string(r, static_cast<std::size_t>(lg)), "'7'");
  EXPECT_TRUE(and_concatener_chaine_c_entier("\"AB\"", 4, -5, r, lg, 10));
  EXPECT_EQ(std::string(r, static_cast<std::size_t>(lg)), "\"AB-5\"");
  // 8 letters and 2 quotes need 10 characters where 9 are allowed: the call returns false.
  EXPECT_FALSE(and_concatener_chaines_cotees("'ABCDEF'", 8, "'GH'", 4, r, lg, 9));  // too long
  EXPECT_TRUE(and_concatener_chaines("AB", 2, "C", 1, r, lg, 10));
  EXPECT_EQ(std::string(r, static_cast<std::size_t>(lg)), "ABC");
}

// Returns the rank in the table, counted from 1, or 0 if the text is not there. Case is ignored
// but the whole word must match: neither RE nor REPS finds REP.
TEST(Chaines, Selecteur) {
  const auto chercher = [](std::string_view texte) {
    and_fixer_texte(texte);
    return and_selecteur_chaines(&and_liste_operateurs[1], nb_operateurs_initiaux, 3);
  };
  EXPECT_EQ(chercher("**"), 6);
  EXPECT_EQ(chercher("rep"), 15);
  EXPECT_EQ(chercher("RE"), 0);
  EXPECT_EQ(chercher("REPS"), 0);
}

// ---------------------------------------------------------------------------
// The engine
// ---------------------------------------------------------------------------

TEST_F(Analyseur, RelireDonneeEtRelirePhrase) {
  preparer("X Y Z\nW\n");
  capturer();
  bool erreur = false;
  std::string lu;
  const auto lire = [&] {
    and_lire_terme(erreur);
    lu += decrire() + " ";
  };
  lire();
  lire();
  // Gives back the last term alone: Y is read a second time, then Z.
  and_relire_donnee();
  lire();
  lire();
  // Goes back to the start of the phrase, not by one term: X, Y and Z all come again before W of
  // the next line.
  and_relire_phrase();
  lire();
  lire();
  lire();
  lire();
  console();
  EXPECT_EQ(lu, "NX NY NY NZ NX NY NZ NW ");
}

// The end of a line is delivered as the same ";" as a written one, so three names take seven reads
// up to FIN. Without this mode the delimiters are skipped.
TEST_F(Analyseur, DelimiteursLivresSurDemande) {
  preparer("X;Y\nZ\n");
  and_mode_delimiteur = true;
  capturer();
  Termes r;
  for (int k = 0; k < 7; ++k) {
    bool erreur = false;
    and_lire_terme(erreur);
    r.push_back(decrire());
  }
  console();
  EXPECT_EQ(r, (Termes{"NX", ";", "NY", ";", "NZ", ";", "FIN"}));
}

// Neither the terms nor the echo show the assignment: the first thing delivered is the Y of the
// next line.
TEST_F(Analyseur, UneAffectationNeLivreRien) {
  EXPECT_EQ(termes("< X = 2 >\nY"), (Termes{"NY", "FIN"}));
  EXPECT_EQ(erreurs(), ajuster("Y", 200) + "\n");
}

TEST_F(Analyseur, EchoDesPhrasesAnalysees) {
  // Names upper-cased, strings without quotes, generated values with their text.
  EXPECT_EQ(termes("mate 'Beton' 1 A 3 (1.5*2) $ note\n"),
            (Termes{"NMATE", "SBeton", "I1", "I2", "I3", "R3", "FIN"}));
  EXPECT_EQ(erreurs(), ajuster("MATE Beton 1 2 3 3.000", 200) + "\n");
}

// 1 A 100002 is still accepted as a generator, but its 100,002 values exceed the 100,000 terms of
// the output queue. The error comes at the first read, since a phrase is laid out whole before its
// first term is delivered.
TEST_F(Analyseur, SortieTropPleineEnModePhrase) {
  preparer("1 A 100002\n");
  capturer();
  bool erreur = false;
  and_lire_terme(erreur);
  const std::string c = console();
  EXPECT_TRUE(erreur);
  EXPECT_EQ(and_type_terme, type_erreur_depassement);
  EXPECT_EQ(and_var_entier_ou_operateur, 101);
  EXPECT_EQ(sans_blancs_fin(and_texte_terme()), " DEPASSEMENT CAPACITE  DANS LISTE   SORTIE");
  EXPECT_NE(c.find(" MESSAGE>  DEPASSEMENT CAPACITE  DANS LISTE   SORTIE\n"), std::string::npos) << c;
}

// Counts the terms that follow the current one in the phrase, up to the first that is not of the
// kind asked: -1 for integers, -2 for numbers, 0 for whatever comes. The 4 on the next line is not
// counted.
TEST_F(Analyseur, NombreDeTermesDansLaPhrase) {
  preparer("1 2 3.5 X\n4\n");
  capturer();
  bool erreur = false;
  and_lire_terme(erreur);
  EXPECT_EQ(and_nombre_termes(-1), 1);  // 2, then a real
  EXPECT_EQ(and_nombre_termes(-2), 2);
  EXPECT_EQ(and_nombre_termes(0), 3);
  // X is in the phrase, but the next term is the integer 2, so the count stops at once.
  EXPECT_EQ(and_nombre_termes(type_nom), 0);
  and_lire_terme(erreur);
  EXPECT_EQ(decrire(), "I2");
  and_relire_donnee();
  EXPECT_EQ(and_nombre_termes(-1), 1);  // counts from the term given back
  and_lire_terme(erreur);
  EXPECT_EQ(decrire(), "I2");
  console();
}

// The stop keeps its status 10 through the end of the run (given 10).
TEST(Moteur, ReconsulterUnNiveauDeLectureAutreQueUnArreteEnDix) {
  // The stop ends the process, hence the separate one. The function registered for the stop
  // receives the status and ends the run itself with plt_arreter.
  const resultat_processus r = executer_dans_processus([] {
    plt_fixer_fin_arret([](int statut) {
      plt_ecrire(plt_unite_console, " fin du run " + std::to_string(statut));
      plt_arreter(statut);
    });
    and_reconsulter(unite_lecture, 2);
  });
  EXPECT_EQ(r.statut, 10);
  // The error text comes before the line of the registered function, which appears once although
  // that function calls plt_arreter in turn.
  EXPECT_EQ(r.sortie, " erreur anadon _ reconsulter\n fin du run 10\n");
}

}  // namespace
