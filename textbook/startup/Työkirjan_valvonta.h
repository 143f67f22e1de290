#pragma once
// A reader that the workbook started and steers has no pupil of its own to
// serve once the workbook is gone (ended by a crash or kill, which leaves
// no quit message): it ends then, through the reader's own end.
#include <QString>
#include <functional>

namespace Työkirjan_valvonta {

// Starts watching `työkirja`'s claim when another process holds it now;
// the first check that finds it free runs `loppu`. False: nothing to watch.
bool Aloita(const QString& työkirja, std::function<void()> loppu, int väli_ms = 2000);
// One check now (the watch's timer runs it by itself).
void Tarkista();
// Stops the watch (tests).
void Lopeta();

}  // namespace Työkirjan_valvonta
