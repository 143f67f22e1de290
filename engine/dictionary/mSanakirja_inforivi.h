#pragma once
// The content of the dictionary window's info line for one entry: its text
// in coloured runs, the base form as a link. The window draws the runs and
// fits the line; nothing here holds window state.
#include <QString>
#include <cstdint>
#include <vector>

namespace mSanakirja {

// &H00BBGGRR, as the window system's colour references.
constexpr std::uint32_t Rgb(int r, int g, int b) {
  return std::uint32_t(r) | (std::uint32_t(g) << 8) | (std::uint32_t(b) << 16);
}

struct Inforivin_osa {
  QString Teksti;
  std::uint32_t Väri = Rgb(255, 255, 255);
  bool Linkki = false;   // the base form: clicking it follows Linkin_tieto
  QString Linkin_tieto;  // the shown entry's number as decimal text

  bool operator==(const Inforivin_osa&) const = default;
};

// "Sana: " word, " = " Finnish, " Lisätieto: " info, " Taivutus: "
// inflection, " Perusmuoto: " base form; an empty field is left out with its
// label; labels are white; a "£" in the line shows as a white " = " when the
// Finnish text holds one.
std::vector<Inforivin_osa> Inforivin_osat(const QString& sana, const QString& suomennos, const QString& taivutus,
                                          const QString& perusmuoto, const QString& lisätieto, std::int16_t numero);
QString Inforivin_teksti(const std::vector<Inforivin_osa>& osat);

}  // namespace mSanakirja
