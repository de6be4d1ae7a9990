// Geometry: rotation matrices and Euler angles, angles from components, roots
// of degree 2, cross products, distances, planes and half-plane angles.
#include <array>
#include <cmath>
#include <limits>
#include <type_traits>

#include "containers/uti_divers.hpp"
#include "containers/uti_divers_interne.hpp"

namespace {

constexpr double loc_pi_d = 3.141592653589793;
constexpr float loc_pi_s = 3.1415927f;

template <class T>
T loc_pi() {
  if constexpr (std::is_same_v<T, float>)
    return loc_pi_s;
  else
    return loc_pi_d;
}

template <class T>
T loc_scalaire3(std::span<const T, 3> u, std::span<const T, 3> v) {
  return u[0] * v[0] + u[1] * v[1] + u[2] * v[2];
}

template <class T>
void loc_rotation(std::span<T, 9> rot, std::span<const T, 3> ang, int iuni, int is) {
  if (is != 1 && is != -1) return;
  const T conv = iuni == 1 ? loc_pi<T>() / T(180) : T(1);
  const T x = ang[0] * conv, y = -ang[1] * conv, z = ang[2] * conv;
  const T cx = std::cos(x), sx = std::sin(x), cy = std::cos(y), sy = std::sin(y), cz = std::cos(z), sz = std::sin(z);
  const std::array<T, 9> r = {cx * cy,
                              sx * cy,
                              sy,
                              -sx * cz - cx * sy * sz,
                              cx * cz - sx * sy * sz,
                              cy * sz,
                              sx * sz - cx * sy * cz,
                              -cx * sz - sx * sy * cz,
                              cy * cz};
  for (int j = 0; j < 3; ++j)
    for (int i = 0; i < 3; ++i) rot[j * 3 + i] = is == 1 ? r[j * 3 + i] : r[i * 3 + j];
}

template <class T>
void loc_racines(T a, T b, T c, T& rmi, T& rma, int& isol, T seuil) {
  isol = 0;
  if (a == T(0)) {
    // Degree 1: the root of b.x + c.
    if (b == T(0)) return;
    const T r = -c / b;
    if (std::isfinite(r)) {
      rmi = rma = r;
      isol = 1;
    }
    return;
  }
  const T d = b * b - c * (a * T(4));
  if (!(d >= T(0))) return;  // no real root (or a coefficient that is not a number)
  if (d <= seuil) {
    const T r = -(b / T(2) / a);
    if (!std::isfinite(r)) return;
    rmi = rma = r;
    isol = 1;
    return;
  }
  const T rd = std::sqrt(d);
  const T r1 = (-b - rd) / T(2) / a, r2 = (rd - b) / T(2) / a;
  if (!std::isfinite(r1) || !std::isfinite(r2)) return;
  rmi = r1;
  rma = r2;
  isol = 2;
}

template <class T>
void loc_vectoriel(std::span<const T, 3> u, std::span<const T, 3> v, std::span<T, 3> w) {
  const T x = u[1] * v[2] - u[2] * v[1];
  const T y = u[2] * v[0] - u[0] * v[2];
  const T z = u[0] * v[1] - u[1] * v[0];
  w[0] = x;
  w[1] = y;
  w[2] = z;
}

template <class T>
T loc_distance(std::span<const T> p1, std::span<const T> p2, int n, std::string_view nom) {
  const std::size_t k = uti_compte_verifie(n, p1.size(), nom);
  uti_exiger_taille(k, p2.size(), nom);
  return uti_int_racine_somme_carres<T>(k, [&](std::size_t i) { return p1[i] - p2[i]; });
}

// Solves x1.c1 + x2.c2 + x3.c3 = b and gives x3; false when the system is singular.
bool loc_troisieme_composante(std::span<const float, 3> c1, std::span<const float, 3> c2,
                              std::span<const float, 3> c3, std::span<const float, 3> b, float eps, float& x3) {
  std::array<float, 9> mat{};
  std::array<float, 3> smb{b[0], b[1], b[2]};
  std::array<int, 3> pnt{};
  for (int i = 0; i < 3; ++i) {
    mat[i] = c1[i];
    mat[3 + i] = c2[i];
    mat[6 + i] = c3[i];
  }
  bool erreur = false;
  uti_resolve_gauss_s(mat, smb, pnt, 3, eps, erreur);
  x3 = smb[2];
  return !erreur;
}

}  // namespace

// ---------------------------------------------------------------------------
// Rotations and angles

void uti_op_rotation_spatiale_d(std::span<double, 9> rot, std::span<const double, 3> ang, int iuni, int is) {
  loc_rotation(rot, ang, iuni, is);
}

void uti_op_rotation_spatiale_s(std::span<float, 9> rot, std::span<const float, 3> ang, int iuni, int is) {
  loc_rotation(rot, ang, iuni, is);
}

