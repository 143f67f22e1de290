/*
 * Adds and removes keys in ML_expanded; adding a key already listed changes nothing.
 */
#include "textbook/services/Navigointipuut.h"

namespace Navigointipuut {

void Lisää_ML_expanded_listalle(const QString& avain) {
  if (!ML_expanded.contains(avain)) ML_expanded << avain;
}

void Poista_ML_Expanded_listalta(const QString& avain) { ML_expanded.removeAll(avain); }

}  // namespace Navigointipuut
