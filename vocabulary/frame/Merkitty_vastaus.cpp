#include "vocabulary/frame/Merkitty_vastaus.h"

#include "platform/forms/picturebox.h"
#include "platform/forms/textbox.h"

#include <algorithm>

void Merkitty_vastaus::Näytä(int alku) {
  vastaus_ = laatikko_->Text();
  alku_ = std::clamp(alku, 0, int(vastaus_.size()));
  näkyy_ = true;
  Seuraa_laatikkoa();
  Valitse();
}

void Merkitty_vastaus::Valitse() {
  if (!näkyy_ || valitsee_ || !laatikko_->Visible() || !laatikko_->Enabled()) return;
  // The box's focus handler asks for the selection again.
  valitsee_ = true;
  laatikko_->SetFocus();
  laatikko_->setSelStart(alku_);
  laatikko_->setSelLength(std::max(int(laatikko_->Text().size()) - alku_, 0));
  valitsee_ = false;
}

void Merkitty_vastaus::Muuttui() {
  if (näkyy_ && laatikko_->Text() != vastaus_) Piilota();
}

void Merkitty_vastaus::Näppäin(int& KeyCode) {
  constexpr int Loppu = 35, Alku = 36, Vasen = 37, Oikea = 39;
  if (!näkyy_ || (KeyCode != Loppu && KeyCode != Alku && KeyCode != Vasen && KeyCode != Oikea)) return;
  Piilota();
  // An arrow drops the selection at its start or its end, as Home and End;
  // Home goes to the start of the pupil's part.
  if (KeyCode == Vasen || KeyCode == Oikea || (KeyCode == Alku && alku_ > 0)) {
    laatikko_->setSelStart(KeyCode == Oikea ? int(laatikko_->Text().size()) : alku_);
    KeyCode = 0;
  }
}

void Merkitty_vastaus::Piilota() {
  näkyy_ = false;
  merkit_->setVisible(false);
}

void Merkitty_vastaus::Seuraa_laatikkoa() {
  if (!näkyy_) return;
  merkit_->Move(laatikko_->Left(), laatikko_->Top());
  merkit_->setVisible(laatikko_->Visible());
}

void Merkitty_vastaus::Piirrä_valinta(platform::PictureBox& merkit, double x, double y, double leveys, double korkeus) {
  if (leveys <= 0) return;
  // A box leaves the drawing position at its corner; the letters are
  // printed from where it stood.
  const double kohta_x = merkit.CurrentX(), kohta_y = merkit.CurrentY();
  merkit.Line(x, y, x + leveys, y + korkeus, Valinnan_väri, 2);
  merkit.setCurrentX(kohta_x);
  merkit.setCurrentY(kohta_y);
}
