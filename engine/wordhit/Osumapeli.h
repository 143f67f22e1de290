#pragma once
// One run of the word-hit game without its window: which slot each text
// label asks and each target picture shows, where the pictures stand on the
// field, the current label, the hit check's rules and the counts. The
// slots themselves are mOsuma::Osumakohteet. The window mirrors this state
// into its controls and adds sounds, scoring and painting.
#include <array>
#include <cstdint>

class Osumapeli {
public:
  static constexpr int Tekstejä = 10, Kuvia = 10;
  static constexpr int Ei_kohdetta = -1;
  // Label colours.
  static constexpr std::int32_t Nykyisen_väri = 0xC00000, Muiden_väri = 0xE0FFFF, Väärän_väri = 0x80;
  // Twips between two pictures and the gap a wrapping picture keeps.
  static constexpr int Kuvaväli = 100;

  enum class Tarkistus { Peli_ohi, Ohitettu, Väärin, Oikein };

  struct Teksti {
    int Kohde = Ei_kohdetta;  // slot asked, or Ei_kohdetta
    bool Näkyy = false;
    bool Käytössä = false;
    std::int32_t Väri = Muiden_väri;
  };
  struct Kuva {
    int Kohde = Ei_kohdetta;  // slot shown
    double Vasen = 0;
    bool Näkyy = false;
    bool Käytössä = true;
  };

  std::array<Teksti, Tekstejä> Tekstit{};
  std::array<Kuva, Kuvia> Kuvat{};
  int Kohdekuvia = 0;
  int Etummainen = 0;
  int Nykyinen = 0;
  int Osumia = 0;
  int Oikein = 0;
  int Väärin = 0;
  bool Käsittelyssä = false;
  bool Kuuntelu_odottaa = false;
  // Twips per tick.
  int Nopeus = 1;
  // Side of a picture, twips.
  double Kuvakoko = 0;

  // The pictures' places: a row of `kuvakoko` squares 100 twips apart, the
  // first one a step left of the field.
  void Aseta_kuvat(double kuvakoko);
  // Labels 0..laatikoita-1 in use (shown unless listening), the rest not.
  void Aseta_tekstit(int laatikoita);
  // The game's start: slot i onto picture i (i < kohdekuvia) and into
  // label i (when in use); label 0 current.
  void Alusta();
  // One motion step; the picture that left the field on the right (or -1)
  // and whether it must load its new slot's picture first.
  struct Siirto {
    int Kääntynyt = -1;
    bool Lataa_kuva = false;
  };
  Siirto Siirrä(double kentän_leveys);

  // The first part of a click on picture i: what it is.
  Tarkistus Tarkista(int kuva) const;
  // A wrong hit: the current label marked.
  void Merkitse_väärä();
  // A right hit on picture i: the slot done, the label hidden; unless the
  // game has ended, a new question for the label, a new slot for the
  // picture and the next current label. True when every slot has been hit.
  bool Kirjaa_osuma(int kuva);
  bool Peli_päättynyt() const;

  // A press on label i makes it current.
  void Valitse(int teksti);
  // The item slot the help page shows: after the end the clicked picture's,
  // otherwise the first label from the current one that asks something
  // (Nykyinen moves there). -1 when none.
  int Apukohde();
  // The label the speaking pause says: from `alku` on, the first one whose
  // question stands on a picture; -1 when none.
  int Lausuttava(int alku) const;

private:
  void Uusi_kysymys(int teksti);
  void Uusi_kuvapaikka(int kuva, bool kysymys_löytyi);
  void Seuraava_nykyinen();
};
