/*
 * Keeps an ordered, 1-based list of owned element copies, with a cloned mould that gives the class
 * the list accepts. The list is created explicitly or by the first append; elements then go in
 * through cloner(), and come out as new clones or as references to the stored object.
 * m_position_fin is the last used position, and slots before it may be empty. Borrowing an element
 * for writing sets m_element_pointe on it, which blocks its replacement or removal until it is
 * released; the guard class ties that release to a scope. Misuse goes to uef_assert, and the code
 * after it counts on not being reached when the condition is false.
 */
#include "containers/uef_classe_vector.hpp"

#include <algorithm>
#include <typeinfo>

#include "containers/uef_utilit.hpp"
#include "platform/format.hpp"
#include "platform/unites.hpp"

namespace {

void loc_ligne(const fmt_libre& ligne) { plt_ecrire(plt_unite_console, ligne.texte()); }

std::string loc_concat(std::string_view a, std::string_view b) {
  std::string r(a);
  r.append(b);
  return r;
}

}  // namespace

uef_vector::uef_vector(const uef_vector& o)
    : m_position_fin(o.m_position_fin),
      m_tableau_present(o.m_tableau_present),
      m_les_pointeur_element(o.m_les_pointeur_element),
      m_label(o.m_label),
      m_type_element(o.m_type_element ? o.m_type_element->cloner() : nullptr),
      m_polymorphe(o.m_polymorphe) {}

// Copies first and then moves the copy in, so a clone that throws leaves this vector as it was.
// The move assignment must stay available: without it, the inner assignment would bind to this
// same operator and recurse without end.
uef_vector& uef_vector::operator=(const uef_vector& o) {
  if (this != &o) {
    uef_vector copie(o);
    *this = std::move(copie);
  }
  return *this;
}

// Compares dynamic types exactly, so an element of a class derived from the mould's does not
// match. Without a mould the answer is false.
bool uef_vector::meme_classe_que_moule(const uef_vector_element& e) const {
  if (m_type_element == nullptr) return false;
  const uef_vector_element& moule = *m_type_element;
  return typeid(e) == typeid(moule);
}

// Replaces the slots with empty ones and restarts at position 0. A requested size of 0 or less
// becomes 1; no request gives the default initial size.
void uef_vector::nouveau_tableau(std::optional<int> opt_taille) {
  const int taille = opt_taille ? std::max(*opt_taille, 1) : uef_par_vector_taille_initiale;
  m_les_pointeur_element.assign(static_cast<std::size_t>(taille), uef_pointeur_element{});
  m_tableau_present = true;
  m_position_fin = 0;
}

// Takes the larger of the request and the capacity times the progression ratio, truncated. The
// request matters for small arrays: a ratio of 1.5, for instance, would leave a capacity of 1 at
// 1, so a request for 2 decides. It never shrinks, and the resize can invalidate references
// obtained earlier from slot().
void uef_vector::augmenter_taille(int taille_demandee) {
  const int actuelle = capacite();
  const int nouvelle = std::max(taille_demandee, static_cast<int>(static_cast<float>(actuelle) *
                                                                  uef_par_vector_progression_ratio));
  if (nouvelle <= actuelle) return;
  m_les_pointeur_element.resize(static_cast<std::size_t>(nouvelle));
}

// Refuses a vector that still has its array; re_creer is the call for that case. An omitted
// opt_polymorphe leaves the flag as it stands.
void uef_vector::creer(std::string_view label, const uef_vector_element& type_element,
                       std::optional<int> opt_taille, std::optional<bool> opt_polymorphe) {
  uef_assert(!m_tableau_present, loc_concat("Vector_creer : vecteur deja cree :", m_label));
  if (opt_polymorphe) m_polymorphe = *opt_polymorphe;
  nouveau_tableau(opt_taille);
  m_label = label;
  m_type_element = type_element.cloner();
}

void uef_vector::re_creer(std::string_view label, const uef_vector_element& type_element,
                          std::optional<int> opt_taille) {
  // The mould may be the caller's own argument: copy it before anything is freed.
  std::unique_ptr<uef_vector_element> moule = type_element.cloner();
  // The label is a view and may look into storage that the release below frees, so it is copied as
  // well.
  const std::string nouveau_label(label);
  if (m_tableau_present) desallouer(true, true);
  nouveau_tableau(opt_taille);
  m_label = nouveau_label;
  m_type_element = std::move(moule);
}

