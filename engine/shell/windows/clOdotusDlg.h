#pragma once
// The wait and progress dialog: a bold prompt, a progress bar, an
// explanation line and an eight-frame animation in a small borderless
// window (fOdotusProgress) while the program loads something. Modeless:
// the loading code keeps running while it shows.
//
// A text "-1" or a number -1 given to Avaa means "leave as it is"; the
// same text given to Lisää or Vaihda keeps the explanation.
#include <QString>
#include <cstdint>

class fOdotusProgress;

class clOdotusDlg {
public:
  // Property getters and setters, as the callers use them.
  bool Auki() const { return auki_; }
  void setAuki(bool auki);
  bool Näkyvissä() const { return näkyvissä_; }
  void setNäkyvissä(bool näkyvissä);
  // Textbook reader only: Avaa puts the window above all others.
  bool TopMost() const { return topMost_; }
  void setTopMost(bool päällimmäinen) { topMost_ = päällimmäinen; }
  QString Kehote() const { return kehote_; }
  void setKehote(const QString& teksti) { VaihdaKehote(teksti); }
  QString Selite() const { return selite_; }
  void setSelite(const QString& teksti) { VaihdaSelite(teksti); }
  std::int16_t arvo() const { return arvo_; }
  void setArvo(std::int16_t arvo) { VaihdaArvo(arvo); }
  std::int16_t Min() const { return min_; }
  void setMin(std::int16_t arvo) { VaihdaMin(arvo); }
  std::int16_t Max() const { return max_; }
  void setMax(std::int16_t arvo) { VaihdaMax(arvo); }
  std::int16_t Tyyli() const { return tyyli_; }
  void setTyyli(std::int16_t tyyli) { VaihdaTyyli(tyyli); }
  QString Käyttäjä() const { return käyttäjä_; }
  void setKäyttäjä(const QString& teksti) { käyttäjä_ = teksti; }
  bool SuljeLopuksi() const { return suljeLopuksi_; }
  void setSuljeLopuksi(bool sulje) { suljeLopuksi_ = sulje; }
  bool NollaaLopuksi() const { return nollaaLopuksi_; }
  void setNollaaLopuksi(bool nollaa) { nollaaLopuksi_ = nollaa; }

  // Loads and shows the window with the given items; false (and nothing
  // changes) when the dialog is open already.
  bool Avaa(const QString& kehote, const QString& selite, std::int16_t arvo, std::int16_t tyyli,
            const QString& käyttäjä);
  // Unloads the window. nollaa 1 follows NollaaLopuksi; any other non-zero
  // value clears prompt, explanation and value, 0 keeps them. False when the
  // dialog was not open.
  bool Sulje(std::int16_t nollaa);
  // Value + step (a 16-bit overflow is run-time error 6), the explanation
  // unless "-1", then the next animation frame.
  void Lisää(std::int16_t askel, const QString& selite);
  // As Lisää with the value itself.
  void Vaihda(std::int16_t arvo, const QString& selite);

  void VaihdaSelite(const QString& teksti);
  void VaihdaKehote(const QString& teksti);
  void VaihdaKäyttäjä(const QString& teksti) { käyttäjä_ = teksti; }
  // Only 0 and 1 are taken.
  void VaihdaTyyli(std::int16_t tyyli);
  // Within the bar's range: shown and kept (true), except that the maximum
  // closes the dialog when SuljeLopuksi is on; above the maximum the same
  // close; otherwise nothing changes. True only when the value was taken.
  bool VaihdaArvo(std::int16_t arvo);
  // Minimum at or above the bar's maximum (or the reverse) is the bar's
  // run-time error 5; the dialog then keeps its values.
  void VaihdaMin(std::int16_t arvo);
  void VaihdaMax(std::int16_t arvo);

  void Piilota();
  void Näytä();

private:
  // The window, loaded when it is not (without opening the dialog).
  fOdotusProgress& Ikkuna();
  void Nollaa_tiedot();
  void Sulje_lopuksi();
  void Askella(std::int16_t arvo, const QString& selite);

  bool auki_ = false;
  bool näkyvissä_ = false;
  bool topMost_ = false;
  QString kehote_;
  QString selite_;
  std::int16_t arvo_ = 0;
  std::int16_t tyyli_ = 1;
  QString käyttäjä_ = QStringLiteral("Class_Initialize");
  std::int16_t min_ = 0;
  std::int16_t max_ = 100;
  bool suljeLopuksi_ = false;
  bool nollaaLopuksi_ = true;
};
