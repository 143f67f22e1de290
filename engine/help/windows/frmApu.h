#pragma once
// The help window: a help and solution page with its own scroll bar, a
// background picture and the close button. The pupil may resize it between
// 40 % and 70 % of the screen's width; its height follows as width / 1.5 and
// the page's zoom follows the height. Links open a textbook section or play
// a sound.
#include "platform/forms/form.h"
#include "platform/forms/image.h"
#include "platform/forms/picturebox.h"
#include "platform/forms/scrollbar.h"
#include "platform/forms/timer.h"
#include "platform/richtext/richtextcontrol.h"

#include <QSizeF>
#include <cstdint>

class frmApu : public platform::Form {
public:
  frmApu();

  platform::RichTextControl TXapunäyttö;
  platform::VScrollBar VScroll1;
  platform::TimerControl NappiKello;
  platform::PictureBox im_poistu;
  platform::Image IM_TAUSTA;
  // Lindro: the page's picture beside the text.
  platform::PictureBox PicKuva;

  void Form_Load() override;
  void Form_Resize() override;
  // Centred on the screen when it first shows.
  void Form_Activate() override;

  // The page as wide as the visible text area at the present zoom, so that
  // the text wraps at the control's width.
  void Sovita_sivun_leveys();
  // The frame and the close button (0 normal, 1 pressed).
  void Piirrä_kehys(std::int16_t tila);

  // The window's size for a width (twips): the width kept between 40 % and
  // 70 % of the screen's, the height width / 1.5.
  static QSizeF Koko(double leveys);
  // The page's zoom for a window height (twips), while the result stays in
  // the control's range; otherwise the zoom as it is.
  static int Zoomi_korkeudesta(double korkeus, int zoom);

  // The missing picture filter is told once a run.
  inline static bool Kuvafiltterivaroitus_näytetty = false;

private:
  bool keskitetty_ = false;
  void Aseta_vierityksen_askeleet();
  void Tekstin_virhe(int numero, const QString& kuvaus, int& peru);
  bool koonmuutos_ = false;
};
