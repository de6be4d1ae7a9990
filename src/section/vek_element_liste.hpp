// The pointer cast and the value copy of a list element, shared by every
// element class of the section model: an element is taken as a class only when
// its dynamic type is exactly that class. Calls the containers and the
// command reader's fatal stop.
#pragma once

#include <string_view>
#include <typeinfo>

#include "containers/uef_classe_vector.hpp"
#include "reader/vek_erreurs.hpp"

// The element itself when it is exactly a T; otherwise the internal
// impossibility `message` stops the run.
template <class T>
T& vek_pt_element(uef_vector_element& element, std::string_view message) {
  vek_assert(typeid(element) == typeid(T), message);
  return static_cast<T&>(element);
}

// A copy of the element when it is exactly a T; otherwise a default T.
template <class T>
T vek_cp_element(const uef_vector_element& element) {
  if (typeid(element) == typeid(T)) return static_cast<const T&>(element);
  return T{};
}

// The element at `position` (1-based) of a list, read in place, as a T (a
// default T for an element of another class).
template <class T>
const T& vek_element(const uef_vector& liste, int position) {
  static const T defaut{};
  const uef_vector_element& e = liste.lire(position);
  return typeid(e) == typeid(T) ? static_cast<const T&>(e) : defaut;
}