// Drops the elements but keeps the label and the mould, so elements of the same class can be added
// at once. Unless forced, a borrowed element stops it.
void uef_vector::vider(std::optional<int> opt_taille, std::optional<bool> opt_forcer) {
  uef_assert(m_tableau_present, loc_concat("Vector_vider : vecteur non alloue :", m_label));
  desallouer(opt_forcer, false);
  nouveau_tableau(opt_taille);
}

// The borrow check runs over the whole list before anything is freed, so a refusal leaves the
// content intact. With opt_forcer the check is skipped and borrowed elements go too. The mould
// goes only with opt_tout, and the label stays in both cases.
void uef_vector::desallouer(std::optional<bool> opt_forcer, std::optional<bool> opt_tout) {
  if (!opt_forcer.value_or(false)) {
    for (int i = 1; i <= m_position_fin; ++i)
      if (slot(i) && slot(i)->m_element_pointe)
        uef_assert(false, loc_concat("vector_Desallouer : un element est pointe dans :", m_label));
  }
  if (m_tableau_present) {
    for (int i = 1; i <= m_position_fin; ++i) slot(i).reset();
    m_les_pointeur_element.clear();
    m_les_pointeur_element.shrink_to_fit();
    m_tableau_present = false;
  }
  if (opt_tout.value_or(false)) m_type_element.reset();
  m_position_fin = 0;
}

void uef_vector::detruire() { desallouer(true, true); }

// On a vector without an array, the first element also serves as the mould, under the label "N_R".
// The class check applies only when the vector is not polymorphic.
void uef_vector::ajouter(const uef_vector_element& l_element) {
  if (!m_tableau_present) creer("N_R", l_element);
  if (!m_polymorphe && !meme_classe_que_moule(l_element))
    uef_assert(false, loc_concat("Vector_Ajouter : element de type incorrect pour :", m_label));
  if (m_position_fin >= capacite()) augmenter_taille(m_position_fin + 1);
  ++m_position_fin;
  slot(m_position_fin) = l_element.cloner();
}

// Unlike ajouter, this needs an existing array and the mould's exact class, whatever m_polymorphe
// says.
void uef_vector::inserer(int position_element, const uef_vector_element& l_element) {
  uef_assert(m_tableau_present, loc_concat("Vector_Inserer : aucun element present dans :", m_label));
  uef_assert(meme_classe_que_moule(l_element),
             loc_concat("Vector_Inserer : element de type incorrect pour :", m_label));
  uef_assert(position_element >= 1, loc_concat("Vector_Inserer : position  incorrecte dans:", m_label));
  if (m_position_fin >= capacite()) augmenter_taille(m_position_fin + 1);
  if (position_element > capacite()) augmenter_taille(position_element);
  std::shared_ptr<uef_vector_element> copie = l_element.cloner();
  // Past the end nothing shifts: with 3 elements, inserting at 6 fills slot 6, leaves 4 and 5
  // empty and moves the end to 6.
  if (position_element > m_position_fin) {
    slot(position_element) = std::move(copie);
    m_position_fin = position_element;
    return;
  }
  // Runs from the end downwards so that no slot is overwritten before it has moved. Inserting at 2
  // among 3 elements moves 3 to 4, then 2 to 3. The growth above guarantees the extra slot.
  for (int i = m_position_fin; i >= position_element; --i) slot(i + 1) = std::move(slot(i));
  slot(position_element) = std::move(copie);
  ++m_position_fin;
}

void uef_vector::remplacer(int position_element, const uef_vector_element& l_element) {
  uef_assert(m_tableau_present, loc_concat("Vector_Remplacer : aucun element present dans :", m_label));
  uef_assert(meme_classe_que_moule(l_element),
             loc_concat("Vector_Remplacer : element de type incorrect pour :", m_label));
  uef_assert(position_element >= 1, loc_concat("Vector_Remplacer : position  incorrecte dans:", m_label));
  if (position_element > capacite()) augmenter_taille(position_element);
  // The reference is taken after the growth, since a resize could leave it dangling.
  std::shared_ptr<uef_vector_element>& s = slot(position_element);
  if (s) {
    uef_assert(!s->m_element_pointe,
               loc_concat("Vector_Remplacer : suppression d element pointe dans:", m_label));
    s.reset();
  }
  // The copy is made after the old element went, as the caller may pass an alias of it.
  s = l_element.cloner();
  // Replacing inside the list keeps the end; replacing at 5 in a list of 3 moves it to 5 and
  // leaves slot 4 empty.
  m_position_fin = std::max(m_position_fin, position_element);
}

