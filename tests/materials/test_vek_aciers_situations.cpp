// The steels' default situations made by their factories: coefficients per
// kind, situation type, exposure, section kind and criteria; identity, limit
// states and the laws created in the store.
#include <gtest/gtest.h>

#include <algorithm>
#include <cfloat>
#include <functional>
#include <string>

#include "aide_aciers.hpp"
#include "commun/arrets.hpp"
#include "commun/lois_test.hpp"
#include "mechanics/store/sc2_par_parametres.hpp"

namespace {

// Exact comparison works because the sentinel is a single fixed value: a limit or a crack opening
// that has no value must hold DBL_MAX itself.
constexpr double nr = DBL_MAX;  // not given
// The single-precision constant is widened to double because the tests compare with EXPECT_EQ. Its
// value is slightly above 0.0003, which is why the derived stress is 300.0000142... and not 300.
const double w3 = double(0.0003f);
// The same widening falls slightly below 0.0002 here, hence the derived stress 199.999994...
const double w2 = double(0.0002f);

// ---- Reinforcing steel: the defaults matrix

struct cas_acier {
  const char* nom;
  // Given to the factory as it stands, 1 to 5. In the rows below, types 4 and 5 are the ones that
  // bring the partial factor down to 1.0 and leave the crack opening without a value.
  int type_situation;
  int classe;  // 1 T_A, 2 T_B, 3 T_C
  int exposition;
  bool ba;
  bool fatigue;
  bool fissuration;
  int categorie;  // 1 normal, 2 pile
  // car is expected in tension and in compression, while qp and fre are expected in tension only.
  // w is expected for both the frequent and the quasi-permanent opening.
  double car, qp, fre, w;
  // eu is checked twice, for the bilinear and for the perfectly plastic ultimate law.
  double gamma, k, eu;
};

// Each row changes a few attributes of one 500 MPa steel and gives what the factory must derive
// from them. The comparisons are exact, so a constant changed from single to double precision
// makes the test fail.
TEST_F(MagasinVide, AcierMatriceDesDefauts) {
  // The single-precision 0.8 is 0.800000011920929, and times 500 it gives 400.0000059604645.
  const double s400 = 400.0000059604645;  // 0.8 fyk with the single 0.8
  const double s300w = 300.0000142492354;  // 1e6 x 0.0003 m
  const double s200w = 199.99999494757503;  // 1e6 x 0.0002 m
  // This is 1.15 in single precision widened to double; the constants of the next line are 1.08
  // and 0.05 treated in the same way.
  const double g115 = 1.149999976158142;
  const double kb = 1.0800000429153442, eb = 0.05000000074505806;
  // With the fatigue criterion on, the three tension limits are 300 exactly. Without it the
  // characteristic limit is 400, or 500 x 2/3 = 333.33 for category 2, and the other two follow
  // the crack opening: 0.0003 gives 300, 0.0002 gives 200. Where the opening is not given, or the
  // cracking criterion is off, they stay at the characteristic value. Switching that criterion off
  // does not clear the opening: the row still expects 0.0003.
  const cas_acier table[] = {
      {"base", 1, 2, 1, true, true, true, 1, 300.0, 300.0, 300.0, w3, g115, kb, eb},
      {"sans fatigue", 1, 2, 1, true, false, true, 1, s400, s300w, s300w, w3, g115, kb, eb},
      {"pieu", 1, 2, 1, true, false, true, 2, 333.3333432674408, s300w, s300w, w3, g115, kb, eb},
      {"pieu fatigue", 2, 2, 1, true, true, true, 2, 300.0, 300.0, 300.0, w3, g115, kb, eb},
      {"sans fissuration", 1, 2, 1, true, false, false, 1, s400, s400, s400, w3, g115, kb, eb},
      {"XF2", 1, 2, 13, true, false, true, 1, s400, s400, s400, nr, g115, kb, eb},
      {"BP XD1", 2, 2, 2, false, false, true, 1, s400, s400, s400, nr, g115, kb, eb},
      {"BP XC2", 1, 2, 6, false, false, true, 1, s400, s200w, s200w, w2, g115, kb, eb},
      {"BA XS3", 3, 2, 11, true, false, true, 1, s400, s200w, s200w, w2, g115, kb, eb},
      {"accident", 4, 2, 1, true, false, true, 1, s400, s400, s400, nr, 1.0, kb, eb},
      {"seisme", 5, 2, 1, true, false, true, 1, s400, s400, s400, nr, 1.0, kb, eb},
      {"classe A", 1, 1, 1, true, true, true, 1, 300.0, 300.0, 300.0, w3, g115, 1.0499999523162842,
       0.02500000037252903},
      {"classe C", 3, 3, 1, true, true, true, 1, 300.0, 300.0, 300.0, w3, g115, 1.149999976158142,
       0.07500000298023224},
  };
  int numero = 0;
  for (const auto& c : table) {
    SCOPED_TRACE(c.nom);
    // Each row takes a new material number, since laws are looked up in the store by material
    // number and law number.
    vek_materiau_acier_ec m = acier_ec("A500", ++numero, 500.0);
    m.m_type_acier = c.classe;
    m.m_classe_exposition = c.exposition;
    m.m_is_section_ba = c.ba;
    m.m_is_critere_fatigue_simplifie = c.fatigue;
    m.m_is_critere_fissuration_simplifie = c.fissuration;
    // All the attributes must be in place before the factory runs, because it derives the limits
    // from them at that moment.
    m.set_categorie_zone_section(c.categorie);
    m.creer_situation_acier(c.type_situation);
    // The material has just received its first situation, so its order number is 1 whatever its
    // type.
    const auto& s = situation_no<vek_situation_acier_ec>(m, 1);
    EXPECT_EQ(s.m_sigma_lim_traction_els_car, c.car);
    EXPECT_EQ(s.m_sigma_lim_compression_els_car, c.car);
    EXPECT_EQ(s.m_sigma_lim_traction_els_qp, c.qp);
    EXPECT_EQ(s.m_sigma_lim_traction_els_fre, c.fre);
    // Only the characteristic combination has a compressive limit by default. The confined steel
    // test below shows the effect: its quasi-permanent law has no upper strain bound.
    EXPECT_EQ(s.m_sigma_lim_compression_els_qp, nr);
    EXPECT_EQ(s.m_sigma_lim_compression_els_fre, nr);
    EXPECT_EQ(s.m_ouverture_fissure_max_els_freq, c.w);
    EXPECT_EQ(s.m_ouverture_fissure_max_els_quas, c.w);
    EXPECT_EQ(s.m_coefficient_partiel_elu, c.gamma);
    EXPECT_EQ(s.m_module_elasticite, 200000.0);
    EXPECT_EQ(s.m_coefficient_contrainte_ult_bil_elu, c.k);
    EXPECT_EQ(s.m_coefficient_deformation_adm_bil_elu, 0.8999999761581421);
    EXPECT_EQ(s.m_epsilon_rupture_bil_elu, c.eu);
    EXPECT_EQ(s.m_epsilon_rupture_pp_elu, c.eu);
    EXPECT_EQ(s.m_type_loi_els, 1);
    // Type 4 goes with the perfectly plastic law, read back as number 1010 in the tests of the
    // laws.
    EXPECT_EQ(s.m_type_loi_elu, 4);
  }
}

// The three cable types cross the five situations, fifteen materials in all. The modulus depends
// on the cable alone, the tension limit and the partial factor on the situation alone.
TEST_F(MagasinVide, PrecontrainteDefauts) {
  struct cas {
    int type_cable;
    double module;
  };
  const cas types[] = {{1, 195000.0}, {2, 205000.0}, {3, 205000.0}};
  int numero = 0;
  for (const auto& tc : types) {
    for (int t = 1; t <= 5; ++t) {
      SCOPED_TRACE(std::to_string(tc.type_cable) + " situation " + std::to_string(t));
      // The two strengths are fp0,1k = 1640 and fpk = 1860; the limits below come from one or the
      // other.
      vek_materiau_precontrainte_ec m = precontrainte_ec("T15", ++numero, 1640.0, 1860.0);
      m.m_type_precontrainte = tc.type_cable;
      m.creer_situation_precontrainte(t);
      const auto& s = situation_no<vek_situation_precontrainte_ec>(m, 1);
      // Situation 3 takes 0.87 x 1640 = 1426.8, the others 0.8 x 1860 = 1488. The trailing digits
      // come from factors held in single precision.
      const double traction = t == 3 ? 1426.8000078201294 : 1488.0000221729279;
      EXPECT_EQ(s.m_sigma_lim_traction_els_car, traction);
      EXPECT_EQ(s.m_sigma_lim_traction_els_qp, traction);
      EXPECT_EQ(s.m_sigma_lim_traction_els_fre, traction);
      EXPECT_EQ(s.m_sigma_lim_compression_els_car, nr);
      EXPECT_EQ(s.m_sigma_lim_compression_els_qp, nr);
      EXPECT_EQ(s.m_sigma_lim_compression_els_fre, nr);
      EXPECT_EQ(s.m_coefficient_partiel_elu, t >= 4 ? 1.0 : 1.149999976158142);
      EXPECT_EQ(s.m_module_elasticite, tc.module);
      EXPECT_EQ(s.m_coefficient_contrainte_ult_bil_elu, 1.100000023841858);
      EXPECT_EQ(s.m_coefficient_deformation_adm_bil_elu, 0.8999999761581421);
      EXPECT_EQ(s.m_epsilon_rupture_bil_elu, 0.02222222276031971);
      EXPECT_EQ(s.m_sigma_lim_traction_pp_elu, 1640.0);
      // These limits are signed with tension positive. The laws in the store use the opposite
      // sign: there a negative strain is tension.
      EXPECT_EQ(s.m_sigma_lim_compression_pp_elu, -1640.0);
      EXPECT_EQ(s.m_type_loi_elu, 4);
    }
  }
}

// Nothing but the material number and the situation type changes from one turn to the next, so
// these defaults must be the same for all five types.
TEST_F(MagasinVide, CharpenteDefauts) {
  for (int t = 1; t <= 5; ++t) {
    SCOPED_TRACE(t);
    vek_materiau_acier_charpente m = acier_charpente("S355", t, 355.0, 510.0);
    m.creer_situation_acier(t);
    const auto& s = situation_no<vek_situation_acier_charpente>(m, 1);
    // The six limits are the yield strength itself, with no reduction for any combination.
    for (double v : {s.m_sigma_lim_traction_els_car, s.m_sigma_lim_compression_els_car, s.m_sigma_lim_traction_els_qp,
                     s.m_sigma_lim_compression_els_qp, s.m_sigma_lim_traction_els_fre,
                     s.m_sigma_lim_compression_els_fre})
      EXPECT_EQ(v, 355.0);
    EXPECT_EQ(s.m_coefficient_partiel_elu, 1.0);
    EXPECT_EQ(s.m_module_elasticite, 210000.0);
    // This is fu / fy = 510 / 355, computed in double precision, unlike the rounded constants of
    // the other two kinds.
    EXPECT_EQ(s.m_coefficient_contrainte_ult_bil_elu, 1.4366197183098592);
    EXPECT_EQ(s.m_coefficient_deformation_adm_bil_elu, 1.0);
    // This is 15 fy / E = 15 x 355 / 210000.
    EXPECT_EQ(s.m_epsilon_rupture_bil_elu, 0.025357142857142856);
    EXPECT_EQ(s.m_epsilon_rupture_pp_elu, 0.025357142857142856);
    // The default here is the bilinear law, where the other two kinds take type 4;
    // CharpenteLoisDefauts reads it back under number 4011.
    EXPECT_EQ(s.m_type_loi_elu, 2);
    EXPECT_EQ(s.m_type_loi_els, 1);
  }
}

// ---- Identity, limit states and laws of the factories' situations

TEST_F(MagasinVide, IdentiteEtOrdre) {
  vek_materiau_acier_ec m = acier_ec("HA500", 7, 500.0);
  // The types are created out of numerical order on purpose: the second one created is type 3 and
  // must still get order number 2, so a number taken from the type would fail.
  for (int t : {1, 3, 2, 5, 4}) m.creer_situation_acier(t);
  const int types[] = {1, 3, 2, 5, 4};
  for (int i = 1; i <= 5; ++i) {
    const auto& s = situation_no<vek_situation_acier_ec>(m, i);
    const auto label = vek_conversion_en_label_situation(types[i - 1]);
    EXPECT_EQ(s.get_numero_ordre_situation(), i);
    EXPECT_EQ(s.get_type_situation_projet(), types[i - 1]);
    EXPECT_EQ(s.get_label_situation().vue(), label.vue());
    EXPECT_EQ(s.get_titre_situation().trim(), label.trim());
    EXPECT_EQ(s.get_titre_materiau().trim(), "Titre HA500");
    EXPECT_EQ(s.get_nom_materiau().trim(), "HA500");
    EXPECT_EQ(s.get_numero_materiau_sc2(), 7);
    // The situation keeps the address of its material, so m must stay in place for as long as its
    // situations are used.
    EXPECT_EQ(s.m_pt_materiau, &m);
  }
}

struct cas_etats {
  int genre;  // 3 reinforcing, 4 prestressing, 6 structural
  int type_situation;
  // Points at a list shared by several rows; the test compares the contents, so the order of the
  // labels counts too.
  const etats* labels;
};

TEST_F(MagasinVide, EtatsLimitesParGenreEtSituation) {
  // Reinforcing and prestressing steel share their lists. Structural steel has its own in service
  // and construction, and the accident list serves the three kinds, for type 5 as well as type 4.
  const cas_etats table[] = {
      {3, 1, &etats_service_lineaire},      {3, 2, &etats_service_lineaire}, {3, 3, &etats_construction_lineaire},
      {3, 4, &etats_accident},              {3, 5, &etats_accident},         {4, 1, &etats_service_lineaire},
      {4, 3, &etats_construction_lineaire}, {4, 5, &etats_accident},         {6, 2, &etats_service_sans_nf},
      {6, 3, &etats_construction_sans_nf},  {6, 4, &etats_accident},
  };
  int numero = 0;
  for (const auto& c : table) {
    SCOPED_TRACE(std::to_string(c.genre) + " situation " + std::to_string(c.type_situation));
    ++numero;
    // The results are kept outside the branches because each material ends with its branch, while
    // the checks come after.
    std::vector<std::string> labels;
    std::vector<int> numeros;
    // The parameters are of the base types, so one lambda serves the three kinds of material.
    const auto relever = [&](vek_materiau& m, const vek_situation_materiau& s) {
      (void)m;
      labels = labels_etats(s);
      numeros = numeros_etats(s);
    };
    if (c.genre == 3) {
      auto m = acier_ec("A", numero, 500.0);
      m.creer_situation_acier(c.type_situation);
      relever(m, situation_no<vek_situation_acier_ec>(m, 1));
    } else if (c.genre == 4) {
      auto m = precontrainte_ec("P", numero, 1640.0, 1860.0);
      m.creer_situation_precontrainte(c.type_situation);
      relever(m, situation_no<vek_situation_precontrainte_ec>(m, 1));
    } else {
      auto m = acier_charpente("C", numero, 355.0, 510.0);
      m.creer_situation_acier(c.type_situation);
      relever(m, situation_no<vek_situation_acier_charpente>(m, 1));
    }
    EXPECT_EQ(labels, *c.labels);
    for (std::size_t i = 0; i < labels.size(); ++i) {
      // A law's number is 1000 times the situation type plus the number of its limit state: state
      // 10 in situation 2 is law 2010.
      const int attendu = 1000 * c.type_situation + vek_conversion_en_type_etat_limite(labels[i]);
      EXPECT_EQ(numeros[i], attendu) << labels[i];
      // The material object is gone by now, so this also shows that the laws live on in the store
      // without it.
      EXPECT_TRUE(loi_existe(numero, attendu)) << labels[i];
    }
    // Nothing else was created: no mechanical law in accident and seismic situations.
    for (int el = 1; el <= 11; ++el) {
      // A state that the situation does not list must have no law under its number; a listed one
      // has been checked above.
      if (std::find(numeros.begin(), numeros.end(), 1000 * c.type_situation + el) == numeros.end()) {
        EXPECT_FALSE(loi_existe(numero, 1000 * c.type_situation + el)) << el;
      }
    }
  }
}

// The laws 1001, 1002 and 1003 are straight lines through the origin whose slope is a plain
// coefficient and not the steel's modulus.
TEST_F(MagasinVide, LoisMecaniques) {
  struct cas {
    int genre;
    double brut, net, homogeneise;
    // The expected hole codes, in the same order as the three slopes.
    int trous[3];
  };
  const cas table[] = {
      {3, 1.0, 0.0, 15.0, {2003, 2002, 2002}},
      {4, 1.0, 0.0, 15.0, {2003, 2000, 2000}},
      {6, 1.0, 1.0, 1.0, {2001, 2001, 2001}},
  };
  int numero = 0;
  for (const auto& c : table) {
    SCOPED_TRACE(c.genre);
    ++numero;
    if (c.genre == 3) {
      auto m = acier_ec("A", numero, 500.0);
      m.creer_situation_acier(1);
    } else if (c.genre == 4) {
      auto m = precontrainte_ec("P", numero, 1640.0, 1860.0);
      m.creer_situation_precontrainte(1);
    } else {
      auto m = acier_charpente("C", numero, 355.0, 510.0);
      m.creer_situation_acier(1);
    }
    const double modules[] = {c.brut, c.net, c.homogeneise};
    for (int k = 0; k < 3; ++k) {
      // k = 0 reads the gross law, 1 the net one and 2 the homogenised one, so modules and trous
      // must keep that order.
      const loi_lue l = lire_loi(numero, 1001 + k);
      // With the slope 15, a strain of 0.001 gives 0.015. The negative strain that follows shows
      // that the slope is the same on both sides.
      EXPECT_EQ(l.sigma(0.001), 0.001 * modules[k]) << k;
      EXPECT_EQ(l.sigma(-0.002), -0.002 * modules[k]) << k;
      EXPECT_EQ(l.trou, c.trous[k]) << k;
      EXPECT_EQ(l.e_min, sc2_par_sans_limite);
      EXPECT_EQ(l.e_max, sc2_par_sans_limite);
    }
  }
}

// With confinement left at its default, the steel must carry nothing in compression, in service as
// in ultimate laws.
TEST_F(MagasinVide, AcierLoisDefautsNonConfine) {
  auto m = acier_ec("A", 1, 500.0);
  // Without this the fatigue criterion would bring all the limits to 300, and the characteristic
  // laws could not be told from the others.
  m.m_is_critere_fatigue_simplifie = false;
  m.creer_situation_acier(1);
  // Linear and uncracked laws: linear in tension, zero in compression, bounded at -sigma / E.
  struct cas {
    int el;
    double sigma;
  };
  const double s400 = 400.0000059604645, s300w = 300.0000142492354;
  // Laws 1006 and 1009 take the characteristic limit, the other four the one tied to the crack
  // opening. Their tension bounds are thus 400 / 200000 = 0.002 and 300 / 200000 = 0.0015.
  for (const cas& c : {cas{1004, s300w}, cas{1005, s300w}, cas{1006, s400}, cas{1007, s300w}, cas{1008, s300w},
                       cas{1009, s400}}) {
    const loi_lue l = lire_loi(1, c.el);
    EXPECT_EQ(l.sigma(0.001), 0.0) << c.el;
    EXPECT_NEAR(l.sigma(-0.001), -200.0, 1e-12) << c.el;
    EXPECT_EQ(l.e_min, -c.sigma / 200000.0) << c.el;
    EXPECT_EQ(l.e_max, sc2_par_sans_limite) << c.el;
    EXPECT_EQ(l.trou, sc2_par_sans_trou) << c.el;
  }
  // Perfectly plastic ultimate law, no compression, bounded in tension at -eps_u (class A by default).
  const loi_lue u = lire_loi(1, 1010);
  EXPECT_EQ(u.e_min, -0.02500000037252903);
  EXPECT_EQ(u.e_max, sc2_par_sans_limite);
  // The strain 0.01 lies well past yield, which comes at 434.78 / 200000 = 0.0022, so the value
  // read is the plateau.
  EXPECT_NEAR(u.sigma(-0.01), -500.0 / 1.149999976158142, 1e-9);
  EXPECT_EQ(u.sigma(0.01), 0.0);
}

TEST_F(MagasinVide, AcierConfineLoisEnCompression) {
  auto m = acier_ec("A", 1, 500.0);
  // Set before the factory runs, since the laws are built during that call.
  m.m_is_acier_confine = true;
  m.creer_situation_acier(2);
  // Characteristic: bounded on both sides; quasi-permanent: no compressive limit.
  const loi_lue car = lire_loi(1, 2006);
  EXPECT_NEAR(car.sigma(0.001), 200.0, 1e-12);
  // The fatigue criterion keeps its default here, so the limit is 300 exactly and the bounds are
  // -0.0015 and +0.0015.
  EXPECT_EQ(car.e_min, -300.0 / 200000.0);
  EXPECT_EQ(car.e_max, 300.0 / 200000.0);
  const loi_lue qp = lire_loi(1, 2004);
  EXPECT_NEAR(qp.sigma(0.001), 200.0, 1e-12);
  // The situation has no quasi-permanent limit in compression (DBL_MAX), and the stored law shows
  // this as an absence of bound.
  EXPECT_EQ(qp.e_max, sc2_par_sans_limite);
  const loi_lue u = lire_loi(1, 2010);
  EXPECT_NEAR(u.sigma(0.01), 500.0 / 1.149999976158142, 1e-9);
}

TEST_F(MagasinVide, PrecontrainteLoisDefauts) {
  auto m = precontrainte_ec("P", 1, 1640.0, 1860.0);
  m.creer_situation_precontrainte(1);
  // ELS laws linear of modulus 195000 in both directions, bounded in tension at -0.8 fpk.
  const loi_lue qp = lire_loi(1, 1004);
  EXPECT_NEAR(qp.sigma(0.001), 195.0, 1e-12);
  // The bound is the stress limit divided by the modulus, 1488 / 195000 = 0.00763, negative
  // because tension is.
  EXPECT_EQ(qp.e_min, -1488.0000221729279 / 195000.0);
  EXPECT_EQ(qp.e_max, sc2_par_sans_limite);
  EXPECT_EQ(qp.trou, sc2_par_encombrement);
  // Perfectly plastic ultimate law: plateau at fp0,1k / gamma to twice the yield strain, no bounds.
  const loi_lue u = lire_loi(1, 1010);
  const double fpd = 1640.0 / 1.149999976158142;
  // Yield comes at 1426.09 / 195000 = 0.0073133, and this strain is exactly twice that, the end of
  // the plateau on the compression side.
  EXPECT_NEAR(u.sigma(0.014626533190640476), fpd, 1e-9);
  EXPECT_NEAR(u.sigma(-0.01), -fpd, 1e-9);
  // Half the yield strain must give half the stress, which checks the elastic branch before the
  // plateau.
  EXPECT_NEAR(u.sigma(fpd / 195000.0 / 2.0), fpd / 2.0, 1e-9);
  EXPECT_EQ(u.e_min, sc2_par_sans_limite);
  EXPECT_EQ(u.e_max, sc2_par_sans_limite);
  EXPECT_EQ(u.trou, sc2_par_encombrement);
}

TEST_F(MagasinVide, CharpenteLoisDefauts) {
  auto m = acier_charpente("C", 1, 355.0, 510.0);
  // Situation type 4 is used, so the law of state 11 is number 4011.
  m.creer_situation_acier(4);
  // Bilinear ultimate law with c = 1: bounded at +-eps_u = 15 fy / E, the stress there fu.
  const loi_lue u = lire_loi(1, 4011);
  const double eu = 15.0 * 355.0 / 210000.0;
  EXPECT_EQ(u.e_max, eu);
  EXPECT_EQ(u.e_min, -eu);
  // The strain bound is eps_u in full, so the rising branch ends at fu itself; a coefficient below
  // 1 would stop it earlier, at a lower stress.
  EXPECT_NEAR(u.sigma(eu), 510.0, 1e-9);
  // The corner between the two branches, at a strain of 355 / 210000 = 0.0017.
  EXPECT_NEAR(u.sigma(355.0 / 210000.0), 355.0, 1e-9);
  EXPECT_EQ(u.trou, sc2_par_materiau);
}

// ---- Stops of the law builders on a situation type they do not handle

// The law family's builder of each kind stops with that kind's message: the
// serviceability builders on an accidental or seismic situation, the ultimate
// ones on a type outside 1 to 5, before any law is made.
template <class Situation>
std::function<void()> appel_constructeur(void (vek_situation_acier::*f)(int), int type_situation) {
  // The situation is made when the function is called and not when the table is filled, so each
  // call starts from a new object. It gets a type and no material, as the stop must come first.
  return [=] {
    Situation s;
    s.set_type_situation_projet(type_situation);
    (s.*f)(1);
  };
}

TEST(AciersLois, ArretsDesConstructeursParGenre) {
  using S = vek_situation_acier;
  // Taking the addresses in the base class lets one table hold the three kinds; the message
  // expected still depends on the object the method is called on.
  const auto lin = &S::creer_lois_acier_lineaires_ec_els;
  const auto nf = &S::creer_lois_acier_lineaires_ec_els_non_fissuree;
  const auto pla = &S::creer_lois_acier_bilineaires_ec_els;
  const auto bil = &S::creer_lois_acier_bilineaires_ec_elu;
  const auto pp = &S::creer_lois_acier_plastique_parfait_ec_elu;
  // Types 4 and 5 are the ones refused by the serviceability builders, while 0 and 6 lie just
  // outside the range of the ultimate ones. The messages are compared to the character, leading
  // blank and double space included.
  const struct {
    std::function<void()> appel;
    std::string message;
  } cas[] = {
      {appel_constructeur<vek_situation_acier_ec>(lin, 4), " Vek_Creer_Lois_acier_lineaires_EC_ELS:  Cas impossible"},
      {appel_constructeur<vek_situation_acier_ec>(nf, 5),
       " Creer_Lois_acier_lineaires_EC_ELS_non_fissuree:  Cas impossible"},
      {appel_constructeur<vek_situation_acier_ec>(pla, 4), " Vek_Creer_Lois_acier_bilineaires_EC_ELS:  Cas impossible"},
      {appel_constructeur<vek_situation_acier_ec>(bil, 6), " Vek_Creer_Lois_acier_bilineaires_EC_ELU:  Cas impossible"},
      {appel_constructeur<vek_situation_acier_ec>(pp, 0),
       " Vek_Creer_Lois_acier_plastique_parfait_EC_ELU:  Cas impossible"},
      {appel_constructeur<vek_situation_precontrainte_ec>(lin, 5),
       " Vek_Creer_Lois_precontrainte_lineaires_EC_ELS:  Cas impossible"},
      {appel_constructeur<vek_situation_precontrainte_ec>(nf, 4),
       " Creer_Lois_precontrainte_lineaires_EC_ELS_non_fissuree:  Cas impossible"},
      {appel_constructeur<vek_situation_precontrainte_ec>(pla, 5),
       " Vek_Creer_Lois_precontrainte_bilineaires_EC_ELS:  Cas impossible"},
      {appel_constructeur<vek_situation_precontrainte_ec>(bil, 6),
       " Vek_Creer_Lois_precontrainte_bilineaires_EC_ELU:  Cas impossible"},
      {appel_constructeur<vek_situation_precontrainte_ec>(pp, 6),
       " Vek_Creer_Lois_precontrainte_plastique_parfait_EC_ELU:  Cas impossible"},
      {appel_constructeur<vek_situation_acier_charpente>(lin, 4),
       " Vek_Creer_Lois_acier_charpente_lineaires_EC_ELS:  Cas impossible"},
      {appel_constructeur<vek_situation_acier_charpente>(pla, 5),
       " Vek_Creer_Lois_acier_charpente_bilineaires_EC_ELS:  Cas impossible"},
      {appel_constructeur<vek_situation_acier_charpente>(bil, 0),
       " Vek_Creer_Lois_acier_charpente_bilineaires_EC_ELU:  Cas impossible"},
      {appel_constructeur<vek_situation_acier_charpente>(pp, 6),
       " Vek_Creer_Lois_acier_charpente_plastique_parfait_EC_ELU:  Cas impossible"},
  };
  // console_arret runs the call and returns what it wrote before stopping, so a builder that did
  // not stop would not give the expected text.
  for (const auto& c : cas) EXPECT_EQ(console_arret(c.appel), console_impossible(c.message)) << c.message;
}

}  // namespace
