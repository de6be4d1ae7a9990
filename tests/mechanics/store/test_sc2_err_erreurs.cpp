#include <gtest/gtest.h>

#include "aide_store.hpp"
#include "mechanics/store/sc2_err_erreurs.hpp"

namespace {

struct PileErreurs : ::testing::Test {
  void SetUp() override { sc2_err_effacer(); }
};

TEST_F(PileErreurs, UneEntreeParNiveauLaPlusProfondeAuRang1) {
  paire ier{err_non_section, 7};
  err_traiter("GBD_SECT_LST_Chercher", ier);
  err_traiter("LOC_Chercher_Zone", ier);
  err_traiter("SC2_Lire_C_Remplissage", ier);
  EXPECT_EQ(ier, (paire{err_non_section, 7}));  // the detail is left alone
  EXPECT_EQ(sc2_err_nbre_messages(), 3);
  EXPECT_EQ(pile_noms(),
            (std::vector<std::string>{"GBD_SECT_LST_Chercher", "LOC_Chercher_Zone", "SC2_Lire_C_Remplissage"}));
  int code = 0;
  chaine<31> nom;
  chaine<20> err;
  sc2_err_consulter(3, nom.mutable_vue(), err.mutable_vue(), &code);
  EXPECT_EQ(code, err_non_section);
  EXPECT_EQ(err.vue(), "ERR_NON_SECTION     ");
  sc2_err_effacer();
  EXPECT_EQ(sc2_err_nbre_messages(), 0);
}

TEST_F(PileErreurs, CodeNulNEnregistreRien) {
  paire ier{0, 4};
  err_traiter("SC2_Creer_Section", ier);
  EXPECT_EQ(sc2_err_nbre_messages(), 0);
  EXPECT_EQ(ier, (paire{0, 4}));
}

TEST_F(PileErreurs, Au51eLaPileEstPleine) {
  for (int i = 1; i <= 51; ++i) {
    paire ier{err_interne + 10 * (i % 2), 0};
    err_traiter(i == 50 ? "CINQUANTIEME" : (i == 51 ? "CINQUANTE_ET_UNIEME" : "X"), ier);
    EXPECT_EQ(ier[0], err_interne);  // 40010 still reaches the caller as 40000
  }
  EXPECT_EQ(sc2_err_nbre_messages(), 50);
  EXPECT_EQ(pile_noms()[49], "CINQUANTIEME");
}

TEST_F(PileErreurs, AllocRendu40000MaisEmpileTelQuel) {
  for (int code : {err_alloc, err_dimen}) {
    sc2_err_effacer();
    paire ier{code, 3};
    err_traiter("GBD_LOI_Copier", ier);
    EXPECT_EQ(ier, (paire{err_interne, 3}));
    int empile = 0;
    chaine<31> nom;
    chaine<31> err;
    sc2_err_consulter(1, nom.mutable_vue(), err.mutable_vue(), &empile);
    EXPECT_EQ(empile, code);
    EXPECT_EQ(err.trim(), code == err_alloc ? "ERR_ALLOC" : "ERR_NON_CONNUE");
  }
  int code = err_alloc;  // the one-integer form behaves the same
  err_traiter("GBD_ZONE_Copier", code);
  EXPECT_EQ(code, err_interne);
}

TEST_F(PileErreurs, NomCoupeA31) {
  paire ier{err_non_zone, 0};
  err_traiter("ABCDEFGHIJKLMNOPQRSTUVWXYZ_0123456789", ier);
  EXPECT_EQ(pile_noms()[0], "ABCDEFGHIJKLMNOPQRSTUVWXYZ_0123");
}

TEST_F(PileErreurs, RangHorsCapaciteDonneDesBlancs) {
  paire ier{err_non_zone, 0};
  err_traiter("GBD_ZONE_Chercher", ier);
  for (int rang : {0, 51, -3}) {
    chaine<10> nom("xxxxxxxxxx");
    chaine<10> err("yyyyyyyyyy");
    int code = 99;
    sc2_err_consulter(rang, nom.mutable_vue(), err.mutable_vue(), &code);
    EXPECT_EQ(nom.vue(), "          ");
    EXPECT_EQ(err.vue(), "          ");
    EXPECT_EQ(code, 0);
  }
  // The rank is checked against the capacity, not the count: old entries stay readable.
  chaine<31> nom;
  chaine<31> err;
  int code = 0;
  sc2_err_consulter(2, nom.mutable_vue(), err.mutable_vue(), &code);
  EXPECT_EQ(nom.vue().size(), 31u);
}

TEST(NomErreur, Table) {
  struct cas {
    int code;
    const char* nom;
  };
  const cas table[] = {
      {12345, "ERR_NON_CONNUE"},
      {err_dimen, "ERR_NON_CONNUE"},
      {err_equilibre, "ERR_EQUILIBRE"},
      {err_interne, "ERR_INTERNE"},
      {err_fichier_trace, "ERR_FICHIER_TRACE"},
      {err_dim_liste_zones, "ERR_DIM_LISTE_ZONES"},
      {err_e_sx_nul, "ERR_E_SX_NUL"},
      {err_int_max_approx, "ERR_INT_MAX_APPROX"},
      {err_non_point_ext, "ERR_NON_POINT_EXT"},
      {0, "ERR_NON_CONNUE"},
  };
  for (const cas& c : table) {
    chaine<40> nom;
    sc2_err_nom_erreur(c.code, nom.mutable_vue());
    EXPECT_EQ(nom.trim(), c.nom) << c.code;
  }
  chaine<7> court;
  sc2_err_nom_erreur(err_equilibre, court.mutable_vue());
  EXPECT_EQ(court.vue(), "ERR_EQU");
}

TEST(ArretSurErreur, PairesTolereesRendentLaMain) {
  struct cas {
    const char* nom;
    int code;
  };
  const cas tolerees[] = {
      {"SC2_Solliciter_Section", err_epsilon_lim},
      {"SC2_Solliciter_Section", err_equilibre},
      {"LOC_Optimiser_1", err_echec_optim},
      {"LOC_Optimiser_2", err_echec_optim},
      {"DIM_Dimensionner", err_echec_optim},
      {"DIM_Dimensionner", err_dim_aciers},
      {"SC2_Dimensionner", err_dim_aciers},
      {"LOC_Init_C_Remplissage", err_dim_aciers},
      {"DGI_Interaction", err_non_point_int},
      {"SC2_Diagramme_Interaction", err_non_point_ext},
      {"LOC_Chercher_Pt_Interieur", err_non_point_int},
      {"LOC_Ameliorer_Pt_Et_Cadre", err_non_point_ext},
      {"LOC_Chercher_4_Premiers_Points", err_non_point_int},
      {"LOC_Chercher_Pts_Suivants", err_non_point_ext},
      {"LOC_Chercher_Point", err_non_point_int},
      {"SC2_Solliciter_Section   ", err_equilibre},
  };
  // Every pair in one child: it must come back from each and end normally.
  const auto essayer_toutes = [&] {
    sc2_err_afficher_erreur_et_arreter();
    for (const cas& c : tolerees) {
      paire ier{c.code, 1};
      err_traiter(c.nom, ier);
      if (ier[0] != c.code || ier[1] != 1) std::_Exit(3);
    }
    std::_Exit(7);
  };
  EXPECT_EXIT(essayer_toutes(), ::testing::ExitedWithCode(7), "");
}

TEST(ArretSurErreur, AutresPairesArretentAvecDeuxLignes) {
  ATTENDRE_ARRET_SC2(lignes_arret("SC2_Solliciter_Section", "ERR_NON_SECTION"), {
    paire ier{err_non_section, 7};
    err_traiter("SC2_Solliciter_Section", ier);
  });
  ATTENDRE_ARRET_SC2(lignes_arret("LOC_Init_C_Remplissage", "ERR_ECHEC_OPTIM"), {
    paire ier{err_echec_optim, 0};
    err_traiter("LOC_Init_C_Remplissage", ier);
  });
}

TEST(ArretSurErreur, LaDeuxiemeLigneNommeLErreurDuRang1) {
  // A tolerated error at rank 1, then one that stops: the stop names the rank-1 error.
  ATTENDRE_ARRET_SC2(lignes_arret("SC2_Lire_Section", "ERR_EQUILIBRE"), {
    sc2_err_effacer();
    paire dedans{err_non_zone, 12};
    paire ier{err_equilibre, 0};
    err_traiter("SC2_Solliciter_Section", ier);  // tolerated, recorded at rank 1
    err_traiter("SC2_Lire_Section", dedans);
  });
}

// While a sc2_err_retour_appelant lives, an error that would stop goes back to
// the caller, recorded on the stack; once it ends (nested ones in turn) the
// print-and-stop mode is back.
TEST(ArretSurErreur, RetourAppelantRendLaMainPuisRetablitLArret) {
  ATTENDRE_ARRET_SC2(lignes_arret("SC2_LOI_Lin_Bilin", "ERR_MODULE"), {
    {
      sc2_err_retour_appelant externe;
      {
        sc2_err_retour_appelant interne;
        paire ier{err_contrainte, 0};
        err_traiter("SC2_LOI_Beton_Bilin", ier);
        if (ier[0] != err_contrainte) std::_Exit(3);
      }
      paire ier{err_def_loi, 2};
      err_traiter("SC2_LOI_Multi_Lin", ier);
      if (ier[0] != err_def_loi || sc2_err_nbre_messages() != 2) std::_Exit(4);
      chaine<31> nom;
      chaine<20> err;
      sc2_err_consulter(1, nom.mutable_vue(), err.mutable_vue());
      if (!(nom == "SC2_LOI_Beton_Bilin") || !(err == "ERR_CONTRAINTE")) std::_Exit(5);
    }
    sc2_err_effacer();
    paire ier{err_module, 0};
    err_traiter("SC2_LOI_Lin_Bilin", ier);
    std::_Exit(6);
  });
}

// The two texts a caller reports for a refusal: those of the stop it took
// back (the procedure that stopped, the error at rank 1), or, when the code
// came back without a stop, the entry at rank 1.
TEST_F(PileErreurs, LignesDuRetourAppelant) {
  {
    sc2_err_retour_appelant retour;
    paire interne{err_epsilon_max, 3};
    err_traiter("RDM_Contrainte_Point_Zone", interne);
    err_traiter("SC2_Etat_Permanent", interne);
    EXPECT_TRUE(retour.arret());
    EXPECT_EQ(retour.lignes(), (std::array<std::string, 2>{" Erreur dans Procedure :RDM_Contrainte_Point_Zone",
                                                           " Erreur : " + std::string("ERR_EPSILON_MAX") +
                                                               std::string(50 - 15, ' ')}));
  }
  sc2_err_effacer();
  sc2_err_retour_appelant retour;
  paire toleree{err_equilibre, 0};
  err_traiter("SC2_Solliciter_Section", toleree);
  EXPECT_FALSE(retour.arret());
  EXPECT_EQ(retour.lignes()[0], " Erreur dans Procedure :SC2_Solliciter_Section" + std::string(31 - 22, ' '));
  EXPECT_EQ(sans_blancs_fin(retour.lignes()[1]), " Erreur : ERR_EQUILIBRE");
}

// A caller that takes back only some errors applies the kept stop of the
// others: the two lines the store's own stop would have written at the first
// error that stops (its procedure, the error at rank 1); nothing happens when
// no stop was kept.
TEST(ArretSurErreur, RetourAppelantAppliqueLArretGarde) {
  ATTENDRE_ARRET_SC2(lignes_arret("GBD_SECT_Chercher_Zone", "ERR_NON_ZONE"), {
    sc2_err_retour_appelant retour;
    {
      sc2_err_retour_appelant rien;
      rien.appliquer_arret();  // no stop kept: the run goes on
    }
    paire dedans{err_non_zone, 9};
    err_traiter("GBD_SECT_Chercher_Zone", dedans);
    paire ier{err_non_zone, 9};
    err_traiter("SC2_Tendre_Cable", ier);
    if (!retour.arret() || ier[0] != err_non_zone) std::_Exit(3);
    retour.appliquer_arret();
    std::_Exit(4);
  });
  // Outside print-and-stop mode the error stays with the caller.
  sc2_err_effacer();
  sc2_err_retour_appelant retour;
  paire ier{err_non_zone, 9};
  err_traiter("SC2_Tendre_Cable", ier);
  retour.appliquer_arret();
  EXPECT_EQ(ier[0], err_non_zone);
}

}  // namespace