void uti_op_rotation_spatiale_z_d(std::span<double, 9> rot, std::span<const float, 3> ang, float tet) {
  std::array<double, 9> rot1{}, rot2{};
  const std::array<double, 3> angd = {ang[0], ang[1], ang[2]};
  uti_op_rotation_spatiale_d(rot1, angd, 1, 1);
  const double dtet = loc_pi_d * static_cast<double>(tet) / 180.0;
  const double dcos = std::cos(dtet), dsin = std::sin(dtet);
  for (int i = 0; i < 3; ++i) {
    rot2[i] = dcos * rot1[i] + dsin * rot1[3 + i];
    rot2[3 + i] = dcos * rot1[3 + i] - dsin * rot1[i];
    rot2[6 + i] = rot1[6 + i];
  }
  uti_produit_matrice_a_bt_d(rot, rot2, rot1, 3, 3, 3);
}

void uti_angles_euler_d(std::span<const double, 9> pass, double epsd, std::span<double, 3> eule) {
  const double t2 = -uti_arc_sinus_d(pass[6]);
  const double c2 = std::cos(t2);
  eule[1] = t2;
  if (std::fabs(c2) > epsd) {
    eule[0] = uti_arc_sinus_cosinus_d(pass[3] / c2, pass[0] / c2);
    eule[2] = uti_arc_sinus_cosinus_d(pass[7] / c2, pass[8] / c2);
  } else {
    eule[0] = 0.0;
    eule[2] = uti_arc_sinus_cosinus_d(-pass[5], pass[4]);
  }
}

double uti_arc_sinus_d(double sinalf) { return std::asin(std::fmax(-1.0, std::fmin(1.0, sinalf))); }

double uti_arc_cosinus_d(double cosalf) { return std::acos(std::fmax(-1.0, std::fmin(1.0, cosalf))); }

double uti_arc_sinus_cosinus_d(double s, double c) {
  if (s < 0.0) {
    if (c < 0.0) return -loc_pi_d - uti_arc_sinus_d(s);
    if (c == 0.0) return -loc_pi_d / 2.0;
    if (c > 0.0) return uti_arc_sinus_d(s);
  } else if (s == 0.0) {
    if (c >= 0.0) return 0.0;
    if (c < 0.0) return loc_pi_d;
  } else if (s > 0.0) {
    if (c == 0.0) return loc_pi_d / 2.0;
    if (!std::isnan(c)) return uti_arc_cosinus_d(c);
  }
  return std::numeric_limits<double>::quiet_NaN();  // a sine or cosine that is not a number
}

double uti_arc_composantes_x_y_d(double x, double y) {
  if (x == 0.0 && y == 0.0) return 0.0;  // the zero vector has no direction: 0 by convention
  double a;
  if (std::fabs(x) >= std::fabs(y)) {
    a = std::atan(y / x);
    if (x < 0.0) a = a + loc_pi_d;
  } else if (y > 0.0) {
    a = loc_pi_d / 2.0 - std::atan(x / y);
  } else {
    a = -loc_pi_d / 2.0 - std::atan(x / y);
  }
  if (a > loc_pi_d) a = a - 2.0 * loc_pi_d;
  if (a < -loc_pi_d) a = a + 2.0 * loc_pi_d;
  return a;
}

void uti_conversion_radian_s(std::span<float> ang, int n, int ideg) {
  const std::size_t k = uti_compte_verifie(n, ang.size(), "UTI_CONVERSION_RADIAN_S");
  for (std::size_t i = 0; i < k; ++i) {
    if (ideg >= 0)
      ang[i] = static_cast<float>(loc_pi_d * static_cast<double>(ang[i]) / 180.0);
    else
      ang[i] = static_cast<float>(static_cast<double>(180.0f * ang[i]) / loc_pi_d);
  }
}

// ---------------------------------------------------------------------------
// Roots of degree 2

void uti_racines_polynome_2_d(double a, double b, double c, double& rmi, double& rma, int& isol) {
  loc_racines(a, b, c, rmi, rma, isol, static_cast<double>(1e-20f));
}

void uti_racines_polynome_2_s(float a, float b, float c, float& rmi, float& rma, int& isol) {
  loc_racines(a, b, c, rmi, rma, isol, 1e-20f);
}

// ---------------------------------------------------------------------------
// Cross products and distances

void uti_produit_v_spatial_s(std::span<const float, 3> v1, std::span<const float, 3> v2, std::span<float, 3> v3) {
  loc_vectoriel(v1, v2, v3);
}
void uti_produit_v_spatial_d(std::span<const double, 3> v1, std::span<const double, 3> v2, std::span<double, 3> v3) {
  loc_vectoriel(v1, v2, v3);
}
void uti_produit_vectoriel_3d_s(std::span<float, 3> v1, std::span<const float, 3> v2, std::span<const float, 3> v3) {
  loc_vectoriel(v2, v3, v1);
}
void uti_produit_vectoriel_3d_d(std::span<double, 3> v1, std::span<const double, 3> v2,
                                std::span<const double, 3> v3) {
  loc_vectoriel(v2, v3, v1);
}

