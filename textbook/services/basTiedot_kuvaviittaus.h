#pragma once
// A picture item of a section text whose number field holds a named
// reference instead of a number ("corel 1234 pystykuva", "xyz 5 7
// vaakakuva"): the entry name and number under which the book model's
// picture inserter takes it from the edition's "bjv" package, with the
// format letter "J" and the type letter "V".
#include <QString>
#include <cstdint>
#include <optional>

namespace basTiedot {

struct Kuvapyyntö {
  QString Nimi;  // the package entry's name; "" asks by number
  std::int32_t Numero = 0;

  bool operator==(const Kuvapyyntö&) const = default;
};

// Nothing when the reference places no picture: it is empty, its first word
// is not "corel" and its third word is no number, or its number is 0.
std::optional<Kuvapyyntö> Anna_kuvapolku(const QString& viittaus);

}  // namespace basTiedot
