#include "vocabulary/frame/Merkitty_vastaus.h"

#include "platform/forms/picturebox.h"
#include "platform/forms/textbox.h"

void Merkitty_vastaus::Näytä() {
  vastaus_ = laatikko_->Text();
  näkyy_ = true;
  Seuraa_laatikkoa();
  Valitse();
}

void Merkitty_vastaus::Valitse() {
  if (!näkyy_ || valitsee_ || !laatikko_->Visible() || !laatikko_->Enabled()) return;
  // The box's focus handler asks for the selection again.
  valitsee_ = true;
  laatikko_->SetFocus();
  laatikko_->setSelStart(0);
  laatikko_->setSelLength(int(laatikko_->Text().size()));
  valitsee_ = false;
}

void Merkitty_vastaus::Muuttui() {
  if (näkyy_ && laatikko_->Text() != vastaus_) Piilota();
}

void Merkitty_vastaus::Näppäin(int& KeyCode) {
  constexpr int Loppu = 35, Alku = 36, Vasen = 37, Oikea = 39;
  if (!näkyy_ || (KeyCode != Loppu && KeyCode != Alku && KeyCode != Vasen && KeyCode != Oikea)) return;
  Piilota();
  // An arrow drops the selection at its start or its end, as Home and End.
  if (KeyCode == Vasen || KeyCode == Oikea) {
    laatikko_->setSelStart(KeyCode == Vasen ? 0 : int(laatikko_->Text().size()));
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
