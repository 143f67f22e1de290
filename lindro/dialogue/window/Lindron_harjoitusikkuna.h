#pragma once
// What Lindro's dialogue and listening windows answer alike on the toolbar:
// quit and the caption bar's close end the run as back does, and the
// buttons these windows do not use (textbook, printing, previous and next
// exercise) do nothing.
#include "engine/toolbar/bars/Palkkilomake.h"

class Lindron_harjoitusikkuna : public Palkkilomake {
public:
  using Palkkilomake::Palkkilomake;

  void ppPoistu() override { ppPalaa(); }
  void ppExit() override { ppPalaa(); }
  void ppTarmelo() override {}
  void ppTulosta() override {}
  void ppEdellinenharjoitus() override {}
  void ppSeuraavaharjoitus() override {}
};
