// Values of the "MATE" commands that no law can be made of, run through the
// whole program: each one is an error of the command that read it, on the
// console and in the error file, naming the material and the situation, with
// exit status 1 and never an internal stop. Refused at the keyword where the
// value alone is wrong (partial factors, moduli, strains, degrees); at the
// situation's laws where values only clash together (strains out of order, a
// high-performance concrete's cement and humidity), or where the
// section-mechanics store refuses the law (its report follows the line naming
// the law).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "commun/execution_vek.hpp"
#include "materiaux_test.hpp"

namespace {

struct cas_refus {
  const char* nom;
  std::string commandes;
  std::vector<std::string> lignes;  // the messages of the command error, in order
};

const std::string beton = "MATE BETO RB30 FCK 30 PREC NON TITR 'C30'\n";
const std::string acie = "MATE ACIE RHA FYK 500 TITR 'B500'\n";
const std::string prec = "MATE PREC RT15 FP01 1600 FPK 1860 TITR 'T15S'\n";
const std::string charp = "MATE CHAR RS355 FY 355 FU 490 TITR 'RS355'\n";
const std::string service = "SITU EXPL SERV TITR 's' ";
const std::string fin = " FIN_PARA FIN_SITU FIN_MATE";

// A value refused at its keyword: the message names the parameter, the
// material and the situation.
std::string valeur(const std::string& parametre, const std::string& condition, const std::string& materiau,
                   const std::string& situation = "EXPLOITATION_SERVICE") {
  return ligne_erreur("Valeur attribut " + parametre + " incorrecte:  " + condition + " (materiau " + materiau +
                      ", situation " + situation + ")");
}
std::string degre(const std::string& parametre) {
  return ligne_erreur("Valeur degre " + parametre +
                      " incorrecte : <1.4 ou >2 (materiau RB30, situation EXPLOITATION_SERVICE)");
}
// A concrete ultimate law whose ultimate strain is not beyond its peak.
std::string ordre(const std::string& loi, const std::string& materiau) {
  return ligne_erreur("Vek_Creer_Loi_beton_" + loi +
                      "_EC_ELU :La deformation de rupture doit etre superieure e la deformation de pic (materiau " +
                      materiau + ", situation EXPLOITATION_SERVICE)");
}
// A law the store refused: the law named, then the store's own two lines.
std::vector<std::string> loi_refusee(const std::string& designation, const std::string& procedure,
                                     const std::string& erreur) {
  return {ligne_erreur("Loi refusee (" + designation + ")"), ligne_erreur(" Erreur dans Procedure :" + procedure),
          ligne_erreur(" Erreur : " + erreur)};
}

TEST(ValeursRefusees, ErreursDeLaCommandeMate) {
  const std::string bhp = "Coefficient_fluage_BHP :";
  const cas_refus table[] = {
      // Concrete, at the keyword.
      {"beton COEF ELU PARA PART 0", beton + service + "PARA COEF ELU PARA PART 0" + fin,
       {valeur("COEF_ELU_PARA_PART", "<=0", "RB30")}},
      {"beton COEF ELU BILI PART 0", beton + service + "ELU BILI PARA COEF ELU BILI PART 0" + fin,
       {valeur("COEF_ELU_BILI_PART", "<=0", "RB30")}},
      {"beton ALPH 0", beton + service + "PARA ALPH 0" + fin, {valeur("ALPH", "<=0", "RB30")}},
      {"beton DEFO ELU BILI PIC 0", beton + service + "ELU BILI PARA DEFO ELU BILI PIC 0" + fin,
       {valeur("DEFO_ELU_BILI_PIC", "<=0", "RB30")}},
      {"beton DEFO ELS PARA PIC 0", beton + service + "ELS PARA PARA DEFO ELS PARA PIC 0" + fin,
       {valeur("DEFO_ELS_PARA_PIC", "<=0", "RB30")}},
      {"beton DEGR ELS PARA LOI 1", beton + service + "ELS PARA PARA DEGR ELS PARA LOI 1" + fin,
       {degre("DEGR_ELS_PARA_LOI")}},
      {"beton DEGR ELS PARA LOI 2.1", beton + service + "ELS PARA PARA DEGR ELS PARA LOI 2.1" + fin,
       {degre("DEGR_ELS_PARA_LOI")}},
      {"beton DEGR ELU PARA LOI 1.2", beton + service + "PARA DEGR ELU PARA LOI 1.2" + fin,
       {degre("DEGR_ELU_PARA_LOI")}},
      {"beton DEGR ELU PARA LOI 1: le seul message <=1", beton + service + "PARA DEGR ELU PARA LOI 1" + fin,
       {ligne_erreur("Valeur degre DEGR incorrect : <=1")}},
      // Concrete, at the laws of the situation.
      {"beton rupture bilineaire sous le pic",
       beton + service + "ELU BILI PARA DEFO ELU BILI PIC 0.003 DEFO ELU BILI RUPT 0.002" + fin,
       {ordre("bilineaire", "RB30")}},
      {"beton rupture bilineaire egale au pic",
       beton + service + "ELU BILI PARA DEFO ELU BILI PIC 0.003 DEFO ELU BILI RUPT 0.003" + fin,
       {ordre("bilineaire", "RB30")}},
      {"beton rupture de la parabole sous le pic 2 pour mille",
       beton + service + "PARA DEFO ELU PARA RUPT 0.0015" + fin, {ordre("parabole", "RB30")}},
      {"beton DEFO ELU PARA RUPT 0", beton + service + "PARA DEFO ELU PARA RUPT 0" + fin,
       {ordre("parabole", "RB30")}},
      // Above C90/105 the peak of the default parabola passes its ultimate strain
      // (the default service situation is the first one made at FIN_MATE).
      {"beton FCK 95", "MATE BETO RC95 FCK 95 PREC NON TITR 'RC95' FIN_MATE", {ordre("parabole", "RC95")}},
      {"beton FCK 90.3", "MATE BETO RC903 FCK 90.3 PREC NON TITR 'RC903' FIN_MATE", {ordre("parabole", "RC903")}},
      {"BHP sans fumee de silice, ciment N par defaut", "MATE BETO RB60 FCK 60 TYPE SANS PREC NON TITR 't' FIN_MATE",
       {ligne_erreur(bhp + "Le type de ciment recommande pour les BHP est la classe R (materiau RB60)")}},
      {"BHP avec fumee de silice, humidite 85, a SITU",
       "MATE BETO RB60 FCK 60 TYPE AVEC CIME R HUMI 85 PREC NON TITR 't' " + service + "FIN_SITU FIN_MATE",
       {ligne_erreur(bhp + "La valeur d'humidite relative max pour le cas des BHP est 80 (materiau RB60)")}},
      {"BHP, ciment S et humidite 90", "MATE BETO RB60 FCK 60 TYPE SANS CIME S HUMI 90 PREC NON TITR 't' FIN_MATE",
       {ligne_erreur(bhp + "La valeur d'humidite relative max pour le cas des BHP est 80 (materiau RB60)"),
        ligne_erreur(bhp + "Le type de ciment recommande pour les BHP est la classe R (materiau RB60)")}},
      // Concrete laws the store refuses.
      {"beton parabole ELS de degre n limitee a 0",
       "MATE BETO RB60 FCK 60 PREC NON TITR 't' " + service + "ELS PARA PARA COEF ELS QUAS COMP 0" + fin,
       loi_refusee("materiau RB60, situation EXPLOITATION_SERVICE, etat limite ELS_QP",
                   "SC2_LOI_Parabole_Degre_n_avec_bornes", "ERR_CONTRAINTE")},
      {"beton loi lineaire non fissuree bornee a 0 des deux cotes",
       beton + service + "PARA COEF ELS QUAS COMP 0 COEF ELS QUAS TRAC 0" + fin,
       loi_refusee("materiau RB30, situation EXPLOITATION_SERVICE, etat limite ELS_QP_NF", "GBD_LOI_Fixer_Bornes",
                   "ERR_BORNES_LOI")},
      // A factor so small that f_cd = fck / gamma_c overflows: no law of infinite values.
      {"beton coefficient partiel de 1E-310", beton + service + "PARA COEF ELU PARA PART (1.D-200*1.D-110)" + fin,
       {ligne_erreur("Loi refusee (materiau RB30, situation EXPLOITATION_SERVICE, etat limite ELU_DURABLE)"),
        ligne_erreur(" Valeurs de la loi non finies")}},
      // Reinforcing steel.
      {"acier COEF ELU BILI PART 0", acie + service + "ELU BILI PARA COEF ELU BILI PART 0" + fin,
       {valeur("COEF_ELU _BILI_PART", "<=0", "RHA")}},
      {"acier COEF ELU PARF PART 0", acie + service + "PARA COEF ELU PARF PART 0" + fin,
       {valeur("COEF_ELU _PARF_PART", "<=0", "RHA")}},
      {"acier COEF ELU BILI CONT 0.9", acie + service + "ELU BILI PARA COEF ELU BILI CONT 0.9" + fin,
       {valeur("COEF_ELU _BILI_CONT", "<1", "RHA")}},
      {"acier COEF ELU BILI DEFO 0", acie + service + "ELU BILI PARA COEF ELU BILI DEFO 0" + fin,
       {valeur("COEF_ELU _BILI_DEFO", "<=0", "RHA")}},
      {"acier MODU 0", acie + service + "PARA MODU 0" + fin, {valeur("MODU", "<=0", "RHA")}},
      {"acier MODU 0 en accident", acie + "SITU ACCI TITR 's' ELU BILI PARA MODU 0" + fin,
       {valeur("MODU", "<=0", "RHA", "ACCIDENT")}},
      {"acier DEFO ELU BILI RUPT 0", acie + service + "ELU BILI PARA DEFO ELU BILI RUPT 0" + fin,
       {valeur("DEFO_ELU _BILI_RUPT", "<=0", "RHA")}},
      {"acier DEFO ELU PARF RUPT 0", acie + service + "PARA DEFO ELU PARF RUPT 0" + fin,
       {valeur("DEFO_ELU _PARF_RUPT", "<=0", "RHA")}},
      // fyd / Es = 500 / 1.15 / 200000 = 0.00217 lies beyond the ultimate strain.
      {"acier rupture bilineaire sous la limite elastique",
       acie + service + "ELU BILI PARA DEFO ELU BILI RUPT 0.001" + fin,
       loi_refusee("materiau RHA, situation EXPLOITATION_SERVICE, etat limite ELU_DURABLE", "SC2_LOI_Multi_Lin",
                   "ERR_DEF_LOI")},
      {"acier confine borne a 0 en traction et en compression",
       "MATE ACIE RHA FYK 500 CONF OUI TITR 't' " + service + "PARA COEF ELS CARA COMP 0 COEF ELS CARA TRAC 0" + fin,
       loi_refusee("materiau RHA, situation EXPLOITATION_SERVICE, etat limite ELS_CAR", "GBD_LOI_Fixer_Bornes",
                   "ERR_BORNES_LOI")},
      // Prestressing steel.
      {"precontrainte COEF ELU BILI CONT 0.9", prec + service + "ELU BILI PARA COEF ELU BILI CONT 0.9" + fin,
       {valeur("COEF_ELU _BILI_CONT", "<1", "RT15")}},
      {"precontrainte COEF ELU BILI DEFO 0", prec + service + "ELU BILI PARA COEF ELU BILI DEFO 0" + fin,
       {valeur("COEF_ELU _BILI_DEFO", "<=0", "RT15")}},
      {"precontrainte COEF ELU PARF PART 0", prec + service + "PARA COEF ELU PARF PART 0" + fin,
       {valeur("COEF_ELU _PARF_PART", "<=0", "RT15")}},
      {"precontrainte MODU 0 en construction", prec + "SITU CONS TITR 's' PARA MODU 0" + fin,
       {valeur("MODU", "<=0", "RT15", "CONSTRUCTION")}},
      // Structural steel.
      {"charpente COEF ELU BILI PART 0", charp + service + "PARA COEF ELU BILI PART 0" + fin,
       {valeur("COEF_ELU _BILI_PART", "<=0", "RS355")}},
      {"charpente DEFO ELU PARF RUPT 0", charp + service + "ELU PARF PARA DEFO ELU PARF RUPT 0" + fin,
       {valeur("DEFO_ELU _PARF_RUPT", "<=0", "RS355")}},
      // fy / 0.05 / E = 0.0338 lies beyond the ultimate strain 15 fy / E = 0.0254.
      {"charpente coefficient partiel 0.05", charp + service + "PARA COEF ELU BILI PART "
                                                                "0.05" + fin,
       loi_refusee("materiau RS355, situation EXPLOITATION_SERVICE, etat limite ELU_DURABLE", "SC2_LOI_Multi_Lin",
                   "ERR_DEF_LOI")},
      // User-defined laws.
      {"loi utilisateur MIN 0 et MAX 0",
       "MATE SPEC RS TITR 't' SITU CONS TITR 's' QUAS INTE EPSI 0 A1 1000 FIN_INTE MIN 0 MAX 0 FIN_QUAS",
       loi_refusee("materiau RS, situation CONSTRUCTION, etat limite ELS_QP", "GBD_LOI_Fixer_Bornes",
                   "ERR_BORNES_LOI")},
      {"loi utilisateur, debuts d'intervalles decroissants",
       "MATE SPEC RS TITR 't' SITU EXPL INFI TITR 's' ELU INTE EPSI 0 FIN_INTE INTE EPSI 0.002 FIN_INTE "
       "INTE EPSI 0.001 FIN_INTE FIN_ELU",
       loi_refusee("materiau RS, situation EXPLOITATION_INFINIE, etat limite ELU_DURABLE", "GBD_LOI_Creer",
                   "ERR_DEF_LOI")},
  };
  for (const auto& c : table) {
    SCOPED_TRACE(c.nom);
    verifier_erreur_commande(c.commandes, c.lignes);
  }
}

// The bounds themselves are valid values: a degree 1.4 typed in single
// precision (1.39999997615814) is the lower bound of Table 3.1, a ratio of
// the ultimate to the yield stress of 1 a horizontal plateau; the run ends
// normally and the listing shows them.
TEST(ValeursRefusees, BornesAdmises) {
  const execution_vek e = executer_vek(
      beton + service + "ELS PARA PARA DEGR ELS PARA LOI 1.4 DEGR ELU PARA LOI 2 FIN_PARA FIN_SITU FIN_MATE\n" + acie +
      service + "ELU BILI PARA COEF ELU BILI CONT 1 COEF ELU BILI PART "
                "0.5" + fin + "\nEDIT MATE TOUS");
  EXPECT_EQ(e.statut, 0) << e.console;
  EXPECT_NE(e.err.find("Execution de Vek terminee"), std::string::npos);
  EXPECT_NE(e.txt.find("- Degre_parabole_ELS      : 1.4000\n"), std::string::npos);
  EXPECT_NE(e.txt.find("- Degre_parabole_ELU      : 2.0000\n"), std::string::npos);
  EXPECT_NE(e.txt.find("- Coefficient_contrainte_ult_BIL_ELU  : 1.0000\n"), std::string::npos);
}

}  // namespace
