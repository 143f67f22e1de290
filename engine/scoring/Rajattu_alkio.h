#pragma once
// An element of a counter list by an index that may lie outside it (a
// corrupt topic or exercise number): nullptr then, so the step is skipped.
#include <cstddef>
#include <vector>

template <class T>
T* Rajattu_alkio(std::vector<T>& lista, int i) {
  return i >= 0 && static_cast<std::size_t>(i) < lista.size() ? &lista[static_cast<std::size_t>(i)] : nullptr;
}
