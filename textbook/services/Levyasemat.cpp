#include "textbook/services/Levyasemat.h"

namespace Levyasemat {

namespace {
Palvelu* palvelu_ = nullptr;
}

void Aseta_palvelu(Palvelu* palvelu) { palvelu_ = palvelu; }

bool On_cd_asema(const QString& juuri) { return palvelu_ && palvelu_->On_cd_asema(juuri); }

QString Levyn_nimi(const QString& juuri) { return palvelu_ ? palvelu_->Levyn_nimi(juuri) : QString(); }

}  // namespace Levyasemat
