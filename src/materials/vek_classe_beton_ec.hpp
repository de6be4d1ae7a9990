// Eurocode concrete calculator: strength, modulus, creep, shrinkage, strain
// limits and parabola degree of one concrete at one age of study
// (EN 1992-1-1 3.1, Annexes B.1 and B.2; EN 1992-2 Annex B for
// high-performance concrete). Calls the reader's unset tests and vek_assert.
#pragma once

// Cement classes.
inline constexpr int vek_par_type_ciment_ec_n = 1;
inline constexpr int vek_par_type_ciment_ec_r = 2;
inline constexpr int vek_par_type_ciment_ec_s = 3;
// Concrete types: normal, high-performance without and with silica fume.
inline constexpr int vek_par_type_beton_ec_normal = 1;
inline constexpr int vek_par_type_beton_ec_bhp_sans_fumee_silice = 2;
inline constexpr int vek_par_type_beton_ec_bhp_avec_fumee_silice = 3;

// One concrete in one design situation. Every component starts at zero; the
// owning situation sets all nine before asking for anything. An unset age of
// study stands for an infinitely old concrete. Strengths and moduli in MPa,
// ages in days, strains positive in compression.
class vek_beton_ec {
 public:
  virtual ~vek_beton_ec() = default;

  // βcc(age), EN 1992-1-1 3.1.2 (3.2); exp(s) for an unset age.
  virtual double calcul_beta_cc(double age_etude) const;
  // Creep compliance φ(t, t0) / (1.05 Ecm) of high-performance concrete, 1/MPa.
  virtual double coefficient_fluage_bhp(bool is_fumee_silice) const;
  // Creep compliance φ(t, t0) / (1.05 Ecm) of normal concrete (Annex B.1), 1/MPa.
  virtual double coefficient_fluage_beton_normal() const;
  // Total shrinkage strain at the age of study (shortening positive).
  virtual double deformation_retrait() const;
  // εc3, Table 3.1.
  virtual double deformation_pic_3() const;
  // εc2, Table 3.1.
  virtual double deformation_pic_2() const;
  // Total shrinkage of high-performance concrete at the age of study.
  virtual double deformation_retrait_bhp(bool is_fumee_silice) const;
  // εcu2, Table 3.1.
  virtual double deformation_rupture_2() const;
  // εcu3 (equal to εcu2), Table 3.1.
  virtual double deformation_rupture_3() const;
  // Ecm at 28 days, EN 1992-1-1 Table 3.1, MPa.
  virtual double module_elastique_28j() const;
  // Long-term modulus E(t0) / (1 + c E(t0)), MPa.
  virtual double module_elastique_differe_age_etude() const;
  // Ecm(t), EN 1992-1-1 3.1.3 (3.5), MPa.
  virtual double module_elastique_age_etude() const;
  // fck(t), EN 1992-1-1 3.1.2 (5), MPa.
  virtual double resistance_caracteristique_age_etude() const;
  // fck as stored, MPa.
  virtual double resistance_caracteristique_28j() const;
  // fcm(age) = βcc(age) fcm, MPa.
  virtual double resistance_moyenne_compression_age(double age) const;
  // fcm = fck + 8, MPa.
  virtual double resistance_moyenne_compression_28j() const;
  // Weighted modulus between short-term (w = 1) and long-term (w = 0), MPa.
  virtual double module_pondere_age_etude() const;
  // fcm(t), MPa.
  virtual double resistance_moyenne_compression_age_etude() const;
  // Exponent n of the parabola, Table 3.1.
  virtual double degre_parabole() const;
  // fctm(t), EN 1992-1-1 3.1.2 (3.4), MPa.
  virtual double resistance_moyenne_traction_age_etude() const;
  // Drying shrinkage of high-performance concrete at an age (final when unset).
  virtual double retrait_dessication_bhp(double date_calcul, bool is_fumee_silice) const;
  virtual void set_age_chargement(double age_chargement);
  // Autogenous shrinkage of high-performance concrete at an age (final when unset).
  virtual double retrait_endogene_bhp(double date_calcul) const;
  virtual void set_age_etude(double age_etude);
  virtual void set_rayon_moyen(double rayon_moyen);
  virtual void set_type_beton(int type_beton);
  virtual void set_resistance_caracteristique_28j(double resistance_caracteristique_28j);
  virtual void set_ponderation_lois_ct_lt(double ponderation_lois_ct_lt);
  virtual void set_humidite_relative(double humidite_relative);
  virtual void set_age_fin_cure(double age_fin_cure);
  virtual void set_type_ciment(int type_ciment);
  // fctm at 28 days, EN 1992-1-1 Table 3.1, MPa.
  virtual double resistance_moyenne_traction_28j() const;
  // Total shrinkage of normal concrete, EN 1992-1-1 3.1.4 (6) and Annex B.2.
  virtual double deformation_retrait_beton_normal() const;
  // Creep compliance φ(t, t0) / (1.05 Ecm) of the concrete's type, 1/MPa.
  virtual double coefficient_fluage() const;

  double m_resistance_caracteristique_28j = 0;  // fck, MPa
  int m_type_ciment = 0;                        // 1 N, 2 R, 3 S
  int m_type_beton = 0;                         // 1 normal, 2 and 3 high-performance
  double m_humidite_relative = 0;               // RH, %
  double m_rayon_moyen = 0;                     // notional size 2 Ac / u, m
  double m_age_chargement = 0;                  // t0, days
  double m_age_fin_cure = 0;                    // ts, days
  double m_age_etude = 0;                       // t, days (unset: infinite)
  double m_ponderation_lois_ct_lt = 0;          // w, 1 short term, 0 long term
};