void uti_op_produit_vectoriel_s(std::span<float, 9> ope, std::span<const float, 3> v, int is) {
  const float s = static_cast<float>(is);
  const std::array<float, 9> m = {0.0f, s * v[2], -s * v[1], -s * v[2], 0.0f, s * v[0], s * v[1], -s * v[0], 0.0f};
  for (int i = 0; i < 9; ++i) ope[i] = m[i];
}

double uti_distance_d(std::span<const double> po1, std::span<const double> po2, int n) {
  return loc_distance(po1, po2, n, "UTI_DISTANCE_D");
}
float uti_distance_s(std::span<const float> po1, std::span<const float> po2, int n) {
  return loc_distance(po1, po2, n, "UTI_DISTANCE_S");
}

// ---------------------------------------------------------------------------
// Planes

void uti_vecteur_2_plans(std::span<float, 3> v, std::span<const float, 3> v1p1, std::span<const float, 3> v2p1,
                         std::span<const float, 3> v1p2, std::span<const float, 3> v2p2, float eps, int& ier) {
  ier = 0;
  float x3 = 0.0f;
  std::array<float, 3> w{};
  if (loc_troisieme_composante(v1p1, v2p1, v1p2, v2p2, eps, x3)) {
    for (int i = 0; i < 3; ++i) w[i] = v2p2[i] - x3 * v1p2[i];
  } else if (loc_troisieme_composante(v1p1, v2p1, v2p2, v1p2, eps, x3)) {
    for (int i = 0; i < 3; ++i) w[i] = v1p2[i] - x3 * v2p2[i];
  } else {
    ier = 1;
    return;
  }
  const float norme = uti_norme_euclidienne_s(w, 3);
  if (!(norme > 0.0f) || !std::isfinite(norme)) {  // the planes meet in no single direction
    ier = 1;
    return;
  }
  for (int i = 0; i < 3; ++i) v[i] = w[i] / norme;
}

float uti_cote_point(std::span<const float, 6> coorpl, std::span<const float, 3> cotepl,
                     std::span<const float, 2> coorpo, float eps, int& ier) {
  const std::array<float, 3> v1p1 = {coorpl[2] - coorpl[0], coorpl[3] - coorpl[1], cotepl[1] - cotepl[0]};
  const std::array<float, 3> v2p1 = {coorpl[4] - coorpl[0], coorpl[5] - coorpl[1], cotepl[2] - cotepl[0]};
  const std::array<float, 3> v1p2 = {coorpo[0] - coorpl[0], coorpo[1] - coorpl[1], 0.0f};
  const std::array<float, 3> v2p2 = {0.0f, 0.0f, 1.0f};
  ier = 0;
  const float pvn = uti_norme_euclidienne_s(v1p2, 3);
  if (pvn <= eps) return cotepl[0];
  std::array<float, 3> v{};
  uti_vecteur_2_plans(v, v1p1, v2p1, v1p2, v2p2, eps, ier);
  const float pvnn = ier == 0 ? uti_norme_euclidienne_s(v, 2) : 0.0f;
  if (!(pvnn > eps)) {  // a plane vertical within eps gives no elevation
    ier = 1;
    return std::numeric_limits<float>::quiet_NaN();
  }
  const float signe = v[0] * v1p2[0] + v[1] * v1p2[1] > 0.0f ? 1.0f : -1.0f;
  return cotepl[0] + v[2] * signe * pvn / pvnn;
}

double uti_angle_2_plans_d(std::span<const double, 3> v1, std::span<const double, 3> v2,
                           std::span<const double, 3> a) {
  // The products are taken on unit vectors: those of short vectors (an axis
  // or projections of 1e-170) would underflow to nothing.
  const double na = uti_norme_euclidienne_d(a, 3);
  const std::array<double, 3> u{a[0] / na, a[1] / na, a[2] / na};
  const double k1 = loc_scalaire3<double>(u, v1), k2 = loc_scalaire3<double>(u, v2);
  std::array<double, 3> v1p{}, v2p{}, v3p{};
  for (int i = 0; i < 3; ++i) {
    v1p[i] = v1[i] - k1 * u[i];
    v2p[i] = v2[i] - k2 * u[i];
  }
  const double r1p = uti_norme_euclidienne_d(v1p, 3);
  const double r2p = uti_norme_euclidienne_d(v2p, 3);
  for (int i = 0; i < 3; ++i) {
    v1p[i] /= r1p;
    v2p[i] /= r2p;
  }
  uti_produit_v_spatial_d(v1p, v2p, v3p);
  const double r3p = uti_norme_euclidienne_d(v3p, 3);
  const double sig = loc_scalaire3<double>(v3p, u) < 0.0 ? -1.0 : 1.0;
  // The sine of the angle can pass 1 by rounding: clamped.
  double teta = sig * uti_arc_sinus_d(r3p);
  if (loc_scalaire3<double>(v1p, v2p) < 0.0) teta = loc_pi_d - teta;
  return teta;
}