void uef_vector::supprimer(int position_element, int nombre_elements) {
  const int p = position_element;
  const int n = nombre_elements;
  const std::string message = loc_concat("vector_supprimer : Suppression impossible  dans ", m_label);
  if (n <= 0) {
    loc_ligne(fmt_libre() << "Vector : Suppression impossible - nombre incorrect pour " << m_label << " : " << n);
    uef_assert(false, message);
  }
  if (p > m_position_fin || p < 1) {
    loc_ligne(fmt_libre() << "Vector : Suppression impossible - position  incorrecte pour " << m_label << " :"
                          << p);
    uef_assert(false, message);
  }
  // Computed in 64 bits because p + n can exceed an int: p = 2 with n = 2147483647 gives
  // 2147483648, which is then refused as past the end.
  const long long fin = static_cast<long long>(p) + n - 1;
  if (fin > m_position_fin) {
    loc_ligne(fmt_libre() << "Vector : Suppression impossible - position+nombre incorrecte pour " << m_label
                          << " :" << static_cast<long long>(p) + n);
    uef_assert(false, message);
  }
  for (int i = p; i <= fin; ++i) {
    std::shared_ptr<uef_vector_element>& s = slot(i);
    if (s && s->m_element_pointe) {
      loc_ligne(fmt_libre() << "Vector : Suppression impossible - element pointe " << m_label << " :" << i);
      uef_assert(false, message);
    }
    s.reset();
  }
  // Closes the gap in ascending order. Removing 2 elements at position 2 from 5 moves slots 4 and
  // 5 to 2 and 3; the next loop clears 4 and 5, and the end becomes 3. The capacity is unchanged.
  for (int i = p + n; i <= m_position_fin; ++i) slot(i - n) = std::move(slot(i));
  for (int i = m_position_fin - n + 1; i <= m_position_fin; ++i) slot(i).reset();
  m_position_fin -= n;
}

// The clone belongs to the caller and the stored element is not marked as borrowed. An empty slot
// inside the list is refused like a position out of range.
std::unique_ptr<uef_vector_element> uef_vector::copier(int position_element) const {
  if (position_element > m_position_fin || position_element < 1 || !slot(position_element)) {
    loc_ligne(fmt_libre() << "Vector_copier : lecture impossible de " << m_label << " position_element:"
                          << position_element << " taille :" << m_position_fin);
    uef_assert(false, loc_concat("Vector_copier : copie impossible dans ", m_label));
  }
  return slot(position_element)->cloner();
}

// Sets no borrow mark, so nothing keeps the element in place: the reference is good only until
// that element is replaced or removed.
const uef_vector_element& uef_vector::lire(int position_element) const {
  if (position_element > m_position_fin || position_element < 1 || !slot(position_element)) {
    loc_ligne(fmt_libre() << "Vector_lire : lecture impossible de " << m_label << " position_element:"
                          << position_element << " taille :" << m_position_fin);
    uef_assert(false, loc_concat("Vector_lire : lecture impossible dans ", m_label));
  }
  return *slot(position_element);
}

// The last slot can be empty: after an insertion at 6 in a list of 3, deleting position 6 brings
// the end back to the empty slot 5, and this call is then refused.
std::unique_ptr<uef_vector_element> uef_vector::copier_dernier() const {
  if (m_position_fin <= 0 || !slot(m_position_fin)) {
    loc_ligne(fmt_libre() << "vector_copier_dernier : lecture impossible de " << m_label << " : vecteur vide");
    uef_assert(false, loc_concat("vector_copier_dernier : copie impossible dans ", m_label));
  }
  return slot(m_position_fin)->cloner();
}

// The mark is a flag, not a count: after two borrows of the same element, a single depointer
// releases it for both.
uef_vector_element& uef_vector::pointer(int position_element) {
  if (position_element > m_position_fin || position_element < 1 || !slot(position_element)) {
    loc_ligne(fmt_libre() << "Vector_pointer : pointage impossible de " << m_label << " position_element:"
                          << position_element << " size:" << m_position_fin);
    uef_assert(false, loc_concat("Vector_pointer : pointage impossible dans ", m_label));
  }
  uef_vector_element& e = *slot(position_element);
  e.m_element_pointe = true;
  return e;
}

uef_vector_element& uef_vector::pointer_dernier() {
  if (m_position_fin <= 0 || !slot(m_position_fin)) {
    loc_ligne(fmt_libre() << "vector_pointer_dernier: pointage impossible de " << m_label << " vector vide");
    uef_assert(false, loc_concat("Vector_pointer_dernier : pointage dernier impossible dans ", m_label));
  }
  uef_vector_element& e = *slot(m_position_fin);
  e.m_element_pointe = true;
  return e;
}

