#include "textbook/navigation/Navigoinnin_kytkentä.h"

#include "platform/forms/forms.h"
#include "textbook/book/Module1_historia.h"
#include "textbook/navigation/frmNavigointi.h"
#include "textbook/reader/Lukijan_kytkentä.h"

namespace Navigointi {

void Kytke_lukijaan() {
  using platform::forms::Load;
  using platform::forms::Loaded;
  auto& n = Lukija::Navigointi;
  n.Lataa = [] { Load<frmNavigointi>(); };
  n.Ikkuna = []() -> platform::Form* { return Loaded<frmNavigointi>(); };
  n.Näkyvissä = [] {
    const frmNavigointi* f = Loaded<frmNavigointi>();
    return f && f->Visible();
  };
  n.Aseta_näkyvyys = [](bool näkyvä) {
    if (näkyvä) Load<frmNavigointi>().Näytä_navigointi();
    else if (frmNavigointi* f = Loaded<frmNavigointi>()) f->Hide();
  };
  n.Avaa_navigointisivu = [] {
    if (frmNavigointi* f = Loaded<frmNavigointi>()) f->Avaa_navigointisivu();
  };
  n.Pura = [] { platform::forms::Unload<frmNavigointi>(); };
  // Page 0 the contents, 1 the search (the window's tabs 1 and 2).
  n.Näytä_sivu = [](int sivu) {
    Module1::Navigointisivu = sivu == 1 ? 2 : 1;
    Load<frmNavigointi>().Näytä_navigointi();
  };
}

}  // namespace Navigointi