// Releasing an element that is not borrowed is an error here, whereas depointer_tous accepts it.
void uef_vector::depointer(int position_element) {
  if (position_element > m_position_fin || position_element <= 0 || !slot(position_element)) {
    loc_ligne(fmt_libre() << "Vector_depointer : depointage impossible de " << m_label << " position_element:"
                          << position_element << " size:" << m_position_fin);
    uef_assert(false, loc_concat("Vector_depointer : depointage impossible dans ", m_label));
  }
  uef_vector_element& e = *slot(position_element);
  if (!e.m_element_pointe) {
    loc_ligne(fmt_libre() << "Vector_depointer : depointage inutile de " << m_label << " position_element:"
                          << position_element << " size:" << m_position_fin);
    uef_assert(false, loc_concat("Vector_depointer : depointage inutile dans ", m_label));
  }
  e.m_element_pointe = false;
}

void uef_vector::depointer_dernier() {
  if (m_position_fin <= 0 || !slot(m_position_fin)) {
    loc_ligne(fmt_libre() << "vector_depointer_dernier: depointage impossible de " << m_label << " vector vide");
    uef_assert(false, loc_concat("vector_depointer_dernier : depointage dernier impossible dans ", m_label));
  }
  uef_vector_element& e = *slot(m_position_fin);
  if (!e.m_element_pointe) {
    loc_ligne(fmt_libre() << "Vector_depointer_dernier : depointage inutile de " << m_label);
    uef_assert(false, loc_concat("vector_depointer_dernier : depointage dernier inutile dans ", m_label));
  }
  e.m_element_pointe = false;
}

void uef_vector::depointer_tous() {
  // This misuse has a console line and no further message.
  uef_assert(m_position_fin > 0,
             loc_concat(loc_concat("vector_depointer_tous: depointage impossible de ", m_label), " vector vide"));
  for (int i = 1; i <= m_position_fin; ++i)
    if (slot(i)) slot(i)->m_element_pointe = false;
}

// Empty slots of the source are skipped, so positions can close up: elements at 1 and 3 arrive at
// 1 and 2. A source without a mould leaves this vector without array or mould, with only the label
// taken over. The polymorphic flag is not transferred.
void uef_vector::transferer(const uef_vector& vector_source) {
  if (&vector_source == this) return;  // already its own copy
  if (!vector_source.m_type_element) {
    desallouer(true, true);
    m_label = vector_source.m_label;
    return;
  }
  re_creer(vector_source.m_label, *vector_source.m_type_element);
  for (int i = 1; i <= vector_source.m_position_fin; ++i)
    if (vector_source.slot(i)) ajouter(*vector_source.slot(i));
}

void uef_garde_pointage::prendre(uef_vector& le_vector, int position_element, bool dernier) {
  // The state before the borrow decides whether this guard releases it.
  const bool deja = position_element >= 1 && position_element <= le_vector.m_position_fin &&
                    le_vector.slot(position_element) && le_vector.slot(position_element)->m_element_pointe;
  // Must follow the test above, because borrowing sets the very flag that test reads. With nested
  // guards on one element, the inner one finds it already set and leaves the release to the outer
  // one.
  m_element = dernier ? &le_vector.pointer_dernier() : &le_vector.pointer(position_element);
  m_tenu = le_vector.slot(position_element);
  m_pose = !deja;
}

uef_garde_pointage::uef_garde_pointage(uef_vector& le_vector, int position_element) {
  prendre(le_vector, position_element, false);
}

uef_garde_pointage::uef_garde_pointage(uef_vector& le_vector) {
  prendre(le_vector, le_vector.nombre(), true);
}

// The weak reference follows the element rather than its position, so the release still reaches it
// after a shift and does nothing once the element has been destroyed.
uef_garde_pointage::~uef_garde_pointage() {
  if (!m_pose) return;
  if (const std::shared_ptr<uef_vector_element> e = m_tenu.lock(); e && e->m_element_pointe)
    e->m_element_pointe = false;
}

// The clone may carry the borrow mark, which would block its removal from a vector it is later
// stored in. The element must still be alive, since m_element is a plain pointer.
std::unique_ptr<uef_vector_element> uef_garde_pointage::copier_sans_pointage() const {
  std::unique_ptr<uef_vector_element> copie = m_element->cloner();
  copie->m_element_pointe = false;
  return copie;
}
